/*
 * Checks how a hidden-object scene is entered from a gate, a player room or the tournament, and
 * what appears when entry is refused or the scene is cooling down. Entry goes through a request to
 * the core, whose next answer a test can force with AnswerOnce; a running cooldown stops the
 * attempt before any request is sent. The cooldown tests share a helper that starts the timer and
 * taps the gate, and read the remaining time from the button's digits.
 */
#include "game/logic/map/scene_entry.h"

#include <cmath>

#include "engine/time_events.h"
#include "game/logic/map/map_test.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

constexpr std::string_view kGate = "obj_intersection_ho_carriage_gate";
constexpr std::string_view kButton = "btn_logic_ho_carriage_cooldown";
constexpr std::string_view kPrice = "txt_logic_ho_carriage_cooldown_price_count";

class SceneEntryTest : public MapTest {
 protected:
  // Leaves the scene cooling with its button called up. The timer is scheduled before the start
  // event goes out, so whoever handles that event can already find it.
  void CoolDownAndTap(Seconds time) {
    const Value scene = Record{{"name", "ho_carriage"}};
    engine().time_events().Schedule("ho_ho_carriage_cooldown", TimeBase::kGlobal, time, "Event_Logic_HoTimerEnd",
                                    scene);
    Send("Event_Logic_HoTimerStart", scene);
    player.Tap(kGate);
  }

  // The digits that stand in the button's windows.
  std::string Clock() const {
    std::string digits;
    for (const char* digit : {"h1", "h2", "m1", "m2", "s1", "s2"}) {
      const Object text = Find(Concat("txt_logic_ho_carriage_cooldown_timer_", digit));
      // Turns the shift into a zero-based line number: at a text size of 20, a parent at y -60
      // gives 3 + 1 = 4, the fifth line. Rounding absorbs small errors in the position.
      const long line = std::lround(-text.Parent().y() / text.style().size) + 1;
      if (text.visible()) digits += Split(text.text(), '\n').at(line);
    }
    return digits;
  }
};

TEST_F(SceneEntryTest, AGateEntersItsSceneOnlyIfTheCoreAgrees) {
  StartFreePlay();
  AnswerOnce("Request_Logic_TryStartHo", Record{{"result", false}});
  player.Tap(kGate);
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());

  // The forced refusal is used up, so the same tap now gets the core's own answer.
  player.Tap(kGate);
  EXPECT_EQ(CurrentRoom(), "ho_carriage");
  EXPECT_EQ(Sent("Event_Logic_MapObjectClicked").size(), 1u);
}

TEST_F(SceneEntryTest, DescribesASceneFromItsLevelAndTheUnlockedRewards) {
  // A locked item must be left out of the rewards, which leaves just the feather; its record gives
  // no count, so 1 is expected.
  content.Add("items", List{Record{{"name", "secret"}, {"locked", true}}});
  Amend("ho_carriage",
        Record{{"event", "spring"}, {"reward_items", List{Record{{"name", "secret"}}, Record{{"name", "feather"}}}}});
  content.Replace("logic_settings_ho_levels", List{Record{{"level", 0}, {"experience", 0}, {"items_count", 8}},
                                                   Record{{"level", 1}, {"experience", 300}, {"items_count", 9}}});
  StartFreePlay();
  HoInfo info = logic().scene_entry().GetHoInfo("ho_carriage");
  ASSERT_EQ(info.reward_items.size(), 1u);
  EXPECT_EQ(info.reward_items[0].item_name, "feather");
  EXPECT_EQ(info.reward_items[0].item_count, 1);
  EXPECT_EQ(info.event, "spring");
  // At level 0 the range runs from that level's experience, 0, to the next level's, 300.
  EXPECT_EQ(std::tie(info.items_count, info.level_exp_min, info.level_exp_max), std::tuple(8, 0, 300));

  // Clears the old progress first, so that the level 1 row is the one found.
  Query(DbQuery::DeleteAll("player/ho"));
  Query(DbQuery::Insert("player/ho", Record{{"name", "ho_carriage"}, {"level", 1}}));
  info = logic().scene_entry().GetHoInfoPlayerRoom("ho_carriage");
  EXPECT_FALSE(info.event);
  // Level 1 is the last in the table, so with no next level both ends of the range are 300.
  EXPECT_EQ(std::tie(info.items_count, info.level_exp_min, info.level_exp_max), std::tuple(9, 300, 300));
}

TEST_F(SceneEntryTest, ARefusedSceneOfAPlayerRoomSaysWhy) {
  Amend("ho_hidingplace", Record{{"event", "halloween"}});
  StartFreePlay();
  std::string reason;
  // The trailing auto parameter pack accepts the remaining arguments of the dialog call, whatever
  // their types, as just the description matters here.
  Int<BoxOperations>().DialogCommonShow = [&](BoxKind, const std::string&, const CommonDialogParams& params, auto...) {
    reason = params.id_description.value_or("");
  };
  // The reason depends on the scene: the one tied to an event names the event, the other names a
  // place.
  for (const auto& [scene, word] : {std::pair("ho_carriage", "Crossroads"), {"ho_hidingplace", "Halloween"}}) {
    AnswerOnce("Request_Logic_TryStartHo", Record{{"result", false}});
    logic().scene_entry().GotoHoPlayerRoom(scene);
    EXPECT_TRUE(Contains(reason, word)) << reason;
  }
}

TEST_F(SceneEntryTest, ATournamentSceneWaitsForItsStageAndARefusalOpensTheHall) {
  StartFreePlay();
  // While this one-second timer runs, no request may go out; the wait of 1.1 seconds below
  // outlasts it.
  engine().time_events().Schedule("tournament_stage_cooldown", TimeBase::kSession, 1, "");
  logic().scene_entry().GotoHoTourney("1");
  EXPECT_TRUE(Sent("Request_Tournament_TryStartHo").empty());

  player.Wait(1.1);
  AnswerOnce("Request_Tournament_TryStartHo", Record{{"result", false}});
  logic().scene_entry().GotoHoTourney("1");
  player.Wait(1);
  EXPECT_EQ(CurrentRoom(), "int_tourney_top");
  EXPECT_EQ(logic().scene_entry().GetHoInfoTourney("1").items_count, 0);
}

TEST_F(SceneEntryTest, ACoolingSceneCountsDownInsteadOfOpening) {
  StartFreePlay();
  CoolDownAndTap(3601.2);
  EXPECT_TRUE(Sent("Request_Logic_TryStartHo").empty());
  EXPECT_FALSE(Find("pfx_intersection_ho_carriage_gate").playing());
  EXPECT_EQ(Clock(), "010001");
  player.Wait(3.7);
  // Below one hour the two hour digits disappear, so 59 minutes 58 seconds reads as four
  // characters.
  EXPECT_EQ(Clock(), "5958");

  TapOutside();
  EXPECT_FALSE(IsShown(kButton));
  player.Tap(kGate);
  player.Wait(0.5);
  EXPECT_TRUE(IsShown(kButton));
  // Skips past the rest of the cooldown. The button must then go by itself and the gate's effect
  // play again.
  SkipTime(3600);
  player.Wait(0.5);
  EXPECT_FALSE(IsShown(kButton));
  EXPECT_TRUE(Find("pfx_intersection_ho_carriage_gate").playing());
}

TEST_F(SceneEntryTest, TheButtonSellsTheEndOfACooldown) {
  BeforeStart([this] { Query(DbQuery::UpdateAll("player/info", Record{{"vip", true}})); });
  StartFreePlay();
  // One diamond against a price of two: the purchase fails and the timer must still exist.
  GiveItem("diamond", 1);
  CoolDownAndTap(90);
  EXPECT_EQ(TextOf(kPrice), "2");
  player.TapWhenReady(kButton);
  player.Wait(1);
  CloseAllWindows();
  EXPECT_TRUE(engine().time_events().Exists("ho_ho_carriage_cooldown"));

  GiveItem("diamond", 2);
  player.Tap(kButton);
  // The clock drops to zero right at the tap, before the button itself has gone.
  EXPECT_EQ(Clock(), "0000");
  player.Wait(0.5);
  EXPECT_EQ(CountOf("diamond"), 0);
  EXPECT_FALSE(IsShown(kButton));
}

TEST_F(SceneEntryTest, APriceThatAModifierTakesBelowOneIsFree) {
  StartFreePlay();
  // Set before the tap that brings up the button, so the price is worked out with the modifier in
  // place.
  context().qm().Get<QmModifier>().Get = [] { return 0.9; };
  CoolDownAndTap(90);
  EXPECT_EQ(TextOf(kPrice), "Free");
  EXPECT_FALSE(Find("spr_logic_ho_carriage_cooldown_price_icon").visible());
}

}  // namespace
}  // namespace curio::test
