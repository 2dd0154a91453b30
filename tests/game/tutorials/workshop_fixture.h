#pragma once

#include <string>
#include <vector>

#include "core/map/map_objects.h"
#include "game/ports/screens.h"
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

  // Besides the level-up and the raven, the daily gift comes when it comes.
  // A lesson's tip may stand over them for a while.
  void Calm() {
    for (bool calm = false; !calm;) {
      player.Wait(0.5);
      calm = true;
      if (player.CanTap("obj_int_guide_background")) Tap("obj_int_guide_background", 1);
      for (const char* window : {"int_dialog_levelup", "int_dialog_daily_bonus"}) {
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

  void PickUpRewards() {
    for (const Object& reward : Find("hub_int_reward").Children()) {
      if (player.CanTap(reward.name())) player.Tap(reward.name());
    }
    player.Wait(2);
    Calm();
  }

  void FeedPet() {
    Calm();
    if (player.CanTap("obj_int_pet_active_food_price")) Go("obj_int_pet_active_food_price", 1);
    Go("btn_int_pet_active", 2);
    EXPECT_TRUE(player.WaitUntil([&] { return IsShown("spr_int_pet_chest"); }, 8));
  }

  // Ends the tip of that lesson, which a press anywhere closes.
  void TapTip(const std::string& lesson) {
    const std::string catcher = Concat("obj_int_tutorial_", lesson, "_transparent");
    EXPECT_TRUE(player.WaitUntil([&] { return player.CanTap(catcher); })) << lesson;
    Go(catcher, 1);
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

  std::vector<Step> WorkshopRoad() {
    return {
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
        {"the spare key looked at",
         [&] {
           OpenSatchel();
           Go(CellOf("phoenixkey"), 1);
         },
         [&] { return player.CanTap(kDisenchant); }},
        {"the spare key disenchanted",
         [&] {
           OpenSatchel();
           if (!player.CanTap(kDisenchant)) Go(CellOf("phoenixkey"), 1);
           Go(kDisenchant, 1);
         },
         Completed("tap_btn_item_key")},
        {"the essence",
         [&] {
           OpenSatchel();
           TapTip("see_essence");
         },
         Completed("see_essence")},
        {"the open tab",
         [&] {
           // The lessons of the essence have earned a level, which comes once their rewards are picked up.
           CloseSatchel();
           player.Wait(3);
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
        {"the pet in the satchel", [&] { TapTip("set_pet"); }, Completed("set_pet")},
        {"the pet's word",
         [&] {
           OpenSatchel();
           Go(CellOf("snowgriffin"), 1);
           TapTip("tap_btn_set_pet");
         },
         Completed("tap_btn_set_pet")},
        {"the pet taken along",
         [&] {
           OpenSatchel();
           if (!player.CanTap("btn_int_inventory_popup_item_pet_set")) Go(CellOf("snowgriffin"), 1);
           Go("btn_int_inventory_popup_item_pet_set", 1);
           CloseSatchel();
         },
         [&] { return CurrentRoom() == "rm_keymasterworkshop" && IsShown("btn_int_pet_active"); }},
        {"the pet sent off",
         [&] {
           if (this->State("use_pet") != QuestState::kCompleted) TapTip("use_pet");
           FeedPet();
         },
         Completed("use_pet")},
        {"the pet's chest",
         [&] {
           // After a restart the chest is gone, with what it held; the pet fetches another once it has slept.
           if (!IsShown("spr_int_pet_chest")) {
             this->SkipTime(kPetSleep);
             FeedPet();
           }
           TapTip("tap_chest");
           Go("spr_int_pet_chest", 3);
         },
         Completed("tap_chest")},
        {"the satchel again", [&] { Go(kSatchel, 2); }, Completed("see_disenchant_tap_btn_inventory")},
        {"a letter disenchanted",
         [&] {
           OpenSatchel();
           if (!player.CanTap(kDisenchant)) Go(CellOf("old_letter"), 1);
           Go(kDisenchant, 1);
           CloseSatchel();
         },
         Completed("see_disenchant_button")},
        {"the laboratory's button",
         [&] {
           // What the lessons earned lies on the map, and its level opens the laboratory.
           PickUpRewards();
           TapTip("tap_btn_laboratory");
         },
         Completed("tap_btn_laboratory")},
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
    };
  }

  // The first chapter straight, then the workshop's road up to the step named, restarting after each if asked.
  void PlayWorkshop(bool restart, std::string_view until = {}) {
    Chapter::PlayRoad(/*restart=*/false);
    for (const Step& step : WorkshopRoad()) {
      if (step.name == until) return;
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
      if (restart) {
        Chapter::Restart();
        Calm();
      }
    }
  }
};

using Workshop = WorkshopOn<GameTest>;

}  // namespace curio::test
