/*
 * Switches the six slots of the task panel between names and silhouettes and arranges them. The
 * silhouettes are fitted into their slots one by one and then set in a row by the layout helper.
 * On phones with a notch a further step follows: names may go into one line with a wider
 * background, while silhouettes shrink and part in the middle. There Pulse also keeps itself going
 * by starting the next swell from the end of the last.
 */
#include "game/scenes/play/panels/task_slots.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/device.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/layout_helpers.h"

namespace curio::scenes {
namespace {
constexpr double kSilhouetteSize = 60;
// 90 for each entry of the row.
constexpr double kSilhouetteSpacing = kSilhouetteSize + 30;

// On phones with a notch.
constexpr double kOneLineScreenWidth = 1400;
constexpr double kOneLineGap = 45;
constexpr double kOneLineY = -11;
constexpr double kOneLineTextWidth = 140;
constexpr double kOneLineSpacing = 0.9;
constexpr double kPanelWidth = 600;
constexpr double kBackgroundShare = 0.9;
constexpr double kSilhouetteSpread = 20;
constexpr double kSilhouetteY = -20;
constexpr double kSilhouetteScale = 0.7;
constexpr double kTallBackgroundY = -35;
constexpr double kTallBackgroundScale = 1.6;
constexpr double kRaisedHeaderY = -85;
constexpr double kPulseScale = 1.5;
}  // namespace

Object TaskSlots::NamePart(std::string_view kind, int slot) const {
  return Find(Concat(kind, "_int_taskpanel_task_", slot));
}

Object TaskSlots::SilhouettePart(std::string_view kind, int slot) const {
  return Find(Concat(kind, "_int_taskpanel_task_silhouette_", slot));
}

void TaskSlots::ShowGroup(bool silhouettes) const {
  Find("obj_int_taskpanel_task").SetVisible(!silhouettes);
  Find("obj_int_taskpanel_task_silhouette").SetVisible(silhouettes);
  Find("obj_int_taskpanel_task_silhouette_use").SetVisible(silhouettes);
}

void TaskSlots::ShowNames() {
  ShowGroup(false);
  if (!device().IsIphoneX()) return;
  const bool one_line = cmn().GetScreenSize().w > kOneLineScreenWidth;
  // A row of 750 stretches the background by 1.25; one of 500 keeps it at 1, as it is never
  // narrowed.
  StretchBackground(one_line ? std::max(LayOutNamesInOneLine() / kPanelWidth, 1.0) : 1);
}

void TaskSlots::ShowSilhouettes(const std::vector<std::string>& items) {
  ShowGroup(true);
  std::vector<RowEntry> row;
  for (int slot = 1; slot <= kCount; ++slot) {
    if (slot <= std::ssize(items)) {
      GiveSilhouette(slot, Find(items[slot - 1]));
      // Only filled slots join the row, so fewer items stand closer together instead of leaving
      // gaps.
      row.emplace_back(SilhouettePart("obj", slot), kSilhouetteSpacing);
    } else {
      SilhouettePart("spr", slot).SetAlpha(0);
    }
  }
  // Comes before the notch layout, which adds its offsets to the x set here.
  layout().IconTextForm(row);
  if (device().IsIphoneX()) LayOutSilhouettesAroundNotch();
}

void TaskSlots::GiveSilhouette(int slot, const Object& item) const {
  const std::string& room = play().room();
  const std::string sheet = Concat("assets/content/", room, "/anims/", room, "_obj_t");
  const Object picture = SilhouettePart("spr", slot);
  // An item with a clip takes its frame from the room's shared sheet; one without a clip brings
  // its own resource.
  picture.SetAlpha(1).SetResource(item.clip().empty() ? item.resource() : sheet).SetFrame(item.frame());

  const Size size = picture.DrawnSize();
  // Shrinks but never enlarges: 120 by 80 gives 0.5, while 40 by 30 gives 1, because the divisor
  // is at least 60.
  const double fit = kSilhouetteSize / std::max({size.w, size.h, kSilhouetteSize});
  // Takes only the signs of the item's scale, so a flipped item keeps its flip: -0.7 with a fit of
  // 0.5 becomes -0.5.
  picture.SetScale(std::copysign(fit, item.scale().x), std::copysign(fit, item.scale().y)).SetAngle(item.angle());
}

double TaskSlots::LayOutNamesInOneLine() const {
  std::vector<RowEntry> row;
  for (int slot = 1; slot <= kCount; ++slot) {
    const Object text = NamePart("txt", slot);
    // All six slots join, whether or not their text is visible. A text 100 wide claims 145.
    row.emplace_back(NamePart("obj", slot).SetY(kOneLineY), text.DrawnWidth() + kOneLineGap);
    TextStyle style = text.style();
    style.max_width = kOneLineTextWidth;
    style.line_spacing = kOneLineSpacing;
    text.SetStyle(style);
  }
  return layout().IconTextForm(row);
}

void TaskSlots::StretchBackground(double factor) const {
  Find("grd_int_taskpanel_back").SetScaleX(kBackgroundShare * factor);
  Find("grd_int_taskpanel_topline").SetScaleX(factor);
}

void TaskSlots::LayOutSilhouettesAroundNotch() {
  StretchBackground(1);
  for (int slot = 1; slot <= kCount; ++slot) {
    const Object holder = SilhouettePart("obj", slot);
    // Slots 1 to 3 move 20 to the left and 4 to 6 move 20 to the right, which widens the middle
    // gap by 40.
    const double spread = slot <= kCount / 2 ? -kSilhouetteSpread : kSilhouetteSpread;
    holder.SetPosition(holder.x() + spread, kSilhouetteY).SetScale(kSilhouetteScale);
  }
  Pulse();
  Find("grd_int_taskpanel_back").SetY(kTallBackgroundY).SetScaleY(kTallBackgroundScale);
  Find("obj_int_taskpanel_header").SetY(kRaisedHeaderY);
}

// The silhouettes are small there, so one after another swells for a closer look.
void TaskSlots::Pulse() {
  int slot = decoration().Int(1, kCount);
  // One more draw makes a repeat rarer, not impossible. The initial 0 matches no slot.
  if (slot == last_pulsed_) slot = decoration().Int(1, kCount);
  last_pulsed_ = slot;
  // Between 1.6 and 2.4 seconds.
  const Seconds beat = 1.5 + decoration().Int(1, 9) / 10.0;
  // With a beat of 2 the silhouette grows until 1, holds until 2, shrinks until 3 and rests until
  // 6, when the next is picked.
  const Keys keys = {{0, 1.0}, {beat / 2, kPulseScale}, {beat, kPulseScale}, {1.5 * beat, 1.0}, {3 * beat, 1.0}};
  SilhouettePart("obj", slot).AnimateWith(Channel::kScale, keys, {.relative = true, .end = [this] { Pulse(); }});
}

}  // namespace curio::scenes
