/*
 * Creates the objects of the help list from templates and animates them; HelpDialog decides what
 * is open and passes in the tap actions. The parts are tied together by name alone: a category's
 * name gives a stem, and Part puts a prefix before it and the part's suffix after it.
 * AnimateToggle therefore has to run after the category, and its description if open, have been
 * created.
 */
#include "game/settings/help/help_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/ports/hud.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::settings {
namespace {

constexpr std::string_view kDescriptionPattern = "obj_int_dialog_help_default_description";
constexpr std::string_view kOpenBackground = "assets/content/interface/int_common_new/grd_dialog_mid_marker_green_wide";
constexpr Color kOpenTitleColor{0.3411, 0.03529, 0.1843};
constexpr Color kLoginNameColor{0.27451, 0.117647, 0.117647};
constexpr double kClosedAngle = 1.5707;

constexpr int kBackgroundColumns = 4;
constexpr double kBackgroundBorder = 24;
constexpr ButtonSizes kLinkSizes = SmallButton(50);
constexpr ButtonSizes kPhoneButtonSizes{.grid_h = 42, .min_w = 130, .max_w = 150, .corner_w = 26};

constexpr Seconds kTurnTime = 0.2;
constexpr Seconds kFadeTime = 0.5;
constexpr double kRowSlide = 100;
constexpr Seconds kRowSlideTime = 0.3;
constexpr double kUnfoldSlide = 120;
constexpr Seconds kUnfoldTime = 0.4;
constexpr Seconds kUnfoldFadeDelay = 0.2;

// For "gamebasics" and "_link" this gives "int_dialog_help_mid_category_gamebasics_link".
std::string Stem(std::string_view name, std::string_view part = {}) {
  return Concat("int_dialog_help_mid_category_", name, part);
}

// Relative, because the list owns the positions of its rows.
void SlideFrom(const Object& row, double offset, Seconds time) {
  row.AnimateWith(Channel::kY, {{0, offset}, {time, Ease::kOut, 0.0}}, {.relative = true});
}

}  // namespace

Object HelpRows::ListTipsCreateCategory(const Object& list, std::string_view name, bool open,
                                        const Action& toggle) const {
  const Object row = templates().CreateObjClone("obj_int_dialog_help_default_category", Stem(name), list);
  const Object title = Part("txt", name).SetText(Concat("str_int_dialog_help_", name));
  Part("spr", name, "_resize").SetAngle(open ? 0 : kClosedAngle);
  // Only the open look is set, because each build clones a fresh row that has the closed one.
  if (open) {
    Part("grd", name, "_bg").SetResource(kOpenBackground).SetFrame(0);
    title.SetTextColor(kOpenTitleColor);
  }
  taps().SetTapTrigger(row, toggle);
  taps().SetTapTrigger(Part("btn", name, "_resize"), toggle);
  return row;
}

int HelpRows::ListTipsCreateDescription(const Object& list, std::string_view name, HelpFooter footer,
                                        Action open_link) const {
  const Object block = templates().CreateObjClone(kDescriptionPattern, Stem(name, "_description"), list);
  const Object text = Part("txt", name, "_description").SetText(Concat("str_int_dialog_help_", name, "_description"));
  const double cell = list.properties().cell_size;
  // The text is rounded up to whole cells, at least one, and centred in them: with cells of 50, a
  // height of 120 takes 3 cells, or 150, and the text moves down by 15.
  const int text_rows = std::max(1, static_cast<int>(std::ceil(text.DrawnHeight() / cell)));
  const double text_room = text_rows * cell;
  text.SetY(text.y() + (text_room - text.DrawnHeight()) / 2);

  if (footer == HelpFooter::kLink) CreateLinkButton(block, name, std::move(open_link)).SetY(text_room);
  if (footer == HelpFooter::kLogin) ShowLogin(block, text_room);
  // A footer starts right under the text cells and takes one more; in that example it stands at
  // 150 and makes 4 rows.
  const int rows = text_rows + (footer == HelpFooter::kNone ? 0 : 1);

  const Object background = Part("grd", name, "_description_bg");
  // Stretches the background by moving its vertices 8 to 11 and 12 to 15: 4 rows of 50 put them at
  // 200 and 224, so the border keeps its 24.
  for (int column = 0; column < kBackgroundColumns; ++column) {
    background.SetVertexY(2 * kBackgroundColumns + column, rows * cell);
    background.SetVertexY(3 * kBackgroundColumns + column, rows * cell + kBackgroundBorder);
  }
  // The block takes only one place in the list, so a spare object holds each further one: 4 rows
  // need 3. Without them the next category would lie over the description. Their input is off so
  // that they do not catch taps meant for the footer.
  for (int row = 2; row <= rows; ++row) {
    templates().CreateFrom(kDescriptionPattern, Concat(block.name(), "_dummy_", row), list).SetInput(false);
  }
  return rows;
}

Object HelpRows::CreateLinkButton(const Object& parent, std::string_view name, Action tap) const {
  const Object button =
      templates().CreateObjClone("btn_int_dialog_help_default_description_link", Stem(name, "_link"), parent);
  layout().FitButton(button, kLinkSizes);
  taps().SetTapTrigger(button, std::move(tap));
  return button;
}

void HelpRows::ListTipCreateButton(std::string_view type, Action tap) const {
  // These buttons hang on the dialog and not on the list, so they outlive a rebuild and a second
  // opening finds them.
  if (Part("btn", type).Exists()) return;
  const Object button =
      templates().CreateObjClone(Concat("btn_int_dialog_help_default_", type), Stem(type), "obj_int_dialog_help_mid");
  layout().FitButton(button, kPhoneButtonSizes);
  taps().SetTapTrigger(button, std::move(tap));
}

void HelpRows::AnimateToggle(std::string_view name, bool open) const {
  const double to = open ? 0 : kClosedAngle;
  // The start is the opposite angle: opening turns from 1.5707 to 0, closing from 0 to 1.5707.
  Part("spr", name, "_resize").Animate(Channel::kAngle, {{0, kClosedAngle - to}, {kTurnTime, to}});
  // After a close the rebuilt list has no description to unfold.
  if (!open) return;
  const Object block = Part("obj", name, "_description");
  block.Animate(Channel::kAlpha, {{0, 0.0}, {kUnfoldFadeDelay, 0.0}, {kFadeTime, 1.0}});
  SlideFrom(block, -kUnfoldSlide, kUnfoldTime);
}

void HelpRows::SlideIn(const Object& row, bool from_above) {
  row.Animate(Channel::kAlpha, {{0, 0.0}, {kFadeTime, 1.0}});
  SlideFrom(row, from_above ? -kRowSlide : kRowSlide, kRowSlideTime);
}

Object HelpRows::Part(std::string_view prefix, std::string_view name, std::string_view part) const {
  return Find(Concat(prefix, '_', Stem(name, part)));
}

// The widget is never hidden: it goes with the description.
void HelpRows::ShowLogin(const Object& description, double y) const {
  FacebookWidgetParams widget;
  widget.mode = FacebookWidgetParams::Mode::kText;
  widget.parent = description.name();
  widget.offset = {0, y};
  widget.plain_text_color = kLoginNameColor;
  Int<HudOperations>().ButtonFacebookShow(widget);
}

}  // namespace curio::settings
