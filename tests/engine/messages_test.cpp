/*
 * Sends messages to handlers that append to one string, so the string shows who ran and in what
 * order. The tests also cover changes made during a delivery and what is recorded in misses when
 * nobody answers.
 */
#include "engine/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/misses.h"

namespace curio {
namespace {

class MessagesTest : public testing::Test {
 protected:
  Misses misses;
  Messages messages{misses};
  std::string calls;
};

TEST_F(MessagesTest, DeliversInOrderAndOncePerSubscriber) {
  // The pair only identifies the subscription; Take is not called. A second subscription under the
  // same id is ignored, and removing the owner leaves the handler without an id.
  const HandlerId id(this, &Misses::Take);
  messages.Subscribe("Event_A", id, [&] { calls += "a"; });
  messages.Subscribe("Event_A", [&](const Value& params) { calls += params["text"].Text(); });
  messages.Subscribe("Event_A", id, [&] { calls += "again"; });
  messages.Send("Event_A", Record{{"text", "b"}});
  messages.UnsubscribeOwner(this);
  messages.Send("Event_A", Record{{"text", "c"}});
  EXPECT_EQ(calls, "abc");
}

TEST_F(MessagesTest, ChangesDuringADeliveryDoNotDisturbIt) {
  const HandlerId first = messages.NewToken();
  const HandlerId second = messages.NewToken();
  messages.Subscribe("Event_A", first, [&] {
    calls += "1";
    messages.Unsubscribe("Event_A", first);
    messages.Unsubscribe("Event_A", second);
    // The old second handler is already removed and does not run. The new one joins behind the
    // third and first hears the next message.
    messages.Subscribe("Event_A", second, [&] { calls += "new"; });
  });
  messages.Subscribe("Event_A", second, [&] { calls += "old"; });
  messages.Subscribe("Event_A", [&] { calls += "3"; });
  messages.Send("Event_A");
  EXPECT_EQ(calls, "13");
  messages.Send("Event_A");
  EXPECT_EQ(calls, "133new");
}

TEST_F(MessagesTest, WhatNothingHandlesIsRefusedAndAMiss) {
  messages.SetResponder("Request_Known", [] { return Record{{"result", true}}; });
  EXPECT_TRUE(messages.Send("Request_Known")["result"].Flag());
  EXPECT_EQ(messages.Send("Request_Unknown")["result"].AsFlag(), false);
  messages.Send("Command_Unknown");
  // An event without subscribers is no miss, unlike a request or command.
  messages.Send("Event_Unheard");
  EXPECT_EQ(misses.all(),
            (std::vector<Miss>{{MissKind::kMessage, "Request_Unknown"}, {MissKind::kMessage, "Command_Unknown"}}));
}

}  // namespace
}  // namespace curio
