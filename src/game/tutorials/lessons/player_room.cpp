// The player's room: the buttons panel, the room button, the first room key, the unlocking, the first visit and the
// first purchase in the customisation, and the pet's bowl.

#include <memory>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/rewards/reward_data.h"
#include "game/ports/hud.h"
#include "game/ports/quests.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/screens.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kPanelButton = "btn_int_panel_buttons";
constexpr std::string_view kRoomButton = "btn_int_button_playerroom";
constexpr std::string_view kRoomScreen = "int_player_room";
constexpr std::string_view kRoomOpened = "int_plr:opn_int_player_room";
constexpr std::string_view kKey = "room_key";
constexpr std::string_view kBowl = "btn_pr1_slot_petbowl_unlock";

bool IsRoomOpen(const Tutorial& t) {
  return t.modules().Find<ScreenModule>(kRoomScreen) && t.screens().IsPlayerRoomOpened();
}

// Goes on at once with the panel open; else opens it, and goes on once it has opened. A panel that is not on screen
// opens only by the player's hand.
void WhenPanelOpen(const Tutorial& t, std::string_view part) {
  if (t.Int<HudOperations>().IsPanelButtonsOpened()) return t.Execute(part);
  t.RunOn(kInstant, "interface:panel_buttons_opened", part, Once::kYes);
  t.Int<HudOperations>().PanelButtonsOpen();
}

TutorialOverlay AtRoomButton(const Tutorial& t) {
  const Vec2 button = t.OnInterface(kRoomButton);
  return {.arrows = {{button + Vec2{-70, -70}, kDownRight}}, .hole = {{button, {0.7, 0.7}}}};
}

// The usual end of a hooked tap: the deed does what it always does, the quest is asked to complete.
void EndHookedTap(Tutorial& t) {
  ReleaseAndRun(t);
  t.Complete();
  t.Hide();
}

void TapPanelButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    const auto go_on = [&t] {
      if (t.Int<HudOperations>().IsPanelButtonsOpened()) return t.Complete();
      if (t.Int<HudOperations>().IsPanelButtonsShowed()) return t.Execute("first");
      t.RunOn(kInstant, "interface:panel_buttons_showed", "first", Once::kYes);
    };
    if (GetObjectPrefix(t.scene().rooms().current()) == "rm") return go_on();
    t.bus().AddSubscriber("logic:room_opened", go_on, Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    // The raven may have spoken at the same release of the queue; its words would stand over the tip.
    if (t.Int<QuestOperations>().IsGuideShow()) {
      return static_cast<void>(t.RunOn(kInstant, "int_guide:hide", "first", Once::kYes));
    }
    HookTap(t, kPanelButton, "last");
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 button = t.OnInterface(kPanelButton);
    ShowBlocked(t, {.text = {{"str_tap_btn_panel_playerroom", button + Vec2{-160 * s, -230 * s}}},
                    .arrows = {{button + Vec2{-70, -70}, kDownRight}},
                    .hole = {{button + Vec2{10, 0}, {0.6, 0.5}}}});
  });
  t.Add("last", [&t] { EndHookedTap(t); });
}

void TapRoomButton(Tutorial& t) {
  t.StartOnce("prep");
  // Resumed at a start, the lesson comes before the panel has slid in, and a panel not yet shown does not open.
  t.Add("prep", [&t] { OpenButtonsPanel(t, "first"); });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    HookTap(t, kRoomButton, "last");
    ShowBlocked(t, AtRoomButton(t));
  });
  t.Add("last", [&t] { EndHookedTap(t); });
}

// The key drops at Trina's, and the lesson shows it until it is picked up. Input is held only from the drop on, so
// that a start elsewhere, or a restart, keeps nobody out.
void PickUpFirstKey(Tutorial& t) {
  const auto tokens = std::make_shared<std::vector<std::pair<std::string_view, EventToken>>>();
  const auto is_key = [&t](const Value& sprite) {
    return t.HasBackup() && sprite.IsText() && Contains(sprite.TextView(), kKey);
  };
  t.StartOnce("prep");
  t.Add("prep", [&t, tokens] {
    Arm(t);
    for (const auto& [event, part] : {std::pair{"logic:reward_drop", "first"}, std::pair{"logic:reward_jump", "next"},
                                      std::pair{"logic:reward_tap", "last"}}) {
      tokens->emplace_back(event, t.RunOn(kWorkshop, event, part));
    }
  });
  t.Add("first", [&t](const Value& param) {
    const RewardData reward = RewardData::FromValue(param);
    if (!t.HasBackup() || reward.name != kKey) return;
    t.BackupSave(reward.SpriteName(), [&t] {
      t.Block(false);
      return Value();
    });
    t.Block(true);
  });
  t.Add("next", [&t, is_key](const Value& sprite) {
    if (!is_key(sprite)) return;
    const Vec2 key = t.OnInterface(sprite.TextView());
    ShowBlocked(t, {.text = {{"str_get_first_room_key", t.OnField(512, 130)}},
                    .arrows = {{key + Vec2{-70, -70}, kDownRight}},
                    .hole = {{key, {1.2, 1.2}}}});
    t.RunOn(kInstant, "qc:get_first_room_key", "flyend", Once::kYes);
  });
  t.Add("last", [&t, is_key](const Value& sprite) {
    if (!is_key(sprite)) return;
    t.Hide();
    t.Block(true);
  });
  t.Add("flyend", [&t, tokens] {
    if (!t.HasBackup()) return;
    t.Block(false);
    t.BackupRelease();
    for (const auto& [event, token] : *tokens) t.bus().RemoveSubscriber(event, token);
    tokens->clear();
  });
}

void UnlockRoom(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.Int<HudOperations>().IsPanelButtonsShowed()) return t.Execute("prep2");
    t.RunOn(kInstant, "interface:panel_buttons_showed", "prep2", Once::kYes);
  });
  t.Add("prep2", [&t] { WhenPanelOpen(t, "first"); });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    HookTap(t, kRoomButton, "last");
    ShowBlocked(t, AtRoomButton(t));
  });
  // The button's unlocking completes the quest.
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.bus().CallInstantEventHandler("tut:unlocked_room");
    t.Hide();
  });
}

// Its quest is started before the room is unlocked. After a restart in between, the unlocking is past and its event
// never comes again: the quest, replayed, shows the tip then, so that the lessons after it are not held up for good;
// once the buttons panel stands open, so that the button that the tip speaks of and points at is on the screen.
void ShowOpenRoom(Tutorial& t) {
  t.RunOn(kInstant, "tut:unlocked_room", "next", Once::kYes);
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.IsCompleted("unlocked_player_room")) OpenButtonsPanel(t, "next");
  });
  t.Add("next", [&t] {
    if (t.IsCompleted()) return;
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 button = t.OnInterface(kRoomButton);
    t.Show(TapAnywhere(t, {.text = {{"str_dialog_open_room", button + Vec2{-160 * s, -230 * s}}},
                           .arrows = {{button + Vec2{-70, -70}, kDownRight}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

void WelcomeHome(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, kRoomOpened, "first", Once::kYes); });
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t] {
    t.Show({.text = {{"str_first_go_to_room", t.OnField(512, 420)}}, .dim = true, .button = t.Part("last")});
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

// One step of the purchase: the object is pointed at until it is tapped, which does what it does and leads on.
struct PurchaseStep {
  std::string_view object;
  std::optional<std::string_view> text;
  Vec2 text_offset;  // times the interface scale
  Vec2 spotlight;
  Vec2 arrow_offset;
};

void AddPurchaseStep(Tutorial& t, const PurchaseStep& step, Action then) {
  t.Add("next", [&t, step] {
    HookTap(t, step.object, "last");
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 target = t.OnInterface(step.object);
    TutorialOverlay overlay{.arrows = {{target + step.arrow_offset, kDown}}, .hole = {{target, step.spotlight}}};
    if (step.text) overlay.text = {{std::string(*step.text), target + step.text_offset * s}};
    t.Show(overlay);
  });
  t.Add("last", [&t, then] {
    ReleaseAndRun(t);
    t.Hide();
    then();
  });
}

void FurnishFirstSlot(TutorialEngine& engine) {
  Tutorial& t = engine.Get("tap_btn_customization");
  Tutorial& table = engine.Get("tap_slot_table");
  Tutorial& change = engine.Get("tap_set_up_slot");
  Tutorial& check = engine.Get("tap_check_table");
  Tutorial& buy = engine.Get("tap_buy_slot");

  t.StartOnce("first");
  t.Add("first", [&t] {
    if (IsRoomOpen(t)) return t.Execute("next");
    t.RunOn(kInstant, kRoomOpened, "next", Once::kYes);
  });
  t.Add("next", [&t] {
    constexpr std::string_view kButton = "btn_int_prm_bot_mid_customization";
    HookTap(t, kButton, "last");
    const Vec2 button = t.OnInterface(kButton);
    t.Show({.text = {{"str_tap_btn_customization", t.OnField(512, 420)}},
            .arrows = {{button + Vec2{-10, -80}, kDown}},
            .hole = {{button, {1.4, 0.6}}}});
  });
  t.Add("last", [&t, &table] {
    ReleaseAndRun(t);
    t.Hide();
    table.Execute("next");
  });

  AddPurchaseStep(table, {"btn_pr1_slot_table_changeitem", "str_tap_tap_slot_table", {0, -219}, {0.5, 0.5}, {0, -80}},
                  change.Part("next"));
  AddPurchaseStep(change,
                  {"btn_int_prm_slotshop_mid_slots_change_set", "str_tap_set_up_slot", {0, -226}, {0.5, 0.5}, {0, -80}},
                  check.Part("next"));
  AddPurchaseStep(check, {"btn_int_prm_slotshop_mid_dialog_slot_set", std::nullopt, {}, {0.5, 0.5}, {0, -80}},
                  buy.Part("first"));

  const auto token = std::make_shared<EventToken>();
  buy.Add("first", [&buy, token] {
    *token = buy.bus().AddSubscriber("interface:window_showed", [&buy](const Value& window) {
      if (window.TextView() == "int_dialog_buy_slotitem") buy.Execute("next");
    });
  });
  buy.Add("next", [&buy] {
    constexpr std::string_view kPrice = "btn_int_dialog_buy_slotitem_bot_close";
    HookTap(buy, kPrice, "last");
    const Vec2 button = buy.OnInterface(kPrice);
    // From the button's left on the window's foot: from above, the arrow would stand over the purse's counts.
    const double s = buy.cmn().GetInterfaceScale();
    buy.Show({.arrows = {{button + Vec2{-160 * s, 0}, kRight}}, .hole = {{button, {2, 0.5}}}});
  });
  buy.Add("last", [&buy, &t, token] {
    ReleaseAndRun(buy);
    t.Complete();
    buy.bus().RemoveSubscriber("interface:window_showed", *token);
    *token = {};
    buy.Hide();
  });
}

void ShowPetSlot(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.screens().IsCustomPlayerRoomOpened()) return t.Execute("first");
    t.RunOn(kInstant, "int_plr:opn_custom_player_room", "first", Once::kYes);
  });
  // Inside the room the queue holds back what waits in it, a level-up met on the way home: that cannot show over the
  // tip, and waiting for it would leave the slot untold, the room's later lessons with it.
  t.Add("first", [&t] { AwaitWindowQueue(t, "next", QueueStuck::kGoOn); });
  t.Add("next", [&t] {
    if (!t.Find(kBowl).Exists()) return t.Complete();
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 bowl = t.OnInterface(kBowl);
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_see_pet_slot", bowl + Vec2{335 * s, -176 * s}}},
                                   .arrows = {{bowl + Vec2{100, -50}, -1}}}));
    t.Complete();
  });
  t.Add("last", [&t] { t.Hide(); });
}

}  // namespace

void AddPlayerRoomTutorials(TutorialEngine& engine) {
  TapPanelButton(engine.Get("tap_btn_panel_playerroom"));
  TapRoomButton(engine.Get("tap_btn_playerroom"));
  PickUpFirstKey(engine.Get("get_first_room_key"));
  UnlockRoom(engine.Get("unlocked_player_room"));
  ShowOpenRoom(engine.Get("dialog_open_room"));
  WelcomeHome(engine.Get("first_go_to_room"));
  FurnishFirstSlot(engine);
  ShowPetSlot(engine.Get("see_pet_slot"));
}

}  // namespace curio::tutorials
