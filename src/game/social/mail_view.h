#pragma once

#include <optional>

#include "game/logic/access.h"
#include "game/models/mail_message.h"

namespace curio::social {

class MailDialog;

// The message area of the inbox: the letter opened, with its sender, subject, text and attached items, scrolling a
// line at a time when it is long. A letter without attachments is read when it opens, one with them when the player
// collects them.
class MailView : public GameComponent {
 public:
  MailView(Context& context, MailDialog& inbox);

  void Init();
  void OpenMessage(const MailMessage& letter, Object cell);
  void CloseMessage();
  // Whether a letter stands open in the message area.
  bool is_open() const { return open_; }
  // Editor only: the letter's raw text into a file of the save's folder.
  void SaveMail();

 private:
  void PlayLetter(Object cell);
  void FadeIn();
  void SetDescriptionMessage(const MailMessage& letter);
  void SetHeader(const MailSender& from);
  // Each answers its section's height.
  double SetDescriptionSubject(const MailMessage& letter);
  double SetDescriptionText(const MailMessage& letter);
  double SetSection(std::string_view section, const std::string& text, const MailMessage& letter);
  double SetDescriptionAttach(const MailMessage& letter);
  void CreateDescriptionAttachedItem(const MailAttachment& attachment, Vec2 place);
  void SetSccDescription(double height, const MailMessage& letter);
  void UpdateArrows(bool can_decrease, bool can_increase);
  void GetAttachItem(const MailMessage& letter);
  void Read(const MailMessage& letter);

  MailDialog& inbox_;
  std::optional<MailMessage> remembered_;  // for the save button
  int item_number_ = 0;
  int lines_ = 0;
  bool open_ = false;
};

}  // namespace curio::social
