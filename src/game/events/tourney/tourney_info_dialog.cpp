/*
 * Shows a tournament notice and passes game notices on to the notification dialog. A show request
 * opens the window, whose show trigger fills in the texts, measures the description, sets the
 * buttons and fits the top part. SetButtons stores what each button does in `slots_`, and
 * ClickButton reads it back by slot number when the button is tapped.
 */
#include "game/events/tourney/tourney_info_dialog.h"

#include "game/logic/map/map_rooms.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/windows.h"

namespace curio::events {
namespace {

constexpr char kDialog[] = "int_dialog_tourney_info";

std::string Slot(std::string_view prefix, int slot) {
  return Concat(prefix, "_int_dialog_tourney_info_bot_buttons_", slot);
}

}  // namespace

void TourneyInfoDialog::Init() {
  window_.Init([this] { Hide(); });
  Int<EventOperations>().DialogTourneyInfoShow = [this](const TourneyNotice& data) { DialogTourneyInfoShow(data); };
  slots_ = {};
  // The notification dialog is added before this one. Without it no notice has anywhere to go.
  if (Int<SocialOperations>().DialogNotificationShow.IsPublished()) {
    bus().AddSubscriber("notificationgame:event_show_message",
                        [this](const Value& message) { Int<SocialOperations>().DialogNotificationShow(message); });
  }
}

void TourneyInfoDialog::DialogTourneyInfoShow(const TourneyNotice& data) {
  const Vec2 field_centre = cmn().CorrectCoords({512, 384});
  // `data` is captured by copy, so the fill does not depend on the caller's notice still existing.
  windows().WindowShow(kDialog, {.trigger_show = [this, data] { Fill(data); }, .trigger_hide = [this] { Hide(); }},
                       field_centre);
}

void TourneyInfoDialog::Fill(const TourneyNotice& data) {
  window_.Part("txt", "top_header").SetText(data.header);
  window_.Part("txt", "mid_description").SetText(data.description);
  // Measured only after the text is set; a height of 100 gives the top part 130.
  const double height = description_.Form();
  window_.Part("obj", "bot_buttons").SetShown(true);
  SetButtons({Record{{"name", "str_int_dialog_tourney_info_btn_close"}, {"type", "TB_Close"}, {"target", "close"}}});
  window_.FormTop({{"description", height + kDescriptionMargins}});
}

void TourneyInfoDialog::SetButtons(const std::vector<Value>& buttons) {
  std::vector<RowEntry> row;
  for (int slot = 1; slot <= std::ssize(slots_); ++slot) {
    const Object button = Find(Slot("btn", slot));
    std::optional<ButtonSlot>& remembered = slots_[static_cast<std::size_t>(slot - 1)];
    // A slot without an entry forgets its old action and is hidden. With the single close button,
    // slot 2 goes this way.
    if (slot > std::ssize(buttons)) {
      remembered.reset();
      button.SetShown(false);
      continue;
    }
    const Value& entry = buttons[static_cast<std::size_t>(slot - 1)];
    const Object label = Find(Slot("txt", slot)).SetText(entry["name"].Text("OK"));
    layout().SetButtonWidth(button, label.DrawnWidth());
    button.SetShown(true).SetX(0);
    remembered = ButtonSlot{entry["type"].Text(), entry["target"].Text(), entry["trigger"].GetAction()};
    taps().SetTapTrigger(button.name(), [this, slot] { ClickButton(slot); });
    row.emplace_back(button.name());
  }
  layout().IconTextForm(row);
}

void TourneyInfoDialog::ClickButton(int slot) {
  // A copy, so that a trigger which refills the slots cannot change the entry in use.
  const std::optional<ButtonSlot> remembered = slots_[static_cast<std::size_t>(slot - 1)];
  if (!remembered) return;
  if (remembered->type == "TB_OpenLocation") {
    // An "int" target opens a screen and an "rm" target goes to a room; with another prefix the
    // tap only closes the notice.
    const std::string prefix = GetObjectPrefix(remembered->target);
    if (prefix == "int") screens().ScreenOpen(remembered->target);
    if (prefix == "rm") logic().map_rooms().GotoRm(remembered->target);
  } else if (remembered->type != "TB_Close" && remembered->trigger) {
    remembered->trigger();
  }
  Hide();
}

void TourneyInfoDialog::Hide() {
  window_.Hide();
  description_.Restore();
}

}  // namespace curio::events
