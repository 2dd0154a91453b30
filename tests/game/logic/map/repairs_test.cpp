/*
 * Puts map objects into the available state and checks the price button, lock panel and level
 * badge that then guard them, up to the moment the object is owned. Catalogue changes through
 * Amend come before StartFreePlay, and SetState comes after it, because the running game has to
 * react to the new state. Scene names join the room without its "rm_", the object and a part name.
 * The parameterised test at the end repeats one press over a table of rooms, objects and devices.
 */
#include "game/logic/map/map_test.h"

namespace curio::test {
namespace {

using RepairsTest = MapTest;

constexpr std::string_view kLock = "btn_intersection_rm_castlegate_repair";
constexpr std::string_view kUnlock = "btn_intersection_rm_castlegate_repair_required";
constexpr std::string_view kSheet = "obj_intersection_rm_castlegate_repair_required_hub";

TEST_F(RepairsTest, APriceButtonBuysForCoinsAndIsRefusedWithoutThem) {
  StartFreePlay("rm_castlegate");
  // The watch has to exist before SetState, or the event that the new button raises would not be
  // counted.
  const auto& added = Watch("logic:btn_repair_add");
  SetState({"zz_cromlech"}, kAvailable);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(TextOf("txt_castlegate_zz_cromlech_repair"), "100");

  // One coin short of the price of 100, so the tap must change neither the state nor the balance.
  GiveItem("coin", 99);
  player.Tap("btn_castlegate_zz_cromlech_repair");
  player.Wait(1);
  CloseAllWindows();
  EXPECT_EQ(StateOf("zz_cromlech"), kAvailable);
  EXPECT_EQ(CountOf("coin"), 99);

  // GiveItem sets the balance and does not add to it: 130 less the price of 100 leaves the 30
  // checked below, where adding to the earlier 99 would leave 129.
  GiveItem("coin", 130);
  player.Tap("btn_castlegate_zz_cromlech_repair");
  player.Wait(1);
  EXPECT_EQ(CountOf("coin"), 30);
  EXPECT_FALSE(Find("btn_castlegate_zz_cromlech_repair").Exists());
  EXPECT_TRUE(player.CanTap("obj_castlegate_zz_cromlech_gate"));
}

TEST_F(RepairsTest, ALongPriceWidensItsPlate) {
  Amend("bld_wyverntower", Record{{"unlock_coins", 12'000'000}});
  StartFreePlay();
  SetState({"bld_wyverntower"}, kAvailable);
  // The first 64 units of text fit the plain plate of 160, and the rest widens it one for one: a
  // text 84 wide has an excess of 20 and needs a plate of 180.
  const double excess = Find("txt_intersection_bld_wyverntower_repair").DrawnWidth() - 64;
  EXPECT_NEAR(Find("grd_intersection_bld_wyverntower_repair").DrawnWidth(), 160 + excess, 0.01);
}

TEST_F(RepairsTest, ALockOpensOnlyOnceTheCoinsAreThere) {
  StartFreePlay();
  GiveItem("coin", 40);
  SetState({"rm_castlegate"}, kAvailable);
  player.Tap(kLock);
  player.Wait(1);
  EXPECT_EQ(TextOf("txt_intersection_rm_castlegate_repair_required_txt_prc"), "40/100");
  EXPECT_FALSE(player.CanTap(kUnlock));
  TapOutside();
  EXPECT_FALSE(IsShown(kSheet));

  player.Tap(kLock);
  // The coins arrive while the panel is open, so it must free its button without being opened
  // again.
  GiveItem("coin", 100);
  player.TapWhenReady(kUnlock);
  player.Wait(2);
  EXPECT_EQ(CountOf("coin"), 0);
  EXPECT_FALSE(Find(kLock).Exists());
  player.Tap("obj_intersection_rm_castlegate_gate");
  EXPECT_EQ(CurrentRoom(), "rm_castlegate");
}

TEST_F(RepairsTest, ARefusedUnlockLeavesAPanelThatStillFolds) {
  StartFreePlay();
  SetState({"rm_castlegate"}, kAvailable);
  player.Tap(kLock);
  // Forces a refusal for the next request alone. The panel has to outlive that answer and still
  // react to a tap outside.
  AnswerOnce("Request_Logic_TryOwnMapObject", Record{{"error", "cost"}});
  player.TapWhenReady(kUnlock);
  EXPECT_TRUE(IsShown(kSheet));
  TapOutside();
  EXPECT_FALSE(IsShown(kSheet));
}

TEST_F(RepairsTest, ALargePanelRisesFromALowGateAndFollowsItsItem) {
  Amend("rm_castlegate", Record{{"unlock_item", "old_letter"}});
  StartFreePlay();
  // Moved before the state changes, so the lock appears at the lowered gate; the last check of the
  // test expects it back at 600.
  Find("obj_intersection_rm_castlegate_gate").SetY(600);
  SetState({"rm_castlegate"}, kAvailable);
  player.Tap(kLock);
  player.Wait(1);
  EXPECT_EQ(Find(kSheet).crop()->h, 185);
  // The sheet's y counts from the lock, so the sum is the panel's lower edge, which has to be 638.
  // With a height of 185, the two y values must add up to 453.
  EXPECT_EQ(Find(kLock).y() + Find(kSheet).y() + 185, 668 - 30);

  const std::string find = Concat(kUnlock, "_find");
  GiveItem("old_letter", 1);
  EXPECT_FALSE(IsShown(find));
  EXPECT_TRUE(player.CanTap(kUnlock));
  // Taking the item away again has to bring the find button back while the panel stays open.
  GiveItem("old_letter", 0);
  player.Tap(find);
  player.Wait(1.5);
  EXPECT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
  EXPECT_EQ(Find(kLock).y(), 600);
}

TEST_F(RepairsTest, ALevelBadgeIsRedUntilTheLevelIsReached) {
  // The stored level counts from zero and the badge from one: 9 is shown as "10".
  Amend("rm_castlegate", Record{{"unlock_level", 9}});
  StartFreePlay();
  SetState({"rm_castlegate"}, kAvailable);
  const Object label = Find("txt_intersection_rm_castlegate_repair_level");
  EXPECT_EQ(TextOf("txt_intersection_rm_castlegate_repair"), "10");
  EXPECT_LT(label.style().color.g, 0.5);
  // Reaching exactly the required level is enough. The label was fetched before the event, so the
  // same object must show the new colour.
  Send("Event_Logic_PlayerLevelUp", Record{{"level", 9}});
  EXPECT_GT(label.style().color.g, 0.5);
  EXPECT_EQ(Find("spr_intersection_rm_castlegate_repair_back_icon").clip(), "icon_unlock");
}

struct Lock {
  const char* device;
  const char* room;
  const char* object;
};
// GoogleTest finds this function by argument-dependent lookup and uses it to name the lock in a
// failure message, where it would otherwise dump raw bytes.
void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.device << ' ' << lock.room << ' ' << lock.object; }

class EveryLockTest : public MapTest, public testing::WithParamInterface<Lock> {};

// The lock's picture is what a player aims at, whatever stands beside it.
TEST_P(EveryLockTest, AnswersAPressOnItsMiddle) {
  const Lock lock = GetParam();
  // The device is a C string, so comparing it with a string_view compares characters and not
  // pointers. The device must be chosen before the game starts.
  if (lock.device != std::string_view("pc")) UseDevice(lock.device, Size{2340, 1080});
  StartFreePlay(lock.room);
  GiveItem("coin", 1000);
  SetState({lock.object}, kAvailable);
  // Drops the three characters of "rm_": "rm_castlegate" with "zz_cromlech" gives
  // "castlegate_zz_cromlech". A room name without such a prefix would lead to the wrong objects.
  const std::string main = Concat(std::string_view(lock.room).substr(3), '_', lock.object);
  // Presses a screen point and not a named object, so a neighbour lying over the picture would
  // take the press and fail the test.
  player.TapAt(Find(Concat("spr_", main, "_repair_back_icon")).ScreenBounds()->Center());
  player.Wait(1.5);
  // Some locks open a panel and others sell at once; the 1000 coins given above let the second
  // kind end as owned.
  EXPECT_TRUE(IsShown(Concat("obj_", main, "_repair_required_hub")) || StateOf(lock.object) == kOwned);
}

constexpr Lock kLocks[] = {
    {"pc", "rm_intersection", "rm_castlegate"},
    {"pc", "rm_intersection", "bld_wyverntower"},
    {"pc", "rm_castlegate", "ho_hidingplace"},
    {"pc", "rm_castlegate", "zz_cromlech"},
    {"pc", "rm_castlegate", "rm_castlesquare"},
    {"pc", "rm_castlesquare", "rm_keymasterworkshop"},
    {"pc", "rm_castlesquare", "bld_wanderingtroupe"},
    {"pc", "rm_keymasterworkshop", "bld_personaltable"},
    {"pc", "rm_keymasterworkshop", "rm_mysterychamber"},
    {"pc", "rm_keymasterworkshop", "zz_keysafe"},
    {"android", "rm_castlesquare", "rm_keymasterworkshop"},
    {"android", "rm_keymasterworkshop", "zz_keysafe"},
};
// GoogleTest accepts just letters, digits and underscores in these names and needs them unique, so
// a row must not repeat another's device, room and object.
INSTANTIATE_TEST_SUITE_P(Pack, EveryLockTest, testing::ValuesIn(kLocks), [](const auto& info) {
  return Concat(info.param.device, '_', info.param.room, '_', info.param.object);
});

}  // namespace
}  // namespace curio::test
