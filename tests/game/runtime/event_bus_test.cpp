/*
 * Checks in which order, in which room and with which parameter the event bus runs its handlers.
 * The handlers write a letter and their parameter into one string, which Ran() returns and
 * empties, so each check sees only what ran since the one before.
 */
#include "game/runtime/event_bus.h"

#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class EventBusTest : public GameTest {
 protected:
  EventBusTest() { Launch(); }

  // Writes its letter, followed by the parameter that it was given.
  EventHandler Note(char letter) {
    return [this, letter](const Value& param) { ran_ += letter + param.Text(); };
  }
  std::string Ran() { return std::exchange(ran_, {}); }

 private:
  std::string ran_;
};

TEST_F(EventBusTest, RunsInSubscriptionOrderAndDropsOnceHandlers) {
  const EventHandler twice = Note('A');
  const EventToken first = bus().AddSubscriber("logic:drop", twice);
  bus().AddSubscriber("logic:drop", Note('B'), Once::kYes);
  bus().AddSubscriber("logic:drop", twice);
  bus().CallEventHandler("logic:drop", 1);
  EXPECT_EQ(Ran(), "A1B1A1");

  // The token removes one subscription even though the same handler was added twice, and an empty
  // token removes nothing. B ran once and is gone, so A and the new D remain.
  bus().RemoveSubscriber("logic:drop", first);
  bus().RemoveSubscriber("logic:drop", {});
  bus().AddSubscriber("logic:drop", Note('D'));
  bus().CallEventHandler("logic:drop");
  EXPECT_EQ(Ran(), "AD");
}

// The colon counts as an underscore only when it is the single one and has text on both sides.
TEST_F(EventBusTest, AColonAfterAnAreaIsAnUnderscore) {
  const struct {
    const char* subscribed;
    const char* fired;
    bool same;
  } cases[] = {{"mtg_used_start", "mtg_used:start", true},
               {"d_e_f", "d:e:f", false},
               {"_g", ":g", false},
               {"h_", "h:", false},
               {"i+_j", "i+:j", true}};
  for (const auto& test : cases) {
    bus().AddSubscriber(test.subscribed, Note('A'));
    bus().CallInstantEventHandler(test.fired);
    EXPECT_EQ(Ran(), test.same ? "A" : "") << test.fired;
  }
}

TEST_F(EventBusTest, RoomBoundHandlersWaitForTheirRoom) {
  Service<Cmn>().rooms().SetCurrentRoom("rm_castlegate");
  const EventToken removed = bus().AddSubscriber("rm_harbor", "moo:ship", Note('H'));
  bus().AddSubscriber("rm_harbor", "moo:ship", Note('O'), Once::kYes);
  bus().AddSubscriber("rm_castlegate", "moo:ship", Note('C'));

  // An instant firing leaves room-bound handlers waiting. The next ordinary firing runs C for
  // both, each time with the newer parameter 2.
  bus().CallInstantEventHandler("moo:ship", 1);
  EXPECT_EQ(Ran(), "");
  bus().CallEventHandler("moo:ship", 2);
  EXPECT_EQ(Ran(), "C2C2");

  // Removal does not reach calls that already wait: H stays for both firings, while the once
  // handler O is there for the first alone.
  bus().RemoveSubscriber("moo:ship", removed);
  bus().CallRoomEventHandlers("rm_harbor");
  EXPECT_EQ(Ran(), "HOH");
}

TEST_F(EventBusTest, ANestedFiringTakesOverWhatWasLeftWithItsOwnParameter) {
  bus().AddSubscriber("outer", [this] {
    bus().AddSubscriber("outer", Note('L'));
    bus().CallInstantEventHandler("inner", 2);
  });
  bus().AddSubscriber("outer", Note('B'));
  bus().AddSubscriber("inner", Note('I'));
  bus().CallInstantEventHandler("outer", 1);
  EXPECT_EQ(Ran(), "B2I2");
}

TEST_F(EventBusTest, QueuedHandlersRunAtTheNextWalkOfAnyEventButNotInTheNextLevel) {
  bus().AddSubscriber("qs:quest", Note('Q'));
  bus().AddSubscribersToQueue("qs:quest");
  EXPECT_EQ(Ran(), "");
  // Nobody listens to this event, yet its walk runs the queued handler and passes on its own
  // parameter.
  bus().CallInstantEventHandler("unheard", 7);
  EXPECT_EQ(Ran(), "Q7");

  bus().AddSubscribersToQueue("qs:quest");
  // The restart drops the queued call and the subscription, so even firing the event itself runs
  // nothing.
  Service<Cmn>().levels().RestartGame();
  player.Wait(0.1);
  bus().CallInstantEventHandler("qs:quest");
  EXPECT_EQ(Ran(), "");
}

}  // namespace
}  // namespace curio::test
