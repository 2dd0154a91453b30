/*
 * Converts between the loose records of the server and the database and the typed structs of a
 * letter. The caller gives the letter's type, since it is not read from the record.
 */
#include "game/models/mail_message.h"

namespace curio {

MailSender MailSender::From(const Value& record) {
  // Fields that a sender lacks stay nullopt, so that CreateLocalMessage can tell a missing level
  // from level 0.
  return {record["name"].AsText(), record["level"].AsInt(), record["photo"].AsText(),
          record.Has("userId") ? std::optional(record["userId"].Int64()) : std::nullopt};
}

Value MailAttachment::ToList(const std::vector<MailAttachment>& attachments) {
  List list;
  for (const auto& [item, count] : attachments) list.Append(Record{{"item", item}, {"count", count}});
  return list;
}

MailMessage MailMessage::From(const Value& record, MailType type) {
  std::vector<MailAttachment> attach;
  for (const Value& attachment : record["attach"].Items()) {
    const Value& count = attachment["count"];
    // A count that is not a whole number within int becomes 0 and is not granted: 2.5 gives 0,
    // while 3 stays 3.
    attach.push_back({attachment["item"].Text(), count.Number() == count.Int() ? count.Int() : 0});
  }
  return {.id = record["messageId"].Int64(),
          .type = type,
          .user_id = record["userId"].Int64(),
          .from = MailSender::From(record["from"]),
          .subject = record["subject"].Text(),
          .text = record["text"].Text(),
          .attach = std::move(attach),
          .created = record["created"].Text(),
          .exp_date = record["expDate"].Text(),
          .creator = record["creator"].AsText()};
}

}  // namespace curio
