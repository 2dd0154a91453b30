/*
 * Snaps the ring and the dialogs of the daily and generated quests at chosen stages. A chain is
 * dealt, the quest's document is written over to reach a stage without playing to it, and
 * Event_Logic_DailyQuestAvailable is sent afterwards so that the screen takes up the change.
 */
#include "game/quests/daily_fixture.h"
#include "game/ui/dialogs.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using DailyGallery = WithDailyQuests<Gallery>;

TEST_F(DailyGallery, Ring) {
  StartWithChain("dq_five");
  Query(DbQuery::Update("player/daily_quest", Record{{"quest", 2}, {"state", "DQS_Started"}}));
  Send("Event_Logic_DailyQuestAvailable");
  player.Wait(1);
  Snap("daily_ring");
}

TEST_F(DailyGallery, Dialog) {
  StartWithChain("dq_three");
  Query(DbQuery::Update(
      "player/daily_quest",
      Record{{"quest", 2}, {"tasks", List{Record{{"name", "search"}, {"count", 0}, {"target", "ho_carriage"}}}}}));
  Send("Event_Logic_DailyQuestAvailable");
  player.TapWhenReady("obj_int_daily_quests");
  ASSERT_TRUE(WaitForWindow("int_dialog_daily_quest"));
  Snap("daily_quest_offer");
  CloseAllWindows();

  Core<core::DailyQuests>().Deal("dq_five");
  // Both tasks of quest 4 are written as done to match the ready state, so the dialog opens for
  // handing in.
  const Value done = List{Record{{"name", "carriage"}, {"count", 1}}, Record{{"name", "hideout"}, {"count", 1}}};
  Query(DbQuery::Update("player/daily_quest", Record{{"quest", 4}, {"state", "DQS_ReadyToComplete"}, {"tasks", done}}));
  Send("Event_Logic_DailyQuestAvailable");
  player.TapWhenReady("obj_int_daily_quests");
  ASSERT_TRUE(WaitForWindow("int_dialog_daily_quest"));
  player.Wait(0.3);
  Snap("daily_quest_hand_in");
  player.Tap("btn_int_dialog_daily_quest_bot_close");
  player.Wait(1);
  Snap("daily_ring_chest");
  player.Tap("obj_int_daily_quests");
  // The tap before this opens the chest. Its rewards need time to come out before the ring can
  // open the dialog again.
  player.Wait(10);
  player.TapWhenReady("obj_int_daily_quests");
  ASSERT_TRUE(WaitForWindow("int_dialog_daily_quest"));
  player.Wait(4);  // the rewards that lay on the map are counted in
  Snap("daily_quest_rest");
  CloseAllWindows();
  player.Wait(0.5);
  Snap("daily_ring_rest");
}

TEST_F(DailyGallery, GeneratedQuestDialog) {
  StartWithGeneratedQuest();
  CloseAllWindows();
  // Given before the dialog is shown, so that the dialog opens with the letter already in the
  // player's stock.
  GiveItem("old_letter", 1);
  DialogsOf(context()).DialogAdd("generation_quest");
  operations().DialogGenerationQuestShow();
  ASSERT_TRUE(WaitForWindow("int_dialog_generation_quest"));
  Snap("generation_quest_offer");
}

}  // namespace
}  // namespace curio::test
