// The tournament: the end of the join button's lesson, the first door of the tournament screen, the first chip of a
// tournament scene, a word after each tournament scene, the wheel of fortune and the play for diamonds in the hall.
// Each showing ends at a press, and also when the tournament stops being current ("tourney:ended").

#include <memory>

#include "game/logic/features/features.h"
#include "game/logic/logic.h"
#include "game/logic/quests/quests.h"
#include "game/ports/events.h"
#include "game/ports/scenes.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/taps.h"

namespace curio::tutorials {
namespace {

constexpr char kEnded[] = "tourney:ended";
constexpr char kScreen[] = "int_tourney";
constexpr char kHall[] = "int_tourney_top";
constexpr char kJoin[] = "btn_int_tourney_top_details_join";
constexpr char kTourneyButton[] = "btn_int_button_tourney";
constexpr char kLoaded[] = "interface:screen_loaded";
constexpr char kDoorAnimated[] = "interface:turney_door_animated";
constexpr char kRotate[] = "btn_int_dialog_tourneywheel_interface_rotate";
constexpr char kWheelPanel[] = "obj_int_dialog_tourneywheel_interface";
constexpr char kWheelDisc[] = "obj_int_dialog_tourneywheel_mid";
constexpr double kPi = 3.14159265;
constexpr Seconds kPause = 0.3;

using Token = std::shared_ptr<EventToken>;

double Scale(const Tutorial& t) { return t.cmn().GetInterfaceScale(); }
bool IsWheelOpen(const Tutorial& t) { return t.Int<EventOperations>().DialogTourneywheelIsOpen(); }

void AwaitEnd(Tutorial& t, const Token& token) { *token = t.RunOn(kInstant, kEnded, "last"); }

void Close(Tutorial& t, const Token& token, bool silent = false) {
  t.logic().quests().TryCompleteQuest(t.id(), silent);
  t.Hide();
  t.bus().RemoveSubscriber(kEnded, *token);
  *token = {};
}

bool IsCurrent(const Value& report) { return report["state"].TextView() == "current"; }

void TapTourneyButton(Tutorial& t) {
  // Tournaments switched off at the level's start leave the lesson unstarted for that level.
  if (!t.logic().features().IsTournamentsEnabled()) return;
  t.StartOnce("prep");
  t.Add("prep", [&t] { OpenButtonsPanel(t, "first"); });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    const Vec2 button = t.OnInterface(kTourneyButton);
    ShowBlocked(t, TapAnywhere(t, {.arrows = {{button + Vec2{-70, -70}, kDownRight}}, .hole = {{button, {0.9, 0.9}}}}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

// The join button of the hall, shown while the tournament runs. It ends at a press or at the tournament's end, and
// while the play button is disabled with a tournament that is not current it steps aside until the button comes back.
void JoinButton(Tutorial& t, const Token& token) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    t.bus().AddSubscriber(
        kInstant, "interface:update_turney_state",
        [&t](const Value& report) {
          if (!IsCurrent(report)) {
            t.RunOn(kInstant, "interface:button_play_enabled", "next");
            return;
          }
          if (!t.IsCompleted()) t.Execute("next");
        },
        Once::kYes);
  });
  t.Add("next", [&t, token] {
    if (t.IsCompleted()) return;
    ScreenHooks& hooks = t.Int<ScreenHooks>();
    if (hooks.IsDialogEndTourneyShowed()) {
      t.bus().AddSubscriber(
          kInstant, "interface:dialog_common_hide",
          [&t] {
            if (t.Int<ScreenHooks>().GetTourneyState() == "current") return t.Execute("next");
            t.RunOn(kInstant, "interface:button_play_enabled", "next", Once::kYes);
          },
          Once::kYes);
      return;
    }
    const Vec2 at = t.OnInterface(kJoin);
    TutorialOverlay overlay = TapAnywhere(
        t, {.text = {{"str_tap_btn_participate", at + Vec2{300, -200}}}, .arrows = {{at + Vec2{70, -70}, -0.78}}});
    overlay.func_open = [&t] {
      t.Block(false);
      t.bus().AddSubscriber(
          kInstant, "interface:button_play_disabled",
          [&t](const Value& report) {
            if (report.IsRecord() && IsCurrent(report)) return;
            if (t.IsCompleted()) return;
            t.Hide();
            t.RunOn(kInstant, "interface:button_play_enabled", "next", Once::kYes);
          },
          Once::kYes);
    };
    t.Show(overlay);
    t.bus().RemoveSubscriber(kEnded, *token);
    *token = t.RunOn(kInstant, kEnded, "last");
  });
  t.Add("last", [&t, token] { Close(t, token); });
  // The hall's opening, hooked, would run next; no step hooks it.
  t.Add("first", [&t] { HookOpening(t, kHall, "next"); });
}

void FirstDoor(Tutorial& t, const Token& token) {
  // Until the first door has swung open, no tap may take the player elsewhere.
  t.bus().AddSubscriber(kLoaded, [&t](const Value& screen) {
    if (screen.TextView() != kScreen || t.IsCompleted()) return;
    t.Block(true);
    t.bus().AddSubscriber(
        kDoorAnimated, [&t] { t.Block(false); }, Once::kYes);
  });
  t.RunOn(kInstant, kDoorAnimated, "prep", Once::kYes);
  t.Add("prep", [&t](const Value& door) {
    if (door["num_door"].Int() != 1 || t.IsCompleted()) return;
    if (t.modules().IsLoaded(kScreen)) return t.Execute("next");
    t.bus().AddSubscriber(kLoaded, [&t](const Value& screen) {
      if (screen.TextView() == kScreen && !t.IsCompleted()) t.Execute("next");
    });
  });
  t.Add("next", [&t, token] {
    const double s = Scale(t);
    const Vec2 at = t.OnInterface("btn_int_tourney_mid_door_1");
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_first_enter_hall_tourney", at + Vec2{0, 370 * s}}},
                                   .arrows = {{.pos = at + Vec2{0, 200 * s}, .ang = kPi}}}));
    AwaitEnd(t, token);
  });
  t.Add("last", [&t, token] {
    Close(t, token);
    t.logic().quests().TryCompleteQuest("tap_btn_participate");
  });
}

void FirstChip(Tutorial& t, const Token& token) {
  t.RunOn(kInstant, "interface:ho_start", "first");
  t.Add("first", [&t, token](const Value& start) {
    if (start["from"].TextView() != "tourney" || t.IsCompleted()) return;
    auto* play = t.modules().Find<HoPlayPort>("int_ho");
    const std::vector<std::string> chips = play ? play->GetAvailableChips() : std::vector<std::string>();
    // A scene without chips has nothing to show.
    if (chips.empty()) return;
    const std::string& chip = chips.front();
    HookPress(t, chip, "last");

    const double s = Scale(t);
    const Vec2 at = t.OnInterface(chip);
    const bool right = at.x > 512;
    const bool low = at.y > 384;
    t.Show(TapAnywhere(
        t, {.text = {{"str_tap_ho_chip_tourney", Vec2{(right ? 0.5 : 1.5) * 512 * s, (low ? 0.5 : 1.5) * 384 * s}}},
            .arrows = {ArrowTo(t, chip, {.pos = {at.x, at.y + (low ? -100 : 100)}, .ang = low ? 0 : 1.57 + 1.57})}}));
    AwaitEnd(t, token);
    Delay(t, kPause, [&t] { t.Block(false); });
  });
  // Silent, so that the window queue does not move inside the scene. The chip is left to be collected.
  t.Add("last", [&t, token] {
    t.BackupRelease();
    Close(t, token, /*silent=*/true);
  });
}

void AfterScene(Tutorial& t, const Token& token) {
  t.RunOn(kInstant, "interface:dialog_ho_tourney_closed", "first");
  t.Add("first", [&t, token] {
    if (!t.modules().IsLoaded(kScreen) || t.IsCompleted()) return;
    PulseBlocker(t, kPause, [&t, token] {
      // It speaks of the doors, which open again, and of the points that the scenes bring: the box leaves them in
      // sight.
      t.Show(TapAnywhere(t, {.text = {{"str_win_all_doors_tourney",
                                       t.OnField(512, 384),
                                       {"btn_int_tourney_mid_door_1", "btn_int_tourney_mid_door_2",
                                        "btn_int_tourney_mid_door_3", "txt_int_tourney_mid_stage"}}},
                             .button = t.Part("last")}));
      AwaitEnd(t, token);
    });
  });
  t.Add("last", [&t, token] { Close(t, token); });
}

void Wheel(Tutorial& t, const Token& token) {
  t.RunOn(kInstant, "qs:spin_wheel_tourney", "prep", Once::kYes);
  t.Add("prep", [&t] {
    t.bus().AddSubscriber("interface:tourney_wheel_showed", [&t] {
      if (!t.IsCompleted() && IsWheelOpen(t)) t.Execute("next");
    });
  });
  t.Add("next", [&t, token] {
    HookTap(t, kRotate, "last");
    const double s = Scale(t);
    const Vec2 at = t.OnInterface(kRotate);
    // The text speaks of the chips that a spin costs, of the points at stake and of the wheel's chances: the box
    // leaves the wheel and its panel in sight, the Leave that takes the points with them.
    TutorialOverlay overlay =
        TapAnywhere(t, {.text = {{"str_spin_wheel_tourney", at + Vec2{300 * s, -200 * s}, {kWheelPanel, kWheelDisc}}},
                        .arrows = {ArrowTo(t, kRotate, {.pos = at + Vec2{70 * s, -70 * s}, .ang = -0.78})}});
    overlay.func_open = [&t] {
      t.Block(false);
      if (!IsWheelOpen(t)) t.Execute("last");
    };
    t.Block(true);
    t.Show(overlay);
    AwaitEnd(t, token);
  });
  // The rotate button gets its own action back, and the lesson spins nothing.
  t.Add("last", [&t, token] {
    t.BackupRelease();
    Close(t, token);
  });
}

void Diamonds(Tutorial& t, const Token& token) {
  t.RunOn(kInstant, "interface:play_diamonds_tourney", "prep", Once::kYes);
  t.Add("prep", [&t] {
    if (!t.IsCompleted()) t.Execute("next");
  });
  t.Add("next", [&t, token] {
    const Vec2 at = t.OnInterface(kJoin);
    ShowBlocked(t, TapAnywhere(t, {.text = {{"str_play_diamonds_tourney", at + Vec2{300, -200}}},
                                   .arrows = {{.pos = at + Vec2{70, -70}, .ang = -0.78}}}));
    AwaitEnd(t, token);
  });
  t.Add("last", [&t, token] { Close(t, token); });
}

}  // namespace

void AddTournamentTutorials(TutorialEngine& engine) {
  Tutorial& join = engine.Get("tap_btn_participate");
  // Every change of the current tournament to a state other than running tells of its end.
  join.bus().AddSubscriber("tourney:change_tournament", [&join](const Value& tournament) {
    if (!IsCurrent(tournament)) join.bus().CallInstantEventHandler(kEnded);
  });
  TapTourneyButton(engine.Get("tap_btn_tourney"));
  JoinButton(join, std::make_shared<EventToken>());
  FirstDoor(engine.Get("first_enter_hall_tourney"), std::make_shared<EventToken>());
  FirstChip(engine.Get("tap_ho_chip_tourney"), std::make_shared<EventToken>());
  AfterScene(engine.Get("win_all_doors_tourney"), std::make_shared<EventToken>());
  Wheel(engine.Get("spin_wheel_tourney"), std::make_shared<EventToken>());
  Diamonds(engine.Get("play_diamonds_tourney"), std::make_shared<EventToken>());
}

}  // namespace curio::tutorials
