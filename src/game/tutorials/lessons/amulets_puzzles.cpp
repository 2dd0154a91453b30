// The amulets and the puzzles: the amulets button, an amulet's charge button and an active amulet's timer in the
// amulets dialog, the puzzle button, and the information of the puzzle collection the first time it opens.

#include <numbers>
#include <string_view>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/features/features.h"
#include "game/logic/logic.h"
#include "game/ports/quests.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::string_view kAmuletsButton = "btn_int_button_amulets";
constexpr std::string_view kPuzzleButton = "btn_int_button_puzzle";
constexpr std::string_view kSecondCharge = "btn_int_amulet_charge_2";
constexpr std::string_view kFirstActive = "obj_int_active_amulet_1";
constexpr std::string_view kCollection = "int_puzzle_collection";

double Scale(const Tutorial& t) { return t.cmn().GetInterfaceScale(); }

// The object's place, or that field point when it has none.
Vec2 PlaceOr(const Tutorial& t, std::string_view object, Vec2 field) {
  return t.Find(object).Exists() ? t.OnInterface(object) : t.OnField(field.x, field.y);
}

// The tip beside a button of the drawer, which the amulets and the puzzle share.
TutorialOverlay AtDrawerButton(Tutorial& t, std::string_view text, Vec2 button) {
  const double s = Scale(t);
  return TapAnywhere(t, {.text = {{std::string(text), button + Vec2{-300 * s, -66 * s}}},
                         .arrows = {{button + Vec2{-70, 0}, kPi / 2}},
                         .func_open = [&t] { t.Block(false); }});
}

void Conclude(const Tutorial& t) {
  t.Complete();
  t.Hide();
}

// A button of the drawer, which the amulets' and the puzzles' first lessons point at in the same way.
struct DrawerTip {
  std::string_view button;
  std::string_view text;
  // What prep waits out before it opens the drawer, and the event that ends the wait and runs prep again.
  bool (*held)(const Tutorial&);
  std::string_view held_until;
  // Whether the feature may show, else the event of the button's showing, which runs prep2 again. The button's own
  // state (IsShowButtonAmulets, GetButtonPuzzleState) does not count: hidden, shown or frozen, it lets the lesson pass.
  bool (*can_show)(const Tutorial&);
  std::string_view button_shown;
};

void PointAtDrawerButton(Tutorial& t, DrawerTip tip) {
  t.StartOnce("prep");
  t.Add("prep", [&t, tip] {
    if (tip.held(t)) return static_cast<void>(t.RunOn(kInstant, tip.held_until, "prep", Once::kYes));
    OpenButtonsPanel(t, "prep2");
  });
  t.Add("prep2", [&t, tip] {
    if (tip.can_show(t)) return t.Execute("first");
    t.RunOn(kInstant, tip.button_shown, "prep2", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueueRetest(t, "first", "next"); });
  t.Add("next", [&t, tip] { t.Show(AtDrawerButton(t, tip.text, PlaceOr(t, tip.button, {982, 450}))); });
  t.Add("last", [&t] { Conclude(t); });
}

void TapChargeButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, "interface:panel_amulet_show", "first", Once::kYes); });
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t] {
    // Without a second amulet of the kind there is nothing to point at, and the quest waits for another level.
    if (!t.Find(kSecondCharge).Exists()) return;
    const double s = Scale(t);
    const Vec2 button = t.OnInterface(kSecondCharge);
    t.Show(TapAnywhere(t, {.text = {{"str_tap_amulet_energy", button + Vec2{220 * s, -190 * s}}},
                           .arrows = {{button + Vec2{100, -50}, -kPi / 4}},
                           .func_open = [&t] { t.Block(false); }}));
  });
  t.Add("last", [&t] { Conclude(t); });
}

void SeeAmuletTimer(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, "interface:panel_amulet_active_show", "first", Once::kYes); });
  t.Add("first", [&t] { t.Execute("next"); });
  t.Add("next", [&t] {
    const double s = Scale(t);
    const Vec2 amulet = PlaceOr(t, kFirstActive, {512, 384});
    t.Show(TapAnywhere(t, {.text = {{"str_see_amulet_timer", amulet + Vec2{-250 * s, 170 * s}}},
                           .arrows = {{amulet + Vec2{-75, 60}, 3 * kPi / 4}},
                           .func_open = [&t] { t.Block(false); }}));
  });
  t.Add("last", [&t] { Conclude(t); });
}

void OpenPuzzleInfo(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] { t.RunOn(kInstant, "int_puzzle_collection:opened", "first", Once::kYes); });
  t.Add("first", [&t] { AwaitWindowQueueRetest(t, "first", "next"); });
  t.Add("next", [&t] {
    // A queue that moved only once the player had left waits for the collection's next opening.
    if (t.scene().rooms().current() != kCollection) return t.Execute("prep");
    t.Int<ScreenHooks>().PuzzleCollectionClickInfo();
    t.Execute("last");
  });
  t.Add("last", [&t] { t.Complete(); });
}

}  // namespace

void AddAmuletAndPuzzleTutorials(TutorialEngine& engine) {
  PointAtDrawerButton(engine.Get("tap_amulet_first"),
                      {.button = kAmuletsButton,
                       .text = "str_tap_amulet_first",
                       .held = [](const Tutorial& t) { return t.Int<QuestOperations>().IsGuideShow(); },
                       .held_until = "int_guide:hide",
                       .can_show = [](const Tutorial& t) { return t.logic().features().IsCanShowAmulets(); },
                       .button_shown = "interface:button_amulet_show"});
  TapChargeButton(engine.Get("tap_amulet_energy"));
  SeeAmuletTimer(engine.Get("see_amulet_timer"));
  OpenPuzzleInfo(engine.Get("opn_puzzle_first"));
  // The test of the puzzles fires "logic:puzzle_change_state" itself, before the wait begins: the wait ends at the
  // next test, anywhere in the game, or at a change of the feature.
  PointAtDrawerButton(engine.Get("tap_btn_puzzle_first"),
                      {.button = kPuzzleButton,
                       .text = "str_tap_btn_puzzle_first",
                       .held = [](const Tutorial& t) { return !t.logic().features().IsCanShowPuzzle(); },
                       .held_until = "logic:puzzle_change_state",
                       .can_show = [](const Tutorial& t) { return t.logic().features().IsCanShowPuzzle(); },
                       .button_shown = "interface:button_puzzle_show"});
}

}  // namespace curio::tutorials
