#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/cmn/cursors.h"
#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

struct ButtonSizes {
  double grid_h = 46;
  double min_w = 16;  // the limits are those of the caption's width
  double max_w = 400;
  double corner_w = 72;
};

// The sizes of the template "small_button".
constexpr ButtonSizes SmallButton(double min_w = 10) { return {.grid_h = 42, .min_w = min_w, .corner_w = 26}; }

// The object "obj_<dialog>_mid_<name>", which hangs down from its position.
struct DialogSection {
  std::string name;
  double height = 0;
};

struct FormOptions {
  double top_height = 35;
  double bot_height = 50;
  std::optional<double> width = {};
  double offset_top = 32;
  double offset_mid = 16;
  double offset_bot = 20;
};

struct RowEntry {
  RowEntry(ObjectName object, std::optional<double> room = {}) : name(object.str()), width(room) {}

  std::string name;
  std::optional<double> width;  // by default its drawn width
};

enum class NumberForm { kGrouped, kLetter };

// 1234567 is "1,234,567", or "1 M" with the digits cut off. A fraction is dropped.
std::string FormattingNumber(double number, NumberForm form = NumberForm::kGrouped);

// Fits buttons, plates and dialogs to their texts. The objects are named as the layout templates name them.
class LayoutHelpers : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Answers the button's full width.
  double SetButtonWidth(ObjectName button, double caption_width, const ButtonSizes& sizes = {}) const;
  // SetButtonWidth with the width of the button's own text.
  double FitButton(ObjectName button, const ButtonSizes& sizes = {}) const;
  // Stretches a price plate to the right of its position. Answers its full width.
  double SetButtonBuyWidth(ObjectName grid, double content_width) const;

  // Stacks the sections, stretches the dialog around them and centres it on its window.
  void FormTop(std::string_view dialog, const std::vector<DialogSection>& sections,
               const FormOptions& options = {}) const;
  // Centres the text in a section that is just high enough for it. Answers that height.
  double SetDescriptionHeight(ObjectName text, double min_height = 100) const;
  // Lays the objects side by side, centred on their parent: IconTextForm({{icon, 40}, {count}}). Answers their width.
  double IconTextForm(const std::vector<RowEntry>& entries) const;
  // Pulses the ornaments at a dialog's sides. The name is without "int_dialog_".
  void DialogAnimTube(std::string_view short_name) const;

  // Fills the template "bar" from 0 to 1, at once or over `time`. `bar` is its root.
  void SetProgress(ObjectName bar, double fraction, Seconds time = 0, Action end = {}) const;

  // Answers the text, ended with "..." if it is too long or too wide. `object` is used for measuring and is left
  // with some other text: the caller sets the answer.
  std::string CroppingText(ObjectName object, std::string_view text, std::optional<double> max_width,
                           std::optional<std::size_t> max_length = {}) const;

  // Shows the cursor that suits the object's name, unless one is given.
  void MouseEnter(ObjectName object, std::optional<CursorType> cursor = {}) const;
  void MouseLeave(CursorType cursor = CursorType::kDefault) const;

 private:
  void StretchBackground(std::string_view dialog, double height, std::optional<double> width) const;
};

}  // namespace curio
