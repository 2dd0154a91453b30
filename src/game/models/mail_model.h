#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/access.h"
#include "game/models/find_model.h"
#include "game/models/mail_message.h"

namespace curio {

// The player's mailbox: the server's letters and the game's own, behind one list. It sends
// "Event_Zevrin_Messages_HaveUnread" {count} when the number of letters changes.
class MailModel : public DataModule {
 public:
  static constexpr std::string_view kName = "model_mail";

  using DataModule::DataModule;

  void Init() override;

  // As last announced.
  int GetUnreadMessageCount() const { return announced_total_; }
  // Throws the expired letters away, and lists the rest, newest first.
  std::vector<MailMessage> GetMessages();

  // Both end with "Event_Zevrin_Mail_AllMessagesLoaded", at once or after the next heartbeat.
  void RequestMessages();
  // Grants what is attached, and removes the letter.
  void ReadMessage(std::int64_t id, MailType type);

  // Replaces the earlier letter of that creator. A sender without a name, level or photo is refused.
  void CreateLocalMessage(const MailSender& from, std::string_view subject, std::string_view text,
                          const std::vector<MailAttachment>& attach = {}, std::optional<std::string> creator = {});
  // The count follows at the next recount.
  void DeleteAllMessagesByCreator(std::string_view creator);
  // Sends a letter to another player.
  void CreateServerMessage(std::int64_t to_user_id, std::string_view subject, std::string_view text,
                           const std::vector<MailAttachment>& attach = {});

  // The sender of the game's own letters.
  MailSender GetInfoGameSenderMail() const;

 private:
  void OnHeartBeat(const Value& answer);
  void TakeInServerLetters(const Value& letters);
  void ReadServerMessage(std::int64_t id);
  void ReadLocalMessage(std::int64_t id);
  void GrantAttachments(const MailMessage& letter);
  void DeleteExpired();
  void DeleteLocalLetter(std::int64_t id);
  std::vector<MailMessage> LocalLetters() const;
  void Recount();
  void AnnounceList();

  std::vector<MailMessage> server_letters_;
  int server_count_ = 0;
  int announced_total_ = 0;
  bool answer_pending_ = false;
};

}  // namespace curio
