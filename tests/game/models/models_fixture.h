/*
 * Gives the model tests typed access to loaded models, a wait for the next heartbeat, and ways to
 * turn recorded messages or letters into plain lists that compare in one expectation.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/documents/documents.h"
#include "engine/packets.h"
#include "game/models/mail_model.h"
#include "game/runtime/event_bus.h"
#include "support/game_test.h"

namespace curio::test {

using testing::ElementsAre;
using testing::IsEmpty;

class ModelTest : public GameTest {
 protected:
  template <class Model>
  Model& Get() const {
    // The lookup's result is dereferenced directly, so the model's module must be loaded before
    // the call.
    return *FindModel<Model>(context().modules());
  }

  void WaitForHeartbeat() {
    // Earlier beats are counted first, so the wait ends on a beat sent after this call and not on
    // an old one.
    const std::size_t earlier = Sent("Event_HeartBeat").size();
    ASSERT_TRUE(player.WaitUntil([&] { return Sent("Event_HeartBeat").size() > earlier; }, 10, 0.1));
  }

  // That field of each message of the name.
  Value SentField(std::string_view message, std::string_view field) const { return FieldOfEach(Sent(message), field); }

  // Keeps the order of the records and their duplicates, so a comparison checks both sequence and
  // number.
  static Value FieldOfEach(const std::vector<Value>& records, std::string_view field) {
    List values;
    for (const Value& record : records) values.Append(record[field]);
    return values;
  }

  // The texts of that creator's letters in the mailbox.
  std::vector<std::string> LettersBy(std::string_view creator) const {
    std::vector<std::string> texts;
    for (const MailMessage& letter : Get<MailModel>().GetMessages()) {
      if (letter.creator == creator) texts.push_back(letter.text);
    }
    return texts;
  }
};

}  // namespace curio::test
