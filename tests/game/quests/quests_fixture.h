#pragma once

#include <optional>
#include <string>

#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "engine/packets.h"
#include "game/ports/quests.h"
#include "game/ui/controls.h"
#include "support/game_test.h"

namespace curio::test {

// Plays the story's quests with the tutorials out of the way.
template <class Base>
class WithQuests : public Base {
 protected:
  // Starts with the story told up to that quest, which is on offer.
  void StartStoryAt(const std::string& first, std::string_view room = "rm_castlegate") {
    this->BeforeStart([this, first] {
      bool ahead = false;
      for (const char* quest : {"qst_guide_1", "qst_vampire_1", "qst_vampire_2", "qst_ironknight_1", "qst_guide_2"}) {
        ahead = ahead || quest == first;
        if (ahead) this->Query(DbQuery::DeleteAll("player/quests_completed:name").Like(quest));
      }
    });
    this->StartFreePlay(room);
  }

  // In the workshop with Trina's quests for the next rooms yet to come, and the attic the player's own.
  void StartBeforeTrinasRooms() {
    this->BeforeStart([this] {
      for (const char* quest : {"qst_trina_hall", "qst_trina_parlour"})
        this->Query(DbQuery::DeleteAll("player/quests_completed:name").Like(quest));
    });
    this->StartFreePlay("rm_keymasterworkshop");
    this->GiveItem("room_key", 3);
    for (const char* request : {"Request_Room_UnlockRoom", "Request_Room_SetRoom"})
      ASSERT_TRUE(this->Send(request, Record{{"room", "pr1"}})["result"].Flag());
  }

  // From the winter hall back to the workshop, its quest handed in and the parlour's open at Trina.
  void OnToTheParlour() {
    CloseWith("btn_int_button_exit");
    this->player.Wait(1);
    quests().Complete("qst_trina_hall");
    this->CloseAllWindows();
    OpenQuest("qst_trina_parlour", true);
  }

  // With the dialog of a quest for a room open, its Find leads into the player's room, marks the rooms button, and
  // once the list is open marks the room's picture there.
  void FindTheRoomInTheList(const std::string& room) {
    CloseWith("btn_int_dialog_quest_mid_task_1_find");
    ExpectMarked("btn_int_prm_bot_lft_rooms");
    CloseWith("obj_logic_find");
    CloseWith("btn_int_prm_bot_lft_rooms");
    ExpectMarked("spr_int_prm_panelrooms_room_" + room);
  }

  // The marker pulses over the control.
  void ExpectMarked(const std::string& control) {
    ASSERT_TRUE(this->player.WaitUntil([&] { return this->player.CanTap("obj_logic_find"); }, 3)) << control;
    const std::optional<Rect> bounds = this->Find(control).ScreenBounds();
    ASSERT_TRUE(bounds) << control;
    EXPECT_TRUE(bounds->Contains(this->Find("pfx_logic_find").ScreenPosition())) << control;
  }

  // Out of the player's rooms, their list put away first.
  void LeaveTheRooms() {
    if (this->IsShown("obj_int_prm_panelrooms")) CloseWith("btn_int_button_exit");
    CloseWith("btn_int_button_exit");
    this->player.Wait(1);
    this->CloseAllWindows();
  }

  // The levels that play brings, one at a time, as the experience of each comes in.
  void LevelUpTo(int level) {
    while (this->template Core<core::Profile>().Level() < level) {
      const Value info = this->Query(DbQuery::Find("player/info:level"));
      this->template Core<core::Profile>().AddExperience(info["experience_max"].Int() - info["experience"].Int());
    }
    this->CloseAllWindows();
  }

  // A quest of the vampire's that starts by itself and asks for two of the item.
  void AddErrand(const std::string& name, const std::string& item) {
    const Value task = Record{{"name", "key"}, {"type", "QTT_GetItem"}, {"target", item}, {"count", 2}};
    this->content.Add(
        "quests", List{Record{{"name", name}, {"character", "vampire"}, {"auto_start", true}, {"tasks", List{task}}}});
  }

  // Starts with the vampire's generated quest on offer, and the raven's tip on such quests yet to come.
  void StartWithGeneratedQuest() {
    this->BeforeStart([this] {
      this->SetLevel(21);
      this->Query(DbQuery::DeleteAll("player/quests_completed:name").Like("see_guide_gen_quest"));
    });
    this->StartFreePlay("rm_castlegate");
  }

  void StartWithMiniEvent() {
    this->BeforeStart([this] {
      this->SetLevel(15);
      this->engine().packets().SetFeature("minievent", true);
    });
    this->StartFreePlay();
    this->Query(DbQuery::DeleteAll("player/minievent"));
    this->Query(DbQuery::Insert("player/minievent", Record{{"state", "MES_Run"}}));
    ControlsOf(this->context()).ControlAdd("int_panel_minievent");
  }

  void OpenQuest(const std::string& quest, bool at_giver) {
    operations().DialogQuestShow(quest, at_giver);
    ASSERT_TRUE(this->WaitForWindow("int_dialog_quest"));
  }

  void CloseWith(std::string_view button) {
    this->player.Tap(button);
    this->player.Wait(0.5);
  }

  QuestOperations& operations() const { return this->template Int<QuestOperations>(); }
  core::Quests& quests() const { return this->template Core<core::Quests>(); }
  void Own(std::string_view object) {
    this->template Core<core::MapObjects>().SetState(object, MapObjectState::kOwned);
  }
};

using QuestsTest = WithQuests<GameTest>;

}  // namespace curio::test
