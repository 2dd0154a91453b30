// The registry of the lessons: how their starts reach them, what their backup slot keeps, and what abandoning them
// gives back.

#include <gmock/gmock.h>

#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/tutorials/chapter_fixture.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/ui/screens.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the registry of lessons with a lesson made by the test, whose parts and restore callbacks
// all write to one log, so that what ran, in which order and with which parameter can be compared
// as a single list. PlayRoad or StartWithLessons has to bring the game up first, since the
// registry is looked up in the running game. Bus events, room entries and the window queue then
// set the parts off. Inside this fixture engine() means the registry and hides the game engine
// that other chapter tests reach by that name.
class TutorialEngineTest : public Chapter {
 protected:
  tutorials::TutorialEngine& engine() const { return *context().modules().Find<tutorials::TutorialEngine>("tutorial"); }
  // A lesson of the test's own, whose parts write down what they were given.
  tutorials::Tutorial& Lesson() {
    tutorials::Tutorial& lesson = engine().Get("test_lesson");
    // Describe puts text in quotes and calls an empty value "nothing", so a part given "a" logs:
    // first "a".
    lesson.Add("first", [this](const Value& param) { log.push_back("first " + param.Describe()); });
    return lesson;
  }
  // The callback keeps its own copy of the label, because it is stored and runs after this call
  // has returned. It hands the data back unchanged.
  tutorials::Tutorial::Restore Noting(std::string what) {
    return [this, what](const Value& data, bool skip) {
      log.push_back(Concat("restore ", what, skip ? " skipped" : ""));
      return data;
    };
  }

  std::vector<std::string> log;
};

TEST_F(TutorialEngineTest, AStartInAnotherRoomWaitsForThatRoomAndAnInstantOneRunsOnce) {
  PlayRoad(false, "through the gate");
  tutorials::Tutorial& lesson = Lesson();
  // The road has stopped outside the castle gate, so the start sent below has to be held until
  // that room is entered.
  lesson.StartIn("rm_castlegate", "first");
  lesson.RunOn(kInstant, "test:once", "first", Once::kYes);
  bus().CallEventHandler("qs:test_lesson", true);
  bus().CallEventHandler("test:once", "a");
  // The second event must leave no trace, since the part was registered to run once.
  bus().CallEventHandler("test:once", "b");
  EXPECT_THAT(log, ElementsAre("first \"a\""));

  // Entering the room releases the held start. The value true sent with "qs:test_lesson" does not
  // reach the part.
  Tap("obj_intersection_rm_castlegate_gate", 3);
  EXPECT_THAT(log, ElementsAre("first \"a\"", "first nothing")) << "a room's preparation passes no parameter";
}

TEST_F(TutorialEngineTest, TheBackupKeepsTheLatestHookAndGivesItBackOnce) {
  PlayRoad(false, "the story card");
  tutorials::Tutorial& lesson = Lesson();
  EXPECT_TRUE(lesson.GetBackupData().IsNothing());
  EXPECT_TRUE(lesson.BackupRelease().IsNothing());

  lesson.BackupSave("first hook", Noting("first hook"));
  // The second save takes the place of the first, whose restore never runs. Reading the data
  // leaves the slot full; releasing empties it.
  lesson.BackupSave("second hook", Noting("second hook"));
  EXPECT_EQ(lesson.GetBackupData(), "second hook");
  EXPECT_EQ(lesson.BackupRelease(), "second hook");
  EXPECT_TRUE(lesson.BackupRelease().IsNothing());
  EXPECT_THAT(log, ElementsAre("restore second hook"));
}

TEST_F(TutorialEngineTest, AbandonedLessonsGiveBackWhatTheyHookedAndRunNoMore) {
  PlayRoad(false, "into the carriage");
  tutorials::Tutorial& lesson = Lesson();
  lesson.BackupSave(true, Noting("lesson"));
  // One of the game's own lessons holds a hook too, so Skip has more than the test's lesson to
  // give back.
  ASSERT_TRUE(engine().Get("win_ho_carriage").HasBackup()) << "the carriage gate is hooked";

  engine().Skip();
  // After Skip neither a direct call nor the start event may run a part, and an unknown name must
  // pass quietly too.
  engine().Execute("test_lesson", "first", "late");
  engine().Execute("no_such_lesson", "first", {});
  bus().CallEventHandler("qs:test_lesson", true);
  EXPECT_THAT(log, ElementsAre("restore lesson skipped"));
  EXPECT_FALSE(engine().Get("win_ho_carriage").HasBackup());
  player.Wait(0.5);
  EXPECT_FALSE(IsShown("spr_int_tutorial_back_hole"));
  // With its hook gone the gate simply opens the scene, and no task list lesson follows.
  Tap(kCarriageGate, 3);
  EXPECT_EQ(CurrentRoom(), kCarriage);
  EXPECT_FALSE(IsShown(kTaskListLesson));
}

// Where the queue cannot move, a waiting window never comes out, and a lesson that waits for it would hold the player
// up.
TEST_F(TutorialEngineTest, AWaitForTheQueueGoesOnAtOnceWhereTheQueueCannotMoveIfTheLessonSaysSo) {
  StartWithLessons();
  tutorials::Tutorial& lesson = Lesson();
  lesson.Add("next", [this](const Value&) { log.push_back("next"); });
  WindowQueue& queue = Service<WindowQueue>();
  // Asks for both kinds of wait at once. The log is cleared first, so each check covers its own
  // round only.
  const auto await_both = [&] {
    log.clear();
    AwaitWindowQueue(lesson, "first");
    AwaitWindowQueue(lesson, "next", tutorials::QueueStuck::kGoOn);
  };
  const auto close_level_up = [&] {
    ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
    player.Tap("btn_int_dialog_levelup_bot_close");
    player.Wait(1);
  };

  Int<ShopOperations>().DialogLevelUpShow({.level = 2});
  // The window on the map can be closed, so the queue can still move and both parts wait, then run
  // in the order they were asked for.
  await_both();
  EXPECT_THAT(log, IsEmpty()) << "a window out on the map";
  close_level_up();
  EXPECT_THAT(log, ElementsAre("first nothing", "next"));

  queue.FreezeWindowQueue(true);
  Int<ShopOperations>().DialogLevelUpShow({.level = 3});
  await_both();
  EXPECT_THAT(log, ElementsAre("next")) << "a window waiting in a frozen queue";
  queue.FreezeWindowQueue(false);
  queue.ShowWindowFromQueue();
  close_level_up();
  // The log was not cleared in between: "next" ran at once in the frozen queue, and "first" only
  // after the window had come out and been closed.
  EXPECT_THAT(log, ElementsAre("next", "first nothing"));

  ASSERT_TRUE(Service<Screens>().ScreenOpen("int_laboratory"));
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_laboratory"; }));
  Int<ShopOperations>().DialogLevelUpShow({.level = 4});
  await_both();
  EXPECT_THAT(log, ElementsAre("next")) << "a window waiting in a full screen";
}

}  // namespace
}  // namespace curio::test
