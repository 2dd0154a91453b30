// The satchel: opening it, disenchanting the spare key, the essence it yields, and the tabs and the search.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/database/player_queries.h"
#include "game/logic/logic.h"
#include "game/logic/map/navigation.h"
#include "game/logic/quests/quests.h"
#include "game/ports/hud.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/tutorials/lessons/satchel_cells.h"
#include "game/tutorials/overlay/overlay_pieces.h"
#include "game/ui/controls.h"
#include "game/ui/screens.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kInventoryButton = "btn_int_button_inventory";
constexpr std::string_view kDisenchantButton = "btn_int_inventory_popup_item_btn_disenchant";
constexpr std::string_view kEssenceCount = "obj_int_panel_top_rgt_panel_essence_count";
constexpr std::string_view kSearchField = "obj_int_inventory_mid_tab_filter_dummy";
constexpr int kFilterTabs = 7;
constexpr Seconds kKeyPulse = 0.3;
// A cell that stands this far into its row or less gets the arrow on its right.
constexpr double kLeftCells = 280;

// Where the tips of the satchel stand on the game field.
constexpr Vec2 kTipPlace{512, 420};
// The satchel's items, which the tips over the satchel leave in sight.
constexpr char kCells[] = "obj_int_inventory_mid_cells";

bool IsInventoryOpen(const Tutorial& t) {
  return t.modules().Find<ScreenModule>("int_inventory") && t.screens().IsInventoryOpened();
}

std::string FilterTab(int n) { return Concat("btn_int_inventory_filter_", n); }

void HoldControls(const Tutorial& t, bool held) {
  for (const char* control : {"int_panel_top", "int_button_exit"}) t.controls().ControlSetInput(control, !held);
}

// Whether the player is far enough on for the tabs and the search.
bool CheckNewInventoryShowOpen(const Tutorial& t) {
  const int level = t.database().player().GetPlayerLevel().value_or(0);
  Quests& quests = t.logic().quests();
  const bool essence_seen = quests.IsQuestCompleted("see_essence");
  if (quests.GetQuestState("tap_btn_item_key") == QuestState::kNotAvailable && level < 6) return true;
  if (level == 5 && essence_seen) return true;
  if (level >= 6 && quests.IsQuestCompleted("set_pet") && !quests.IsQuestCompleted("tap_btn_inventory")) return true;
  return level >= 6 && essence_seen;
}

void TapInventoryButton(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] {
    if (t.Int<HudOperations>().GetButtonInventoryState() == ButtonState::kShow) return t.Execute("next");
    t.RunOn(kWorkshop, "interface:button_showed", "next", Once::kYes);
  });
  t.Add("next", [&t] {
    HookTap(t, kInventoryButton, "last");
    t.Show({.text = {{"str_tap_btn_inventory", t.OnField(kTipPlace.x, kTipPlace.y)}},
            .arrows = {ArrowOn(kInventoryButton, {-50, -70}, kDownRight)},
            .hole = {{t.OnInterface(kInventoryButton), {0.7, 0.7}}}});
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
    ReleaseAndRun(t);
  });
}

// The arrow's picture, 96 long, seen from its point, which is 39 from its middle: its head widens to 29 on either side
// over 40, and its shaft is at most 16 on either side, on to its tail 78 from the point. Its outline is 3 wide.
constexpr double kArrowPoint = 39;
constexpr double kArrowLength = 78;
double ArrowHalfWidth(double behind_the_point) {
  constexpr double kHead = 40;
  return 1.5 + (behind_the_point < kHead ? 29 * behind_the_point / kHead : 16);
}

// The boxes of the curios' cells beside the target, where it is one of them, which a press would reach once the
// satchel has come whole; a window that goes as it comes may stand over it yet.
std::vector<Rect> OtherCells(Object target) {
  std::vector<Rect> boxes;
  const Object cells = target.Parent();
  if (cells.name() != kCells) return boxes;
  for (const Object cell : cells.Children()) {
    if (cell == target || !cell.active() || !cell.visible() || cell.alpha() <= 0) continue;
    if (const std::optional<Rect> box = cell.ScreenBounds()) boxes.push_back(*box);
  }
  return boxes;
}

// Whether the arrow, as it is drawn, wherever its bob takes it, stands off the screen or over anything beside its
// target that a press would reach: a curio, a tab, the search field, a page's arrow, the exit.
bool StandsInTheWay(const Tutorial& t, Object target, const Beside& beside) {
  constexpr int kSteps = 10;
  const Size screen = t.cmn().GetScreenSize();
  const std::vector<Rect> cells = OtherCells(target);
  const Vec2 along{std::sin(beside.ang), std::cos(beside.ang)};
  const Vec2 across{along.y, -along.x};
  // The point as near as the bob takes it; from there back, the arrow as it rests and as it bobs.
  const Vec2 point = beside.offset + along * (kArrowPoint + kArrowBobReach);
  for (int i = 0; i <= kSteps; ++i) {
    const double behind = (kArrowLength + kArrowBobReach) * i / kSteps;
    const double half_width = ArrowHalfWidth(std::min(behind, kArrowLength));
    for (int j = 0; j <= kSteps; ++j) {
      const Vec2 at = target.ToScreen(point - along * behind + across * (half_width * (2.0 * j / kSteps - 1)));
      if (at.x < 0 || at.y < 0 || at.x > screen.w || at.y > screen.h) return true;
      if (std::ranges::any_of(cells, [at](const Rect& cell) { return cell.Contains(at); })) return true;
      const Object hit = t.scene().input().HitTest(at);
      if (!hit.Exists() || hit.IsInside(target)) continue;
      // Anything larger is the ground that the satchel's things stand on.
      const std::optional<Rect> box = hit.ScreenBounds();
      if (box && box->w * box->h <= screen.w * screen.h / 4) return true;
    }
  }
  return false;
}

// At the first of the places that stands in nobody's way; where all do, at the first.
Beside FirstClear(const Tutorial& t, Object target, std::span<const Beside> places) {
  // What a press would reach were the overlays not there, one of which may be going as the next lesson comes.
  const Object overlays = t.Find("int_tutorial");
  const bool input = overlays.input();
  overlays.SetInput(false);
  const auto clear =
      std::ranges::find_if(places, [&](const Beside& place) { return !StandsInTheWay(t, target, place); });
  overlays.SetInput(input);
  return clear == places.end() ? places.front() : *clear;
}

// The arrow that points at the cell along `ang`, from as far off its position as brings its point, at the end of its
// bob, a little into the cell's box on the side that faces it.
Beside Pointing(Object cell, double ang) {
  constexpr double kInto = 4;
  const Vec2 along{std::round(std::sin(ang)), std::round(std::cos(ang))};
  const std::optional<Rect> box = cell.ScreenBounds();
  const Vec2 at = cell.ScreenPosition();
  const Vec2 unit = cell.ToScreen({1, 1}) - cell.ToScreen({0, 0});
  // From the position to the facing edge, in the cell's units; the cell's picture is 96 across.
  double edge = 48;
  if (box && along.x != 0) edge = (along.x < 0 ? box->Right() - at.x : at.x - box->x) / unit.x;
  if (box && along.y != 0) edge = (along.y < 0 ? box->Bottom() - at.y : at.y - box->y) / unit.y;
  return {along * -(edge + kArrowPoint + kArrowBobReach - kInto), ang};
}

}  // namespace

Beside BesideTheCell(const Tutorial& t, Object cell) {
  const bool on_right = cell.position().x <= kLeftCells;
  const Beside right = Pointing(cell, kLeft);
  const Beside left = Pointing(cell, kRight);
  const Beside places[] = {on_right ? right : left, on_right ? left : right, Pointing(cell, kUp),
                           Pointing(cell, kDown)};
  return FirstClear(t, cell, places);
}

namespace {

OverlayArrow ArrowBeside(const Tutorial& t, Object target, std::span<const Beside> places) {
  const Beside place = FirstClear(t, target, places);
  return ArrowOn(target.name(), place.offset, place.ang);
}

OverlayArrow KeyArrow(const Tutorial& t, Object cell) {
  const Beside place = BesideTheCell(t, cell);
  return ArrowOn(cell.name(), place.offset, place.ang);
}

// One quest in two lessons: the cell of a curio that the road can spare, then the popup's disenchant button. With
// nothing to spare, the lesson leads once to where a curio to spare is found, and points at one at a later opening of
// the satchel.
void DisenchantKey(Tutorial& t, Tutorial& spray) {
  const auto cell = std::make_shared<std::string>();
  const auto offered = std::make_shared<std::string>();
  const auto sought = std::make_shared<bool>(false);
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (IsInventoryOpen(t)) return t.Execute("first");
    t.RunOn(kInstant, "int_inventory:opened", "first", Once::kYes);
  });
  t.Add("first", [&t, cell, offered, sought] {
    *offered = t.logic().navigation().SpareItem().value_or("");
    if (offered->empty()) {
      t.RunOn(kInstant, "int_inventory:opened", "first", Once::kYes);
      if (!*sought) *sought = t.logic().navigation().SeekSpareItem();
      return;
    }
    *cell = t.Int<ScreenHooks>().Inventory_FindItem(*offered).value_or("");
    PulseBlocker(t, kKeyPulse, t.Part("next"));
  });
  t.Add("next", [&t, cell] {
    // Without a cell there is nothing to point at, and no tap that could end a spotlight.
    const Object found = t.Find(*cell);
    if (cell->empty() || !found.Exists()) return;
    HookTap(t, *cell, "last");
    t.Show({.arrows = {KeyArrow(t, found)}, .hole = {{t.OnInterface(*cell), {1.1, 1.1}}}});
  });
  t.Add("last", [&t, &spray] {
    spray.RunOn(kInstant, "int_inventory:show_btn_disenchant", "next", Once::kYes);
    t.Hide();
    ReleaseAndRun(t);
  });

  spray.Add("next", [&spray, offered] {
    HookTap(spray, kDisenchantButton, "last");
    const Vec2 middle = spray.OnField(512, 384);
    const Vec2 button = spray.OnInterface(kDisenchantButton);
    const double text_y = button.y > middle.y ? 0.5 * middle.y : 1.5 * middle.y;
    spray.Show({.text = {{"str_tap_btn_spray_object", {middle.x, text_y}, {}, *offered}},
                .arrows = {ArrowOn(kDisenchantButton, {-110, -50}, 0.8)},
                .hole = {{button + Vec2{-80, 0}, {1.8, 0.5}}}});
  });
  spray.Add("last", [&spray] {
    ReleaseAndRun(spray);
    spray.logic().quests().TryCompleteQuest("tap_btn_item_key");
    spray.Hide();
    spray.Int<ScreenHooks>().Inventory_PopupHide(true);
  });
}

void SeeEssence(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] {
    if (t.screens().IsInventoryOpened()) return t.Execute("next");
    t.RunOn(kInstant, "interface:opn_int_inventory", "next", Once::kYes);
  });
  t.Add("next", [&t] {
    t.Show(TapAnywhere(t, {.text = {{"str_see_essence", t.OnField(kTipPlace.x, kTipPlace.y), {kCells}}},
                           .arrows = {ArrowOn(kEssenceCount, {-60, 70}, -3.5)}}));
  });
  t.Add("last", [&t] { Finish(t); });
}

// The three lessons of the tabs and the search, each waiting for the satchel to open.
struct TabLesson {
  std::shared_ptr<EventToken> opened = std::make_shared<EventToken>();

  void Prep(Tutorial& t) const {
    t.Add("prep", [&t, opened = opened] {
      if (t.screens().IsInventoryOpened()) return t.Execute("first");
      *opened = t.RunOn(kInstant, "int_inventory:opened", "first");
    });
  }
  void StopWaiting(const Tutorial& t) const {
    t.bus().RemoveSubscriber("int_inventory:opened", *opened);
    *opened = {};
  }
};

void ActiveTab(Tutorial& t) {
  const TabLesson lesson;
  const auto essence = std::make_shared<EventToken>();
  t.StartOnce("prep");
  lesson.Prep(t);
  t.Add("first", [&t, lesson, essence] {
    if (t.IsCompleted()) return lesson.StopWaiting(t);
    if (CheckNewInventoryShowOpen(t)) return t.Execute("next");
    if (t.IsCompleted("see_essence")) return;
    t.bus().RemoveSubscriber("qc:see_essence", *essence);
    *essence = t.RunOn(kInstant, "qc:see_essence", "first", Once::kYes);
  });
  t.Add("next", [&t] {
    t.Show(TapAnywhere(t, {.text = {{"str_inventori_active_tab", t.OnField(kTipPlace.x, kTipPlace.y), {kCells}}},
                           .arrows = {ArrowOn(FilterTab(1), {60, -70}, -0.7)}}));
    HoldControls(t, true);
  });
  t.Add("last", [&t, lesson, essence] {
    lesson.StopWaiting(t);
    t.bus().RemoveSubscriber("qc:see_essence", *essence);
    *essence = {};
    t.Complete();
    t.Hide();
  });
}

void InactiveTab(Tutorial& t) {
  const TabLesson lesson;
  t.StartOnce("prep");
  lesson.Prep(t);
  t.Add("first", [&t] {
    if (CheckNewInventoryShowOpen(t)) t.Execute("next");
  });
  t.Add("next", [&t] {
    for (int n = 1; n <= kFilterTabs; ++n) {
      const Object tab = t.Find(FilterTab(n));
      if (!tab.Exists() || tab.alpha() >= 1) continue;
      t.Show(TapAnywhere(t, {.text = {{"str_inventori_noactive_tab", t.OnField(kTipPlace.x, kTipPlace.y), {kCells}}},
                             .arrows = {ArrowOn(tab.name(), {-60, -70}, 0.7)}}));
      HoldControls(t, true);
      return;
    }
    t.Execute("last");
  });
  t.Add("last", [&t, lesson] {
    lesson.StopWaiting(t);
    t.Complete();
    t.Hide();
  });
}

void Search(Tutorial& t) {
  const TabLesson lesson;
  t.StartOnce("prep");
  lesson.Prep(t);
  t.Add("first", [&t] {
    if (CheckNewInventoryShowOpen(t)) t.Execute("next");
  });
  t.Add("next", [&t] {
    const Object field = t.Find(kSearchField);
    // Above the field stand the tabs, which players took the arrow to point at; at the field's right end nothing does.
    const Beside places[] = {{{-60, -70}, 0.7}, {{172, 0}, kLeft}};
    OverlayArrow arrow = field.Exists() ? ArrowBeside(t, field, places) : OverlayArrow{{452, 350}, 0.7};
    t.Show(TapAnywhere(
        t, {.text = {{"str_inventori_search", t.OnField(kTipPlace.x, kTipPlace.y), {kCells}}}, .arrows = {arrow}}));
    HoldControls(t, false);
  });
  t.Add("last", [&t, lesson] {
    lesson.StopWaiting(t);
    t.Complete();
    t.Hide();
  });
}

}  // namespace

void AddInventoryTutorials(TutorialEngine& engine) {
  TapInventoryButton(engine.Get("tap_btn_inventory"));
  DisenchantKey(engine.Get("tap_btn_item_key"), engine.Get("tap_btn_spray_object"));
  SeeEssence(engine.Get("see_essence"));
  ActiveTab(engine.Get("inventori_active_tab"));
  InactiveTab(engine.Get("inventori_noactive_tab"));
  Search(engine.Get("inventori_search"));
}

}  // namespace curio::tutorials
