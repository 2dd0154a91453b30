#pragma once

#include <string>

#include "core/map/map_objects.h"
#include "engine/documents/documents.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/logic/logic.h"
#include "game/logic/map/scene_entry.h"
#include "game/scenes/play/ho_play.h"
#include "support/game_test.h"

namespace curio::test {

// Takes a game test or a gallery page into a hidden-object scene.
template <class Base>
class InScene : public Base {
 protected:
  static constexpr char kTourneyScene[] = "tho_moonlitroad";
  // From a tap on an item until the next task stands in its slot.
  static constexpr Seconds kFlight = 1.8;

  scenes::HoPlay& play() const { return scenes::HoPlayOf(this->context()); }
  SceneEntry& entry() const { return LogicOf(this->context()).scene_entry(); }
  std::string FirstListed() const { return play().GetAvailableItemsList().at(0); }

  void Store(std::string_view collection, const Value& key, const Value& fields) {
    this->engine().documents().Upsert(collection, key, fields);
  }

  void Enter(const std::string& scene = "ho_carriage") {
    this->template Core<core::MapObjects>().SetState(scene, MapObjectState::kOwned);
    entry().GotoHo(scene);
    this->player.Wait(1.5);
  }

  void StartIn(const std::string& scene = "ho_carriage", const char* mode = "default") {
    this->StartFreePlay();
    Store("player/ho:name", scene, Record{{"mode", mode}});
    Enter(scene);
  }

  void EnterTourney() {
    Store("social/current_tournament:setting", "state", Record{{"value", "current"}});
    entry().GotoHoTourney(kTourneyScene);
    this->player.Wait(1.5);
  }

  // The popup that names a modification takes the first tap.
  void DismissPopup() { this->player.TapAt({512, 384}); }

  // The mouse comes first, and with it the flashlight.
  void FindItem(const std::string& item) {
    this->engine().scene().input().PointerMove(this->Find(item).ScreenPosition());
    this->player.Tap(item);
  }

  void FindAll() {
    for (int left = play().items().needed(); left > 0 && !play().GetAvailableItemsList().empty(); --left) {
      FindItem(FirstListed());
      this->player.Wait(kFlight);
    }
  }
};

}  // namespace curio::test
