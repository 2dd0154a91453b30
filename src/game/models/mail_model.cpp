/*
 * Joins two stores of letters: the server's, held in server_letters_, and local ones, read from
 * the database at each use. RequestMessages and the read of a server letter set answer_pending_,
 * and the next answer with a message section then brings letters in and announces the list. Each
 * heartbeat also asks for the unread count, which Recount adds to the number of local letters.
 * Reading a letter removes it and grants its attachments.
 */
#include "game/models/mail_model.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/clock.h"
#include "engine/documents/documents.h"
#include "engine/network.h"
#include "engine/trace.h"
#include "game/database/settings_queries.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"

namespace curio {
namespace {

constexpr char kSection[] = "message";
constexpr Timestamp kLocalLetterLifetime = 30 * kSecondsPerDay;

std::int64_t HighestId(const std::vector<MailMessage>& letters) {
  // 0 for no letters, so the first local letter gets the id 1.
  return letters.empty() ? 0 : std::ranges::max_element(letters, {}, &MailMessage::id)->id;
}

bool HasExpired(const MailMessage& letter, const std::string& now) {
  // A letter without a date never expires, and one whose date equals now is still kept.
  return !letter.exp_date.empty() && letter.exp_date < now;
}

}  // namespace

void MailModel::Init() {
  server_letters_.clear();
  // With the announced total back at 0, Recount announces saved letters afresh and stays silent if
  // there are none.
  server_count_ = announced_total_ = 0;
  answer_pending_ = false;
  DeleteAllMessagesByCreator("tournament");
  Recount();
  SubscribeDirectly("Event_HeartBeat", &MailModel::OnHeartBeat);
  SubscribeDirectly("Command_Messages_UpdateCount", &MailModel::Recount);
}

std::vector<MailMessage> MailModel::GetMessages() {
  DeleteExpired();
  std::vector<MailMessage> letters = server_letters_;
  std::ranges::move(LocalLetters(), std::back_inserter(letters));
  // Newest first. The sort is stable, so among letters of the same second the server's stay before
  // the local ones.
  std::ranges::stable_sort(letters, std::greater(), &MailMessage::created);
  return letters;
}

void MailModel::RequestMessages() {
  // Without this flag OnHeartBeat would pass over the letters in the answer.
  answer_pending_ = true;
  network().AddToHeartbeat(kSection, Record{{"getMessages", true}}, HeartbeatFlag::kUrgent);
}

void MailModel::ReadMessage(std::int64_t id, MailType type) {
  if (type == MailType::kServer) {
    ReadServerMessage(id);
  } else {
    ReadLocalMessage(id);
  }
}

void MailModel::CreateLocalMessage(const MailSender& from, std::string_view subject, std::string_view text,
                                   const std::vector<MailAttachment>& attach, std::optional<std::string> creator) {
  if (!from.name || !from.level || !from.photo) {
    trace().Write("[ WARNING ] model_mail - CreateLocalMessage: not all params exist");
    return;
  }
  // The new letter replaces the creator's older ones. They go before the id is chosen, so an id
  // can return: if 2 of the ids 1 and 2 is deleted here, the new letter is 2 again.
  if (creator) DeleteAllMessagesByCreator(*creator);
  // One reading of the clock serves both dates, so they lie exactly 30 days apart.
  const Timestamp now = clock().Now();
  const Record letter{{"messageId", HighestId(LocalLetters()) + 1},
                      {"userId", network().user_id()},
                      {"from", Record{{"name", from.name}, {"level", from.level}, {"photo", from.photo}}},
                      {"subject", subject},
                      {"text", text},
                      {"attach", MailAttachment::ToList(attach)},
                      {"created", FormatDateTime(now)},
                      {"expDate", FormatDateTime(now + kLocalLetterLifetime)},
                      {"creator", creator},
                      {"read", 0}};
  documents().Run(DbQuery::Insert("social/messages", letter));
  Recount();
}

void MailModel::DeleteAllMessagesByCreator(std::string_view creator) {
  documents().Run(DbQuery::DeleteAll("social/messages:creator").Like(creator));
}

void MailModel::CreateServerMessage(std::int64_t to_user_id, std::string_view subject, std::string_view text,
                                    const std::vector<MailAttachment>& attach) {
  Record letter{
      {"sendMessage", true}, {"to", to_user_id}, {"userId", network().user_id()}, {"subject", subject}, {"text", text}};
  if (!attach.empty()) letter.Set("attach", MailAttachment::ToList(attach));
  network().AddToHeartbeat(kSection, letter, HeartbeatFlag::kLetter);
}

MailSender MailModel::GetInfoGameSenderMail() const {
  // Has the three fields that CreateLocalMessage insists on. Level 6 is shown as 7.
  const Record mailman{{"name", "Mailman"}, {"photo", "mailman"}, {"level", 6}};
  return MailSender::From(database().settings().GetLogicSettings("info_game_sender_mail", mailman));
}

void MailModel::OnHeartBeat(const Value& answer) {
  // An answer without this section leaves answer_pending_ set, so the fetch goes on waiting for a
  // later one.
  if (const Value& mail = answer[kSection]; !mail.IsNothing()) {
    // Taken first: a fetch that a listener of the count starts is not answered by this heartbeat.
    const bool was_pending = std::exchange(answer_pending_, false);
    // Without a count in the answer, the last known one stands.
    if (const std::optional<int> count = mail["unreadMessageCount"].AsInt()) {
      server_count_ = *count;
      Recount();
    }
    if (was_pending) TakeInServerLetters(mail["messages"]);
  }
  network().AddToHeartbeat(kSection, Record{{"getUnreadMessagesCount", true}}, HeartbeatFlag::kBackground);
}

void MailModel::TakeInServerLetters(const Value& letters) {
  for (const Value& record : letters.Items()) {
    MailMessage letter = MailMessage::From(record, MailType::kServer);
    // Letters still held are skipped by id, so an answer that repeats them does not double them.
    if (std::ranges::count(server_letters_, letter.id, &MailMessage::id) == 0) {
      server_letters_.push_back(std::move(letter));
    }
  }
  AnnounceList();
}

void MailModel::ReadServerMessage(std::int64_t id) {
  const auto held = std::ranges::find(server_letters_, id, &MailMessage::id);
  // The mailbox waits for the list after every read, also of a letter that has gone meanwhile.
  if (held == server_letters_.end()) return AnnounceList();

  // Built before the erase, so that the highest id still includes this letter: reading 9 out of 7
  // and 9 sends 9, where afterwards it would be 7.
  const Record read{
      {"msgId", id}, {"readMessage", true}, {"getNextMessage", true}, {"startMessageId", HighestId(server_letters_)}};
  // Moved out because the erase destroys the element. The letter has left the list before its
  // attachments are granted, so a listener that asks to read it again finds nothing.
  const MailMessage letter = std::move(*held);
  server_letters_.erase(held);
  GrantAttachments(letter);
  network().AddToHeartbeat(kSection, read, HeartbeatFlag::kUrgent);
  // The answer to this request leads to the list's announcement, through TakeInServerLetters.
  answer_pending_ = true;
}

void MailModel::ReadLocalMessage(std::int64_t id) {
  const Value record = documents().Run(DbQuery::Find("social/messages:messageId").Like(id)).result;
  if (record.IsNothing()) {
    trace().Write("Error: [ model_mail ] ReadLocalMessage: requested messageId not exists");
  } else {
    GrantAttachments(MailMessage::From(record, MailType::kLocal));
    DeleteLocalLetter(id);
    Recount();
  }
  // A local read asks the server for nothing, so the list is announced at once, also when the
  // letter was not found.
  AnnounceList();
}

void MailModel::GrantAttachments(const MailMessage& letter) {
  const bool is_prize = letter.type == MailType::kServer && letter.subject == "#mail_tournament_reward_header#";
  for (const auto& [item, count] : letter.attach) {
    if (item.empty() || count <= 0) continue;
    MessageSend("Command_GameModel_ChangeItemCount", Record{{"item", item}, {"count", count}});
    // Decides only what is logged; the item has been granted above in either case.
    if (is_prize && (item == "coin" || item == "diamond")) {
      Qm<QmLog>().SendEconomy("collect.tournament_reward", item, count);
    }
  }
}

void MailModel::DeleteExpired() {
  const std::string device_now = cmn().TimeServerNowTimestamp();
  std::size_t gone = std::erase_if(server_letters_, [&](const auto& letter) { return HasExpired(letter, device_now); });
  // Local letters are dated in UTC.
  const std::string utc_now = FormatDateTime(clock().Now());
  // Goes over a list already read from the database, so deleting records inside the loop does not
  // disturb it.
  for (const MailMessage& letter : LocalLetters()) {
    if (!HasExpired(letter, utc_now)) continue;
    DeleteLocalLetter(letter.id);
    ++gone;
  }
  if (gone > 0) Recount();
}

void MailModel::DeleteLocalLetter(std::int64_t id) {
  documents().Run(DbQuery::Delete("social/messages:messageId").Like(id));
}

std::vector<MailMessage> MailModel::LocalLetters() const {
  const Value records = documents().Run(DbQuery::FindAll("social/messages")).result;
  std::vector<MailMessage> letters;
  for (const Value& record : records.Items()) letters.push_back(MailMessage::From(record, MailType::kLocal));
  return letters;
}

void MailModel::Recount() {
  // The server's own figure, not the size of server_letters_: removing a held letter changes the
  // total only when a heartbeat brings a new count.
  const int total = server_count_ + static_cast<int>(LocalLetters().size());
  // The total is stored before the message goes out, so a listener that causes another Recount
  // does not have the same total announced again.
  if (std::exchange(announced_total_, total) != total) {
    MessageSend("Event_Zevrin_Messages_HaveUnread", Record{{"count", total}});
  }
}

void MailModel::AnnounceList() { MessageSend("Event_Zevrin_Mail_AllMessagesLoaded"); }

}  // namespace curio
