/*
 * Plays with the items that move among a room's slots and are tapped for a counter. Tests reach an
 * item by its numbered name, read the saved count from player/morph and measure cooldowns by
 * waiting in small steps of game time. The season decides which morph is counted, and one test
 * hands in slots of its own to see them marked as busy.
 */
#include <algorithm>
#include <set>

#include "engine/documents/db_query.h"
#include "game/ports/collections.h"
#include "game/ports/hud.h"
#include "game/ports/qm.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr const char* kRoom = "rm_castlegate";
constexpr const char* kSlots = "obj_castlegate_morphs";

class MorphingItemsTest : public GameTest {
 protected:
  std::string Item(int i, std::string_view morph = "morph_flower") const {
    return Concat("spr_castlegate_morphs_", morph, "_", i);
  }
  int Collected(std::string_view morph = "morph_flower") const {
    return Query(DbQuery::Find("player/morph:name").Like(morph))["count"].Int();
  }
  // Places are compared as exact coordinates, so an item has to stand precisely on a slot to be
  // found in the set.
  std::set<std::pair<double, double>> SlotPlaces() const {
    std::set<std::pair<double, double>> places;
    for (const Object& child : Find(kSlots).Children()) {
      if (Contains(child.name(), "_slot_")) places.emplace(child.x(), child.y());
    }
    return places;
  }
  // Seconds until the item takes taps again.
  Seconds TimeUntilBack(const std::string& item) {
    // Counts in steps of 0.1 s and gives up at about 60 s, a result that breaks the upper bounds
    // of the callers. An item that can be tapped already gives 0.
    Seconds waited = 0;
    while (!player.CanTap(item) && waited < 60) {
      player.Wait(0.1);
      waited += 0.1;
    }
    return waited;
  }
  void StartAmulet() { ASSERT_TRUE(game().core().qm().Get<QmModifier>().Start("MET_MorphCooldown")); }
};

TEST_F(MorphingItemsTest, ItemsTakeFreeSlotsByTurnsAndOneSlotStaysFree) {
  StartFreePlay(kRoom);
  const std::set<std::pair<double, double>> places = SlotPlaces();
  ASSERT_EQ(places.size(), 4u);
  EXPECT_FALSE(Find(Item(4)).Exists());
  std::set<std::pair<double, double>> seen;
  for (int second = 0; second < 40; ++second) {
    // Three items give three places; if two shared a slot, the set would shrink to two.
    std::set<std::pair<double, double>> held;
    for (int i = 1; i <= 3; ++i) {
      const Object item = Find(Item(i));
      ASSERT_TRUE(places.contains({item.x(), item.y()})) << item.name();
      held.emplace(item.x(), item.y());
    }
    EXPECT_EQ(held.size(), 3u) << "two items never share a slot";
    seen.insert(held.begin(), held.end());
    player.Wait(1);
  }
  // With three items on four slots one is free at each look, so all four can be seen only if items
  // move.
  EXPECT_EQ(seen, places) << "in time every slot is used";
}

TEST_F(MorphingItemsTest, ATapCollectsItIntoTheCounterAndItComesBackAfterItsCooldown) {
  StartFreePlay(kRoom);
  const int before = Collected();
  ASSERT_TRUE(player.TapWhenReady(Item(1)));
  EXPECT_EQ(Collected(), before + 1);
  EXPECT_FALSE(player.CanTap(Item(1))) << "no second tap";
  player.Wait(0.5);
  EXPECT_TRUE(IsShown("int_panel_morphs"));
  // Half a second has passed since the tap, so 19 to 22 here means about 19.5 to 22.5 s in all.
  const Seconds back = TimeUntilBack(Item(1));
  EXPECT_GE(back, 19);
  EXPECT_LE(back, 22);
}

TEST_F(MorphingItemsTest, TheAmuletShortensTheCooldown) {
  StartFreePlay(kRoom);
  StartAmulet();
  ASSERT_TRUE(player.TapWhenReady(Item(2)));
  // 20 s at two a tick down to 2, then one a tick: eleven ticks.
  const Seconds back = TimeUntilBack(Item(2));
  EXPECT_GE(back, 10);
  EXPECT_LE(back, 13);
}

TEST_F(MorphingItemsTest, ARoomWithFewerSlotsThanItemsGetsOneASlot) {
  StartFreePlay(kRoom);
  // The vector is shared with the operation, which marks the slots busy in it, so the test can
  // read the flags afterwards.
  auto slots = std::make_shared<std::vector<MorphSlot>>(
      std::vector<MorphSlot>{{.position = {100, 100}}, {.position = {200, 100}}});
  // Five items are asked for, but two slots allow only two.
  EXPECT_TRUE(Int<CollectionOperations>().CreateMorphingItems(
      {.collected_item = "morph_flower", .locate = kRoom, .position = slots, .count_items = 5}));
  // These names lack the _morphs part that Item() puts in, so the room's own items cannot be taken
  // for them.
  EXPECT_TRUE(Find("spr_castlegate_morph_flower_2").Exists());
  EXPECT_FALSE(Find("spr_castlegate_morph_flower_3").Exists());
  player.Wait(12);
  // With no free slot to move to, both items still hold theirs after 12 s.
  EXPECT_TRUE((*slots)[0].busy && (*slots)[1].busy);
}

TEST_F(MorphingItemsTest, AtChristmasTheyAreSnowflakesAndCountTheSeasonsMorph) {
  UseSeason("christmas");
  StartFreePlay(kRoom);
  EXPECT_FALSE(Find(Item(1)).Exists());
  ASSERT_TRUE(player.TapWhenReady(Item(1, "morph_snowflakes")));
  EXPECT_EQ(Collected("morph_snowflakes"), 1);
  EXPECT_EQ(Sent("Request_Logic_TryCollectMorphItem").back()["name"].Text(), "morph_snowflakes");
}

TEST_F(MorphingItemsTest, EachSeasonCountsItsOwnMorphFromNothing) {
  UseSeason("halloween");
  StartFreePlay(kRoom);
  // The object is called morph_flower in halloween and in spring alike, though the catches go to
  // morph_pumpkin and morph_egg.
  ASSERT_TRUE(player.TapWhenReady(Item(1)));
  player.Wait(2);
  EXPECT_EQ(TextOf("txt_int_panel_morphs_counter_count"), "1");
  Quit();

  UseSeason("spring");
  // The same save goes on in another season, so a counter shared between seasons would show 2.
  StartGame();
  ASSERT_EQ(CurrentRoom(), kRoom);
  ASSERT_TRUE(player.TapWhenReady(Item(1)));
  player.Wait(2);
  EXPECT_EQ(TextOf("txt_int_panel_morphs_counter_count"), "1") << "the first egg of spring";
  EXPECT_EQ(TextOf("txt_int_panel_morphs_counter_count_max"), "10");
  EXPECT_EQ(Collected("morph_pumpkin"), 1);
  EXPECT_EQ(Collected("morph_egg"), 1);
}

TEST_F(MorphingItemsTest, TheCounterHidingEndsAFlightUnderWay) {
  StartFreePlay(kRoom);
  ASSERT_TRUE(player.TapWhenReady(Item(3)));
  player.Wait(0.1);
  // The end of the flying copy's name is not known here, so it is looked up by the part up to
  // _fly_ while it is still on its way.
  std::string flight;
  for (const Object& child : Find("int_panel_morphs").Children()) {
    if (child.name().starts_with(Item(3) + "_fly_")) flight = child.name();
  }
  ASSERT_FALSE(flight.empty());
  Int<HudOperations>().PanelMorphsHide();
  player.Wait(0.5);
  EXPECT_FALSE(Find(flight).Exists());
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_F(MorphingItemsTest, TheLayersOwnCollectAndResetWriteTheSaveAndDropTheReward) {
  StartFreePlay(kRoom);
  CollectionOperations& operations = Int<CollectionOperations>();
  // The satchel's count is compared with this starting value, while the saved count starts from
  // nothing.
  const int items = CountOf("morph_flower");
  operations.ChangeMorphingStateSave("morph_flower");
  operations.ChangeMorphingStateSave("morph_flower");
  EXPECT_EQ(Collected(), 2);
  EXPECT_EQ(CountOf("morph_flower"), items + 2);

  // Read before the reset, which drops this reward and puts another in its place.
  const Value before = Query(DbQuery::Find("player/morph:name").Like("morph_flower"))["reward"];
  const std::vector<Value>& drops = Watch("logic:reward_drop");
  operations.ResetMorphItemSave("morph_flower");
  const Value after = Query(DbQuery::Find("player/morph:name").Like("morph_flower"));
  EXPECT_EQ(after["count"].Int(), 0);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0]["name"], before["name"]);
  const Value choices = Query(DbQuery::Find("items:name").Like("morph_flower"))["rewards"];
  // The new reward may happen to equal the old one, so the check is only that it is among the
  // item's choices.
  EXPECT_NE(std::ranges::find(choices.Items(), after["reward"]), choices.Items().end());
}

}  // namespace
}  // namespace curio::test
