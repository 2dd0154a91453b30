/*
 * Follows a reward from its grant through the queue, the fall, the wait on the ground and the
 * flight to an icon, and checks at which of these steps it is reported and credited. The tests
 * reach a reward through its sprite's name: they run its tap action directly, move the pointer
 * over it, or let AutoLoot gather whatever is left. Because these ways can overlap, many cases ask
 * that one reward gives one report. Time passes only through the player's waits, so the lengths of
 * those waits decide which phase a reward is in when it is checked.
 */
#include <set>

#include "base/random.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/logic/logic_test.h"
#include "game/logic/rewards/drop_pattern.h"
#include "game/ports/overlays.h"
#include "game/ports/scenes.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::test {
namespace {

// The message that tells the core of a collected reward; counting it shows whether one was
// reported twice or lost.
constexpr const char* kReport = "Event_Logic_RewardAddComplete";

class RewardsTest : public LogicTest {
 protected:
  // Whatever the heads-up display is like, a flight needs its target and an icon to land on.
  void PlaceIcon(const char* name) { engine().scene().Create(Kind::kPlain, name, engine().scene().interface_layer()); }
  // Returns the action itself, so a test can run it without the pointer, and can keep it and run
  // it again after the reward has gone.
  Action TapActionOf(const std::string& sprite) { return Service<Taps>().GetTapTrigger(sprite); }

  // A queued window that holds the queue until it is closed.
  void ShowQueuedWindow(const char* name) {
    // The object has to exist before the queue is asked to show it by name.
    engine().scene().Create(Kind::kPlain, name);
    Service<WindowQueue>().AddWindowToQueue(name,
                                            {.trigger_hide = [this, name] { Service<Windows>().WindowHide(name); }});
    // Gives the queue time to bring the window up before the test goes on.
    player.Wait(0.4);
  }
};

// The seed fixes the order of the cells, but the test relies on the centre coming first and on the
// other eight being distinct, not on that order.
TEST(DropPatternTest, NineRewardsTakeNineCellsAndTheFirstTheCentre) {
  Random random(7);
  DropPattern pattern(random, {1024, 768}, 1);
  EXPECT_EQ(pattern.GetRewardDropPatternPos(), Vec2{});
  // The centre is entered beforehand, so an insertion below also fails if the centre is dealt a
  // second time.
  std::set<std::pair<double, double>> cells = {{0, 0}};
  for (int i = 1; i < 9; ++i) {
    const Vec2 cell = pattern.GetRewardDropPatternPos();
    EXPECT_TRUE(cells.emplace(cell.x, cell.y).second);
  }
  // With nine cells used up, the tenth reward shares a cell with an earlier one instead of landing
  // outside the pattern.
  const Vec2 tenth = pattern.GetRewardDropPatternPos();
  EXPECT_TRUE(cells.contains({tenth.x, tenth.y}));

  // The point {100, 700} lies near the screen's corner and is drawn in to {300, 518}. The cell {1,
  // -1} then adds 96 to x and takes 96 from y, which gives about {396, 422}, within 12 either way.
  const Vec2 landing = pattern.LandingPoint({100, 700}, {1, -1});
  EXPECT_NEAR(landing.x, 300 + 96, 12);
  EXPECT_NEAR(landing.y, 518 - 96, 12);
}

TEST_F(RewardsTest, ARewardDropsIsPickedUpByThePointerAndIsCreditedOnArrival) {
  StartFreePlay();
  PlaceIcon("obj_int_panel_top_rgt_gold");
  PlaceIcon("spr_int_panel_top_rgt_gold_icon");
  std::vector<std::string> events;
  for (const char* event : {"reward_drop_anim", "reward_drop", "reward_jump", "reward_tap", "reward_collected",
                            "all_reward_collected", "reward_flyend"})
    bus().AddSubscriber(Concat("logic:", event), [&events, event] { events.push_back(event); });
  // The count is taken before the grant, so the check does not depend on how many coins a new game
  // starts with.
  const int coins = CountOf("coin");

  const std::string sprite = Grant("coin", 40);
  logic().rewards().ExecuteRewardQueue();
  // At half a second the reward is still falling and cannot be tapped; by 0.8 seconds it lies
  // ready.
  player.Wait(0.5);
  EXPECT_FALSE(player.CanTap(sprite)) << "while it falls";
  player.Wait(0.3);
  const auto distance = [&] {
    return Distance(Find(sprite).ScreenPosition(), Find("obj_int_panel_top_rgt_gold").ScreenPosition());
  };
  const double whole_way = distance();
  // With a mouse, passing over the reward is enough to pick it up; no press is needed.
  player.Hover(sprite);
  // Stops the flight in its last quarter, where the coins must still be missing from the count.
  // They are credited on arrival, not on pickup.
  ASSERT_TRUE(player.WaitUntil([&] { return distance() < whole_way / 4; }, 3));
  EXPECT_EQ(CountOf("coin"), coins) << "while it flies";
  player.Wait(3);

  EXPECT_EQ(CountOf("coin"), coins + 40);
  EXPECT_FALSE(Find(sprite).Exists());
  // This is the only reward, so the event that all are collected comes with the pickup, ahead of
  // the arrival.
  EXPECT_EQ(Join(events, " "),
            "reward_drop_anim reward_drop reward_jump reward_tap reward_collected all_reward_collected reward_flyend");
  player.Wait(2);
  EXPECT_TRUE(Find("hub_int_reward_flight").Children().empty()) << "the effects clean up after themselves";
}

TEST_F(RewardsTest, AnUntouchedRewardCollectsItselfThroughTheActionThatATutorialGaveIt) {
  StartFreePlay();
  int runs = 0;
  // Subscribed before the drop, because the jump happens during it. The capture reads the reward's
  // own action before the wrapper is set in its place; looking it up inside the wrapper would find
  // the wrapper and call it without end.
  bus().AddSubscriber("logic:reward_jump", [&](const Value& sprite) {
    Service<Taps>().SetTapTrigger(sprite.Text(), [&runs, own = TapActionOf(sprite.Text())] {
      ++runs;
      own();
    });
  });
  Drop("feather", 2);
  // Nothing has collected the reward after 11.5 seconds, and 15 seconds later it has gone by
  // itself, exactly once and through the replaced action.
  player.Wait(11.5);
  EXPECT_EQ(runs, 0);
  player.Wait(15);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(CountOf("feather"), 2);
}

TEST_F(RewardsTest, RepeatedTapsReportARewardOnce) {
  StartFreePlay();
  int popups = 0;
  Int<OverlayOperations>().ExtendedShow = [&] { ++popups; };
  // The same action runs three times: on the lying reward, during its flight and after its
  // arrival. AutoLoot then follows, and there is still one report and one popup.
  const Action tap = TapActionOf(Drop("feather", 1));
  tap();
  player.Wait(0.1);
  tap();
  player.Wait(3);
  tap();
  logic().rewards().AutoLoot();
  player.Wait(3);
  EXPECT_EQ(Sent(kReport).size(), 1u);
  EXPECT_EQ(popups, 1);

  // Collecting everything while a reward flies reports it then, and its arrival later adds nothing.
  const int letters = CountOf("old_letter");
  TapActionOf(Drop("old_letter", 1))();
  player.Wait(0.1);
  // The reward is in the air and not yet reported, so gathering has to report it now. The wait
  // afterwards covers the time at which it would have landed.
  logic().rewards().AutoLoot();
  EXPECT_EQ(Sent(kReport).size(), 2u);
  player.Wait(3);
  EXPECT_EQ(Sent(kReport).size(), 2u);
  EXPECT_EQ(CountOf("old_letter"), letters + 1);
}

TEST_F(RewardsTest, AutoLootTakesWhatFallsLiesAndFliesAtOnceAndWithoutArrivals) {
  StartFreePlay();
  PlaceIcon("spr_int_button_inventory_icon");
  const auto& arrivals = Watch("logic:reward_flyend");
  // An empty trigger stands for a reward whose tap has been taken away; gathering must not depend
  // on that action.
  Service<Taps>().SetTapTrigger(Drop("feather", 1), {});
  TapActionOf(Drop("feather", 2))();
  Grant("feather", 4);
  logic().rewards().ExecuteRewardQueue();
  // As when a tap starts a quest whose dialog opens.
  bus().AddSubscriber(
      "logic:reward_tap", [this] { logic().rewards().AutoLoot(); }, Once::kYes);

  // The first tap event calls AutoLoot again from inside this call, so the list of rewards may
  // change while it is being worked through. None may be taken twice.
  logic().rewards().AutoLoot();
  // One lying, two flying and four falling feathers make seven, credited with no wait in between.
  EXPECT_EQ(CountOf("feather"), 7);
  EXPECT_FALSE(logic().rewards().IsRewardDropped());
  EXPECT_TRUE(Find("hub_int_reward_flight").Children().empty());
  // Long enough for a flight left behind to land, which would add a fourth report or an arrival
  // event.
  player.Wait(3);
  EXPECT_EQ(Sent(kReport).size(), 3u);
  EXPECT_TRUE(arrivals.empty());
}

TEST_F(RewardsTest, EachArrivalOnABouncingIconFiresItsOwnEvent) {
  StartFreePlay();
  PlaceIcon("spr_int_button_inventory_icon");
  const auto& arrivals = Watch("logic:reward_flyend");
  const std::string first = Drop("feather", 1);
  const std::string second = Drop("old_letter", 1);
  TapActionOf(first)();
  // The second reward sets off 0.3 seconds later, so it reaches the icon while the first arrival's
  // bounce may still be running. Both names must come through, in order.
  player.Wait(0.3);
  TapActionOf(second)();
  player.Wait(3);
  EXPECT_EQ(arrivals, (std::vector<Value>{first, second}));
}

TEST_F(RewardsTest, RewardsWaitForTheWindowQueueAndSurviveAQuit) {
  StartFreePlay();
  ShowQueuedWindow("int_dialog_test");
  // The window holds the queue, so the reward gets no sprite until the window closes.
  const std::string sprite = Grant("feather", 3, "playhaven");
  player.Wait(1);
  EXPECT_FALSE(Find(sprite).Exists());
  CloseAllWindows();
  player.Wait(1);
  EXPECT_TRUE(IsShown(sprite));

  // The reward is left lying uncollected. The next session must bring it back under the same
  // sprite name, which is how the lines below find it.
  Quit();
  StartFreePlay();
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(sprite); }));
  player.Hover(sprite);
  player.Wait(3);
  EXPECT_EQ(CountOf("feather"), 3);

  EXPECT_TRUE(Find(Grant("feather", 1, "playhaven")).Exists()) << "an advertisement's reward needs no window to close";
}

TEST_F(RewardsTest, AZonesOwnRewardLiesInItsDialogAndClosesItWhenTaken) {
  StartFreePlay();
  ShowQueuedWindow("int_dialog_zz");
  const Object place = engine().scene().Create(Kind::kPlain, "obj_zz_cromlech_reward", "int_dialog_zz");
  // Closing the dialog collects what still lies in it, so taking one reward must bring in the
  // other as well. The action of a reward already taken may run again here without a second
  // report.
  Int<SceneOperations>().DialogZzHide = [&] {
    for (const Object& left : place.Children()) TapActionOf(left.name())();
  };
  const std::string stone = Grant("moonstone", 1, "zz_cromlech");
  Grant("feather", 1, "zz_cromlech");
  // A reward from another source does not belong to this dialog and has to wait while the window
  // is open.
  EXPECT_FALSE(Find(Grant("old_letter", 1, "ho_carriage")).Exists());
  ASSERT_EQ(place.Children().size(), 2u);

  TapActionOf(stone)();
  player.Wait(3);
  EXPECT_EQ(Sent(kReport).size(), 2u);
  EXPECT_EQ(CountOf("moonstone") + CountOf("feather"), 2);
}

TEST_F(RewardsTest, AFingerSweepsRewardsUpWhileTheSwitchIsOn) {
  UseDevice("android");
  StartFreePlay();
  const Vec2 landing = Find(Drop("feather", 1)).ScreenPosition();
  // Turned off before the pointer moves, so that the move itself cannot sweep the reward up.
  logic().rewards().SetEnableRewardIntersect(false);
  // The offset of 55 on each axis puts the finger about 78 away from the reward's centre.
  engine().scene().input().PointerMove(landing + Vec2{55, 55});
  player.Wait(0.2);
  logic().rewards().SetEnableRewardIntersect(true);
  player.Wait(2);
  EXPECT_EQ(CountOf("feather"), 0) << "the checks resume only at the next drop";

  // Nothing waits in the queue, yet running it starts the checks again. The finger has not moved
  // since, and the reward within its reach is now taken.
  logic().rewards().ExecuteRewardQueue();
  player.Wait(2);
  EXPECT_EQ(CountOf("feather"), 1);
}

TEST_F(RewardsTest, OnATouchScreenAFingerWhereARewardLandsIsMovedAwayFirst) {
  for (const char* device : {"pc", "android"}) {
    SCOPED_TRACE(device);
    UseDevice(device);
    StartFreePlay();
    // With sweeping off, the finger placed on the landing point cannot collect the reward and blur
    // the result.
    logic().rewards().SetEnableRewardIntersect(false);
    // The first reward of a drop lands on the pattern's centre, the same place each time.
    const Vec2 landing = Find(Drop("feather", 1)).ScreenPosition();
    // Clears the first reward, so that the next is again the first of its drop and lands on the
    // same spot.
    logic().rewards().AutoLoot();
    engine().scene().input().PointerMove(landing + Vec2{30, -30});
    Drop("feather", 1);
    const bool touch = std::string_view(device) != "pc";
    // On a touch device the pointer is sent to the origin before the landing; a mouse pointer
    // stays where the player left it.
    const Vec2 expected = touch ? Vec2{} : landing + Vec2{30, -30};
    EXPECT_EQ(engine().scene().input().pointer(), expected);
  }
}

// A reward lands where it lands: on a scene's button, on a gate's arrow.
TEST_F(RewardsTest, ATapOnARewardThatLiesOnAButtonOnlyCollectsIt) {
  for (const char* device : {"pc", "android"}) {
    SCOPED_TRACE(device);
    UseDevice(device);
    StartFreePlay();
    const std::string sprite = Drop("coin", 40);
    const Object room = Find(CurrentRoom());
    const Object button = engine().scene().Create(Kind::kPlain, "btn_under_the_reward", room);
    // The input area reaches 80 to each side of the reward's centre, so a press on the reward is
    // also within the button.
    button.SetPosition(room.FromScreen(Find(sprite).ScreenPosition())).SetInputRect({-80, -80, 160, 160});
    int presses = 0;
    Service<Taps>().Wire(button.name());
    Service<Taps>().SetTapTrigger(button.name(), [&presses] { ++presses; });

    EXPECT_TRUE(player.Tap(sprite));
    player.Wait(0.2);
    EXPECT_EQ(presses, 0);
    // The button is tried again only after the reward is gone, which shows that the hold on
    // presses ends with it.
    EXPECT_TRUE(player.WaitUntil([&] { return !Find(sprite).Exists(); }, 3)) << "it has flown";
    EXPECT_TRUE(player.Tap(button.name()));
    EXPECT_EQ(presses, 1) << "the next press is the button's";

    // Moves the pointer off the landing point first, so that the hover after the drop is a fresh
    // pass over the new reward.
    player.Hover("btn_int_button_inventory");
    player.Hover(Drop("coin", 40));
    player.Wait(0.1);
    EXPECT_TRUE(player.Tap(button.name()));
    EXPECT_EQ(presses, 2) << "nor does a reward that the pointer has only passed over hold a press";
  }
}

// A finger within reach of a reward sweeps it up, though it lands on the button that the reward lies on.
TEST_F(RewardsTest, AFingerThatSweepsUpARewardFromAButtonDoesNotPressIt) {
  UseDevice("android");
  StartFreePlay();
  const std::string sprite = Drop("coin", 40);
  const Vec2 landing = Find(sprite).ScreenPosition();
  const Object room = Find(CurrentRoom());
  const Object button = engine().scene().Create(Kind::kPlain, "btn_beside_the_reward", room);
  // The area reaches 150 to each side, wide enough that a finger just outside the sprite still
  // lands on the button.
  button.SetPosition(room.FromScreen(landing)).SetInputRect({-150, -150, 300, 300});
  int presses = 0;
  Service<Taps>().Wire(button.name());
  Service<Taps>().SetTapTrigger(button.name(), [&presses] { ++presses; });

  Input& input = engine().scene().input();
  // Four to the right of the sprite's edge: off the reward itself but within the sweep's reach.
  // The hit test confirms that the press would go to the button.
  const Vec2 finger{Find(sprite).ScreenBounds()->Right() + 4, landing.y};
  ASSERT_EQ(input.HitTest(finger).name(), button.name());
  input.PointerDown(finger);
  // Held for a moment so that the sweep happens between press and release; the release must then
  // not count as a tap on the button.
  player.Wait(0.2);
  input.PointerUp(finger);
  player.Wait(0.2);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(player.WaitUntil([&] { return !Find(sprite).Exists(); }, 3)) << "swept up";
  EXPECT_TRUE(player.Tap(button.name()));
  EXPECT_EQ(presses, 1);
}

TEST_F(RewardsTest, EachKindOfRewardFliesToItsOwnPlace) {
  StartFreePlay();
  // The Great Book is of a set's kind but of no set: a treasure for the satchel.
  const std::pair<const char*, const char*> cases[] = {
      {"compass_arrow", "btn_int_button_mtg"},       {"compass", "btn_int_button_mtg"},
      {"greatbook", "btn_int_button_inventory"},     {"man", "btn_int_panel_top_lft_player"},
      {"experience", "obj_int_panel_top_lft_level"}, {"diamond", "obj_int_panel_top_rgt_diamonds"},
      {"keyring", "btn_int_button_inventory"}};
  for (const auto& [item, target] : cases) {
    TapActionOf(Drop(item, 1))();
    // Read with no wait after the tap, so the flight's target has to be chosen as the action runs.
    EXPECT_EQ(Sent("Command_Transporter_MoveObject").back()["toobj_name"], target) << item;
  }
  EXPECT_EQ(Sent("Command_Logic_TryCompleteQuest").back()["name"], "tap_mtg_2");
}

TEST_F(RewardsTest, AutomaticSlotsYieldRewardsWithoutIds) {
  StartFreePlay();
  const Value yield = Record{{"item_name", "feather"}, {"item_res", "assets/content/items/feather"}};
  // Answers a single request, so each filling that should yield something needs its own answer.
  AnswerOnce("Request_Logic_TryFillAutoSlots", Record{{"result", true}, {"reward", List{yield}}});
  logic().rewards().FillAutoSlots("rm_intersection");
  EXPECT_EQ(Find("spr_feather_A").Parent().name(), "rm_intersection");
  logic().rewards().AutoLoot();
  // The report carries the name alone, with no id, since the slot's reward never had one.
  EXPECT_EQ(Sent(kReport), std::vector<Value>{(Record{{"name", "feather"}})});

  logic().rewards().FillAutoSlots("rm_intersection");
  EXPECT_FALSE(logic().rewards().IsRewardDropped()) << "the pack has no such slots";

  // Without ids, the next one has the same name as the last: a tap must still send it flying.
  PlaceIcon("spr_int_button_inventory_icon");
  for (int twice = 0; twice < 2; ++twice) {
    AnswerOnce("Request_Logic_TryFillAutoSlots", Record{{"result", true}, {"reward", List{yield}}});
    logic().rewards().FillAutoSlots("rm_intersection");
    // The state kept for the first sprite of this name must not make the second look already
    // taken. One report from above and two from this loop make three.
    TapActionOf("spr_feather_A")();
    player.Wait(3);
  }
  EXPECT_EQ(Sent(kReport).size(), 3u);
}

}  // namespace
}  // namespace curio::test
