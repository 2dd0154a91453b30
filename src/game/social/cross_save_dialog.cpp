/*
 * Asks whether to go on with the save found on the account after a social login, and reports the
 * answer as a message. Init subscribes to the login event only if the core defines it and the
 * feature is on, though the published operation can open the dialog either way. Showing fills the
 * text first, then the buttons, and forms the top part from the measured height; both buttons end
 * in Answer.
 */
#include "game/social/cross_save_dialog.h"

#include "engine/strings.h"
#include "engine/trace.h"
#include "game/logic/features/features.h"
#include "game/ports/qm.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kLogin[] = "Event_Social_FacebookLogin";
constexpr double kSectionMargins = 50;
constexpr double kButtonWidth = 130;
constexpr double kButtonGap = 24;

std::string Button(int number) { return Concat("btn_int_dialog_cross_save_bot_buttons_", number); }

}  // namespace

void CrossSaveDialog::Init() {
  window_.Init([this] { Close(); });
  Int<SocialOperations>().DialogCrossSaveShow = [this](const Value& login) { DialogCrossSaveShow(login); };
  btn_event_ = {};
  const auto& defined = Qm<QmMessages>().IsDefined;
  // The query is itself an operation that may not be published, so that is tested before it is
  // called.
  if (!defined.IsPublished() || !defined(kLogin)) {
    trace().Write(Concat("[ int_dialog_cross_save ] the core does not send ", kLogin));
  } else if (logic().features().IsFeatureCrossSave()) {
    SubscribeToMessage(kLogin, &CrossSaveDialog::DialogCrossSaveShow);
  }
}

void CrossSaveDialog::DialogCrossSaveShow(const Value& login) {
  // A login without a usable save has nothing to offer and opens no window.
  if (!login["isPossibleUseSaveFromFacebook"].Flag()) return;
  windows().WindowShow(window_.name(), {[this, login] { Fill(login); }, [this] { Close(); }},
                       cmn().CorrectCoords(kGameField.Center()));
}

// The account's name is the player's own writing, and is shown as it is.
void CrossSaveDialog::Fill(const Value& login) {
  const Strings& texts = strings();
  window_.Part("txt", "top_header").SetText("str_int_dialog_cross_save_header");
  const std::string name = login["name"].IsNothing() ? std::string("Player") : login["name"].Text();
  // The level arrives counted from zero and is shown counted from one: 4 reads as "5", and a
  // missing level as "1".
  const std::string level = login["level"].IsNothing() ? std::string("1") : std::to_string(login["level"].Int() + 1);
  window_.Part("txt", "mid_description")
      .SetRaw(true)
      .SetText(Concat(texts.Get("str_int_dialog_cross_save_description1"),
                      texts.Get("str_int_dialog_cross_save_description_name", {name}),
                      texts.Get("str_int_dialog_cross_save_description_level", {level}),
                      texts.Get("str_int_dialog_cross_save_description2")));
  // Formed only once the text is in place, because the resulting height goes into FormTop below.
  const double height = description_.Form();
  window_.Part("obj", "bot_buttons").SetShown(true);
  FillButtons();
  window_.FormTop({{"description", height + kSectionMargins}});
}

void CrossSaveDialog::FillButtons() {
  btn_event_ = {[this] { Answer(true); }, [this] { Answer(false); }};
  const char* labels[] = {"str_int_dialog_cross_save_btn_ok", "str_int_dialog_cross_save_btn_no"};
  std::vector<RowEntry> row;
  // Object names count from 1 and the arrays from 0, hence the number - 1. The two labels must
  // match the two actions in number and order.
  for (int number = 1; number <= std::ssize(btn_event_); ++number) {
    const Object button = Find(Button(number)).SetShown(true).SetX(0);
    // The adaptive label is the one on show: it shrinks a long caption to the button.
    Find(Concat("txt_int_dialog_cross_save_bot_buttons_", number)).SetText(labels[number - 1]).SetVisible(false);
    const Object label = Find(Concat("tad_int_dialog_cross_save_bot_buttons_", number));
    label.SetText(labels[number - 1]);
    const double width =
        layout().SetButtonWidth(button, label.DrawnWidth(), {.min_w = kButtonWidth, .max_w = kButtonWidth});
    // The action is looked up at the tap, so the trigger runs whatever btn_event_ holds by then.
    taps().SetTapTrigger(button.name(), [this, number] { btn_event_[number - 1](); });
    row.emplace_back(button.name(), width + kButtonGap);
  }
  layout().IconTextForm(row);
}

void CrossSaveDialog::Answer(bool use_account_save) {
  Close();
  MessageSend("Event_Social_FacebookUseSave", Record{{"needUseFacebookSave", use_account_save}});
}

void CrossSaveDialog::Close() {
  window_.Hide([] {});
  description_.Restore();
}

}  // namespace curio::social
