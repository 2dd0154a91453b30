/*
 * Checks when the sales offer appears and what its answers lead to. Asking for the offer only arms
 * it; entering a room later brings the window, and which rooms do so depends on whether the first
 * errand was done at the time of arming. The tests therefore go through Start, Arm and Enter in
 * that order, then look at the top window and at the show and hide messages.
 */
#include "core/map/map_objects.h"
#include "engine/documents/db_query.h"
#include "game/logic/logic.h"
#include "game/logic/map/map_rooms.h"
#include "game/ports/quests.h"
#include "game/ports/shop.h"
#include "game/ports/tutorials.h"
#include "game/ui/window_queue.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kOffer[] = "int_dialog_sales";

class SalesDialogTest : public GameTest {
 protected:
  // With the raven's first errand unfinished, or done.
  void Start(bool errand_done) {
    UseDevice("android");
    if (!errand_done) {
      // The errand counts as open when its record is missing from the completed quests. The
      // deletion is registered before StartFreePlay, so that it is part of the start.
      BeforeStart([this] { Query(DbQuery::Delete("player/quests_completed:name").Like("qst_guide_1")); });
    }
    StartFreePlay();
    for (const char* room : {"rm_castlegate", "rm_castlesquare"}) {
      Core<core::MapObjects>().SetState(room, MapObjectState::kOwned);
    }
    player.Wait(1);
  }

  void Arm() { Int<ShopOperations>().DialogSalesShow(); }
  void Enter(const char* room) {
    LogicOf(context()).map_rooms().GotoRm(room);
    player.Wait(2);
  }
  // True only when no window at all is left after half a second, so a second offer waiting in the
  // queue makes it false.
  bool Closed() {
    player.Wait(0.5);
    return TopWindow().empty();
  }
};

TEST_F(SalesDialogTest, WhileTheFirstErrandIsOpenOnlyTheCastleGateBringsTheOffer) {
  Start(/*errand_done=*/false);
  // Watch returns a reference to a list that grows as messages arrive, so it is taken before
  // arming and read later.
  const auto& shows = Watch("interface:sales_show");
  const auto& hides = Watch("interface:sales_hide");
  Arm();
  EXPECT_EQ(TopWindow(), "");
  // A room that does not bring the offer does not use up the arming either: the castle gate still
  // shows it afterwards.
  Enter("rm_castlesquare");
  EXPECT_EQ(TopWindow(), "");
  Enter("rm_castlegate");
  ASSERT_TRUE(WaitForWindow(kOffer));
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_TRUE(shows.front().IsNothing());

  player.Tap("btn_int_dialog_sales_no");
  EXPECT_TRUE(Closed());
  ASSERT_EQ(hides.size(), 1u);
  EXPECT_TRUE(hides.front().IsNothing());
  Enter("rm_intersection");
  Enter("rm_castlegate");
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(SalesDialogTest, OnceItIsDoneAnyRoomBringsItAndTwoArmingsShowItTwice) {
  Start(/*errand_done=*/true);
  const auto& hides = Watch("interface:sales_hide");
  Arm();
  Arm();
  EXPECT_EQ(TopWindow(), "");
  Enter("rm_castlesquare");
  ASSERT_TRUE(WaitForWindow(kOffer));
  // The back key closes the first offer and the second takes its place. Both this and
  // DialogSalesHide send the hide message, which makes two.
  player.PressBack();
  ASSERT_TRUE(WaitForWindow(kOffer));
  Int<ShopOperations>().DialogSalesHide();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(hides.size(), 2u);
}

TEST_F(SalesDialogTest, ArmingsOfBothKindsQueueOneOffer) {
  Start(/*errand_done=*/false);
  Arm();
  // The first arming waits for the castle gate and the second, made with the errand done, for any
  // room. Entering the gate satisfies both, yet only one offer may come.
  Query(DbQuery::Insert("player/quests_completed", Record{{"name", "qst_guide_1"}}));
  Arm();
  Enter("rm_castlegate");
  ASSERT_TRUE(WaitForWindow(kOffer));
  player.Tap("btn_int_dialog_sales_no");
  EXPECT_TRUE(Closed());
  Enter("rm_intersection");
  EXPECT_EQ(TopWindow(), "");
}

TEST_F(SalesDialogTest, WaitsForTheRavenToLeave) {
  Start(/*errand_done=*/true);
  bool tapped = false;
  Int<QuestOperations>().GuideShow("str_rm_castlegate", [&] { tapped = true; }, false, "", {});
  ASSERT_TRUE(player.WaitUntil([&] { return Int<QuestOperations>().IsGuideShow(); }, 30, 0.1));
  Arm();
  Enter("rm_castlesquare");
  EXPECT_NE(TopWindow(), kOffer);
  // No room is entered after this: the offer was already waiting and comes as soon as the guide
  // has gone.
  Int<QuestOperations>().GuideHide({});
  ASSERT_TRUE(WaitForWindow(kOffer));
}

TEST_F(SalesDialogTest, ATutorialOnShowPutsItOffToTheNextRoom) {
  Start(/*errand_done=*/true);
  Arm();
  Int<TutorialOperations>().TutorialShow("lesson", {});
  Enter("rm_castlesquare");
  EXPECT_EQ(TopWindow(), "");
  // Unlike the guide, a tutorial makes the room entry pass without effect. Hiding it brings
  // nothing, but the arming lasts until the next room.
  Int<TutorialOperations>().TutorialHide("lesson", {});
  player.Wait(1);
  EXPECT_EQ(TopWindow(), "");
  Enter("rm_castlegate");
  ASSERT_TRUE(WaitForWindow(kOffer));
}

TEST_F(SalesDialogTest, YesOpensTheBankWithoutClosingAsNoDoes) {
  Start(/*errand_done=*/true);
  const auto& hides = Watch("interface:sales_hide");
  std::vector<std::string> banks;
  // Replaces the port's operation with a recorder, so the test sees when the bank is asked for
  // without opening it.
  Int<ShopOperations>().DialogBankShow = [&](const std::string& currency) { banks.push_back(currency); };
  Arm();
  Enter("rm_castlesquare");
  ASSERT_TRUE(WaitForWindow(kOffer));
  player.Tap("btn_int_dialog_sales_yes");
  // The bank is asked for only once the offer has closed, not at the tap.
  EXPECT_TRUE(banks.empty());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(banks, std::vector<std::string>{""});
  EXPECT_TRUE(hides.empty());
}

TEST_F(SalesDialogTest, ASaleAtTheBankArmsItAndYesLeadsIntoTheBank) {
  Start(/*errand_done=*/true);
  Send("Event_Purchase_PricesChanged", Record{{"sale", true}});
  EXPECT_EQ(TopWindow(), "");
  Enter("rm_castlesquare");
  ASSERT_TRUE(WaitForWindow(kOffer));
  player.Tap("btn_int_dialog_sales_yes");
  ASSERT_TRUE(WaitForWindow("int_dialog_bank"));
  // Going from the offer to the bank must not leave the window queue frozen, or later windows
  // would be held back.
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());
}

}  // namespace
}  // namespace curio::test
