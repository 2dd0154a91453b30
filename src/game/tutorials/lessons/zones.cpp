// A zoom zone's required items: using one, and finding one that is missing.

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/tutorials/engine/drag_hint.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kCromlech = "zz_cromlech";
constexpr std::string_view kKey = "obj_int_dialog_zz_bot_required_phoenixkey";
constexpr std::string_view kItemCountChanged = "Event_Logic_PlayerItemCountChanged";

// For each of the dialog's three slots, where the text stands on the game field. The arrow comes from above and
// right of the slot's find button, clear of the item and its price.
constexpr Vec2 kSlotTexts[] = {{200, 500}, {200, 500}, {824, 500}};
constexpr Vec2 kBesideFind{60, -60};

// The slot, from 0, of the first required item that the player lacks. One item stands in the middle, two at the sides.
std::optional<std::size_t> FirstMissingSlot(const Tutorial& t, std::string_view zone) {
  const Value required = t.documents().Run(DbQuery::Find("map:name").Like(zone).Select("required_items")).result;
  for (std::size_t i = 0; i < std::min(required.size(), std::size(kSlotTexts)); ++i) {
    const Value& item = required.At(i);
    const DbQuery held = DbQuery::Find("player/items:name").Like(item["name"]).Select("count");
    if (t.documents().Run(held).result.Int() >= item["count"].Int(1)) continue;
    if (required.size() == 1) return 1;
    return required.size() == 2 ? 2 * i : i;
  }
  return std::nullopt;
}

void UseKey(Tutorial& t) {
  const DragHint hint(t, kKey, "obj_int_dialog_zz_mid_apply", "int_dialog_zz");
  const auto key_wait = std::make_shared<HandlerId>();
  const Action stop_waiting = [&t, key_wait] { t.UnsubscribeFromMessage(kItemCountChanged, *key_wait); };

  t.StartOnce("first");
  t.Add("first", [&t, hint, stop_waiting] {
    const EventHandler on_show = [&t](const Value& zone) { t.Execute("next", zone); };
    ListenUntilRelease(t, "interface:zz_show", on_show, [hint, stop_waiting] {
      stop_waiting();
      hint.Unhook();
    });
  });
  t.Add("next", [&t, hint, key_wait, stop_waiting](const Value& zone) {
    hint.HideHand();
    if (zone.TextView() != kCromlech) return;
    stop_waiting();
    if (FirstMissingSlot(t, kCromlech)) {
      *key_wait = t.SubscribeToMessage(kItemCountChanged, [&t] { t.Execute("next", kCromlech); });
    } else if (t.Find(kKey).Exists()) {
      hint.Hook();
    }
  });
  t.Add("last", [&t] {
    t.Complete();
    t.BackupRelease();
  });
}

void FindMissingItem(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] {
    ListenUntilRelease(t, "interface:zz_show", [&t](const Value& zone) {
      const std::optional<std::size_t> slot = FirstMissingSlot(t, zone.TextView());
      if (!slot || t.IsCompleted()) return;
      const Vec2 text = t.OnField(kSlotTexts[*slot].x, kSlotTexts[*slot].y);
      const std::string button = Concat("btn_int_dialog_zz_bot_back_", *slot + 1, "_find");
      t.Show(
          TapAnywhere(t, {.text = {{"str_tap_btn_find", text}}, .arrows = {ArrowOn(button, kBesideFind, kDownLeft)}}));
    });
  });
  t.Add("last", [&t] { Finish(t); });
}

}  // namespace

void AddZoneTutorials(TutorialEngine& engine) {
  UseKey(engine.Get("use_zz_item"));
  FindMissingItem(engine.Get("tap_btn_find"));
}

}  // namespace curio::tutorials
