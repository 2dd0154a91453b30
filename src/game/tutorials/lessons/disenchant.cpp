// Disenchanting, taught again from the heads-up display: the satchel's button, then the popup's.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/logic.h"
#include "game/logic/map/navigation.h"
#include "game/ports/hud.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/window_queue.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kInventoryButton = "btn_int_button_inventory";
constexpr Seconds kButtonSettle = 0.1;

void TapInventoryButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.Int<HudOperations>().GetButtonInventoryState() == ButtonState::kShow) return t.Execute("first");
    t.RunOn(kInstant, "interface:button_showed", "first", Once::kYes);
  });
  // The chest that the pet brings holds the queue back until it is opened, and takes every press meanwhile: the arrow
  // waits for the chest to let the queue go, and then for the windows that it let out.
  t.Add("first", [&t] {
    if (!t.window_queue().IsWindowQueueFreezed()) return AwaitWindowQueue(t, "next");
    t.RunOn(kInstant, "interface:window_queue_released", "first", Once::kYes);
  });
  // With nothing to spare the lesson leads once to where a curio to spare is found, and comes back in a room of the map
  // once the player holds one.
  const auto sought = std::make_shared<bool>(false);
  t.Add("next", [&t, sought] {
    if (!t.logic().navigation().SpareItem()) {
      t.bus().AddSubscriber(
          kInstant, "logic:room_opened",
          [&t] {
            if (t.scene().rooms().current().starts_with("rm_")) t.Execute("first");
          },
          Once::kYes);
      if (!*sought) *sought = t.logic().navigation().SeekSpareItem();
      return;
    }
    t.Block(true);
    HookTap(t, kInventoryButton, "last");
    const Vec2 button = t.OnInterface(kInventoryButton);
    t.Show({.text = {{"str_see_disenchant_tap_btn_inventory", button + Vec2{-160, -230}}},
            .arrows = {{button + Vec2{-70, -70}, kDownRight}},
            .func_open = [&t] { t.Block(false); }});
  });
  // The satchel opens at the card of a curio that the player can spare, whose disenchant button the next lesson points
  // at: in the satchel alone nothing would say which curio to open.
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.Complete();
    t.Hide();
    if (const std::optional<std::string> spare = t.logic().navigation().SpareItem()) {
      t.Int<ScreenHooks>().Inventory_ShowItem(*spare);
    }
  });
}

// The overlay has no catcher: only the button ends it, or the satchel's closing, after which the next opening begins
// the lesson again. It stands only on the card of the curio that the road can best spare: the player may open the card
// of one that the road needs.
void TapDisenchantButton(Tutorial& t) {
  const auto arm = [&t] {
    t.bus().AddSubscriber(
        "int_inventory:disenchant_button_created",
        [&t](const Value& button) {
          if (!button.IsText()) return;
          Delay(
              t, kButtonSettle, [&t, name = button.Text()] { t.Execute("next", name); }, "int_inventory");
        },
        Once::kYes);
  };
  t.StartOnce("prep");
  t.Add("prep", arm);
  t.Add("next", [&t, arm](const Value& button) {
    if (!button.IsText() || !t.Find(button.TextView()).Exists()) return;
    const std::optional<std::string> spare = t.logic().navigation().SpareItem();
    if (!spare || t.Int<ScreenHooks>().Inventory_PopupItem() != spare) return arm();
    HookTap(t, button.TextView(), "last");
    const Vec2 middle = t.OnField(512, 384);
    const Vec2 at = t.OnInterface(button.TextView());
    const bool below = at.y > middle.y;
    t.Show({.text = {{"str_see_disenchant_button",
                      {at.x > middle.x ? 0.5 * middle.x : 1.5 * middle.x, below ? 0.5 * middle.y : 1.5 * middle.y}}},
            .arrows = {{at + Vec2{0, below ? -100.0 : 100.0}, below ? kDown : kUp}}});
    // The card put away by its cross, or the satchel closed, takes the tip along: the next card opened may be that of
    // a curio that the road needs, whose disenchant button is the same. Each way out drops the other, held weakly so
    // that a way never taken is not kept alive by its own handler.
    using Way = std::pair<std::string_view, std::weak_ptr<const EventSubscription>>;
    const auto gone = std::make_shared<std::array<Way, 2>>();
    const auto away = [&t, arm, gone] {
      for (const auto& [event, token] : *gone) {
        if (const EventToken held = token.lock()) t.bus().RemoveSubscriber(event, held);
      }
      if (!t.HasBackup()) return;
      t.Hide();
      t.BackupRelease();
      arm();
    };
    for (int n = 0; const std::string_view event : {"int_inventory:closed", "int_inventory:popup_hidden"}) {
      (*gone)[n++] = {event, t.bus().AddSubscriber(event, away, Once::kYes)};
    }
  });
  // The card is put away, as the satchel's first lesson puts its own away, though the player may hold more of that
  // curio: the lessons of the tabs and the search that follow point at the satchel's page under it.
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.Complete();
    t.Hide();
    t.Int<ScreenHooks>().Inventory_PopupHide(true);
  });
}

}  // namespace

void AddDisenchantTutorials(TutorialEngine& engine) {
  TapInventoryButton(engine.Get("see_disenchant_tap_btn_inventory"));
  TapDisenchantButton(engine.Get("see_disenchant_button"));
}

}  // namespace curio::tutorials
