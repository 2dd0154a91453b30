#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/map/map_objects.h"
#include "engine/documents/db_query.h"
#include "game/ports/screens.h"
#include "game/runtime/names.h"
#include "game/tutorials/chapter_fixture.h"

namespace curio::test {

// The road on from the end of the first chapter: into the keymaster's workshop and through its lessons, by taps alone.
template <class Base>
class WorkshopOn : public ChapterOn<Base> {
 protected:
  using Chapter = ChapterOn<Base>;
  using Chapter::Completed;
  using Chapter::CurrentRoom;
  using Chapter::Find;
  using Chapter::IsShown;
  using Chapter::player;
  using Chapter::Settle;
  using Chapter::Tap;
  using Chapter::TopWindow;
  using typename Chapter::Step;

  static constexpr char kSatchel[] = "btn_int_button_inventory";
  static constexpr char kDisenchant[] = "btn_int_inventory_popup_item_btn_disenchant";
  static constexpr Seconds kPetSleep = 901;
  static constexpr char kChestTip[] = "obj_int_tutorial_tap_chest_transparent";

  // Besides the level-up and the raven, the daily gift and a scene's own level-up come when they come.
  // A lesson's tip may stand over them for a while.
  void Calm() {
    for (bool calm = false; !calm;) {
      player.Wait(0.5);
      calm = true;
      if (player.CanTap("obj_int_guide_background")) Tap("obj_int_guide_background", 1);
      for (const char* window : {"int_dialog_levelup", "int_dialog_daily_bonus", "int_dialog_levelup_ho"}) {
        const std::string close = Concat("btn_", window, "_bot_close");
        // Under a lesson's tip it waits for the tip.
        if (TopWindow() != window || !player.WaitUntil([&] { return player.CanTap(close); }, 3)) continue;
        Tap(close, 1.5);
        calm = false;
      }
    }
  }

  // A tap that waits until no window or word of the raven stands in its way.
  void Go(const std::string& object, Seconds settle = 1.5) {
    Calm();
    Tap(object, settle);
  }

  // A map object's repair: the lock, then the price.
  void Mend(const std::string& lock) {
    Go(lock, 1);
    // A price in coins alone is paid at the tap.
    if (player.CanTap(lock + "_required")) Go(lock + "_required", 3);
    player.Wait(2);
  }

  // The building's window opens with its rules, which the player reads and closes.
  void OpenBuilding(const std::string& gate) {
    Go(gate, 2);
    Go("btn_int_dialog_common_information_bot_close", 1.5);
  }

  // What lies on the map is collected by a tap, or by itself a while after it has landed. A tap that comes as it goes
  // would reach whatever lies under it, so the player waits.
  bool TapBook(const char* place) {
    for (const Object& reward : Find(place).Children()) {
      if (!reward.name().starts_with("spr_greatbook_")) continue;
      EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(reward.name()) || !reward.Exists(); }));
      if (reward.Exists()) player.Tap(reward.name());
      return true;
    }
    return false;
  }

  // After a restart the player opens the building again.
  void OpenAgain(const char* building, const char* gate) {
    if (!IsShown(building)) Go(gate, 2);
  }

  void PickUpRewards() {
    EXPECT_TRUE(player.WaitUntil([&] { return Find("hub_int_reward").Children().empty(); }, 40));
    Calm();
  }

  void FeedPet() {
    Calm();
    if (player.CanTap("obj_int_pet_active_food_price")) Go("obj_int_pet_active_food_price", 1);
    Go("btn_int_pet_active", 2);
    EXPECT_TRUE(player.WaitUntil([&] { return IsShown("spr_int_pet_chest"); }, 8));
  }

  // Without a chest on show, the pet fetches another once it has slept.
  void FeedWhenRested() {
    if (IsShown("spr_int_pet_chest")) return;
    this->SkipTime(kPetSleep);
    FeedPet();
  }

  // Ends the tip of that lesson, which a press anywhere closes.
  void TapTip(const std::string& lesson) {
    const std::string catcher = Concat("obj_int_tutorial_", lesson, "_transparent");
    EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(catcher); })) << lesson;
    Go(catcher, 1);
  }

  // The raven's quest on the workshop's secrets, which opens by itself once the laboratory's lesson is done.
  void HearTheRaven() {
    if (this->State("qst_guide_3") != QuestState::kAvailable) return;
    EXPECT_TRUE(player.WaitUntil(
        [&] {
          Calm();
          return TopWindow() == "int_dialog_quest" && player.CanTap(Chapter::kQuestButton);
        },
        20));
    Go(Chapter::kQuestButton, 2.5);
  }

  // The quest read from its icon in the panel, and one of its tasks followed by its Find button.
  void FindTask(const std::string& quest, int task) {
    if (TopWindow() != "int_dialog_quest") Go(Concat("obj_int_panel_quests_quest_", quest), 2);
    ASSERT_TRUE(this->WaitForWindow("int_dialog_quest"));
    Go(Concat("btn_int_dialog_quest_mid_task_", task, "_find"), 3);
  }

  // Where the Find button has led to a gate, the marker on it goes at a press, and the gate takes the next.
  void EnterFound(const char* scene, const char* gate) {
    if (player.CanTap("obj_logic_find")) Go("obj_logic_find", 1);
    this->PlayScene(scene, gate);
  }

  void HandIn(const std::string& quest) {
    if (TopWindow() != "int_dialog_quest") Go(Concat("obj_int_panel_quests_quest_", quest), 2);
    ASSERT_TRUE(this->WaitForWindow("int_dialog_quest"));
    Go(Chapter::kQuestButton, 2.5);
  }

  // The raven's second quest has its task of that number done.
  bool Searched(int task) {
    if (this->State("qst_guide_2") == QuestState::kReadyToComplete) return true;
    const Value quest = this->Query(DbQuery::Find("player/quests_current:name").Like("qst_guide_2"));
    return GetObjectPrefix(CurrentRoom()) == "rm" && quest["tasks"].At(task - 1)["count"].Int() == 1;
  }

  static constexpr char kKeySafeGate[] = "obj_keymasterworkshop_zz_keysafe_gate";
  // The find button of the safe's one slot.
  static constexpr char kEssenceFind[] = "btn_int_dialog_zz_bot_back_2_find";

  void OpenKeySafe() {
    if (TopWindow() != "int_dialog_zz") Go(kKeySafeGate, 2);
    EXPECT_TRUE(this->WaitForWindow("int_dialog_zz"));
  }
  // The player holds the essence that the key safe wants.
  bool SafeCanOpen() {
    const Value safe = this->Query(DbQuery::Find("map:name").Like("zz_keysafe"));
    return this->CountOf("essence") >= safe["required_items"].At(0)["count"].Int();
  }

  void OpenSatchel() {
    if (CurrentRoom() != "int_inventory") Go(kSatchel, 2);
  }
  void CloseSatchel() {
    if (CurrentRoom() == "int_inventory") Go("btn_int_button_exit", 2);
  }
  std::string CellOf(const char* item) {
    return this->template Int<ScreenHooks>().Inventory_FindItem(item).value_or("");
  }

  static constexpr char kPanelButton[] = "btn_int_panel_buttons";
  static constexpr char kSocialButton[] = "btn_int_button_social";

  void InSocialScreen() {
    if (CurrentRoom() == "int_social") return;
    if (!player.CanTap(kSocialButton)) Go(kPanelButton, 1);
    Go(kSocialButton, 2);
  }

  // The lessons of the social screen, which the great book opens.
  std::vector<Step> SocialRoad() {
    return {
        {"the social panel",
         [&] {
           // Past the sixth level the panel's lesson ends by itself, and the next one opens it.
           if (this->State("tap_btn_panel_social") != QuestState::kCompleted) Go(kPanelButton, 1);
         },
         Completed("tap_btn_panel_social")},
        {"the social button",
         [&] {
           if (!player.CanTap(kSocialButton)) Go(kPanelButton, 1);
           Go(kSocialButton, 2);
         },
         Completed("tap_btn_social")},
        {"the bot's friendship",
         [&] {
           InSocialScreen();
           Go("btn_int_social_lft_requests_panel_list_-2_requests_accept", 1);
         },
         Completed("tap_btn_add_friend")},
        {"a friend now",
         [&] {
           InSocialScreen();
           TapTip("tap_adding_successfully_friend");
         },
         Completed("tap_adding_successfully_friend")},
        {"the search",
         [&] {
           InSocialScreen();
           Go("btn_int_social_mid_tab_friends_open_friends_add", 1);
           Go("btn_int_dialog_friend_top_exit", 1);
         },
         Completed("tap_btn_found")},
        {"the login",
         [&] {
           InSocialScreen();
           TapTip("tap_btn_facebook");
         },
         Completed("tap_btn_facebook")},
        // Last, the new friend's card shows the postcard that the friend has sent.
        {"the first postcard",
         [&] {
           InSocialScreen();
           player.Wait(0.5);
           if (!IsShown("obj_int_tutorial_first_postcard_transparent")) Go("obj_int_social_lft_friends_list_20417", 1);
           TapTip("first_postcard");
         },
         Completed("first_postcard")},
        {"back to the workshop",
         [&] {
           if (CurrentRoom() == "int_social") Go("btn_int_button_exit", 2);
         },
         [&] { return CurrentRoom() == "rm_keymasterworkshop"; }},
    };
  }

  std::vector<Step> WorkshopRoad() {
    std::vector<Step> road = {
        {"the chapter's rewards picked up", [&] { PickUpRewards(); },
         [&] { return Find("hub_int_reward").Children().empty(); }},
        {"the workshop door mended",
         [&] {  // The level earned at the chapter's end may be told of meanwhile.
           const std::string lock = "btn_castlesquare_rm_keymasterworkshop_repair";
           Go(lock, 1);
           Go(lock + "_required", 3);
         },
         [&] { return this->template Core<core::MapObjects>().IsOwned("rm_keymasterworkshop"); }},
        {"into the workshop", [&] { Go("obj_castlesquare_rm_keymasterworkshop_gate", 3); },
         Completed("opn_rm_keymasterworkshop")},
        {"the satchel opened", [&] { OpenSatchel(); }, Completed("tap_btn_inventory")},
        {"the curio to spare looked at",
         [&] {
           OpenSatchel();
           Go(CellOf("coach_horn"), 1);
         },
         [&] { return player.CanTap(kDisenchant); }},
        {"the curio to spare disenchanted",
         [&] {
           OpenSatchel();
           if (!player.CanTap(kDisenchant)) Go(CellOf("coach_horn"), 1);
           Go(kDisenchant, 1);
         },
         Completed("tap_btn_item_key")},
        {"the essence",
         [&] {
           OpenSatchel();
           TapTip("see_essence");
         },
         Completed("see_essence")},
        {"the pet in the satchel",
         [&] {
           // The lessons of the essence have earned a level, which comes once their rewards are picked up. It brings
           // the pet, whose lesson opens the satchel. A game quit before the level's window was closed shows it at the
           // next start, and the pet's lesson may then be under way already.
           if (player.CanTap("obj_int_tutorial_set_pet_transparent")) return;
           CloseSatchel();
           PickUpRewards();
         },
         [&] { return player.CanTap("obj_int_tutorial_set_pet_transparent"); }},
        {"the pet's tip", [&] { TapTip("set_pet"); }, Completed("set_pet")},
        {"the pet's word",
         [&] {
           // After a restart the pet at the player's side slides in first, with its lesson.
           if (player.CanTap("obj_int_tutorial_use_pet_transparent")) TapTip("use_pet");
           OpenSatchel();
           // Then the satchel's own lesson may have opened it at the card of a curio to spare, which is put away.
           if (player.CanTap("btn_int_inventory_popup_item_exit")) Go("btn_int_inventory_popup_item_exit", 1);
           Go(CellOf("snowgriffin"), 1);
           TapTip("tap_btn_set_pet");
         },
         Completed("tap_btn_set_pet")},
        {"the pet at the player's side",
         [&] {
           // The lesson of the satchel has taken it along already; the card says so.
           if (player.CanTap("btn_int_inventory_popup_item_exit")) Go("btn_int_inventory_popup_item_exit", 1);
           CloseSatchel();
         },
         [&] { return CurrentRoom() == "rm_keymasterworkshop" && IsShown("btn_int_pet_active"); }},
        // The pet fed as its lesson says brings a chest, whose own lesson points at it.
        {"the pet sent off",
         [&] {
           if (this->State("use_pet") != QuestState::kCompleted) TapTip("use_pet");
           if (!IsShown("spr_int_pet_chest")) FeedPet();
           EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(kChestTip); }, 8));
         },
         [&] { return Completed("use_pet")() && player.CanTap(kChestTip); }},
        {"the pet's chest",
         [&] {
           // After a restart the chest is gone, with what it held.
           if (!Completed("tap_chest")()) {
             FeedWhenRested();
             TapTip("tap_chest");
           }
           if (IsShown("spr_int_pet_chest")) Go("spr_int_pet_chest", 1);
           EXPECT_TRUE(player.WaitUntil([&] { return !IsShown("obj_int_pet_chest"); }, 8));
         },
         [&] { return Completed("tap_chest")() && !IsShown("obj_int_pet_chest"); }},
        {"the satchel again", [&] { Go(kSatchel, 2); }, Completed("see_disenchant_tap_btn_inventory")},
        {"a curio disenchanted",
         [&] {
           // After a restart the laboratory's lesson may come first, and the raven's word after it.
           if (player.CanTap("obj_int_tutorial_tap_btn_laboratory_transparent")) {
             TapTip("tap_btn_laboratory");
             HearTheRaven();
           }
           OpenSatchel();
           if (!player.CanTap(kDisenchant)) Go(CellOf("coach_horn"), 1);
           Go(kDisenchant, 1);
         },
         Completed("see_disenchant_button")},
        // The satchel's tabs and its search are shown once a curio is disenchanted, while the satchel stands open.
        {"the open tab",
         [&] {
           OpenSatchel();
           TapTip("inventori_active_tab");
         },
         Completed("inventori_active_tab")},
        {"the other tabs",
         [&] {
           OpenSatchel();
           TapTip("inventori_noactive_tab");
         },
         Completed("inventori_noactive_tab")},
        {"the search",
         [&] {
           OpenSatchel();
           TapTip("inventori_search");
         },
         Completed("inventori_search")},
        {"the laboratory's button",
         [&] {
           // What the lessons earned lies on the map, and its level opens the laboratory.
           CloseSatchel();
           PickUpRewards();
           if (this->State("tap_btn_laboratory") != QuestState::kCompleted) TapTip("tap_btn_laboratory");
         },
         Completed("tap_btn_laboratory")},
        // The raven's next quest waits until the second is handed in: its scenes are found from the panel.
        {"the carriage found",
         [&] {
           FindTask("qst_guide_2", 1);
           EnterFound(Chapter::kCarriage, Chapter::kCarriageGate);
         },
         [&] { return Searched(1); }},
        {"the hideout found",
         [&] {
           FindTask("qst_guide_2", 2);
           EnterFound("ho_hidingplace", "obj_castlegate_ho_hidingplace_gate");
         },
         [&] { return Searched(2); }},
        {"the guide's second quest handed in", [&] { HandIn("qst_guide_2"); }, Completed("qst_guide_2")},
        {"the raven's word on the workshop's secrets", [&] { HearTheRaven(); },
         [&] { return IsCurrent(this->State("qst_guide_3")); }},
        {"to the workshop from the gate",
         [&] {
           // What the quest earned lies on the map, and its level and the raven's words come after it; a word may
           // still stand in the way of a gate, which the next try takes.
           PickUpRewards();
           for (const char* gate :
                {"obj_castlegate_rm_castlesquare_gate", "obj_castlesquare_rm_keymasterworkshop_gate"}) {
             Calm();
             // What a word of the season gives lands where a tap on the gate would pick it up instead.
             EXPECT_TRUE(player.WaitUntil([&] { return Find("hub_int_reward").Children().empty(); }, 40));
             if (const std::optional<Vec2> at = player.PointOn(gate)) {
               player.TapAt(*at);
               player.Wait(3);
             }
           }
         },
         [&] { return CurrentRoom() == "rm_keymasterworkshop"; }},
        // Trina's errand on the griffin asks for what the lessons above have done.
        {"Trina's errand on the griffin",
         [&] {
           for (int visit = 0; visit < 2 && !Completed("qst_trina_griffin")(); ++visit) {
             this->AtGiver("obj_keymasterworkshop_chr_trina_gate");
           }
         },
         Completed("qst_trina_griffin")},
        {"into the laboratory", [&] { Go("btn_int_button_laboratory", 2); },
         [&] { return CurrentRoom() == "int_laboratory"; }},
        {"the craft button",
         [&] {
           if (CurrentRoom() != "int_laboratory") Go("btn_int_button_laboratory", 2);
           TapTip("tap_btn_craft");
         },
         Completed("tap_btn_craft")},
        {"a star lamp made",
         [&] {
           if (CurrentRoom() != "int_laboratory") Go("btn_int_button_laboratory", 2);
           Go("btn_int_laboratory_recipe_1", 1);
           Go("btn_int_laboratory_mid_craft", 1);
           Go("btn_int_button_exit", 2);
         },
         [&] { return this->CountOf("starlamp") == 1 && CurrentRoom() == "rm_keymasterworkshop"; }},
        {"the key safe mended", [&] { Mend("btn_keymasterworkshop_zz_keysafe_repair"); },
         [&] { return this->template Core<core::MapObjects>().IsOwned("zz_keysafe"); }},
        // The safe wants more essence than the player holds: its find lesson points at the way to more.
        {"the key safe short of essence", [&] { OpenKeySafe(); },
         [&] { return player.CanTap("obj_int_tutorial_tap_btn_find_transparent"); }},
        {"the find's tip",
         [&] {
           OpenKeySafe();
           TapTip("tap_btn_find");
         },
         Completed("tap_btn_find")},
        {"essence sought",
         [&] {
           OpenKeySafe();
           Go(kEssenceFind, 2);
           if (player.CanTap("obj_logic_find")) Go("obj_logic_find", 1);
           Go(kDisenchant, 1);
           CloseSatchel();
         },
         [&] { return SafeCanOpen() && CurrentRoom() == "rm_keymasterworkshop"; }},
        {"the key safe opened by the essence",
         [&] {
           OpenKeySafe();
           player.Drag("obj_int_dialog_zz_bot_required_essence", "obj_int_dialog_zz_mid_apply");
           EXPECT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_get_greatbook"); }, 10));
         },
         [&] { return IsShown("obj_int_tutorial_get_greatbook"); }},
        {"the great book taken",
         [&] {
           // After a restart the book lies on the map, under its spotlight.
           if (!TapBook("hub_int_reward")) {
             if (TopWindow() != "int_dialog_zz") Go("obj_keymasterworkshop_zz_keysafe_gate", 2);
             TapBook("obj_zz_keysafe_reward");
           }
           player.Wait(3);
           if (TopWindow() == "int_dialog_zz") Go("btn_int_dialog_zz_top_exit", 2);
         },
         [&] {
           return Completed("get_greatbook")() && CurrentRoom() == "rm_keymasterworkshop" && TopWindow().empty();
         }},
    };
    std::vector<Step> social = SocialRoad();
    road.insert(road.end(), social.begin(), social.end());
    const std::vector<Step> square = {
        {"out to the square, and on to the tower", [&] { Go("btn_int_button_back", 4); },
         [&] { return CurrentRoom() == "rm_intersection"; }},
        {"the way to the tower", [&] { TapTip("bld_wyverntower_goto"); }, Completed("bld_wyverntower_goto")},
        {"the tower mended", [&] { Mend("btn_intersection_bld_wyverntower_repair"); },
         [&] { return this->template Core<core::MapObjects>().IsOwned("bld_wyverntower"); }},
        {"the ship's rules", [&] { OpenBuilding("obj_intersection_bld_wyverntower_gate"); },
         Completed("bld_wyverntower_info")},
        {"the boxes to pack",
         [&] {
           OpenAgain("bld_wyverntower", "obj_intersection_bld_wyverntower_gate");
           TapTip("bld_wyverntower_pack");
         },
         Completed("bld_wyverntower_pack")},
        {"the boxes packed",
         [&] {
           OpenAgain("bld_wyverntower", "obj_intersection_bld_wyverntower_gate");
           for (int box = 1; box <= 3; ++box) {
             const std::string pack = Concat("btn_bld_wyverntower_ship_mid_boxes_box_", box, "_pack");
             if (player.CanTap(pack)) Go(pack, 1);
           }
         },
         [&] { return player.CanTap("obj_int_tutorial_bld_wyverntower_send_transparent"); }},
        {"the ship sent",
         [&] {
           OpenAgain("bld_wyverntower", "obj_intersection_bld_wyverntower_gate");
           TapTip("bld_wyverntower_send");
           Go("btn_bld_wyverntower_ship_send", 2);
         },
         Completed("bld_wyverntower_send")},
        {"back to the square",
         [&] {
           // The level that the ship earned brings the raven's word on the tournaments, which comes on the way.
           PickUpRewards();
           for (const char* gate : {"obj_intersection_rm_castlegate_gate", "obj_castlegate_rm_castlesquare_gate"}) {
             EXPECT_TRUE(player.WaitUntil(
                 [&] {
                   Calm();
                   return player.CanTap(gate);
                 },
                 10))
                 << gate;
             Go(gate, 3);
           }
         },
         [&] { return CurrentRoom() == "rm_castlesquare"; }},
        {"the troupe mended", [&] { Mend("btn_castlesquare_bld_wanderingtroupe_repair"); },
         [&] { return this->template Core<core::MapObjects>().IsOwned("bld_wanderingtroupe"); }},
        {"the troupe's rules", [&] { OpenBuilding("obj_castlesquare_bld_wanderingtroupe_gate"); },
         Completed("bld_wandertroupe_info")},
        {"the troupe's die",
         [&] {
           OpenAgain("bld_wanderingtroupe", "obj_castlesquare_bld_wanderingtroupe_gate");
           TapTip("bld_wandertroupe_roll");
           Go("btn_bld_wanderingtroupe_bot_close", 1);
           Go("btn_bld_wanderingtroupe_top_exit", 2);
         },
         [&] { return this->State("bld_wandertroupe_roll") == QuestState::kCompleted && TopWindow().empty(); }},
        {"into the workshop again", [&] { Go("obj_castlesquare_rm_keymasterworkshop_gate", 3); },
         [&] { return CurrentRoom() == "rm_keymasterworkshop"; }},
        {"the table mended", [&] { Mend("btn_keymasterworkshop_bld_personaltable_repair"); },
         [&] { return this->template Core<core::MapObjects>().IsOwned("bld_personaltable"); }},
        {"the table's rules", [&] { OpenBuilding("obj_keymasterworkshop_bld_personaltable_gate"); },
         Completed("bld_personaltable_info")},
        {"a prize chosen",
         [&] {
           OpenAgain("bld_personaltable", "obj_keymasterworkshop_bld_personaltable_gate");
           TapTip("bld_personaltable_select");
           Go("obj_bld_personaltable_mid_prize_1", 1);
         },
         Completed("bld_personaltable_select")},
        {"the table's throw",
         [&] {
           OpenAgain("bld_personaltable", "obj_keymasterworkshop_bld_personaltable_gate");
           if (!player.CanTap("obj_int_tutorial_bld_personaltable_roll_transparent")) {
             Go("obj_bld_personaltable_mid_prize_1", 1);
           }
           TapTip("bld_personaltable_roll");
           Go("btn_bld_personaltable_bot_roll", 1);
           Go("btn_bld_personaltable_top_exit", 2);
         },
         [&] { return this->State("bld_personaltable_roll") == QuestState::kCompleted && TopWindow().empty(); }},
    };
    road.insert(road.end(), square.begin(), square.end());
    return road;
  }

  // One step of a road, played until it is done.
  void PlayStep(const Step& step) {
    SCOPED_TRACE(step.name);
    Calm();
    step.play();
    // A window that came in between may have taken a tap; the player tries again.
    Calm();
    if (!step.done()) step.play();
    // A word from the raven may come between the taps.
    ASSERT_TRUE(player.WaitUntil(
        [&] {
          Calm();
          return step.done();
        },
        3))
        << "the road stops at " << step.name << ": room " << CurrentRoom() << ", window \"" << TopWindow() << "\"";
  }

  // The first chapter straight, then the workshop's road up to the step named, restarting after each if asked.
  void PlayWorkshop(bool restart, std::string_view until = {}) {
    Chapter::PlayRoad(/*restart=*/false);
    for (const Step& step : WorkshopRoad()) {
      if (step.name == until) return;
      PlayStep(step);
      if (this->HasFatalFailure()) return;
      if (restart) {
        Chapter::Restart();
        Calm();
      }
    }
  }
};

using Workshop = WorkshopOn<GameTest>;

}  // namespace curio::test
