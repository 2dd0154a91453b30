/*
 * Plays through the lessons of the player's room on two devices and takes named pictures on the
 * way. The tests share a rhythm: a condition, mostly that a tip is on show, is waited for and
 * pictured, and only then comes the tap that moves the game on. A picture taken after that tap
 * would show the next stage instead. The long first test is one unbroken game, while the seasonal
 * one quits and clears the save between its parts.
 */
#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "game/tutorials/device_gallery.h"
#include "game/tutorials/room_fixture.h"

namespace curio::test {
namespace {

using RoomGallery = OnEachDevice<RoomOn<Gallery>>;

// The road is played up to the buttons panel, and from there the taps are made here one by one,
// because the pictures belong between them. The order follows the lessons, so a step moved or
// dropped leaves the later waits without their tips.
TEST_P(RoomGallery, TheKeyAndTheRoom) {
  PlayRoom(/*restart=*/false, "the buttons panel");
  SnapWhen("lesson_panel_playerroom", [&] { return Tip("tap_btn_panel_playerroom"); });
  Go(kPanelButton, 1);
  SnapWhen("lesson_btn_playerroom", [&] { return Tip("tap_btn_playerroom"); });
  Go(kRoomButton, 1.5);
  Snap("box_room_key_missing");
  // Goes on along the fixture's own road but stops before the key's step, whose tip is pictured
  // next. Steps already done by the taps above are skipped through done(), so that nothing is
  // played twice.
  for (const Step& step : this->RoomRoad()) {
    if (std::string_view(step.name) == "the first room key") break;
    if (!step.done()) step.play();
  }
  SnapWhen("lesson_first_room_key", [&] { return Tip("get_first_room_key"); });
  this->TakeReward("room_key");
  this->PickUpRewards();
  OpenPanel();
  SnapWhen("lesson_unlock_room", [&] { return Tip("unlocked_player_room"); });
  Go(kRoomButton, 3);
  SnapWhen("lesson_dialog_open_room", [&] { return Tip("dialog_open_room"); });
  // The raven's quest on the player's card comes before the one on the room; the pictures pass over it.
  Core<core::Quests>().Complete("qst_guide_card");
  TapTip("dialog_open_room");
  // The raven asks the player up to the room.
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(1);
  Snap("quest_guide_home");
  Go(this->kQuestButton, 2.5);
  OpenRoom();
  SnapWhen("lesson_first_go_to_room", [&] { return Tip("first_go_to_room"); });
  Go("btn_int_tutorial_first_go_to_room_text_bot_close", 1);
  SnapWhen("lesson_customization", [&] { return Tip("tap_btn_customization"); });
  // The number rises by one between pictures, and each call stops where the next lesson's tip is
  // due: after 1 the table's slot is taught, after 3 the check of the chosen table, after 5 the
  // pet's slot.
  FurnishUpTo(1);
  SnapWhen("lesson_slot_table", [&] { return Tip("tap_slot_table"); });
  FurnishUpTo(2);
  SnapWhen("lesson_set_up_slot", [&] { return Tip("tap_set_up_slot"); });
  FurnishUpTo(3);
  SnapWhen("lesson_check_table", [&] { return Tip("tap_check_table"); });
  FurnishUpTo(4);
  SnapWhen("lesson_buy_slot", [&] { return Tip("tap_buy_slot"); });
  FurnishUpTo(5);
  SnapWhen("lesson_pet_slot", [&] { return Tip("see_pet_slot"); });
  TapTip("see_pet_slot");
  // Leaves the customisation, where the chest's tip is passed over even if a chest is announced.
  Go("btn_int_prm_bot_mid_done", 1);
  SnapWhen("lesson_first_chest", [&] { return Tip("playerroom_first_chest"); });
  // The tip takes the first tap for itself, so it has to be closed before the chest can be tapped.
  TapTip("playerroom_first_chest");
  Snap("screen_player_room_chest");
  Go(kChest, 0.3);
  Snap("screen_player_room_chest_opened");
  this->PickUpRewards();
  SnapWhen("lesson_btnfriends", [&] { return Tip("see_btnfriends"); });
  Go(kFriendsButton, 1);
  SnapWhen("lesson_panelfriends", [&] { return Tip("see_panelfriends"); });
  Go(kBotEntry, 1.5);
  SnapWhen("lesson_btn_home", [&] { return Tip("see_btn_home"); });
  // This tap ends the lesson but does not press the home button, so the next picture still shows
  // the friend's room; the way home is the separate tap after it.
  TapTip("see_btn_home");
  Snap("screen_friend_room");
  Go(kHome, 1);
  // At home the rooms button is taught next.
  TapTip("btn_change_room");
  Go(kFriendsButton, 1);
  Snap("screen_friends_panel");
  Go("btn_int_prm_panelfriends_top_exit", 1);
  Snap("screen_player_room");
}

// Back from a friend's room, the raven's quest that shows where the list of rooms is.
TEST_P(RoomGallery, TheRavenShowsTheRooms) {
  StartWithLessons({"qst_guide_rooms", "btn_scroll_list_room"}, "rm_keymasterworkshop");
  Go("obj_int_panel_quests_quest_qst_guide_rooms", 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(1);
  Snap("quest_guide_rooms");
  // The quest is opened twice: kQuestButton answers the raven's first window, and the Find button
  // is pressed in the window that the second opening brings.
  Go(this->kQuestButton, 2.5);
  Go("obj_int_panel_quests_quest_qst_guide_rooms", 2);
  Go("btn_int_dialog_quest_mid_task_2_find", 3);
  SnapWhen("find_rooms_button", [&] { return player.CanTap("obj_logic_find"); });
}

// The raven's last task on the rooms, the chest left in the attic, and where its Find leads.
TEST_P(RoomGallery, TheRavenAsksForTheChest) {
  // Registered before the start, so that the room and its chest are in the database when the game
  // comes up.
  BeforeStart([this] {
    Query(DbQuery::Insert(
        "player/rooms_own",
        Record{{"name", "pr1"}, {"current", true}, {"slots", List{"table"}}, {"chest", "chest_wooden"}}));
  });
  StartWithLessons({"qst_guide_rooms"}, "rm_keymasterworkshop");
  Go("obj_int_panel_quests_quest_qst_guide_rooms", 2);
  Go(this->kQuestButton, 2.5);
  Go("obj_int_panel_quests_quest_qst_guide_rooms", 2);
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.Wait(1);
  Snap("quest_guide_rooms_chest");
  Go("btn_int_dialog_quest_mid_task_3_find", 3);
  SnapWhen("find_room_chest", [&] { return player.CanTap("obj_logic_find"); });
}

// The rooms list and the seasonal places, for a player who has furnished the attic.
TEST_P(RoomGallery, TheRoomsAndTheirSeasons) {
  // Starts a game in the given season with these rooms owned and these lessons left, and ends
  // inside the room. The first room listed is the current one: {"pr1", "pr4"} gives pr1 current
  // and pr4 merely owned.
  const auto start = [&](const char* season, std::vector<std::string> rooms, std::vector<std::string> left) {
    BeforeStart([this, rooms] {
      for (const std::string& room : rooms) {
        Query(DbQuery::Insert("player/rooms_own",
                              Record{{"name", room}, {"current", room == rooms.front()}, {"slots", List{}}}));
      }
    });
    UseSeason(season);
    StartWithLessons(left, "rm_keymasterworkshop");
    OpenRoom();
  };
  start("none", {"pr1", "pr4"}, {"btn_change_room", "btn_scroll_list_room"});
  SnapWhen("lesson_btn_change_room", [&] { return Tip("btn_change_room"); });
  TapTip("btn_change_room");
  Go("btn_int_prm_bot_lft_rooms", 1);
  SnapWhen("lesson_btn_scroll_list_room", [&] { return Tip("btn_scroll_list_room"); });
  TapTip("btn_scroll_list_room");
  Snap("panel_rooms");
  Go("obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow", 1);
  Snap("panel_rooms_locked");
  Quit();

  for (const char* room : {"pr3", "pr16"}) {
    // Quitting alone keeps the progress for the next start; the save is emptied so that the rooms
    // and finished lessons of the previous part do not carry over.
    save = {};
    start("christmas", {room}, {"see_player_firtree"});
    SnapWhen(Concat("lesson_see_player_firtree_", room), [&] { return Tip("see_player_firtree"); });
    TapTip("see_player_firtree");
    Snap(Concat("christmas_", room));
    Quit();
  }

  save = {};
  start("christmas", {"pr1"}, {"see_friend_firtree"});
  Go("btn_int_prm_bot_rgt_friends", 1);
  Go("obj_int_prm_panelfriends_mid_id_20417", 1.5);
  SnapWhen("lesson_see_friend_firtree", [&] { return Tip("see_friend_firtree"); });
  Quit();

  save = {};
  start("spring", {"pr4"}, {"see_player_ho"});
  SnapWhen("lesson_see_player_ho", [&] { return Tip("see_player_ho"); });
  TapTip("see_player_ho");
  Go("obj_pr4_ho_eventspring_gate", 3);
  SnapWhen("spring_scene", [&] { return CurrentRoom() == "ho_springparlour"; });
}

TEST_P(RoomGallery, TheHillsOpenButStillEmpty) {
  PlayRoom(/*restart=*/false);
  Snap("screen_map_east_later");
}

INSTANTIATE_TEST_SUITE_P(Devices, RoomGallery, testing::Values("pc", "phone"));

}  // namespace
}  // namespace curio::test
