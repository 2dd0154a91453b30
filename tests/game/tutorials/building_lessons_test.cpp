// The lessons of the map's buildings as their windows show them, on each kind of screen.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/map/map_objects.h"
#include "core/quests/quests.h"
#include "engine/scene/scene.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/tutorials/tip_devices.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

// A building's window, opened from its gate, with the lessons that it shows one after another: each tip, and what its
// arrow points at, which a press then takes.
struct Building {
  const char* slot;
  const char* room;
  const char* gate;
  // The window's own name, whose parchment holds what stands in its frame.
  const char* window;
  struct Tip {
    const char* lesson;
    const char* target;
    // What stands in from the window's frame, at either side, as the tip shows.
    std::vector<std::string> framed = {};
  };
  std::vector<Tip> tips;
};

const Building kBuildings[] = {
    {"bld_wyverntower",
     "rm_intersection",
     "obj_intersection_bld_wyverntower_gate",
     "bld_wyverntower_ship",
     {{"bld_wyverntower_pack", "btn_bld_wyverntower_ship_mid_boxes_box_1_pack"},
      {"bld_wyverntower_send", "btn_bld_wyverntower_ship_send", {"btn_bld_wyverntower_ship_send"}}}},
    {"bld_wanderingtroupe",
     "rm_castlesquare",
     "obj_castlesquare_bld_wanderingtroupe_gate",
     "bld_wanderingtroupe",
     {{"bld_wandertroupe_roll", "btn_bld_wanderingtroupe_bot_close"}}},
    {"bld_personaltable",
     "rm_keymasterworkshop",
     "obj_keymasterworkshop_bld_personaltable_gate",
     "bld_personaltable",
     {{"bld_personaltable_select",
       "obj_bld_personaltable_mid_prize_1",
       {"obj_bld_personaltable_mid_prize_1", "obj_bld_personaltable_mid_prize_2", "obj_bld_personaltable_mid_prize_3",
        "btn_bld_personaltable_bot_roll"}},
      {"bld_personaltable_roll", "btn_bld_personaltable_bot_roll"}}},
};

const std::vector<std::string> kLessons = {
    "bld_wyverntower_info",   "bld_wyverntower_pack",     "bld_wyverntower_find",
    "bld_wyverntower_send",   "bld_wandertroupe_info",    "bld_wandertroupe_roll",
    "bld_personaltable_info", "bld_personaltable_select", "bld_personaltable_roll"};

struct Case {
  TipDevice device;
  const Building* building;
  friend void PrintTo(const Case& c, std::ostream* out) {
    PrintTo(c.device, out);
    *out << " " << c.building->slot;
  }
};

class BuildingTipTest : public GameTest, public testing::WithParamInterface<Case> {
 protected:
  bool Taught(std::string_view lesson) const { return IsShown(Concat("txt_int_tutorial_", lesson, "_text_mid_desc")); }
};

// Each tip stands whole on the screen and leaves what its arrow points at in sight, and its arrow, but for a sliver;
// and that takes the press which leads to the next.
TEST_P(BuildingTipTest, StandsWholeOnTheScreenBesideWhatItPointsAt) {
  const auto& [device, building] = GetParam();
  UseDevice(device.name, device.screen);
  StartWithLessons(kLessons, building->room);
  Core<core::MapObjects>().SetState(building->slot, MapObjectState::kOwned);
  player.Wait(2);
  ASSERT_TRUE(player.TapWhenReady(building->gate));
  ASSERT_TRUE(player.TapWhenReady("btn_int_dialog_common_information_bot_close"));
  const Size screen = engine().scene().screen_size();
  for (const Building::Tip& tip : building->tips) {
    SCOPED_TRACE(tip.lesson);
    ASSERT_TRUE(player.WaitUntil([&] { return Taught(tip.lesson); }));
    player.Wait(1);
    const std::optional<Rect> box = Find(Concat("grd_int_tutorial_", tip.lesson, "_text_mid_bg")).ScreenBounds();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->x >= 0 && box->y >= 0 && box->Right() <= screen.w && box->Bottom() <= screen.h)
        << "the tip from " << box->x << "," << box->y << " to " << box->Right() << "," << box->Bottom();
    for (const std::string& shown : {std::string(tip.target), Concat("spr_int_tutorial_", tip.lesson, "_arrow_1")}) {
      const std::optional<Rect> other = BoxOf(Find(shown));
      ASSERT_TRUE(other) << shown;
      EXPECT_FALSE(CoversMoreThanASliver(*box, box->w, *other))
          << shown << " from " << other->x << " to " << other->Right() << ", the tip from " << box->x << " to "
          << box->Right();
    }
    // The frame's side is 16 units wide.
    const std::optional<Rect> parchment = Find(Concat("grd_", building->window, "_mid_bg")).ScreenBounds();
    ASSERT_TRUE(parchment);
    const double side = 16 * Service<Cmn>().GetInterfaceScale();
    for (const std::string& framed : tip.framed) {
      const std::optional<Rect> inside = BoxOf(Find(framed));
      ASSERT_TRUE(inside) << framed;
      EXPECT_TRUE(inside->x >= parchment->x + side && inside->Right() <= parchment->Right() - side)
          << framed << " from " << inside->x << " to " << inside->Right() << ", the frame's sides at "
          << parchment->x + side << " and " << parchment->Right() - side;
    }
    // The tip goes at a press anywhere; then the thing it pointed at takes one.
    player.TapAt({screen.w * 0.5, screen.h * 0.02});
    ASSERT_TRUE(player.WaitUntil([&] { return !Taught(tip.lesson); }));
    if (tip.lesson == std::string_view("bld_wyverntower_pack")) {
      for (int box_ = 1; box_ <= 3; ++box_) {
        player.TapWhenReady(Concat("btn_bld_wyverntower_ship_mid_boxes_box_", box_, "_pack"));
      }
    } else {
      ASSERT_TRUE(player.TapWhenReady(tip.target)) << tip.target;
    }
  }
}

std::vector<Case> Cases() { return OnEveryTipDevice<Case>(kBuildings); }

INSTANTIATE_TEST_SUITE_P(Devices, BuildingTipTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return Concat(info.param.device.Label(), "_", info.param.building->slot);
                         });

// The way to the tower and the raven's words, which may come together as the player is taken to the crossroads: the
// tip stands aside while the raven speaks, whichever came first, and comes back once its words are tapped away.
class TowerTipBesideTheRavenTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr char kLesson[] = "bld_wyverntower_goto";
  static constexpr char kCatcher[] = "obj_int_tutorial_bld_wyverntower_goto_transparent";
  bool TipInSight() const { return IsShown(Concat("obj_int_tutorial_", kLesson)); }
};

TEST_P(TowerTipBesideTheRavenTest, TheTipWaitsUntilTheRavenIsDone) {
  const bool raven_first = GetParam();
  UseDevice("ios", Size{2048, 1536});
  StartWithLessons({kLesson}, "rm_castlegate");
  QuestOperations& quests = Int<QuestOperations>();
  const auto speak = [&] { quests.GuideShow("str_rm_castlegate", {}, false, "", {}); };
  if (raven_first) speak();
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }));
  if (!raven_first) {
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(kCatcher); }));
    speak();
  }
  ASSERT_TRUE(player.WaitUntil([&] { return quests.IsGuideShow(); }));
  player.Wait(1);
  EXPECT_FALSE(TipInSight()) << "the tip stands over the raven's words";
  EXPECT_FALSE(player.CanTap(kCatcher));
  ASSERT_TRUE(player.TapWhenReady("obj_int_guide_background"));
  ASSERT_TRUE(player.WaitUntil([&] { return !quests.IsGuideShow() && player.CanTap(kCatcher); }));
  EXPECT_TRUE(TipInSight());
  ASSERT_TRUE(player.Tap(kCatcher));
  EXPECT_TRUE(
      player.WaitUntil([&] { return Core<core::Quests>().State(kLesson) == QuestState::kCompleted && !TipInSight(); }));
}

INSTANTIATE_TEST_SUITE_P(Orders, TowerTipBesideTheRavenTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "RavenFirst" : "TipFirst");
                         });

}  // namespace
}  // namespace curio::test
