#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "core/map/map_objects.h"
#include "game/tutorials/workshop_fixture.h"

namespace curio::test {

// The road on from the keymaster's workshop: into the chamber of mysteries, the map and its lessons, by taps alone.
template <class Base>
class ChamberOn : public WorkshopOn<Base> {
 protected:
  using Workshop = WorkshopOn<Base>;
  using typename Workshop::Step;
  using Workshop::Completed;
  using Workshop::CurrentRoom;
  using Workshop::Find;
  using Workshop::Go;
  using Workshop::IsShown;
  using Workshop::player;
  using Workshop::TapTip;
  using Workshop::TopWindow;

  static constexpr char kMapButton[] = "btn_int_button_map";
  static constexpr char kPageRight[] = "obj_int_map_mid_scroll_pages_rgt_arrow";
  static constexpr char kPageLeft[] = "obj_int_map_mid_scroll_pages_lft_arrow";
  static constexpr char kKeeper[] = "obj_mysterychamber_chr_keeper_gate";
  static constexpr char kCat[] = "obj_mysterychamber_chr_fairycat_gate";

  // The lesson's arrow is on show, a little off the object, as an arrow stands.
  bool Points(std::string_view lesson, std::string_view object) const {
    constexpr double kPointing = 140;
    const std::string arrow = Concat("spr_int_tutorial_", lesson, "_arrow_1");
    if (!IsShown(arrow)) return false;
    const Vec2 gap = Find(arrow).ScreenPosition() - Find(object).ScreenPosition();
    return std::hypot(gap.x, gap.y) < kPointing;
  }

  // A quest at its giver: read, then accepted or handed in. A reward that has landed over the giver would take the
  // press, so the player lets the rewards on the screen fly home first.
  void AtGiver(const char* gate) {
    if (!Find("hub_int_reward").Children().empty()) this->PickUpRewards();
    Go(gate, 2);
    ASSERT_TRUE(this->WaitForWindow("int_dialog_quest"));
    Go(Workshop::kQuestButton, 2.5);
  }

  void OpenMap() {
    if (CurrentRoom() != "int_map") Go(kMapButton, 2);
  }

  // The town's places, from wherever the map stands.
  void LookAtTown() {
    OpenMap();
    if (IsShown(kPageLeft)) Go(kPageLeft, 1);
    if (!IsShown("obj_int_map_town_places")) Go("btn_int_map_town", 1);
  }

  using Workshop::kPanelButton;
  using Workshop::kSocialButton;

  // Once the cat has told of the road east, the hills lie open on the map.
  Step HillsOpen() {
    return {"the hills, open",
            [&] {
              OpenMap();
              if (IsShown(kPageRight)) Go(kPageRight, 1);
              Go("btn_int_map_east", 1);
            },
            [&] { return IsShown("txt_int_map_east_note") && !IsShown("obj_int_map_east_lock"); }};
  }

  std::vector<Step> ChamberRoad() {
    const std::vector<Step> road = {
        {"the chamber door mended",
         [&] {
           const std::string lock = "btn_keymasterworkshop_rm_mysterychamber_repair";
           Go(lock, 1);
           Go(lock + "_required", 3);
         },
         [&] { return this->template Core<core::MapObjects>().IsOwned("rm_mysterychamber"); }},
        {"into the chamber", [&] { Go("obj_keymasterworkshop_rm_mysterychamber_gate", 3); },
         Completed("opn_rm_mysterychamber")},
        {"the raven's quest handed in", [&] { this->HandIn("qst_guide_3"); }, Completed("qst_guide_3")},
        {"the raven's word on the card",
         [&] {
           if (IsCurrent(this->State("qst_guide_card"))) return;
           ASSERT_TRUE(this->WaitForWindow("int_dialog_quest"));
           Go(Workshop::kQuestButton, 2.5);
         },
         [&] { return IsCurrent(this->State("qst_guide_card")); }},
        {"the keeper's wish", [&] { AtGiver(kKeeper); },
         [&] { return this->State("qst_keeperwishes_1") == QuestState::kReadyToComplete; }},
        {"the lamp handed in", [&] { AtGiver(kKeeper); }, Completed("qst_keeperwishes_1")},
        {"the map piece",
         [&] {
           this->TakeReward("map_town");
           this->PickUpRewards();
         },
         Completed("get_map_town")},
        {"the map button", [&] { Go(kMapButton, 2); },
         [&] { return this->State("tap_btn_map") == QuestState::kCompleted && CurrentRoom() == "int_map"; }},
        {"the town on the map",
         [&] {
           OpenMap();
           Go("btn_int_map_town", 1.5);
         },
         Completed("tap_map_region")},
        {"the page arrow",
         [&] {
           OpenMap();
           TapTip("tap_map_scroll");
         },
         Completed("tap_map_scroll")},
        {"the hills, still closed",
         [&] {
           OpenMap();
           Go(kPageRight, 1);
         },
         [&] { return IsShown("obj_int_map_east_lock") && !IsShown(kPageRight); }},
        {"back to the chamber by the map",
         [&] {
           LookAtTown();
           Go("btn_int_map_town_place_5", 3);
         },
         [&] { return CurrentRoom() == "rm_mysterychamber"; }},
        {"the cat's errand", [&] { AtGiver(kCat); }, [&] { return IsCurrent(this->State("qst_fairycat_1")); }},
        {"the road east", [&] { TapTip("opn_map_region_east"); }, Completed("opn_map_region_east")},
    };
    return road;
  }

  // The first chapter and the workshop straight, then the chamber's road up to the step named.
  void PlayChamber(bool restart, std::string_view until = {}) {
    Workshop::PlayWorkshop(/*restart=*/false);
    FollowRoad(ChamberRoad(), restart, until);
  }

  // Plays each step of a road up to the one named, and waits for it to be done; with `restart`, the game starts
  // anew after every step.
  void FollowRoad(const std::vector<typename Workshop::Step>& road, bool restart, std::string_view until) {
    for (const auto& step : road) {
      if (step.name == until) return;
      SCOPED_TRACE(step.name);
      this->Calm();
      step.play();
      this->Calm();
      if (!step.done()) step.play();
      ASSERT_TRUE(player.WaitUntil(
          [&] {
            this->Calm();
            return step.done();
          },
          3))
          << "the road stops at " << step.name << ": room " << CurrentRoom() << ", window \"" << TopWindow() << "\"";
      if (restart) {
        Workshop::Chapter::Restart();
        this->Calm();
      }
    }
  }
};

using Chamber = ChamberOn<GameTest>;

}  // namespace curio::test
