/*
 * Lays the content of a box out on the parts of one dialog window. Refill sets the texts, then
 * either the yes and no pair of a choose box or the exit, the bottom button and an optional second
 * one, and finally forms the sections. The order matters, since widths and heights are measured
 * from texts that were set just before. The second button is copied from the bottom one, kept in
 * `second_button_` and deleted at the next refill.
 */
#include "game/boxes/common/box_window.h"

#include <algorithm>
#include <cmath>

#include "engine/sound.h"
#include "game/boxes/button_looks.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/widgets/prices.h"

namespace curio::boxes {
namespace {

constexpr double kDescriptionMargin = 32;
constexpr double kPriceRowHeight = 110;
constexpr double kNarrowTouchMargins = 60;

}  // namespace

std::string_view NameOf(BoxKind kind) {
  // Indexed by the enum's value, so this order must stay that of BoxKind. The names also become
  // part of window names and display-string ids.
  constexpr std::string_view kNames[] = {"confirmation", "impossible", "information", "choose"};
  return kNames[static_cast<int>(kind)];
}

BoxWindow::BoxWindow(Context& context, BoxKind kind)
    : UiComponent(context),
      kind_(kind),
      frame_(context, Concat("int_dialog_common_", NameOf(kind)), Concat("wnd_int_dialog_common_", NameOf(kind))) {}

void BoxWindow::Fill(const BoxContent& content) {
  Refill(content);
  sound().PlayEffect("assets/content/audio/aud_window_2");
}

void BoxWindow::Refill(const BoxContent& content) {
  FillTexts(content);
  if (kind_ == BoxKind::kChoose) {
    FillChoosePair(content);
  } else {
    // The last box's second button goes first, which also brings the bottom button back to the
    // middle. FillCloseButton then renews the bottom button before AddSecondButton copies it.
    RemoveSecondButton();
    FillTop(content);
    FillCloseButton(content);
    if (content.second) AddSecondButton(content);
  }
  Form(content);
}

void BoxWindow::RemoveSecondButton() {
  second_button_.Delete();
  second_button_ = {};
  close_button().SetX(0);
}

void BoxWindow::ShowCloseButton(bool shown) const { close_button().SetShown(shown).SetAlpha(shown ? 1 : 0); }

void BoxWindow::SetCloseText(std::string_view text) const { frame_.Part("txt", "bot_close").SetText(text); }

void BoxWindow::SetCaptionSize(double size) const {
  frame_.Part("txt", "bot_close").SetFontSize(size);
  frame_.Part("txt", "bot_close_count").SetFontSize(size);
}

void BoxWindow::FillTexts(const BoxContent& content) const {
  frame_.Part("txt", "top_header").SetText(content.header);
  frame_.Part("txt", "mid_description")
      .SetRaw(content.raw_description)
      .SetText(content.description)
      .SetParam(0, content.param0.Text())
      .SetParam(1, content.param1.Text());
  if (kind_ != BoxKind::kConfirmation) return;

  frame_.Part("txt", "mid_server").SetText(content.server_line).SetVisible(!content.server_line.empty());
  // Taken off its parent every time and put back on request, so that a row shown by one
  // confirmation does not stay for the next.
  const Object price_row = frame_.Part("obj", "mid_price").Detach();
  if (content.price_row) price_row.AttachTo(frame_.Part("obj", "mid"));
}

void BoxWindow::FillTop(const BoxContent& content) const {
  const Object exit = frame_.Part("btn", "top_exit").SetShown(!content.closed_top);
  taps().SetTapTrigger(exit, content.reject);
  if (kind_ != BoxKind::kImpossible) frame_.Part("obj", "top_icon_2").SetShown(content.closed_top);
}

void BoxWindow::FillChoosePair(const BoxContent& content) const {
  const Object yes = frame_.Part("btn", "bot_yes");
  const Object no = frame_.Part("btn", "bot_no");
  taps().SetTapTrigger(yes, content.accept);
  taps().SetTapTrigger(no, content.reject);
  frame_.Part("grd", "bot_yes_bg").SetResource(content.destroys ? kDestroyButton : kPlainButton);
  // Both buttons are set by the wider caption: captions drawn 80 and 120 wide make two buttons for
  // a width of 120.
  const double width = std::max(frame_.Part("txt", "bot_yes").DrawnWidth(), frame_.Part("txt", "bot_no").DrawnWidth());
  layout().SetButtonWidth(yes, width);
  layout().SetButtonWidth(no, width);
}

void BoxWindow::FillCloseButton(const BoxContent& content) const {
  taps().SetTapTrigger(close_button(), content.accept);
  ShowCloseButton(content.has_close_button);
  SetCloseText(content.close_text);
  SetCaptionSize(content.caption_size);
  frame_.Part("grd", "bot_close_bg").SetResource(content.price ? kBuyButton : kPlainButton);
  if (content.price) {
    prices().SetButtonPrice(close_button(), "diamond", *content.price);
    frame_.Part("spr", "bot_close_icon").SetPlaying(content.price_icon_plays);
  } else {
    // The button is shared by all boxes of this window, so a price left by an earlier one has to
    // be cleared.
    prices().ClearButtonPrice(close_button());
  }
}

void BoxWindow::AddSecondButton(const BoxContent& content) {
  const SecondButton& second = *content.second;
  const std::string part = "bot_" + second.name;
  // Copies a part of the bottom button under the second button's name: for a button named "yes",
  // the suffix "_bg" turns "bot_close_bg" into "bot_yes_bg".
  const auto copy = [&](std::string_view prefix, std::string_view suffix, const Object& parent) {
    return templates().CreateFrom(frame_.Part(prefix, Concat("bot_close", suffix)),
                                  frame_.Part(prefix, Concat(part, suffix)).name(), parent);
  };
  // Shown and opaque in any case, because FillCloseButton may just have hidden the button that is
  // copied. The plain background below likewise replaces one that may be the priced look.
  second_button_ = copy("btn", "", frame_.Part("obj", "bot")).SetShown(true).SetAlpha(1);
  copy("grd", "_bg", second_button_).SetResource(kPlainButton);
  copy("spr", "_focus", second_button_).SetAlpha(0);
  const Object caption = copy("txt", "", second_button_).SetText(second.text).SetX(0);
  taps().SetTapTrigger(second_button_, second.action);

  double width = 0;
  if (second.fit == SecondButton::Fit::kEachOwn) {
    width = std::max(FitWithNarrowTouch(second_button_), FitWithNarrowTouch(close_button()));
  } else {
    width = layout().SetButtonWidth(second_button_, caption.DrawnWidth());
    layout().SetButtonWidth(close_button(), caption.DrawnWidth());
  }
  // The buttons stand at x and -x, so half the wider width is the least distance from the middle
  // that keeps them apart. With -100 asked for and a width of 260 this one goes to -130 and the
  // bottom one to 130; with a width of 180 they stay at -100 and 100. An x of 0 counts as the
  // right side. Without a bottom button the second one takes the middle.
  const double x = content.has_close_button ? std::copysign(std::max(std::abs(second.x), width / 2), second.x) : 0;
  second_button_.SetX(x);
  close_button().SetX(-x);

  // The button on the right gets the colour of the other choice.
  if (content.has_close_button) {
    // With x at -130 that is the bottom button, whose background FillCloseButton sets again at the
    // next refill.
    frame_.Part("grd", Concat(x > 0 ? part : "bot_close", "_bg")).SetResource(kOtherButton);
  }
}

void BoxWindow::Form(const BoxContent& content) const {
  const Object description = frame_.Part("txt", "mid_description");
  // A text drawn 100 high gets a section of 164, and its y is 82 less the lift.
  const double height = description.DrawnHeight() + 2 * kDescriptionMargin;
  description.SetY(height / 2 - content.description_lift);
  std::vector<DialogSection> sections{{"description", height}};
  if (content.price_row) sections.push_back({"price", kPriceRowHeight});
  frame_.FormTop(sections);
}

double BoxWindow::FitWithNarrowTouch(const Object& button) const {
  const double width = layout().FitButton(button);
  const double touch_width = Find(ObjectName(button).Part("txt")).DrawnWidth() + kNarrowTouchMargins;
  // The input area is centred on the button and follows the caption, not the background: a caption
  // 140 wide takes taps from -100 to 100. The width returned is still that of the fitted button,
  // which the caller needs for spacing.
  button.SetInputX(-touch_width / 2).SetInputWidth(touch_width);
  return width;
}

}  // namespace curio::boxes
