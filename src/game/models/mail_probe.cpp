/*
 * Drives the mail model from outside by its own events. A change in the number of letters leads to
 * Fetch, whose request ends in the loaded event, and that one leads to TraceAndRead, which writes
 * the list to the trace and then reads letters from it.
 */
#include "game/models/mail_probe.h"

#include <algorithm>

#include "engine/trace.h"
#include "game/models/mail_model.h"

namespace curio {

void MailProbe::Start() {
  SubscribeDirectly("Event_Zevrin_Messages_HaveUnread", &MailProbe::Fetch);
  SubscribeDirectly("Event_Zevrin_Mail_AllMessagesLoaded", &MailProbe::TraceAndRead);
  SubscribeDirectly("Event_Zevrin_Mail_MessageLoaded", &MailProbe::TraceAndRead);
}

void MailProbe::Fetch() { FindModel<MailModel>(modules())->RequestMessages(); }

void MailProbe::TraceAndRead() {
  // Each read announces the list again, and would have the probe empty the whole mailbox.
  UnsubscribeFromMessage("Event_Zevrin_Mail_AllMessagesLoaded", &MailProbe::TraceAndRead);
  MailModel& mail = *FindModel<MailModel>(modules());
  const std::vector<MailMessage> letters = mail.GetMessages();
  for (const MailMessage& letter : letters) {
    trace().Write(Concat(letter.id, " | ", letter.created, " | ", letter.subject, " | ", letter.text));
  }
  // The loop works on the copy taken above, so it is unharmed when ReadMessage removes a letter
  // from the mailbox.
  for (const MailType type : {MailType::kServer, MailType::kLocal}) {
    const auto first = std::ranges::find(letters, type, &MailMessage::type);
    if (first != letters.end()) mail.ReadMessage(first->id, type);
  }
}

}  // namespace curio
