// The map: the town's map piece, the map button, the town on the map, the page arrow, and the road east.

#include <numbers>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/ports/hud.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/engine/reward_pickup.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/screens.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kMap = "int_map";
constexpr std::string_view kMapButton = "btn_int_button_map";
constexpr std::string_view kTown = "btn_int_map_town";
constexpr std::string_view kPageArrow = "obj_int_map_mid_scroll_pages_rgt_arrow";
// What the map's tips name, which their boxes leave in sight: the map's title, and the town's name and places.
constexpr char kMapTitle[] = "spr_int_map_top_plaque";
constexpr char kTownName[] = "spr_int_map_town_name_ribbon";
constexpr char kTownPlaces[] = "obj_int_map_town_places";
constexpr Seconds kMapOpening = 0.1;

// Where a tip points when its object is missing.
Vec2 PlaceOf(const Tutorial& t, std::string_view object) {
  return t.Find(object).Exists() ? t.OnInterface(object) : t.OnField(512, 384);
}

// The tip over the map button, which both lessons of the button share.
TutorialOverlay AtMapButton(const Tutorial& t, std::string_view text) {
  const double s = t.cmn().GetInterfaceScale();
  const Vec2 button = t.OnInterface(kMapButton);
  return {.text = {{std::string(text), button + Vec2{-160 * s, -230 * s}}},
          .arrows = {{button + Vec2{-70, -70}, kDownRight}}};
}

void TapMapButton(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.scene().rooms().current() == kMysteryChamber) return t.Execute("first");
    t.RunOn(kMysteryChamber, Concat("opn_", kMysteryChamber), "first", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] {
    HookTap(t, kMapButton, "last");
    TutorialOverlay overlay = AtMapButton(t, "str_tap_btn_map");
    overlay.hole = {{t.OnInterface(kMapButton), {0.9, 0.9}}};
    ShowBlocked(t, overlay);
  });
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.Complete();
    t.Hide();
    // Until the town's tip has faded in over the opening map.
    t.Block(true);
  });
}

void TapTown(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.modules().Find<ScreenModule>(kMap)) return t.Execute("prep2");
    t.RunOn(kInstant, "interface:opn_int_map", "prep2", Once::kYes);
  });
  t.Add("prep2", [&t] { Delay(t, kMapOpening, t.Part("first"), kMap); });
  // On the map the queue cannot move, and the player waits behind the blocker.
  t.Add("first", [&t] { AwaitWindowQueue(t, "next", QueueStuck::kGoOn); });
  t.Add("next", [&t] {
    HookTap(t, kTown, "last");
    const double s = t.cmn().GetInterfaceScale();
    const Vec2 town = PlaceOf(t, kTown);
    t.Show({.text = {{"str_tap_map_region", town + Vec2{280 * s, 0}, {kTownName}}},
            .arrows = {{town + Vec2{70, -70}, kDownLeft}},
            .hole = {{town, {2, 2}}},
            .func_open = [&t] { t.Block(false); }});
  });
  t.Add("last", [&t] {
    ReleaseAndRun(t);
    t.Complete();
    t.Hide();
  });
}

void ShowPageArrow(Tutorial& t) {
  t.StartOnce("prep");
  t.Add("prep", [&t] {
    if (t.screens().IsMapOpenend()) return t.Execute("first");
    t.RunOn(kInstant, "interface:opn_int_map", "first", Once::kYes);
  });
  // Like the town's tip, it stands on the map, where the queue cannot move.
  t.Add("first", [&t] { AwaitWindowQueue(t, "next", QueueStuck::kGoOn); });
  t.Add("next", [&t] {
    const Vec2 arrow = PlaceOf(t, kPageArrow);
    t.Show(TapAnywhere(t, {.text = {{"str_tap_map_scroll", {arrow.x - 300, 384}, {kMapTitle, kTownName, kTownPlaces}}},
                           .arrows = {{arrow + Vec2{-70, 0}, std::numbers::pi / 2}},
                           .func_open = [&t] { t.Block(false); }}));
  });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

void PointAtRoadEast(Tutorial& t) {
  t.RunOn(kInstant, "qs:qst_fairycat_1", "prep", Once::kYes);
  t.Add("prep", [&t] {
    if (t.IsCompleted()) return;
    if (t.Int<HudOperations>().IsPanelButtonsShowed()) return t.Execute("first");
    t.RunOn(kInstant, "interface:panel_buttons_showed", "first", Once::kYes);
  });
  t.Add("first", [&t] { AwaitWindowQueue(t, "next"); });
  t.Add("next", [&t] { ShowBlocked(t, TapAnywhere(t, AtMapButton(t, "str_opn_map_region_east"))); });
  t.Add("last", [&t] {
    t.Complete();
    t.Hide();
  });
}

}  // namespace

void AddMapTutorials(TutorialEngine& engine) {
  AddRewardPickup(engine.Get("get_map_town"), {.room = kMysteryChamber, .item = "map_town", .arrow = false});
  TapMapButton(engine.Get("tap_btn_map"));
  TapTown(engine.Get("tap_map_region"));
  ShowPageArrow(engine.Get("tap_map_scroll"));
  PointAtRoadEast(engine.Get("opn_map_region_east"));
}

}  // namespace curio::tutorials
