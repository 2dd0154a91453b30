#include "engine/calendar.h"
#include "game/quests/quests_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using QuestGallery = WithQuests<Gallery>;

TEST_F(QuestGallery, Dialog) {
  StartStoryAt("qst_vampire_1");
  OpenQuest("qst_vampire_1", true);
  Snap("quest_offer");
  CloseWith("btn_int_dialog_quest_bot_close");
  GiveItem("phoenixkey", 1);
  OpenQuest("qst_vampire_1", true);
  player.Wait(0.3);
  Snap("quest_hand_in");
  CloseAllWindows();
  OpenQuest("qst_ironknight_1", false);
  Snap("quest_tallest");
  CloseAllWindows();
  OpenQuest("qst_guide_1", false);
  Snap("quest_raven");
  CloseAllWindows();
  OpenQuest("qst_guide_2", false);
  Snap("quest_chapter_end");
}

// The raven's quest to the player's card, as it is offered in the chamber.
TEST_F(QuestGallery, TheRavenOnTheCard) {
  StartWithLessons(
      {"qst_guide_card", "opn_int_player", "opn_int_dialog_player_avatars", "opn_int_dialog_player_avatars_sort",
       "opn_int_player_achievements", "opn_int_player_achievements_chapters"},
      "rm_mysterychamber");
  OpenQuest("qst_guide_card", false);
  player.Wait(1);
  Snap("quest_raven_card");
  // Handed in, the raven names those that his next word waits for.
  CloseAllWindows();
  for (const char* lesson : {"opn_int_player", "opn_int_dialog_player_avatars", "opn_int_dialog_player_avatars_sort",
                             "opn_int_player_achievements", "opn_int_player_achievements_chapters"})
    quests().Complete(lesson);
  ASSERT_EQ(quests().State("qst_guide_card"), QuestState::kReadyToComplete);
  OpenQuest("qst_guide_card", true);
  player.Wait(1);
  ExpectNoRawTexts();
  Snap("quest_raven_card_handed_in");
}

// Trina's errands to the map's buildings, whose tasks lead to the buildings by their Find buttons.
TEST_F(QuestGallery, ErrandsToTheBuildings) {
  StartStoryAt("qst_vampire_1");
  OpenQuest("qst_trina_tower", true);
  Snap("quest_trina_tower");
  CloseAllWindows();
  OpenQuest("qst_trina_games", true);
  Snap("quest_trina_games");
}

TEST_F(QuestGallery, TallestAtChristmasOnAWidePhone) {
  UseDevice("android", Size{2340, 1080});
  UseSeason("christmas");
  StartStoryAt("qst_vampire_1");
  OpenQuest("qst_ironknight_1", false);
  Snap("quest_tallest_christmas_wide");
}

// Trina's errand on the griffin, offered in the workshop while its three lessons wait, and where its Find buttons lead:
// the griffin's card, the card of a trinket to disenchant, the griffin at the player's side.
TEST_F(QuestGallery, GriffinErrand) {
  BeforeStart([this] {
    for (const char* quest : {"qst_trina_griffin", "tap_btn_set_pet", "see_disenchant_button", "tap_chest"})
      Query(DbQuery::DeleteAll("player/quests_completed:name").Like(quest));
  });
  StartFreePlay("rm_keymasterworkshop");
  for (const auto& [item, count] : {std::pair{"snowgriffin", 1}, {"trout", 3}, {"old_letter", 1}})
    GiveItem(item, count);
  ASSERT_TRUE(Send("Request_Logic_SetPet", Record{{"name", "snowgriffin"}})["result"].Flag());
  CloseAllWindows();
  OpenQuest("qst_trina_griffin", true);
  player.Wait(0.5);
  ExpectNoRawTexts();
  Snap("quest_trina_griffin");
  const std::pair<int, const char*> finds[] = {
      {1, "quest_trina_griffin_card"}, {2, "quest_trina_griffin_trinket"}, {3, "quest_trina_griffin_pet"}};
  for (const auto& [task, page] : finds) {
    if (task > 1) {
      if (CurrentRoom() == "int_inventory") CloseWith("btn_int_button_exit");
      player.Wait(1.5);
      // Where a Find has left its marker over the carriage, the marker takes the press on the errand's entry and gives
      // it on.
      const std::optional<Rect> entry = Find("obj_int_panel_quests_quest_qst_trina_griffin").ScreenBounds();
      ASSERT_TRUE(entry);
      player.TapAt(entry->Center());
      ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
    }
    CloseWith(Concat("btn_int_dialog_quest_mid_task_", task, "_find"));
    player.Wait(2);
    Snap(page);
  }
}

// Trina's quests for the player's next rooms, offered in the workshop, and where the first one's Find leads: the rooms
// button of the player's room, then the winter hall in the list of rooms.
TEST_F(QuestGallery, KeysToTheNextRooms) {
  StartBeforeTrinasRooms();
  GiveItem("room_key", 4);
  CloseAllWindows();
  OpenQuest("qst_trina_hall", true);
  player.Wait(0.5);
  ExpectNoRawTexts();
  Snap("quest_trina_hall");
  CloseWith("btn_int_dialog_quest_bot_close");
  player.Wait(2);
  CloseWith("obj_int_panel_quests_quest_qst_trina_hall");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  CloseWith("btn_int_dialog_quest_mid_task_1_find");
  player.Wait(2);
  Snap("quest_trina_hall_rooms_button");
  CloseWith("obj_logic_find");
  CloseWith("btn_int_prm_bot_lft_rooms");
  player.Wait(1);
  Snap("quest_trina_hall_rooms_list");
  CloseWith("obj_logic_find");
  CloseWith("btn_int_prm_panelrooms_room_pr3");
  player.Wait(1);
  EXPECT_EQ(quests().State("qst_trina_hall"), QuestState::kReadyToComplete);
  OnToTheParlour();
  player.Wait(0.5);
  ExpectNoRawTexts();
  Snap("quest_trina_parlour");
}

// The parlour's errand of a player who spent the keys on the library and stands in it: the row with no key in hand,
// and its Find, which turns the list from the library's page to the parlour's, marked at its price.
TEST_F(QuestGallery, TheParlourSoughtFromTheLibrary) {
  StartBeforeTrinasRooms();
  GiveItem("room_key", 5);
  quests().Accept("qst_trina_hall");
  for (const char* room : {"pr5", "pr3"})
    ASSERT_TRUE(Send("Request_Room_UnlockRoom", Record{{"room", room}})["result"].Flag());
  ASSERT_TRUE(Send("Request_Room_SetRoom", Record{{"room", "pr5"}})["result"].Flag());
  ASSERT_EQ(CountOf("room_key"), 0);
  quests().Complete("qst_trina_hall");
  CloseAllWindows();
  OpenQuest("qst_trina_parlour", true);
  CloseWith("btn_int_dialog_quest_bot_close");
  player.Wait(2);
  CloseWith("obj_int_panel_quests_quest_qst_trina_parlour");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(0.5);
  Snap("quest_trina_parlour_no_keys");
  FindTheRoomInTheList("pr4");
  player.Wait(1);
  Snap("quest_trina_parlour_list_from_library");
}

// A quest of a short text, whose first line stands close under the dialog's top corner.
class ShortQuestGallery : public QuestGallery, public testing::WithParamInterface<bool> {};

TEST_P(ShortQuestGallery, AtChristmas) {
  if (GetParam()) UseDevice("android", Size{2340, 1080});
  UseSeason("christmas");
  StartStoryAt("qst_vampire_1");
  OpenQuest("qst_trina_first", false);
  Snap(GetParam() ? "quest_short_christmas_wide" : "quest_short_christmas");
}

INSTANTIATE_TEST_SUITE_P(Looks, ShortQuestGallery, testing::Bool());

TEST_F(QuestGallery, PanelAndGuide) {
  for (const char* quest : {"qst_a", "qst_b", "qst_c", "qst_d"})
    AddErrand(quest, quest[4] == 'b' ? "feather" : "moonstone");
  StartStoryAt("qst_guide_1", "rm_intersection");
  quests().Accept("qst_guide_1");
  CloseAllWindows();
  GiveItem("feather", 2);
  player.Wait(1);
  Snap("quests_panel");
  ASSERT_TRUE(player.WaitUntil([&] { return operations().IsGuideShow(); }, 200, 0.1));
  player.Wait(0.6);
  Snap("raven_guide");
}

// On a day of the anniversary, as the calendar has it: the raven's word on it, then its word on the scenery.
TEST_F(QuestGallery, TheAnniversarysWords) {
  setup.engine.start_time = ToTimestamp({.year = 2027, .month = 2, .day = 10, .hour = 12});
  BeforeStart([this] {
    SetLevel(3);
    for (const char* tip : {"see_guide_birthday20", "see_guide_birthday", "see_guide_hidden_anims"})
      Query(DbQuery::DeleteAll("player/quests_completed:name").Like(tip));
  });
  StartFreePlay();
  for (const char* page : {"raven_anniversary", "raven_anniversary_scenery"}) {
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_guide_background"); }, 10, 0.1)) << page;
    player.Wait(0.6);
    Snap(page);
    player.TapWhenReady("obj_int_guide_background");
  }
}

TEST_F(QuestGallery, Notices) {
  content.Add("quests", List{Record{{"name", "start_generation_quest"}, {"hidden", true}}});
  StartWithMiniEvent();
  ControlsOf(context()).ControlAdd("int_generation_quests");
  operations().GenerationQuestsShow();
  operations().GenerationQuestsUpdate("");
  Send("Event_MiniEvent_StateChanged", Record{{"state", "MES_Run"}});
  Send("Event_MonthlyQuest_StateChanged", Record{{"state", "MQS_Started"}});
  player.Wait(1);
  Snap("quest_notices");
}

}  // namespace
}  // namespace curio::test
