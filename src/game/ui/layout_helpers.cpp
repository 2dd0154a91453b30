/*
 * Measures texts and moves grid vertices, crops and positions so that templates fit what they
 * hold. Buttons, plates and backgrounds are grids whose corner columns keep their width while the
 * middle stretches. Several methods answer the size they arrived at, so a caller can feed one into
 * the next, such as a description's height into a section of FormTop. Texts must be set before
 * they are measured.
 */
#include "game/ui/layout_helpers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "game/runtime/cmn.h"

namespace curio {
namespace {

constexpr int kButtonColumns = 6;
constexpr int kPlateColumns = 4;
constexpr double kPlateCorner = 37;
constexpr double kPlateHeight = 54;
constexpr double kBackgroundTile = 64;
constexpr double kBackgroundBorder = 16;
constexpr std::size_t kLongestCroppedText = 29;
constexpr std::string_view kEllipsis = "...";
// Each pair is a time and a scale: two beats, to 1.05 at 0.7 s and to 1.1 at 1.6 s, each back to
// 1.
constexpr std::pair<Seconds, double> kTubePulse[] = {{0, 1}, {0.3, 1}, {0.7, 1.05}, {1.1, 1}, {1.6, 1.1}, {2.2, 1}};

bool IsGateOf(std::string_view name, std::string_view kind) {
  constexpr std::string_view kPrefix = "obj_";
  // The search starts behind the prefix, and "_gate" must follow the kind with an underscore of
  // its own: obj_a_ho_b_gate matches, obj_a_ho_gate does not.
  const std::size_t at = name.find(kind, kPrefix.size());
  return name.starts_with(kPrefix) && at != std::string_view::npos && Contains(name.substr(at + kind.size()), "_gate");
}

CursorType CursorFor(std::string_view name) {
  if (Contains(name, "btn_")) return CursorType::kHand;
  if (Contains(name, "_rm_")) return CursorType::kUp;
  if (Contains(name, "_chr_") || Contains(name, "_int_panel_quests_")) return CursorType::kHand;
  if (IsGateOf(name, "_zz_") || IsGateOf(name, "_ho_") || IsGateOf(name, "_bld_")) return CursorType::kLoupe;
  return CursorType::kHand;
}

}  // namespace

std::string FormattingNumber(double number, NumberForm form) {
  // The sign is set apart so that it does not count as a digit below. Between -1 and 0 there is no
  // sign, so -0.5 gives "0" and not "-0".
  if (number <= -1) return "-" + FormattingNumber(-number, form);
  std::string digits = FormatFixed(std::trunc(std::abs(number)), 0);
  const std::size_t length = digits.size();
  if (form == NumberForm::kLetter && length > 6) return digits.substr(0, length - 6) + " M";
  if (form == NumberForm::kLetter && length > 3) return digits.substr(0, length - 3) + " K";
  // Positions count from the original length, so the commas already set do not shift the next one:
  // 1234567 becomes 1234,567 and then 1,234,567.
  for (std::size_t grouped = 3; grouped < length; grouped += 3) digits.insert(length - grouped, ",");
  return digits;
}

double LayoutHelpers::SetButtonWidth(ObjectName button, double caption_width, const ButtonSizes& sizes) const {
  // With the default sizes a caption of 100 gives inner 50 and outer 122, so the button is 244
  // wide.
  const double inner = std::min(std::max(caption_width, sizes.min_w), sizes.max_w) / 2;
  const double outer = inner + sizes.corner_w;
  for (const Object& grid : {Find(button.Part("grd", "_bg")), Find(button.Part("spr", "_focus")).IfPresent()}) {
    for (const int row : {0, kButtonColumns}) {
      grid.SetVertexX(row, -outer, 0).SetVertexX(row + 1, -inner, 0);
      grid.SetVertexX(row + 4, inner, 0).SetVertexX(row + 5, outer, 0);
    }
  }
  Find(button).SetInputRect(Rect::Centered({2 * outer, sizes.grid_h}));
  return 2 * outer;
}

double LayoutHelpers::FitButton(ObjectName button, const ButtonSizes& sizes) const {
  return SetButtonWidth(button, Find(button.Part("txt")).DrawnWidth(), sizes);
}

double LayoutHelpers::SetButtonBuyWidth(ObjectName grid, double content_width) const {
  // A content width of 60 gives 134, with columns at 0, 37, 97 and 134.
  const double width = content_width + 2 * kPlateCorner;
  const double columns[kPlateColumns] = {0, kPlateCorner, width - kPlateCorner, width};
  for (int column = 0; column < kPlateColumns; ++column) {
    Find(grid)
        .SetVertex(column, {columns[column], -kPlateHeight / 2}, 0)
        .SetVertex(column + kPlateColumns, {columns[column], kPlateHeight / 2}, 0);
  }
  return width;
}

void LayoutHelpers::FormTop(std::string_view dialog, const std::vector<DialogSection>& sections,
                            const FormOptions& options) const {
  double middle = options.offset_top;
  for (const DialogSection& section : sections) {
    Find(Concat("obj_", dialog, "_mid_", section.name)).SetY(middle);
    // Sections of 100 and 50 stand at 32 and 148 by default. The last has no gap after it, as
    // offset_bot follows: middle ends at 218, the bottom part stands at 253, and a total of 303 is
    // rounded up to 304, which puts the dialog at -152.
    middle += section.height + (&section == &sections.back() ? 0 : options.offset_mid);
  }
  middle += options.offset_bot;

  Find(Concat("obj_", dialog, "_top")).SetY(0);
  Find(Concat("obj_", dialog, "_mid")).SetY(options.top_height);
  Find(Concat("obj_", dialog, "_bot")).SetY(options.top_height + middle);
  StretchBackground(dialog, middle, options.width);

  // An even height keeps the centred dialog on whole pixels.
  double total = options.top_height + middle + options.bot_height;
  if (std::fmod(total, 2) == 1) total += 1;
  Find(Concat("obj_", dialog)).SetY(-total / 2);
}

double LayoutHelpers::SetDescriptionHeight(ObjectName text, double min_height) const {
  const Object object = Find(text);
  const double height = std::max(object.DrawnHeight(), min_height);
  object.SetY(height / 2);
  return height;
}

double LayoutHelpers::IconTextForm(const std::vector<RowEntry>& entries) const {
  const auto width_of = [this](const RowEntry& entry) { return entry.width.value_or(Find(entry.name).DrawnWidth()); };
  double total = 0;
  for (const RowEntry& entry : entries) total += width_of(entry);
  // Widths of 40 and 60 start at -50 and put the centres at -30 and 20.
  double left = -total / 2;
  for (const RowEntry& entry : entries) {
    const double width = width_of(entry);
    Find(entry.name).SetX(left + width / 2);
    left += width;
  }
  return total;
}

void LayoutHelpers::DialogAnimTube(std::string_view short_name) const {
  for (const auto& [side, sign] : {std::pair{"_mid_decor_left", 1.0}, std::pair{"_mid_decor_right", -1.0}}) {
    Keys keys;
    // The right ornament is mirrored by a negative scale, so each of its keys needs the sign.
    for (const auto& [time, scale] : kTubePulse) keys.emplace_back(time, sign * scale);
    Find(Concat("spr_int_dialog_", short_name, side)).Animate(Channel::kScaleX, keys);
  }
}

void LayoutHelpers::SetProgress(ObjectName bar, double fraction, Seconds time, Action end) const {
  const Object fill = Find(bar.Part("spr", "_fill"));
  // The comparison is also false for NaN, so a fraction of 0/0 empties the bar.
  const double width = fill.DrawnWidth() * (fraction > 0 ? std::min(fraction, 1.0) : 0);
  if (time <= 0) fill.SetCropWidth(width);
  // Called even without a time, as it carries the end action.
  fill.AnimateTo(Channel::kCropWidth, width, time, Ease::kLinear, std::move(end));
}

std::string LayoutHelpers::CroppingText(ObjectName object, std::string_view text, std::optional<double> max_width,
                                        std::optional<std::size_t> max_length) const {
  std::string whole(text);
  if (max_length && CharacterCount(whole) > *max_length) {
    // The limit counts characters before the dots are added: with 5, "Lantern" becomes "Lant...".
    whole = Concat(WithoutLastCharacter(FirstCharacters(whole, *max_length)), kEllipsis);
  }
  const Object gauge = Find(object);
  if (!max_width || gauge.SetText(whole).DrawnWidth() <= *max_width) return whole;

  gauge.SetVisible(true);
  for (std::size_t count = 0; count <= kLongestCroppedText; ++count) {
    const std::string_view start = FirstCharacters(whole, count);
    // The character that reached the limit gives way to the dots.
    if (gauge.SetText(start).DrawnWidth() >= *max_width) return Concat(WithoutLastCharacter(start), kEllipsis);
  }
  return std::string(FirstCharacters(whole, kLongestCroppedText));
}

void LayoutHelpers::MouseEnter(ObjectName object, std::optional<CursorType> cursor) const {
  cmn().SetCursorType(cursor.value_or(CursorFor(object)));
}

void LayoutHelpers::MouseLeave(CursorType cursor) const { cmn().SetCursorType(cursor); }

// A dialog's background is a sprite, a grid, or both.
void LayoutHelpers::StretchBackground(std::string_view dialog, double height, std::optional<double> width) const {
  // The texture repeats every 64 units: a height of 160 sets the sprite's scale and the grid's
  // lower V to 2.5.
  const double tiles = height / kBackgroundTile;
  Find(Concat("spr_", dialog, "_mid_bg")).IfPresent().SetScaleY(tiles);

  const Object grid = Find(Concat("grd_", dialog, "_mid_bg")).IfPresent();
  const double edge = width.value_or(0) / 2;
  // A width of 400 gives -200, -184, 184 and 200. Without a width these are not used and the grid
  // keeps its own columns.
  const double columns[kPlateColumns] = {-edge, kBackgroundBorder - edge, edge - kBackgroundBorder, edge};
  for (int top = 0; top < kPlateColumns; ++top) {
    const int bottom = top + kPlateColumns;
    grid.SetVertexY(top, 0).SetVertexY(bottom, height).SetVertexV(bottom, tiles);
    if (width) grid.SetVertexX(top, columns[top]).SetVertexX(bottom, columns[top]);
  }
}

}  // namespace curio
