/*
 * Plays the seasonal catchables in a running game: a parameterised suite repeats the same
 * scenarios for halloween, christmas and spring, and a plain fixture checks rules on one season at
 * a time. The season is chosen before free play starts; a test then finds the catchable by name
 * among the room's children and taps its dummy, whose name is the root's with _dummy added. The
 * outcome is read from the saved catches, the count of the tool and the reward_drop messages.
 * Drops come later than the catch itself, so a test listens first and then waits.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/collections/catchables.h"
#include "core/economy/profile.h"
#include "engine/documents/db_query.h"
#include "engine/scene/scene.h"
#include "game/logic/logic.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/map_rooms.h"
#include "game/ports/collections.h"
#include "game/ports/qm.h"
#include "game/runtime/event_bus.h"
#include "storage/content_pack.h"
#include "support/game_test.h"
#include "support/test_content.h"

namespace curio::test {
namespace {

// The kind is the middle of the object names, as in obj_spring_egg_rm_castlegate_ followed by a
// group. The tool is the item that one catch uses up, and the tip is the name of the quest record
// behind the raven's word.
struct SeasonCase {
  const char* season;
  const char* kind;
  const char* tool;
  const char* catch_message;
  const char* tip;
};

constexpr SeasonCase kSeasons[] = {
    {"halloween", "halloween_ghost", "ghosttrap", "GhostCatched", "see_guide_ghost"},
    {"christmas", "christmas_globe", "christmas_magicwand", "ChristmasGlobeCatched", "see_guide_christmas_globe"},
    {"spring", "spring_egg", "spring_carrot", "SpringEggCatched", "see_guide_spring_eggs"},
};

class CatchablesTest : public GameTest, public testing::WithParamInterface<SeasonCase> {
 protected:
  const SeasonCase& season() const { return GetParam(); }

  // The season goes first, so that the room is entered with it already in force.
  void StartInSeason(std::string_view room = "rm_castlegate") {
    UseSeason(season().season);
    StartFreePlay(room);
  }
  // The root of the catchable that the room holds; nothing when it holds none.
  Object Placed(std::string_view room) const {
    // What follows this prefix is the group, and GroupOf cuts the name at the same length. A child
    // that ends in _dummy is passed over, because it is the target for taps and not the root.
    const std::string prefix = Concat("obj_", season().kind, "_", room, "_");
    for (const Object& child : Find(room).Children()) {
      if (child.name().starts_with(prefix) && !child.name().ends_with("_dummy")) return child;
    }
    return {};
  }
  std::string Dummy(const Object& root) const { return root.name() + "_dummy"; }
  // The four letters cut off are obj_, so obj_spring_egg_rm_castlegate_x becomes
  // anm_spring_egg_rm_castlegate_x.
  std::string AnimationOf(const Object& root) const { return "anm_" + root.name().substr(4); }
  Vec2 DropPoint() const { return LogicOf(context()).map_objects().GetLastSlotPos(); }
  // Where the rewards of a catch fall: the ghost's from the trap that pulled it in, the others' from the first tap.
  Vec2 ExpectedDrop(Vec2 tap) const {
    // For halloween the tap is ignored and the trap's place is read at the moment of the call, so
    // call this after the catch has brought the trap in.
    if (std::string_view(season().season) != "halloween") return tap;
    return Find("anm_halloween_ghost_trap").ScreenPosition();
  }
  // Goes straight to the operations, so that a test can name the room and the group itself. A
  // season without a branch here places nothing, so a new row in kSeasons needs one too.
  void Place(std::string_view room, std::string_view group) {
    const CatchablePlacement placement{std::string(room), std::string(group)};
    CollectionOperations& operations = Int<CollectionOperations>();
    if (std::string_view(season().season) == "halloween") operations.CreateHalloweenGhost(placement);
    if (std::string_view(season().season) == "christmas") operations.CreateChristmasGlobe(placement);
    if (std::string_view(season().season) == "spring") operations.CreateSpringEgg(placement);
  }
  // Takes a root that Placed found in the same room: the name is cut by length without comparing
  // it, and substr throws when the name is shorter than the prefix.
  std::string GroupOf(const Object& root, std::string_view room) const {
    return root.name().substr(Concat("obj_", season().kind, "_", room, "_").size());
  }
  // Sums the counts within the season's record, so two catches give 2 whether they brought the
  // same ghost twice or two different ones. Other seasons' records are skipped, and a season
  // without a record gives 0.
  int Caught() const {
    int total = 0;
    const Value records = Query(DbQuery::FindAll("player/ghosts"));
    for (const Value& record : records.Items()) {
      if (record["name"].TextView() != season().season) continue;
      for (const Value& entry : record["ghosts"].Items()) total += entry["count"].Int();
    }
    return total;
  }
  // Waits for the catchable to show and taps it.
  void TapWhenShown(const Object& root) {
    // A failed ASSERT leaves only this helper and not the test that called it, so the checks after
    // the call still run.
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(Dummy(root)); }, 30)) << root.name();
    ASSERT_TRUE(player.Tap(Dummy(root)));
  }
};

TEST_P(CatchablesTest, ARoomGetsOneThatShowsByTurnsAndIsCaughtOnceWithTheTool) {
  StartInSeason();
  const Object root = Placed("rm_castlegate");
  ASSERT_TRUE(root.Exists());
  EXPECT_FALSE(player.CanTap(Dummy(root))) << "it starts hidden";
  // Two tools for one catch: the count of 1 further down shows that the catch used exactly one.
  GiveItem(season().tool, 2);
  const std::vector<Value>& drops = Watch("logic:reward_drop");
  TapWhenShown(root);
  EXPECT_EQ(Caught(), 1);
  EXPECT_EQ(CountOf(season().tool), 1);
  ASSERT_EQ(Sent(season().catch_message).size(), 1u);
  EXPECT_FALSE(player.CanTap(Dummy(root))) << "a second tap catches nothing";

  // The catch is counted at the tap, but its rewards fall only when the animation is over, and the
  // root is gone by then. Reading the count once more shows that the ending does not add a second
  // catch.
  ASSERT_TRUE(player.WaitUntil([&] { return !drops.empty(); }, 10));
  EXPECT_FALSE(root.Exists());
  EXPECT_EQ(drops.size(), 2u) << "the album's reward and coins";
  EXPECT_EQ(Caught(), 1);
}

TEST_P(CatchablesTest, WithoutTheToolItIsOfferedBoughtAndUsedAndTheRewardsFallAtTheFirstTap) {
  StartInSeason();
  // Without the tool a tap opens the purchase dialog, and the coins are there to pay for it.
  GiveItem(season().tool, 0);
  GiveItem("coin", 500);
  const Object root = Placed("rm_castlegate");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(Dummy(root)); }, 30));
  ASSERT_TRUE(player.Tap(Dummy(root)));
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  EXPECT_EQ(Caught(), 0);
  player.Tap("btn_int_dialog_item_top_exit");
  player.Wait(0.5);
  EXPECT_TRUE(root.active()) << "closed without a purchase, it goes on";
  EXPECT_EQ(Caught(), 0);

  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(Dummy(root)); }, 30));
  // The point is kept before the tap, since the catchable is gone by the time the drops are
  // compared with it.
  const Vec2 tap = *player.PointOn(Dummy(root));
  ASSERT_TRUE(player.Tap(Dummy(root)));
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  // The bottom button is the one that buys, whatever its name says; the top one only leaves the
  // dialog, as the first round showed.
  player.Tap("btn_int_dialog_item_bot_close");
  player.Tap("btn_int_dialog_item_top_exit");
  const std::vector<Value>& drops = Watch("logic:reward_drop");
  player.Wait(0.5);
  EXPECT_EQ(Caught(), 1) << "the tap ran again once the dialog had closed";
  // One tool was bought and the repeated tap used it. A further run of the tap would find none
  // left and open the dialog again, which the empty top window rules out.
  EXPECT_EQ(CountOf(season().tool), 0);
  EXPECT_EQ(TopWindow(), "") << "and only once";
  ASSERT_TRUE(player.WaitUntil([&] { return !drops.empty(); }, 10));
  EXPECT_LT(Distance(DropPoint(), ExpectedDrop(tap)), 1);
}

TEST_P(CatchablesTest, OnAWidePhoneTheRewardsFallWhereTheyDoOnAComputer) {
  // The tap and the drop are compared in the same coordinates, so a drop that was shifted by the
  // extra width of the screen would miss by more than 1.
  UseDevice("android", Size{2340, 1080});
  StartInSeason();
  GiveItem(season().tool, 1);
  const Object root = Placed("rm_castlegate");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(Dummy(root)); }, 30));
  const Vec2 tap = *player.PointOn(Dummy(root));
  const std::vector<Value>& drops = Watch("logic:reward_drop");
  ASSERT_TRUE(player.Tap(Dummy(root)));
  ASSERT_TRUE(player.WaitUntil([&] { return !drops.empty(); }, 10));
  EXPECT_LT(Distance(DropPoint(), ExpectedDrop(tap)), 1);
}

TEST_P(CatchablesTest, LeavingDuringTheCatchDropsNothingAndNoLaterClosingTakesANewOne) {
  StartInSeason();
  GiveItem(season().tool, 3);
  Object root = Placed("rm_castlegate");
  const std::string group = GroupOf(root, "rm_castlegate");
  std::vector<std::string> drops_in;
  // The room has to be noted at the moment of each drop, because by the time of the checks the
  // player may have moved on. The subscriber stays for the rest of the test, so the list is
  // checked before the second catch adds to it.
  bus().AddSubscriber("logic:reward_drop", [&] { drops_in.push_back(CurrentRoom()); });
  TapWhenShown(root);
  player.Tap("btn_int_button_back");
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_FALSE(root.Exists());
  EXPECT_THAT(drops_in, testing::Each(testing::Eq("rm_intersection"))) << "the rewards waited for the next room";
  // The Each matcher also accepts an empty list, so the size is what proves that both rewards
  // came.
  EXPECT_EQ(drops_in.size(), 2u);

  // A catch that ended by itself leaves its handlers behind until the next closing.
  LogicOf(context()).map_rooms().GotoRm("rm_castlegate");
  player.Wait(2);
  // The group from the first catch is used again on purpose of the name: all three catchables in
  // this test are called the same.
  Place("rm_castlegate", group);
  root = Placed("rm_castlegate");
  TapWhenShown(root);
  // Long enough for this catch to finish in the room, with no closing to cut it short.
  player.Wait(6);
  EXPECT_FALSE(root.Exists());
  Place("rm_castlegate", group);
  // The variable was not fetched again, yet it exists once more, because an Object finds its
  // target by name. A handler left over from the finished catch would reach the newcomer by that
  // name too, and take it away when the room closes.
  ASSERT_TRUE(root.Exists()) << "the same name again";
  player.Tap("btn_int_button_back");
  player.Wait(2);
  EXPECT_TRUE(root.Exists());
  // Two catches were made by tapping; leaving the third catchable alone in its room adds none.
  EXPECT_EQ(Caught(), 2);
}

TEST_P(CatchablesTest, ARoomHoldsOneAndTheAmuletKeepsItShown) {
  StartInSeason();
  const std::string group = GroupOf(Placed("rm_castlegate"), "rm_castlegate");
  Place("rm_castlegate", group);
  int held = 0;
  // Each matching name adds 1. The group is not compared, so a second catchable of whatever group
  // would bring the sum to 2.
  for (const Object& child : Find("rm_castlegate").Children()) held += Contains(child.name(), season().kind);
  EXPECT_EQ(held, 1);

  // A different group takes the place of the first one, whose object has to be gone afterwards.
  Place("rm_castlegate", "another");
  EXPECT_EQ(GroupOf(Placed("rm_castlegate"), "rm_castlegate"), "another");
  EXPECT_FALSE(Find(Concat("obj_", season().kind, "_rm_castlegate_", group)).Exists());

  GiveItem("magicenergy", 20);
  // The amulet is started before the next catchable is placed, so that one is created with the
  // effect already on.
  ASSERT_TRUE(game().core().qm().Get<QmModifier>().Start("MET_GhostCooldownCancel"));
  Place("rm_castlegate", group);
  const Object root = Placed("rm_castlegate");
  const std::string animation = AnimationOf(root);
  player.Wait(0.1);
  // Looks eight times, from 0.1 s to 7.1 s after the placing. A single look would prove little,
  // since a catchable also shows by turns without the amulet.
  for (int phase = 0; phase < 8; ++phase) {
    EXPECT_TRUE(Find(animation).visible());
    player.Wait(1);
  }
}

// The raven's word that asks the player to tap the season's catchables brings the tool for it, so that the first tap
// catches one, where it met a price.
TEST_P(CatchablesTest, TheRavensWordBringsTheToolThatTheTapItAsksForNeeds) {
  // The pack's own tip, at any level, so that it comes in free play.
  for (Value quest : content.Records("quests").Items()) {
    if (quest["name"].TextView() != season().tip) continue;
    quest.Set("requires_level", 0);
    // The changed record goes in before the game starts, so free play opens with the lowered level
    // in place.
    content.Add("quests", List{quest});
  }
  StartInSeason();
  const std::vector<Value>& drops = Watch("logic:reward_drop");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_guide"); }, 5));
  ASSERT_TRUE(player.TapWhenReady("obj_int_guide_background"));
  // Waits for the tool to be counted and for the reward hub to empty, so that the count taken
  // below is not read while rewards are still under way.
  EXPECT_TRUE(
      player.WaitUntil([&] { return CountOf(season().tool) > 0 && Find("hub_int_reward").Children().empty(); }, 20));
  EXPECT_TRUE(std::ranges::any_of(drops, [&](const Value& drop) { return drop["name"].TextView() == season().tool; }))
      << "the tools are seen to land";
  // How many tools the raven gives is left open, so the later checks are relative: one tool fewer
  // than now, and more drops than now.
  const int tools = CountOf(season().tool);
  const std::size_t dropped = drops.size();

  // The next room entered holds one.
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_back"));
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }));
  const Object root = Placed("rm_intersection");
  ASSERT_TRUE(root.Exists());
  TapWhenShown(root);
  // Gives a purchase dialog time to appear, so that its absence means something.
  player.Wait(0.5);
  EXPECT_NE(TopWindow(), "int_dialog_item") << "no price";
  EXPECT_EQ(Caught(), 1);
  EXPECT_EQ(CountOf(season().tool), tools - 1);
  EXPECT_TRUE(player.WaitUntil([&] { return drops.size() > dropped; }, 10)) << "what it held falls and flies";
}

// The season becomes the end of the test's name. The test library wants such names unique and made
// of letters, digits and underscores, which holds for a new season as well.
INSTANTIATE_TEST_SUITE_P(Seasons, CatchablesTest, testing::ValuesIn(kSeasons),
                         [](const auto& info) { return std::string(info.param.season); });

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

class CatchableRulesTest : public GameTest {
 protected:
  CollectionOperations& collections() const { return Int<CollectionOperations>(); }
};

TEST_F(CatchableRulesTest, TheDevelopersTicksNarrowTheGroupsOnlyWhenSomeAreLeftOut) {
  UseSeason("christmas");
  StartFreePlay("rm_castlegate");
  // A reference to the state that the operations themselves read, so each assignment below takes
  // effect in the next call.
  CatchableCheatState& cheat = collections().christmas_ghost_cheat;
  EXPECT_EQ(collections().GetChristmasCheatGroupe(), std::nullopt) << "switched off";
  cheat.on = true;
  EXPECT_EQ(collections().GetChristmasCheatGroupe(), std::nullopt) << "no group";
  cheat.groups = {{"gold", true}, {"silver", true}};
  EXPECT_EQ(collections().GetChristmasCheatGroupe(), std::nullopt) << "every group";
  // With one group left out the choice is narrowed to the ticked ones, gold and tree.
  cheat.groups = {{"gold", true}, {"silver", false}, {"tree", true}};
  std::set<std::string> drawn;
  // If both groups are equally likely, forty draws miss one of them about once in 2 to the power
  // of 39 runs. A draw of silver, or of nothing, would show up as an extra member of the set.
  for (int i = 0; i < 40; ++i) drawn.insert(collections().GetChristmasCheatGroupe().value_or("none"));
  EXPECT_EQ(drawn, (std::set<std::string>{"gold", "tree"}));
  cheat.groups = {{"gold", false}};
  EXPECT_EQ(collections().GetChristmasCheatGroupe(), std::nullopt) << "none ticked";

  // The cheat is still on and only its list is empty. That is enough for the globe to take taps at
  // once, while in ordinary play it starts hidden.
  cheat.groups = {};
  collections().CreateChristmasGlobe({"rm_castlegate", "elf"});
  EXPECT_TRUE(player.CanTap("obj_christmas_globe_rm_castlegate_elf_dummy")) << "a developer sees it at once";
}

// Whatever group a room gets at Christmas, it shows a snow globe, which the crystal ball in the satchel does not
// look like.
TEST_F(CatchableRulesTest, EveryChristmasCatchableIsASnowGlobe) {
  UseSeason("christmas");
  StartFreePlay("rm_castlegate");
  const Picture* crystal_ball = SharedPack().pictures().FindPicture("assets/content/items/crystalball");
  ASSERT_NE(crystal_ball, nullptr);
  for (const char* group : {"gold", "socks", "christmaspenguins", "christmastoys", "barglasses", "icefigurine",
                            "weddingitem", "iceweapon"}) {
    collections().CreateChristmasGlobe({"rm_castlegate", group});
    // The look belongs to the anm_ object, and the group in its name keeps each round from finding
    // the globe of the round before.
    const Object globe = Find(Concat("anm_christmas_globe_rm_castlegate_", group));
    const Picture* picture = SharedPack().pictures().FindPicture(globe.resource());
    ASSERT_NE(picture, nullptr) << group << " " << globe.resource();
    // The source artwork is compared, because two pictures with different names could still be
    // drawn from the same file.
    EXPECT_NE(picture->source, crystal_ball->source) << group;
    EXPECT_TRUE(picture->source.ends_with("snow_globe.svg")) << group << " " << picture->source;
  }
}

TEST_F(CatchableRulesTest, TheLastCatchOutlivesARestartAndGivesTheRewardItsPicture) {
  UseSeason("spring");
  StartFreePlay("rm_castlegate");
  EXPECT_EQ(collections().GetLastSpringEgg(), std::nullopt);
  collections().SetLastSpringEgg("birds_dove");
  // The game is closed and started again, so the value read next has to come from the save.
  Quit();
  StartGame();
  EXPECT_EQ(collections().GetLastSpringEgg(), "birds_dove");
  // Each season remembers its own last catch, so the egg must not turn up as a globe.
  EXPECT_EQ(collections().GetLastChristmasGlobe(), std::nullopt);
}

TEST_F(CatchableRulesTest, AWindowFromTheQueueEndsTheCatchWithItsRewardsAtOnce) {
  UseSeason("halloween");
  StartFreePlay("rm_castlegate");
  GiveItem("ghosttrap", 1);
  std::string dummy;
  for (const Object& child : Find("rm_castlegate").Children()) {
    if (child.name().starts_with("obj_halloween_ghost_")) dummy = child.name() + "_dummy";
  }
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(dummy); }, 30));
  const std::vector<Value>& drops = Watch("logic:reward_drop");
  ASSERT_TRUE(player.Tap(dummy));
  // This moment lies inside the catch: the tap has been taken, but no reward has fallen yet.
  player.Wait(0.3);
  EXPECT_TRUE(drops.empty());
  // Enough experience for a new level, whose window cuts into the catch.
  Core<core::Profile>().AddExperience(80);
  player.Wait(0.5);
  EXPECT_EQ(drops.size(), 2u) << "the level-up window came first";
  EXPECT_FALSE(Find(dummy).Exists());
  // Only the effect's place matters: it may exist elsewhere, but must no longer be in the room.
  EXPECT_FALSE(Find("pfx_halloween_ghost_caught").IsInside(Find("rm_castlegate")));
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// A season's catchables wait for the raven to tell of them, which it does once the player has the chapter behind them.
TEST_F(CatchableRulesTest, TheRavensSeasonalTipLetsTheCatchablesIn) {
  // The tip here depends on qst_guide_2 and names no level, and the raven brings it soon after
  // free play starts.
  content.Add("quests",
              List{Record{{"name", "see_guide_christmas_globe"}, {"hidden", true}, {"requires", List{"qst_guide_2"}}}});
  UseSeason("christmas");
  StartFreePlay("rm_castlegate");
  const auto held = [this](std::string_view room) {
    int count = 0;
    for (const Object& child : Find(room).Children()) count += child.name().starts_with("obj_christmas_globe_");
    return count;
  };
  // The season is on, but the raven has not been heard yet, so the room stays without a globe.
  EXPECT_EQ(held("rm_castlegate"), 0);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_guide"); }, 5));
  EXPECT_TRUE(Contains(TextOf("txt_int_guide_text_mid_description"), "snow globes"));
  ASSERT_TRUE(player.TapWhenReady("obj_int_guide_background"));
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_back"));
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }));
  // The tip works from the next room entered: after the tap on the raven, the intersection gets
  // its one globe.
  EXPECT_EQ(held("rm_intersection"), 1);
}

}  // namespace
}  // namespace curio::test
