/*
 * Gives tests of the map a common base: object states are read and set through the core, map
 * records are altered before the start, and the find marker is checked on screen.
 */
#pragma once

#include "core/map/map_objects.h"
#include "engine/documents/db_query.h"
#include "game/logic/logic.h"
#include "support/game_test.h"

namespace curio::test {

class MapTest : public GameTest {
 protected:
  using enum MapObjectState;

  Logic& logic() const { return LogicOf(context()); }
  MapObjectState StateOf(std::string_view object) const { return Core<core::MapObjects>().State(object); }

  // Through the core, with time for the change to show.
  void SetState(std::initializer_list<const char*> objects, MapObjectState state) {
    for (const char* object : objects) Core<core::MapObjects>().SetState(object, state);
    player.Wait(2);
  }

  // Before the start: replaces these fields of the pack's map record.
  void Amend(std::string_view object, const Value& fields) {
    // Fields that are not named keep their values. An object that the map lacks changes nothing.
    const Value map = content.Records("map");
    for (Value record : map.Items()) {
      if (record["name"].TextView() != object) continue;
      for (const Field& field : fields.Fields()) record.Set(field.key, field.value);
      content.Add("map", List{record});
    }
  }

  // The marker must be visible and its position must lie within the gate's bounds, which the gate
  // needs to have, as they are dereferenced.
  bool PointsAt(std::string_view gate) const {
    return IsShown("pfx_logic_find") && Find(gate).ScreenBounds()->Contains(Find("pfx_logic_find").ScreenPosition());
  }

  // The point is fixed, so it has to be clear of the marked gate; the wait lets the marker fade.
  void TapOutside() {
    player.TapAt({400, 200});
    player.Wait(1.2);
  }
};

}  // namespace curio::test
