#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/models/mail_message.h"
#include "game/social/mail_view.h"
#include "game/ui/dialog_window.h"

namespace curio::social {

// "int_dialog_mail": the mailbox, listing the six newest letters, all unread, beside the letter opened (MailView).
// Each read removes a letter, and the list is built again when the mail model announces the mailbox. Every wait for
// that announcement stands under the waiting screen, and ends after 10 s as if it had come.
class MailDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  // For the view.
  void AnimHideSender(Action then = {});
  // A subject or a text as the player sees it: without the place tag, and with the game's words looked up. The words
  // of another player stay as they are.
  std::string ParsingText(const std::string& text, const MailMessage& letter);
  // Counts a tournament place from the letter's raw text.
  void IncreaseAchievement(const std::string& text);
  double line_height() const { return line_height_; }
  // Shows the waiting screen until the mailbox is announced, or the time-out ends.
  void WaitForMailbox();
  // Once the letter open is closed: an empty mailbox says so only then, as the letter read last stays in sight until
  // it is put away.
  void LetterClosed();

 private:
  void DialogmailShow();
  void Show();
  void RequestMessages();
  void UpdateSender();
  void SetSccSender(const std::vector<MailMessage>& letters);
  void CreateSender(MailMessage letter);
  void CreateEmptySender();
  void AvailabilityMail(bool has_letters);
  void AnimShowSender(Action then = {});
  void Hide();

  DialogWindow window_{context(), "int_dialog_mail"};
  MailView view_{context(), *this};
  std::vector<MailMessage> letters_;
  int blank_count_ = 0;
  double line_height_ = 0;
};

}  // namespace curio::social
