/*
 * Runs the inbox window: it asks the mail model for letters, shows a waiting state, and lists what
 * the model holds as tappable cells. Show subscribes to the model's announcement and sends the
 * request; the announcement or a timeout then leads to UpdateSender, which copies the letters,
 * rebuilds the list and fades it in. Reading a letter is left to view_, and LetterClosed brings
 * the empty-inbox texts up to date afterwards. Hide undoes the subscription and the timer, so a
 * closed window is not rebuilt by either.
 */
#include "game/social/mail_dialog.h"

#include <utility>

#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/models/mail_model.h"
#include "game/ports/quests.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/social/mail_text.h"
#include "game/ui/markup.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/window_queue.h"

namespace curio::social {
namespace {

constexpr char kWindow[] = "int_dialog_mail";
constexpr char kList[] = "int_dialog_mail_mid_post_sender";
constexpr char kContainer[] = "scc_int_dialog_mail_mid_post_sender";
constexpr char kCellPattern[] = "obj_int_dialog_mail_default_sender";
constexpr char kAnnouncement[] = "Event_Zevrin_Mail_AllMessagesLoaded";
constexpr char kWaitTimer[] = "tmr_int_dialog_mail_wait";
constexpr std::size_t kRows = 6;
constexpr int kWaitingDepth = 10;
constexpr Seconds kFade = 0.3;
// Without the model's word by then, the list is built from what the model holds.
constexpr Seconds kMailboxTimeout = 10;
constexpr int kBestPlace = 0;
constexpr int kLastCountedPlace = 100;

// The type is part of the name, so a server letter and a local one with the same id get separate
// cells. A server letter with id 7 is "int_dialog_mail_mid_post_sender_server7".
std::string CellName(const MailMessage& letter) {
  return Concat(kList, "_", letter.type == MailType::kServer ? "server" : "local", letter.id);
}

// True when all four fields are missing; a sender known just by user id does not count.
bool HasNoSender(const MailSender& from) { return !from.name && !from.level && !from.photo && !from.user_id; }

}  // namespace

void MailDialog::Init() {
  letters_.clear();
  blank_count_ = 0;
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_mail_mid_description_msg_close", [this] { view_.CloseMessage(); });
  const TextStyle text = Find("txt_int_dialog_mail_mid_description_text").style();
  line_height_ = text.size * text.line_spacing;
  Int<SocialOperations>().DialogmailShow = [this] { DialogmailShow(); };
  view_.Init();
}

void MailDialog::DialogmailShow() {
  // The back key closes the inbox as its exit button does.
  const Action queue = [this] { window_queue().AddWindowToQueue(kWindow, {[this] { Show(); }, [this] { Hide(); }}); };
  // While a guide is on screen the inbox waits for it to hide. The subscription fires once, or
  // every later guide would open the inbox again.
  if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber("int_guide:hide", queue, Once::kYes);
  } else {
    queue();
  }
}

void MailDialog::Show() {
  // Subscribed before the request goes out, so that the answer cannot come unheard.
  SubscribeToMessage(kAnnouncement, &MailDialog::UpdateSender);
  RequestMessages();
  letters_.clear();
  SetSccSender(letters_);
  blank_count_ = 0;
}

void MailDialog::RequestMessages() {
  // After a Hide there is no list to fade, so the callback runs at once and the request goes out
  // without delay.
  AnimHideSender([this] {
    if (auto* mail = FindModel<MailModel>(modules())) mail->RequestMessages();
  });
  WaitForMailbox();
}

void MailDialog::WaitForMailbox() {
  cmn().WaitingShow(kWaitingDepth);
  Find(kWaitTimer).StartTimer(kMailboxTimeout, [this] {
    trace().Write("[ int_dialog_mail ] No word of the mailbox: the list is built from what is held");
    UpdateSender();
  });
}

void MailDialog::UpdateSender() {
  // Both the announcement and the timeout end up here. Stopping the timer keeps it from rebuilding
  // the list a second time, while an announcement that comes after the timeout still refreshes it.
  Find(kWaitTimer).StopTimer();
  cmn().WaitingHide();
  auto* mail = FindModel<MailModel>(modules());
  letters_ = mail ? mail->GetMessages() : std::vector<MailMessage>{};
  SetSccSender(letters_);
  AnimShowSender();
}

void MailDialog::SetSccSender(const std::vector<MailMessage>& letters) {
  scrolls().ContainerDelete(kList);
  if (letters.empty()) return AvailabilityMail(false);

  // The list takes no input until AnimShowSender has faded it in.
  scrolls().ContainerCreate(kList, Find("scc_int_dialog_mail_default_sender").properties()).SetInput(false);
  Find(kContainer).SetDraggable(true);
  for (std::size_t i = 0; i < letters.size() && i < kRows; ++i) CreateSender(letters[i]);
  // Blank cells fill a short list up to six rows: two letters are followed by four blanks.
  for (std::size_t i = letters.size(); i < kRows; ++i) CreateEmptySender();
  scrolls().ContainerSet(kList, static_cast<int>(letters.size()));
  AvailabilityMail(true);
}

// The letter is taken by value because a missing sender is filled in here. The cell and the opened
// letter show the substitute, while letters_ keeps the original.
void MailDialog::CreateSender(MailMessage letter) {
  if (HasNoSender(letter.from)) letter.from = {.name = "Mailman", .level = 98, .photo = "mailman"};
  const std::string cell = CellName(letter);
  // Cells are found by name, so of two letters with the same type and id the first one stays.
  if (Find(Concat("obj_", cell)).Exists()) {
    trace().Write(Concat("[ int_dialog_mail ] A second letter ", cell, " is not listed"));
    return;
  }
  const Object hub = templates().CreateObjClone(kCellPattern, cell, kContainer);
  // Without both a name and a photo the cell keeps the pattern's own name and icon; a photo
  // without a resource leaves just the icon as it was.
  if (letter.from.name && letter.from.photo) {
    Find(Concat("tad_", cell, "_name")).SetRawText(*letter.from.name);
    if (const std::optional<std::string> res = database().items().GetItemRes(*letter.from.photo)) {
      Find(Concat("spr_", cell, "_icon")).SetResource(*res);
    }
  }
  const Object subject = Find(Concat("tad_", cell, "_subject"));
  subject.SetRaw(IsFromPlayer(letter)).SetText(ParsingText(letter.subject, letter));
  Find(Concat("spr_", cell, "_attachmark")).SetVisible(!letter.attach.empty());
  // The handler holds its own copy of the letter, so it does not depend on letters_, which
  // UpdateSender replaces.
  taps().SetTapTrigger(hub, [this, letter, hub] { view_.OpenMessage(letter, hub); });
}

void MailDialog::CreateEmptySender() {
  // The count runs on over rebuilds, so a new blank does not reuse an earlier name: after _emp_4
  // the next rebuild starts at _emp_5. Show sets it back once the old list is deleted.
  ++blank_count_;
  const std::string name = Concat("obj_", kList, "_emp_", blank_count_);
  templates().CreateFrom(kCellPattern, name, kContainer).SetInput(false);
  taps().SetTapTrigger(name, [] {});
}

void MailDialog::AvailabilityMail(bool has_letters) {
  Find("txt_int_dialog_mail_mid_description_empty")
      .SetText(has_letters ? "str_int_dialog_mail_mid_description_empty"
                           : "str_int_dialog_mail_mid_description_no_mail");
  Find("obj_int_dialog_mail_mid_description_empty").SetVisible(has_letters);
  // An open letter holds this line back even when the list is empty; LetterClosed shows it later.
  Find("txt_int_dialog_mail_mid_post_no_mail").SetVisible(!has_letters && !view_.is_open());
  // The button does nothing anywhere; the setting only shows it.
  const std::optional<bool> read_all = database().settings().GetLogicSettings("mail_readall_messages", {}).AsFlag();
  // Without the setting the button stays as it is.
  if (read_all) Find("btn_int_dialog_mail_mid_description_readall").SetShown(*read_all);
}

void MailDialog::LetterClosed() {
  if (window_.IsOpen() && letters_.empty()) AvailabilityMail(false);
}

void MailDialog::AnimShowSender(Action then) {
  const Object list = Find(kContainer);
  // With no list there is nothing to fade, but the callback still runs, so a caller's next step is
  // not lost.
  if (!list.Exists()) {
    if (then) then();
    return;
  }
  list.Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 1, kFade, Ease::kLinear, [list, then = std::move(then)] {
    list.SetInput(true).SetDraggable(false);
    if (then) then();
  });
}

void MailDialog::AnimHideSender(Action then) {
  const Object list = Find(kContainer);
  if (!list.Exists()) {
    if (then) then();
    return;
  }
  // Input goes off before the fade begins, so no letter is opened from a list on its way out.
  list.Stop(Channel::kAlpha).SetInput(false).SetDraggable(true);
  list.AnimateTo(Channel::kAlpha, 0, kFade, Ease::kLinear, std::move(then));
}

void MailDialog::Hide() {
  Find(kWaitTimer).StopTimer();
  window_.Hide();
  scrolls().ContainerDelete(kList);
  view_.CloseMessage();
  UnsubscribeFromMessage(kAnnouncement, &MailDialog::UpdateSender);
}

std::string MailDialog::ParsingText(const std::string& text, const MailMessage& letter) {
  // A player's text is passed on exactly as written; other letters lose their place tag and then
  // get the "mail" colouring.
  if (IsFromPlayer(letter)) return text;
  return markup().GetColoredString(CutPlaceTag(text), "mail");
}

void MailDialog::IncreaseAchievement(const std::string& text) {
  const std::optional<PlaceTag> tag = FindPlaceTag(text);
  // Places from 0 to 100 count, both ends included. A text without a tag, a tag without a place,
  // or place 101 sends nothing.
  if (!tag || !tag->place || *tag->place < kBestPlace || *tag->place > kLastCountedPlace) return;
  MessageSend("Command_Logic_IncreaseAchievement",
              Record{{"type", "AT_TournamentTop"}, {"target", kLastCountedPlace}, {"value", 1}});
}

}  // namespace curio::social
