#pragma once

#include <string>
#include <vector>

#include "engine/documents/db_query.h"
#include "game/ports/events.h"
#include "game/runtime/names.h"
#include "game/tutorials/chamber_fixture.h"

namespace curio::test {

// The road on from the chamber of mysteries: the first room key, the player's own room and its first purchase, by
// taps alone.
template <class Base>
class RoomOn : public ChamberOn<Base> {
 protected:
  using Chamber = ChamberOn<Base>;
  using Chamber::Completed;
  using Chamber::CurrentRoom;
  using Chamber::Find;
  using Chamber::Go;
  using Chamber::IsShown;
  using Chamber::player;
  using Chamber::TapTip;
  using Chamber::TopWindow;
  using typename Chamber::Step;

  using Chamber::kPanelButton;
  static constexpr char kRoomButton[] = "btn_int_button_playerroom";
  static constexpr char kTrina[] = "obj_keymasterworkshop_chr_trina_gate";
  static constexpr char kShop[] = "obj_int_prm_slotshop";
  static constexpr char kPrice[] = "btn_int_dialog_buy_slotitem_bot_close";
  static constexpr char kFindKeys[] = "btn_int_dialog_common_impossible_bot_close";

  bool InRoom() { return CurrentRoom() == "int_player_room"; }
  bool InCustom() { return InRoom() && IsShown("btn_int_prm_bot_mid_done"); }
  bool Visiting() { return InRoom() && IsShown(kHome); }
  bool Tip(std::string_view lesson) const { return IsShown(Concat("obj_int_tutorial_", lesson)); }

  static constexpr char kFriendsButton[] = "btn_int_prm_bot_rgt_friends";
  static constexpr char kFriendsPanel[] = "obj_int_prm_panelfriends";
  static constexpr char kBotEntry[] = "obj_int_prm_panelfriends_mid_id_-2";
  static constexpr char kHome[] = "btn_int_prm_bot_lft_home";
  static constexpr char kChest[] = "obj_pr1_chest";
  static constexpr char kRoomsButton[] = "btn_int_prm_bot_lft_rooms";
  static constexpr char kRoomsPanel[] = "obj_int_prm_panelrooms";
  static constexpr char kRoomsArrow[] = "obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow";
  static constexpr char kSpringGate[] = "obj_pr4_ho_eventspring_gate";

  // In the own room or a friend's, with the customisation closed.
  void InRoomAsIs() {
    OpenRoom();
    if (InCustom()) Go("btn_int_prm_bot_mid_done", 1);
  }

  void OpenFriends() {
    InRoomAsIs();
    if (!IsShown(kFriendsPanel)) Go(kFriendsButton, 1);
  }

  // The game's own friend's room, from wherever the player stands.
  void VisitBot() {
    if (Visiting()) return;
    OpenFriends();
    Go(kBotEntry, 1.5);
  }

  // The list of the player's rooms, from wherever the player stands in the room screen.
  void OpenRooms() {
    InRoomAsIs();
    if (Visiting()) Go(kHome, 1);
    if (!IsShown(kRoomsPanel)) Go(kRoomsButton, 1);
  }

  // Into a room of the player's by the rooms list, unless it is the one on show.
  void GoToRoom(const std::string& room) {
    InRoomAsIs();
    if (!Visiting() && IsShown("obj_" + room)) return;
    OpenRooms();
    if (!IsShown("btn_int_prm_panelrooms_room_" + room)) Go(kRoomsArrow, 1);
    Go("btn_int_prm_panelrooms_room_" + room, 1.5);
  }
  bool AtHomeIn(const std::string& room) { return InRoom() && !Visiting() && IsShown("obj_" + room); }

  // A lesson whose tip a press anywhere closes.
  Step TipStep(const char* name, const char* lesson, const std::function<void()>& before) {
    return {name,
            [this, lesson, before] {
              // Met already on the way, as the friend's fir tree is on the first visit at Christmas.
              if (this->State(lesson) == QuestState::kCompleted && !Tip(lesson)) return;
              before();
              TapTip(lesson);
            },
            [this, lesson] { return this->State(lesson) == QuestState::kCompleted && !Tip(lesson); }};
  }

  void LeaveScreen() {
    if (GetObjectPrefix(CurrentRoom()) == "int") Go("btn_int_button_exit", 2);
  }

  void OpenPanel() {
    if (!player.CanTap(kRoomButton)) Go(kPanelButton, 1);
  }

  void OpenRoom() {
    if (InRoom()) return;
    OpenPanel();
    Go(kRoomButton, 2);
  }

  // The purchase goes on from wherever it stands: the room, its customisation, the shop, the next curio, the dialog.
  void FurnishUpTo(int stage) {
    OpenRoom();
    if (stage >= 1 && !InCustom()) Go("btn_int_prm_bot_mid_customization", 1);
    if (stage >= 2 && !IsShown(kShop)) Go("btn_pr1_slot_table_changeitem", 1);
    if (stage >= 3 && this->TextOf("txt_int_prm_slotshop_mid_item") != "Teapot") {
      Go("btn_int_prm_slotshop_mid_slots_change_set", 1);
    }
    if (stage >= 4 && TopWindow() != "int_dialog_buy_slotitem") Go("btn_int_prm_slotshop_mid_dialog_slot_set", 1.5);
    if (stage >= 5) Go(kPrice, 2);
  }

  void UnlockRoom() {
    if (this->State("unlocked_player_room") == QuestState::kCompleted) return;
    OpenPanel();
    Go(kRoomButton, 3);
  }

  void ShowTheWayHome() {
    if (this->State("dialog_open_room") != QuestState::kCompleted) TapTip("dialog_open_room");
  }

  static constexpr char kMonthly[] = "int_dialog_monthly_tasks";
  static constexpr char kMonthlyButton[] = "btn_int_button_monthly_tasks";
  static constexpr char kSwapTip[] = "obj_int_tutorial_see_monthly_tasks_swap_reward_transparent";

  void OpenMonthly() {
    if (TopWindow() == kMonthly) return;
    LeaveScreen();
    // After a restart the tournament button's tip, which the monthly tasks' first lesson opens, comes first, and so
    // do the room button's lessons.
    if (player.CanTap("obj_int_tutorial_tap_btn_tourney_transparent")) TapTip("tap_btn_tourney");
    if (Tip("unlocked_player_room")) UnlockRoom();
    if (player.WaitUntil([&] { return Tip("dialog_open_room"); }, 1)) ShowTheWayHome();
    if (!player.CanTap(kMonthlyButton)) Go(kPanelButton, 1);
    Go(kMonthlyButton, 2);
  }

  // The eighth level opens the monthly tasks: the button's lesson, then a tour of the dialog, then the tournament
  // button's lesson. A restart on the way may bring the room's lessons first.
  std::vector<Step> MonthlyRoad() {
    std::vector<Step> road = {
        {"the monthly tasks button", [&] { OpenMonthly(); },
         [&] { return Completed("tap_btn_monthly_tasks1")() && TopWindow() == kMonthly; }},
    };
    for (const char* lesson : {"see_monthly_tasks_timer1", "see_monthly_tasks_reward1",
                               "see_monthly_tasks_active_task1", "see_monthly_tasks_locked_task1"}) {
      road.push_back({lesson,
                      [this, lesson] {
                        OpenMonthly();
                        TapTip(lesson);
                      },
                      Completed(lesson)});
    }
    road.push_back({"a locked task's countdown",
                    [&] {
                      OpenMonthly();
                      // After a restart the swap of the last reward is offered at the dialog's opening, with its tip.
                      if (player.WaitUntil([&] { return player.CanTap(kSwapTip); }, 1.5)) {
                        TapTip("see_monthly_tasks_swap_reward");
                      }
                      Go(this->template Int<EventOperations>().MonthlyTasksGetLockedTaskObj().value_or(""), 1);
                      TapTip("tap_monthly_tasks_locked_task1");
                    },
                    Completed("tap_monthly_tasks_locked_task1")});
    // The lesson of the reward's swap waits for the swap to be offered; it ends with the dialog.
    road.push_back({"the monthly tasks closed",
                    [&] {
                      if (TopWindow() == kMonthly) Go("btn_int_dialog_monthly_tasks_top_exit", 1.5);
                    },
                    [&] { return TopWindow() != kMonthly; }});
    // The monthly tasks' button opens the way to the tournament button's lesson.
    road.push_back({"the tournament button",
                    [&] {
                      if (this->State("tap_btn_tourney") != QuestState::kCompleted) TapTip("tap_btn_tourney");
                    },
                    Completed("tap_btn_tourney")});
    return road;
  }

  std::vector<Step> RoomRoad() {
    return {
        {"the buttons panel",
         [&] {
           LeaveScreen();
           Go(kPanelButton, 1);
         },
         Completed("tap_btn_panel_playerroom")},
        {"the room button",
         [&] {
           OpenPanel();
           Go(kRoomButton, 1.5);
         },
         Completed("tap_btn_playerroom")},
        {"the way to Trina",
         [&] {
           // The box's Find leads to her once her errand is on offer; while her griffin's errand waits, offered,
           // nothing gives keys: the box has no Find, and the player walks.
           if (TopWindow() == "wnd_int_dialog_common_impossible") {
             const bool offered = this->State("qst_trina_first") == QuestState::kAvailable;
             EXPECT_EQ(player.WaitUntil([&] { return player.CanTap(kFindKeys); }, 1), offered);
             Go(offered ? kFindKeys : "btn_int_dialog_common_impossible_top_exit", 4);
           } else if (CurrentRoom() != "rm_keymasterworkshop") {
             Go("btn_int_button_back", 3);
           }
           // The marker on Trina goes at a press.
           if (player.CanTap("obj_logic_find")) Go("obj_logic_find", 1);
         },
         [&] {
           return CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty() && !player.CanTap("obj_logic_find");
         }},
        {"Trina's errand", [&] { this->AtGiver(kTrina); },
         [&] { return this->State("qst_trina_first") == QuestState::kReadyToComplete; }},
        {"the map shown to Trina", [&] { this->AtGiver(kTrina); }, Completed("qst_trina_first")},
        {"the first room key",
         [&] {
           this->TakeReward("room_key");
           this->PickUpRewards();
         },
         Completed("get_first_room_key")},
        {"the room unlocked", [&] { UnlockRoom(); }, Completed("unlocked_player_room")},
        {"the way home", [&] { ShowTheWayHome(); }, Completed("dialog_open_room")},
        {"into the room",
         [&] {
           // The raven asks the player up to the room.
           if (TopWindow() == "int_dialog_quest") Go(this->kQuestButton, 2.5);
           OpenRoom();
         },
         [&] { return InRoom(); }},
        {"welcome home",
         [&] {
           OpenRoom();
           Go("btn_int_tutorial_first_go_to_room_text_bot_close", 1);
         },
         Completed("first_go_to_room")},
        {"the customisation", [&] { FurnishUpTo(1); }, [&] { return InCustom(); }},
        {"the table's slot", [&] { FurnishUpTo(2); }, [&] { return IsShown(kShop); }},
        {"the next curio", [&] { FurnishUpTo(3); },
         [&] { return IsShown(kShop) && this->TextOf("txt_int_prm_slotshop_mid_item") == "Teapot"; }},
        {"the curio chosen", [&] { FurnishUpTo(4); }, [&] { return TopWindow() == "int_dialog_buy_slotitem"; }},
        {"the curio bought", [&] { FurnishUpTo(5); }, Completed("tap_btn_customization")},
        {"the pet's bowl",
         [&] {
           // The lesson is done as its tip shows, which a restart may have taken away.
           if (this->State("see_pet_slot") == QuestState::kCompleted && !IsShown("obj_int_tutorial_see_pet_slot"))
             return;
           if (!InCustom()) FurnishUpTo(1);
           TapTip("see_pet_slot");
         },
         [&] {
           return this->State("see_pet_slot") == QuestState::kCompleted && !IsShown("obj_int_tutorial_see_pet_slot");
         }},
        // Its tip closes at a tap anywhere, and the lesson ends with the chest opened.
        {"the first chest",
         [&] {
           InRoomAsIs();
           if (Tip("playerroom_first_chest")) TapTip("playerroom_first_chest");
           if (player.CanTap(kChest)) Go(kChest, 1);
           this->PickUpRewards();
         },
         [&] {
           return Completed("playerroom_first_chest")() && !Tip("playerroom_first_chest") &&
                  Find("hub_int_reward").Children().empty();
         }},
        {"the friends button",
         [&] {
           InRoomAsIs();
           Go(kFriendsButton, 1);
         },
         Completed("see_btnfriends")},
        {"the friends panel",
         [&] {
           OpenFriends();
           Go(kBotEntry, 1.5);
         },
         Completed("see_panelfriends")},
        {"the home button",
         [&] {
           VisitBot();
           // At Christmas the friend's fir tree is shown over it.
           if (player.CanTap("obj_int_tutorial_see_friend_firtree_transparent")) TapTip("see_friend_firtree");
           TapTip("see_btn_home");
         },
         [&] { return Completed("see_btn_home")() && !Tip("see_btn_home"); }},
        {"home again",
         [&] {
           OpenRoom();
           if (Visiting()) Go(kHome, 1);
         },
         [&] { return InRoom() && !Visiting(); }},
        TipStep("the rooms button", "btn_change_room",
                [&] {
                  InRoomAsIs();
                  if (Visiting()) Go(kHome, 1);
                }),
        TipStep("the rooms list", "btn_scroll_list_room", [&] { OpenRooms(); }),
        {"the rooms further on",
         [&] {
           OpenRooms();
           if (player.CanTap(kRoomsArrow)) Go(kRoomsArrow, 1);
         },
         [&] { return IsShown("btn_int_prm_panelrooms_room_pr16"); }},
        {"the rooms list closed",
         [&] {
           OpenRoom();
           if (IsShown(kRoomsPanel)) Go("btn_int_button_exit", 1);
         },
         [&] { return InRoom() && !IsShown(kRoomsPanel); }},
        {"the chest opened",
         [&] {
           InRoomAsIs();
           if (player.CanTap(kChest)) Go(kChest, 1);
           this->PickUpRewards();
         },
         [&] {
           return this->Query(DbQuery::Find("player/rooms_own:name").Like("pr1"))["chest"] == "" &&
                  Find("hub_int_reward").Children().empty();
         }},
        {"out of the room",
         [&] {
           if (InCustom()) Go("btn_int_prm_bot_mid_done", 1);
           LeaveScreen();
         },
         [&] { return GetObjectPrefix(CurrentRoom()) == "rm"; }},
        this->HillsOpen(),
    };
  }

  void PlayRoom(bool restart, std::string_view until = {}) {
    Chamber::PlayChamber(/*restart=*/false);
    this->FollowRoad(RoomRoad(), restart, until);
  }

  // At Christmas: the fir tree in the game's own friend's room, then the one of the winter hall, opened by keys.
  std::vector<Step> ChristmasRoad() {
    std::vector<Step> road = FriendsFirTree();
    road.push_back({"the winter hall", [&] { GoToRoom("pr3"); }, [&] { return AtHomeIn("pr3"); }});
    road.push_back(TipStep("the fir tree at home", "see_player_firtree", [&] { OpenRoom(); }));
    return road;
  }

  // The fir tree of the game's own friend, which asks for no key of the player's.
  std::vector<Step> FriendsFirTree() {
    return {
        TipStep("a fir tree at a friend's", "see_friend_firtree", [&] { VisitBot(); }),
        {"home from the friend",
         [&] {
           OpenRoom();
           if (Visiting()) Go(kHome, 1);
         },
         [&] { return InRoom() && !Visiting(); }},
    };
  }

  // In spring: the parlour, opened by keys, its flowers and the scene that they lead into.
  std::vector<Step> SpringRoad() {
    return {
        {"the spring parlour", [&] { GoToRoom("pr4"); }, [&] { return AtHomeIn("pr4"); }},
        TipStep("the spring flowers", "see_player_ho", [&] { GoToRoom("pr4"); }),
        {"the parlour searched",
         [&] {
           if (CurrentRoom() != "ho_springparlour") {
             GoToRoom("pr4");
             Go(kSpringGate, 3);
           }
           this->FindEveryItem();
           this->CloseResult();
           this->PickUpRewards();
         },
         [&] {
           return InRoom() && Find("hub_int_reward").Children().empty() &&
                  this->Query(DbQuery::Find("player/ho:name").Like("ho_springparlour"))["exp"].Int() > 0;
         }},
    };
  }

  // The road to its end, then a start at Christmas and one in spring. Later play has earned the keys of the winter
  // hall and of the parlour meanwhile.
  void PlaySeasons(bool restart) {
    PlayRoom(/*restart=*/false);
    this->GiveItem("room_key", 9);
    this->Quit();
    this->UseSeason("christmas");
    this->StartGame();
    this->FollowRoad(ChristmasRoad(), restart, {});
    this->Quit();
    this->UseSeason("spring");
    this->StartGame();
    this->FollowRoad(SpringRoad(), restart, {});
  }
};

using Room = RoomOn<GameTest>;

}  // namespace curio::test
