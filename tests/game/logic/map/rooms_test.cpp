/*
 * Walks the player between map rooms and checks what a visit, a restart or a change of state
 * leaves on the screen. State changes reach the room on view at once, while a room out of sight
 * catches up when it is next entered, so the order of SetState and GotoRm decides what a test
 * proves. Waits after GotoRm let the change of room finish before the scene is read. Replaced port
 * functions record what would have been shown to the player.
 */
#include "engine/scene/scene.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/map/map_test.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

using MapRoomsTest = MapTest;

TEST_F(MapRoomsTest, TheStoryCardHoldsTheGameBackUntilItIsTapped) {
  setup.catalog.Remove("tutorial");
  StartGame();
  // Registered once the intro room is already open, so the single event counted below belongs to
  // the room behind the card.
  const auto& opened = Watch("logic:room_opened");
  EXPECT_EQ(CurrentRoom(), "rm_intro1");
  EXPECT_TRUE(Service<WindowQueue>().IsWindowQueueFreezed());

  player.Tap("btn_intro1_card");
  player.Wait(1);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(IsShown("btn_intro1_card"));

  // The second start must skip the card, which shows that the tap was remembered beyond the
  // session.
  Quit();
  StartGame();
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
}

TEST_F(MapRoomsTest, ThePlayerWalksThroughOwnedGatesAndFindsAllAsItWasAfterARestart) {
  StartFreePlay();
  EXPECT_FALSE(player.CanTap("obj_intersection_rm_castlegate_gate"));
  SetState({"rm_castlegate", "rm_castlesquare"}, kOwned);
  SetState({"ho_hidingplace"}, kAvailable);
  EXPECT_FALSE(IsShown("rep_intersection_rm_castlegate"));

  const auto& closed = Watch("logic:room_closed");
  player.Tap("obj_intersection_rm_castlegate_gate");
  player.TapWhenReady("obj_castlegate_rm_castlesquare_gate");
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare");
  // Two rooms were left on the way, rm_intersection and rm_castlegate, hence two events.
  EXPECT_EQ(closed.size(), 2u);
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());
  // Steps back from rm_castlesquare to rm_castlegate, so the restart below must resume in the room
  // last visited and not in the starting one.
  logic().map_rooms().GotoRm(logic().map_rooms().GetExitRoom("rm_castlesquare").value());
  player.Wait(1);

  Quit();
  StartFreePlay();
  EXPECT_EQ(CurrentRoom(), "rm_castlegate");
  EXPECT_TRUE(player.CanTap("obj_castlegate_rm_castlesquare_gate"));
  EXPECT_TRUE(player.CanTap("btn_castlegate_ho_hidingplace_repair"));
  EXPECT_FALSE(IsShown("spr_castlegate_ho_hidingplace_owned"));
  // An object whose state was never changed must come back with its rep picture and without a
  // price button.
  EXPECT_TRUE(IsShown("rep_castlegate_zz_cromlech"));
  EXPECT_FALSE(Find("btn_castlegate_zz_cromlech_repair").Exists());
}

TEST_F(MapRoomsTest, AChangeInAnotherRoomIsAnnouncedAtOnceAndShownAtTheNextVisit) {
  StartFreePlay("rm_castlegate");
  logic().map_rooms().GotoRm("rm_intersection");
  player.Wait(1);
  std::string announced;
  // Keeps the second text of the latest message. The lambda writes to a local, so that local has
  // to be declared before it.
  Int<OverlayOperations>().SystemMessageCompositeShow = [&](const std::string&, const std::string& what,
                                                            const std::string&) { announced = what; };
  SetState({"ho_hidingplace"}, kAvailable);
  SetState({"ho_hidingplace"}, kOwned);
  EXPECT_TRUE(Contains(announced, "Smugglers' Hideout"));
  // Already owned, yet the gate takes no input, since the player stands in another room.
  EXPECT_FALSE(Find("obj_castlegate_ho_hidingplace_gate").input());

  logic().map_rooms().GotoRm("rm_castlegate");
  player.Wait(1);
  // The unlock effect is saved up for the visit, and the price button from the skipped available
  // state must not turn up.
  EXPECT_TRUE(Find("pfx_castlegate_ho_hidingplace_unlock").Exists());
  EXPECT_FALSE(Find("btn_castlegate_ho_hidingplace_repair").Exists());
  EXPECT_TRUE(IsShown("spr_castlegate_ho_hidingplace_owned"));
  EXPECT_TRUE(player.CanTap("obj_castlegate_ho_hidingplace_gate"));
}

TEST_F(MapRoomsTest, ARoomThatIsRegisteredAgainIsBuiltAfresh) {
  StartFreePlay();
  SetState({"rm_castlegate"}, kAvailable);
  // Registers the room while its repair button stands there. The button must not survive into the
  // rebuilt room, nor may the later change to owned get lost.
  logic().map_rooms().RoomInit("rm_intersection");
  SetState({"rm_castlegate"}, kOwned);
  logic().map_rooms().GotoRm("rm_intersection");
  player.Wait(1);
  EXPECT_FALSE(Find("btn_intersection_rm_castlegate_repair").Exists());
  EXPECT_TRUE(player.CanTap("obj_intersection_rm_castlegate_gate"));
}

TEST_F(MapRoomsTest, OnAPhoneAWayGlowsByItselfAndItsButtonStandsOverIt) {
  UseDevice("android", Size{1600, 768});
  StartFreePlay();
  SetState({"rm_castlegate"}, kAvailable);
  EXPECT_NEAR(Find("btn_intersection_rm_castlegate_repair").ScreenPosition().x,
              Find("obj_intersection_rm_castlegate_gate").ScreenPosition().x, 0.01);
  SetState({"rm_castlegate"}, kOwned);
  // The glow has to run without any press, as the player has done nothing since the gate became
  // owned.
  EXPECT_TRUE(Find("spr_intersection_rm_castlegate_gate_focus").IsAnimating(Channel::kAlpha));
}

TEST_F(MapRoomsTest, CharactersFadeInAndEachVanishesInItsOwnTime) {
  Amend("rm_castlegate", Record{{"links", List{"chr_vampire", "chr_trina"}}});
  StartFreePlay();
  // Adds the three scene objects for the second character before rm_castlegate is first entered,
  // so that they are there when the room looks for them.
  for (const char* look : {"rep_castlegate_chr_trina", "act_castlegate_chr_trina", "obj_castlegate_chr_trina_gate"})
    engine().scene().Create(Kind::kPlain, look);
  logic().map_rooms().GotoRm("rm_castlegate");
  player.Wait(1);
  EXPECT_FALSE(IsShown("act_castlegate_chr_vampire"));

  SetState({"chr_vampire", "chr_trina"}, kAvailable);
  EXPECT_EQ(Find("act_castlegate_chr_vampire").alpha(), 1);
  // The two fades start 0.6 seconds apart. At 1.2 seconds the first character is gone while the
  // second, 0.6 into its own fade, is still visible; at 1.8 both are gone. One shared timer would
  // break one of these checks.
  Core<core::MapObjects>().SetState("chr_vampire", kUnavailable);
  player.Wait(0.6);
  Core<core::MapObjects>().SetState("chr_trina", kUnavailable);
  player.Wait(0.6);
  EXPECT_FALSE(IsShown("act_castlegate_chr_vampire"));
  EXPECT_TRUE(IsShown("act_castlegate_chr_trina"));
  player.Wait(0.6);
  EXPECT_FALSE(IsShown("act_castlegate_chr_trina"));
}

TEST_F(MapRoomsTest, AVanishingEffectEndsWithTheVisit) {
  // The row is written before the game starts, so the character is owned from the outset and the
  // later change makes it vanish.
  BeforeStart([this] {
    Query(DbQuery::Insert("player/map", Record{{"name", "chr_vampire"}, {"state", "MOS_Owned"}}));
  });
  StartFreePlay("rm_castlegate");
  SetState({"chr_vampire"}, kUnavailable);
  EXPECT_TRUE(Find("pfx_castlegate_chr_vampire_unlock").Exists());
  logic().map_rooms().GotoRm("rm_intersection");
  player.Wait(1);
  EXPECT_FALSE(Find("pfx_castlegate_chr_vampire_unlock").Exists());
}

TEST_F(MapRoomsTest, AGiverKeepsItsQuestsMarkerAndTapAndOtherwiseHasNothingToAsk) {
  // The quest names its giver without the "chr_" prefix that the map object carries.
  content.Add("quests", List{Record{{"name", "qst_errand"}, {"character", "vampire"}, {"requires_level", 0}}});
  StartFreePlay("rm_castlegate");
  std::string shown;
  Int<QuestOperations>().DialogQuestShow = [&](const std::string& quest, bool) { shown = quest; };
  SetState({"chr_vampire"}, kAvailable);
  EXPECT_TRUE(IsShown("spr_castlegate_chr_vampire_mark"));
  player.Tap("obj_castlegate_chr_vampire_gate");
  EXPECT_EQ(shown, "qst_errand");
  // The tap that opens the quest also moves the giver from available to owned.
  EXPECT_EQ(StateOf("chr_vampire"), kOwned);

  // This character has no quest, so it gets no mark and a tap must end in an information window.
  SetState({"chr_ironknight"}, kAvailable);
  logic().map_rooms().GotoRm("rm_castlesquare");
  player.TapWhenReady("obj_castlesquare_chr_ironknight_gate");
  EXPECT_FALSE(IsShown("spr_castlesquare_chr_ironknight_mark"));
  EXPECT_TRUE(player.WaitUntil([&] { return Contains(TopWindow(), "information"); }));
}

}  // namespace
}  // namespace curio::test
