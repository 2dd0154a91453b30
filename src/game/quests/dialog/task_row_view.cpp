/*
 * Draws single task rows, and the giver's column, in a dialog whose parts follow a common naming
 * scheme. The object names are built from dialog_, and the methods change only the scene, so what
 * a row shows comes wholly from the arguments. Reset clears a row and attaches or detaches it;
 * Fill then gives it content.
 */
#include "game/quests/dialog/task_row_view.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::quests {
namespace {

constexpr double kTextY = 46;
constexpr double kTextYWithFind = 38;
constexpr double kMinFindWidth = 90;

constexpr double kGiverHeightShare = 0.7;
constexpr double kGiverBackingY = 125;
constexpr double kGiverNameY = 278;
constexpr double kGiverMargin = 80;

}  // namespace

void TaskRowView::Reset(std::size_t row, bool used) const {
  Part("spr", row, "_icon").SetResource("");
  Part("spr", row, "_back").SetVisible(false);
  if (used) {
    Part("obj", row).AttachTo(Concat("obj_", dialog_, "_mid"));
  } else {
    Part("obj", row).Detach();
  }
}

void TaskRowView::Fill(std::size_t row, const TaskRowLook& look, const TaskRowState& state,
                       const Callback<void(Action)>& on_find) const {
  Part("spr", row, "_icon").SetResource(look.icon);
  Part("spr", row, "_back").SetVisible(look.plate);
  const Object text = Part("txt", row, "_description").SetText(state.text);
  // More than asked are shown held to the goal.
  const Object count =
      Part("txt", row, "_count").SetParam(0, std::min(state.count, state.need)).SetParam(1, state.need);
  const Object find = Part("btn", row, "_find");
  const Object check = Part("spr", row, "_check");
  // A completed row needs neither count nor navigation, so it returns before the tap trigger is
  // set.
  if (state.completed) {
    find.SetShown(false);
    check.SetVisible(true);
    count.SetVisible(false);
    text.SetY(kTextY);
    return;
  }
  // A locked task hides its button even when it has somewhere to go, and the text then takes the
  // lower place, 46 instead of 38.
  const bool has_find = look.find.has_value() && !state.locked;
  find.SetShown(has_find);
  check.SetVisible(false);
  count.SetVisible(true);
  text.SetY(has_find ? kTextYWithFind : kTextY);
  layout().FitButton(find, SmallButton(kMinFindWidth));
  const Action navigate = look.find.value_or(Action{});
  // Both callbacks are copied, as the tap comes after Fill has returned.
  taps().SetTapTrigger(find, [on_find, navigate] { on_find(navigate); });
}

void TaskRowView::ArrangeGiver() const {
  const Object portrait = Find(Concat("spr_", dialog_, "_lft_character_image"));
  // A drawn height of 333 gives 233.1, rounded up to 234, so half is 117, the column 314 high and
  // its Y -157.
  const double half = std::floor(std::ceil(portrait.DrawnHeight() * kGiverHeightShare) / 2);
  portrait.SetY(half);
  Find(Concat("spr_", dialog_, "_lft_character_bg")).SetY(kGiverBackingY + half);
  Find(Concat("spr_", dialog_, "_lft_character_name")).SetY(kGiverNameY + half);
  const double height = 2 * half + kGiverMargin;
  Find(Concat("obj_", dialog_, "_lft")).SetInputHeight(height).SetY(-height / 2);
}

// With dialog_ "int_dialog_quest", the arguments "btn", 2 and "_find" give
// "btn_int_dialog_quest_mid_task_2_find"; the part brings its own underscore.
Object TaskRowView::Part(std::string_view prefix, std::size_t row, std::string_view part) const {
  return Find(Concat(prefix, '_', dialog_, "_mid_task_", row, part));
}

}  // namespace curio::quests
