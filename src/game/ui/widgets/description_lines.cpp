/*
 * Form measures the text and either sets it straight in the panel or hands it to MakeList, which
 * hangs it in a scrolling list; both ways end with the background stretched to the height in view.
 * A text that scrolls has left its own parent, so Restore has to run before the dialog's layout is
 * used as it was.
 */
#include "game/ui/widgets/description_lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene.h"
#include "game/ui/layout_helpers.h"

namespace curio {
namespace {

constexpr double kLeastHeight = 50;
constexpr double kShortHeight = 60;
constexpr double kMostHeight = 150;
constexpr double kShortTextY = 25;
constexpr double kTextY = 20;
constexpr double kListY = 85;
constexpr double kArrowsY = 180;

constexpr double kPanelMargins = 30;
constexpr double kPanelCorner = 37;
constexpr int kPanelColumns = 4;

}  // namespace

DescriptionLines::DescriptionLines(Context& context, std::string dialog, BackArrow back)
    : UiComponent(context), dialog_(std::move(dialog)), back_(back), lines_(context, dialog_ + "_mid_description") {}

double DescriptionLines::Form() {
  const std::string text = Part("txt", "");
  const double text_height = layout().SetDescriptionHeight(text, kLeastHeight);
  // A text of exactly 150 still shows whole; the list is made only above that.
  const bool scrolls = text_height > kMostHeight;
  Find(Part("obj", "_arrows")).SetShown(scrolls).SetY(kArrowsY);
  if (scrolls) {
    MakeList();
  } else {
    Find(text).SetY(text_height < kShortHeight ? kShortTextY : kTextY);
  }

  const double height = std::min(text_height, kMostHeight);
  // The two inner rows stay 37 from the panel's ends, so only the middle band stretches. A height
  // of 100 gives rows at 0, 37, 93 and 130. Below a height of 44 the inner rows would cross.
  const double rows[] = {0, kPanelCorner, height + kPanelMargins - kPanelCorner, height + kPanelMargins};
  const Object panel = Find(Part("grd", "_bg"));
  for (int vertex = 0; vertex < kPanelColumns * std::ssize(rows); ++vertex) {
    // Vertices count row by row: 0 to 3 take the first row, 4 to 7 the second.
    panel.SetVertexY(vertex, rows[vertex / kPanelColumns]);
  }
  return height;
}

void DescriptionLines::Restore() {
  // The text goes home first, since it may hang from a cell of the list that is deleted next.
  Find(Part("txt", "")).AttachTo(Part("obj", ""));
  lines_.Delete();
}

std::string DescriptionLines::Part(std::string_view prefix, std::string_view part) const {
  return Concat(prefix, '_', dialog_, "_mid_description", part);
}

// The whole text hangs from the first cell; the others only give the list its length. A cell is one line as drawn,
// so that a step of the list moves the text by a whole line.
void DescriptionLines::MakeList() {
  const Object text = Find(Part("txt", ""));
  const Size cell{text.style().max_width, text.LineStep()};
  const Rect view = Rect::Centered({cell.w, kMostHeight});
  const Object list = lines_.Begin(Concat("scc_", dialog_, "_description_default"));
  list.SetY(kListY).SetInputRect(view).SetCrop(view).SetCellSize(cell.h);

  // Rounding up gives a last, partly filled line its own cell: 170 of text in steps of 20 makes 9
  // cells.
  for (int i = 1; i <= std::ceil(text.DrawnHeight() / cell.h); ++i) {
    scene().Create(Kind::kPlain, Part("obj", Concat("_dummy_", i))).SetInputRect(Rect::Centered(cell)).AttachTo(list);
  }
  // Attached to a cell and not to the list itself, the text is not counted as a cell by Finish.
  text.SetY(-cell.h / 2).AttachTo(list.Children().front());
  std::string up = Part("obj", "_up_arrow");
  std::string down = Part("obj", "_down_arrow");
  if (back_ == BackArrow::kDown) std::swap(up, down);
  lines_.Finish({.decrease = up, .increase = down});
}

}  // namespace curio
