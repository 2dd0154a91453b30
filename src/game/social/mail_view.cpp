/*
 * Lays out the opened letter and decides when it is read. OpenMessage plays the letter's flight
 * while the sections are built unseen, and the end of that clip fades them in. Each section
 * returns its height; the sections are stacked by these heights, and the sum decides between a
 * scrolling list of line cells and a block that stands still. A letter without attachments is read
 * as soon as the inbox has hidden its senders, one with attachments only after the collect button
 * is tapped. The delayed callbacks hold their own copy of the letter, so they do not depend on the
 * caller's.
 */
#include "game/social/mail_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/scene/scene.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/logic/services/popups.h"
#include "game/models/mail_model.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/social/mail_dialog.h"
#include "game/social/mail_text.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::social {
namespace {

constexpr char kView[] = "obj_int_dialog_mail_mid_description_msg";
constexpr char kContent[] = "obj_int_dialog_mail_mid_description_content";
constexpr char kPlaceholder[] = "obj_int_dialog_mail_mid_description_empty";
constexpr char kList[] = "int_dialog_mail_mid_description_msg";
constexpr char kLineCell[] = "obj_int_dialog_mail_mid_description_msg_dummy_";
constexpr char kArrows[] = "obj_int_dialog_mail_mid_description_arrows";
constexpr char kBackArrow[] = "obj_int_dialog_mail_mid_description_down_arrow";
constexpr char kOnArrow[] = "obj_int_dialog_mail_mid_description_up_arrow";
constexpr char kItems[] = "obj_int_dialog_mail_mid_description_attach_items";
constexpr char kCollect[] = "btn_int_dialog_mail_mid_description_attach_get";
constexpr char kLetter[] = "anm_int_dialog_mail_mid_letter";
constexpr char kSaveButton[] = "btn_int_dialog_mail_save";
constexpr char kNewPlayerPackage[] = "package_newplayer";

constexpr double kMostVisibleHeight = 378;
constexpr double kStep = 100;
constexpr int kItemsInRow = 3;
constexpr double kArrowsY = 232;
constexpr double kStillContentY = -155;
constexpr int kPackageLinesInView = 15;
constexpr Vec2 kPopupPosition{650, 550};
constexpr double kIdleArrowAlpha = 0.5;
constexpr Seconds kViewFade = 0.1;
constexpr Seconds kPlaceholderFade = 0.1;
constexpr int kWaitingDepth = 10;
// Shown for a sender without a level.
constexpr int kDefaultShownLevel = 99;

// As "28_12_2026_23_05_09".
std::string FileDate(const CalendarTime& time) {
  // Pads to two digits, so 5 becomes "05".
  const auto two = [](int number) { return Concat(number < 10 ? "0" : "", number); };
  return Concat(two(time.day), "_", two(time.month), "_", time.year, "_", two(time.hour), "_", two(time.minute), "_",
                two(time.second));
}

}  // namespace

MailView::MailView(Context& context, MailDialog& inbox) : GameComponent(context), inbox_(inbox) {}

void MailView::Init() {
  remembered_.reset();
  open_ = false;
  Find(kSaveButton).SetHandler(Trigger::kPress, [this](const std::string&) { SaveMail(); });
}

void MailView::OpenMessage(const MailMessage& letter, Object cell) {
  PlayLetter(cell);
  SetDescriptionMessage(letter);
  // Must follow SetDescriptionMessage: the CloseMessage inside it starts fading the placeholder
  // in, and this stops that fade and turns it round.
  Find(kPlaceholder).Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 0, kPlaceholderFade);
  // With attachments the letter stays unread until GetAttachItem runs.
  if (!letter.attach.empty()) return;
  inbox_.AnimHideSender([this, letter] { Read(letter); });
  inbox_.WaitForMailbox();
}

void MailView::PlayLetter(Object cell) {
  const Object letter = Find(kLetter);
  letter.AttachTo("obj_int_dialog_mail_mid").SetPosition(cell.PositionIn("obj_int_dialog_mail_mid"));
  // The end of the clip puts the flying letter back into its hub, ready for the next flight, and
  // lifts the waiting screen put up below.
  letter.PlayClip("letter", [this, letter] {
    letter.AttachTo("hub_int_dialog_mail_default");
    FadeIn();
    cmn().WaitingHide();
  });
  cmn().WaitingShow(kWaitingDepth);
}

// Input stays off until the view is fully opaque, so a letter still fading in takes no taps.
void MailView::FadeIn() {
  const Object view = Find(kView);
  view.Stop(Channel::kAlpha).SetShown(true).SetInput(false);
  view.AnimateTo(Channel::kAlpha, 1, kViewFade, Ease::kLinear, [view] { view.SetInput(true); });
}

void MailView::SetDescriptionMessage(const MailMessage& letter) {
  // Comes first, as it clears open_ and remembered_ and detaches the save button, all of which are
  // set again below. If another letter was open, the inbox also hears here that it is closed.
  CloseMessage();
  open_ = true;
  if (device().IsEditor()) {
    remembered_ = letter;
    Find(kSaveButton).AttachTo(kView);
  }
  SetHeader(letter.from);
  taps().SetTapTrigger(kCollect, [this, letter] { GetAttachItem(letter); });

  const double line = inbox_.line_height();
  const double subject = SetDescriptionSubject(letter);
  const double text = SetDescriptionText(letter);
  const double attach = SetDescriptionAttach(letter);
  Find("obj_int_dialog_mail_mid_description_subject").SetY(0);
  // One empty line parts the sections. With a line of 20, a subject of 20 and a text of 60, the
  // text begins at 40 and the attachments at 120. Both gaps are counted in the total height, even
  // when nothing is attached.
  Find("obj_int_dialog_mail_mid_description_text").SetY(subject + line);
  Find("obj_int_dialog_mail_mid_description_attach").SetY(subject + line + text + line);
  SetSccDescription(subject + text + attach + 2 * line, letter);
  // Only a scrolling letter has line cells. Its whole content hangs on the first one and so moves
  // with the list; a still letter has been placed by SetSccDescription already.
  if (const Object first = Find(Concat(kLineCell, 1)); first.Exists()) Find(kContent).AttachTo(first).SetY(0);
}

void MailView::SetHeader(const MailSender& from) {
  Find("tad_int_dialog_mail_mid_description_msg_header").SetRawText(from.name.value_or("Mailman"));
  if (const std::optional<std::string> res = database().items().GetItemRes(from.photo.value_or("mailman"))) {
    Find("spr_int_dialog_mail_mid_description_msg_header_icon").SetResource(*res);
  }
  // The level is kept one lower than it is shown: 4 appears as 5, and -1 gives 0, which hides the
  // badge.
  const int level = from.level ? *from.level + 1 : kDefaultShownLevel;
  Find("obj_int_dialog_mail_mid_description_msg_level").SetVisible(level > 0);
  const Object level_text = Find("txt_int_dialog_mail_mid_description_msg_level");
  if (level > 0) {
    level_text.SetNumber(level);
  } else {
    level_text.SetRawText("");
  }
  const Object id_line = Find("txt_int_dialog_mail_mid_description_msg_header_id");
  if (from.user_id && *from.user_id > 0) {
    id_line.SetRaw(false).SetText("str_int_dialog_mail_msg_from_id").SetParam(0, std::to_string(*from.user_id));
  } else {
    id_line.SetRawText("");
  }
}

double MailView::SetDescriptionSubject(const MailMessage& letter) {
  return SetSection("subject", letter.subject, letter);
}

double MailView::SetDescriptionText(const MailMessage& letter) { return SetSection("text", letter.text, letter); }

// A player's text is set raw, so words that happen to match one of the game's strings are not
// looked up.
double MailView::SetSection(std::string_view section, const std::string& text, const MailMessage& letter) {
  const double line = inbox_.line_height();
  const Object field = Find(Concat("txt_int_dialog_mail_mid_description_", section));
  field.SetRaw(IsFromPlayer(letter)).SetText(inbox_.ParsingText(text, letter)).SetY(line / 2);
  // An empty section still takes one line, which keeps the spacing of those below it.
  return std::max(field.DrawnHeight(), line);
}

double MailView::SetDescriptionAttach(const MailMessage& letter) {
  const double header = Find("txt_int_dialog_mail_mid_description_attach_header").DrawnHeight();
  // Done before the check for attachments, so the items of the letter shown before go even when
  // this one has none.
  Find(kItems).Delete();
  // A plain holder is never hit itself, and its items take taps.
  scene().Create(Kind::kPlain, kItems, "obj_int_dialog_mail_mid_description_attach");
  item_number_ = 0;
  const Object collect = Find(kCollect);
  if (letter.attach.empty()) {
    collect.SetShown(false);
    return 0;
  }
  const int count = static_cast<int>(letter.attach.size());
  // Rounds up: 4 items give (4 + 2) / 3 = 2 rows.
  const int rows = (count + kItemsInRow - 1) / kItemsInRow;
  for (int i = 0; i < count; ++i) {
    const int row = i / kItemsInRow + 1;
    // The last row may be short and is centred by its own count. With 5 items the first row stands
    // at -100, 0 and 100, the second at -50 and 50.
    const int left_in_row = std::min(kItemsInRow, count - (row - 1) * kItemsInRow);
    const double first_x = -kStep * (left_in_row - 1) / 2;
    CreateDescriptionAttachedItem(letter.attach[i], {first_x + kStep * (i % kItemsInRow), header - 50 + kStep * row});
  }
  // One step below the last row. With a header of 40 and two rows the button stands at 290, and
  // the section's height is 340, which leaves 50 under the button's position.
  collect.SetShown(true).SetY(header - 50 + kStep * rows + kStep);
  return header + (rows + 1) * kStep;
}

void MailView::CreateDescriptionAttachedItem(const MailAttachment& attachment, Vec2 place) {
  // The running number keeps the names apart when the same item is attached twice.
  ++item_number_;
  const std::string name = Concat("int_dialog_mail_mid_description_attach_", attachment.item, "_", item_number_);
  const Object hub = templates().CreateObjClone("obj_int_dialog_mail_default_item", name, kItems).SetPosition(place);
  if (const std::optional<std::string> res = database().items().GetItemRes(attachment.item)) {
    Find(Concat("spr_", name, "_icon")).SetResource(*res);
  }
  Find(Concat("txt_", name, "_count")).SetRawText(attachment.count > 1 ? Concat("x", attachment.count) : "");
  taps().SetTapTrigger(hub, [this, item = attachment.item] {
    Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item, {}, {});
  });
  // While the inbox is on top, the counts of what is collected rise from here.
  logic().popups().SavePopupPosition(cmn().CorrectCoords(kPopupPosition));
}

void MailView::SetSccDescription(double height, const MailMessage& letter) {
  const double line = inbox_.line_height();
  // The window is never higher than kMostVisibleHeight; a shorter letter gets a window of its own
  // height and no scrolling.
  const bool scrolls_on = height >= kMostVisibleHeight;
  const double visible = scrolls_on ? kMostVisibleHeight : height;
  const double width = Find("txt_int_dialog_mail_mid_description_text").style().max_width;
  const Object container =
      scrolls().ContainerCreate(kList, Find("scc_int_dialog_mail_description_default").properties());
  const Rect window{-width / 2, -visible / 2, width, visible};
  container.SetCellSize(line).SetY(line).SetInputRect(window).SetCrop(window);
  // Rounded up so that a last, partly filled line can be reached: a height of 400 with lines of 30
  // gives 14 cells.
  lines_ = static_cast<int>(std::ceil(height / line));

  if (scrolls_on) {
    for (int i = 1; i <= lines_; ++i) {
      scene()
          .Create(Kind::kPlain, Concat(kLineCell, i), container)
          .SetInputRect({-width / 2, -line / 2, width, line})
          .SetInput(i == 1);
    }
    scrolls().SetCustomArrows(kList, kBackArrow, kOnArrow, 1);
    scrolls().SetUpdateHandler(
        kList, [this](const ScrollState& state) { UpdateArrows(state.can_decrease, state.can_increase); });
    scrolls().ContainerSet(kList, lines_);
    Find(kArrows).SetShown(true).SetY(kArrowsY);
    // A long letter of this kind starts scrolled down instead of at its top: 20 lines give
    // position 5.
    if (letter.creator == kNewPlayerPackage && lines_ > kPackageLinesInView) {
      container.SetScrollPosition(lines_ - kPackageLinesInView);
      scrolls().ContainerUpdate(kList);
    }
  } else {
    Find(kArrows).SetShown(false);
    Find(kContent).AttachTo(kView).SetY(kStillContentY);
  }
  // A letter that stands still is not covered by the window of its lines.
  container.SetDraggable(scrolls_on).SetInput(scrolls_on);
}

// An arrow at the end of its way stays in sight, but dimmed and without input.
void MailView::UpdateArrows(bool can_decrease, bool can_increase) {
  for (const auto& [arrow, can_move] : {std::pair{kBackArrow, can_decrease}, std::pair{kOnArrow, can_increase}}) {
    Find(arrow).SetVisible(true).SetInput(can_move).SetAlpha(can_move ? 1 : kIdleArrowAlpha);
  }
}

// Also runs when no letter is open, since SetDescriptionMessage calls it before each build.
void MailView::CloseMessage() {
  Find(kSaveButton).Detach();
  remembered_.reset();
  Find(kView).Stop(Channel::kAlpha).SetInput(false).SetAlpha(0).SetVisible(false);
  Find(kPlaceholder).Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 1, kPlaceholderFade);
  // The content may hang on a cell of the list, so it goes back to the view before the list is
  // deleted.
  Find(kContent).AttachTo(kView);
  scrolls().ContainerDelete(kList);
  // The flag is cleared before the inbox is told, so is_open() already answers false inside
  // LetterClosed, and closing twice tells it once.
  if (std::exchange(open_, false)) inbox_.LetterClosed();
}

void MailView::GetAttachItem(const MailMessage& letter) {
  // Hidden at once, so that a second tap cannot collect again while the senders are still being
  // hidden.
  Find(kCollect).SetShown(false);
  inbox_.AnimHideSender([this, letter] {
    Read(letter);
    // Needs the raw text, as the text on show has lost its place tag.
    inbox_.IncreaseAchievement(letter.text);
    CloseMessage();
  });
  inbox_.WaitForMailbox();
}

void MailView::Read(const MailMessage& letter) {
  // Without a mail model nothing is read and nothing is reported.
  if (auto* mail = FindModel<MailModel>(modules())) mail->ReadMessage(letter.id, letter.type);
}

void MailView::SaveMail() {
  if (!remembered_ || !device().IsEditor()) return;
  const CalendarTime now = clock().Local();
  const std::string name = Concat(remembered_->from.name.value_or("Mailman"), "_", FileDate(now), ".txt");
  // Writes the text as it came, place tag included; a failed write is only traced.
  if (!device().WriteNote(name, remembered_->text)) trace().Write("[ int_dialog_mail ] The letter was not saved");
}

}  // namespace curio::social
