/*
 * Shows one framed text that grows out of the pointer, or out of a given point, and shrinks away
 * again. Init hands the show, hide and press-catching calls to the shared OverlayOperations, which
 * is how other code reaches them. Showing sets the text first, sizes the frame from the drawn
 * label and only then works out the place, since each step needs the result of the one before. A
 * full-screen press catcher can be armed beside it, and is released by a hide or by the press that
 * it waits for.
 */
#include "game/ui/overlays/tooltip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/runtime/cmn.h"
#include "game/ui/framework.h"

namespace curio {
namespace {

constexpr Size kCorner{22, 17};
constexpr Size kLeastMiddle{2, 2};
// Added once to the label's size, so it covers both sides together: a label of 100 by 30 gets a
// frame of 160 by 50.
constexpr Size kPadding{60, 20};
constexpr double kMargin = 20;
constexpr double kFingerClearance = 50;
constexpr double kCursorWidth = 32;
constexpr Seconds kGrowTime = 0.2;
constexpr int kGridSide = 4;

}  // namespace

void Tooltip::Init() {
  hidden_ = false;
  Find("grd_int_popup").SetScale(cmn().GetInterfaceScale());
  OverlayOperations& operations = Int<OverlayOperations>();
  operations.PopupShow = [this](const std::string& text, const TooltipParams& params) { PopupShow(text, params); };
  operations.PopupHide = [this] { PopupHide(); };
  operations.PopupTransparent = [this](Action action) { PopupTransparent(std::move(action)); };
}

void Tooltip::PopupShow(const std::string& text, const TooltipParams& params) {
  hidden_ = false;
  const Object label = Find("txt_int_popup").SetText(text);
  // Every slot is written, also those past the given values, so that no value of the previous
  // tooltip stays in the label.
  for (std::size_t i = 0; i < kTextParamCount; ++i) {
    label.SetParam(static_cast<int>(i), i < params.params.size() ? params.params[i].Text() : "");
  }
  const Size frame{label.DrawnWidth() + kPadding.w, label.DrawnHeight() + kPadding.h};
  LayOutFrame(frame);

  Vec2 start = params.pos.value_or(scene().input().pointer());
  if (framework().orientation() == "LandscapeLeft") start.x -= NotchDepth();
  // Only a frame at the pointer is moved aside. At a given point it grows in place, with start and
  // end the same.
  const Vec2 end = params.pos ? start : PlaceBeside(start, frame);
  const Keys grow = {{0, 0.0}, {kGrowTime, Ease::kIn, 1.0}};
  Find("int_popup")
      .SetActive(true)
      .SetVisible(true)
      .Animate(Channel::kPosition, {{0, start}, {kGrowTime, Ease::kIn, end}})
      .Animate(Channel::kAlpha, grow)
      .Animate(Channel::kScale, grow);
}

void Tooltip::PopupHide() {
  // Once a show: a catcher armed while nothing shows stays for the next press, which releases it.
  if (std::exchange(hidden_, true)) return;
  ReleaseCatcher();
  const Keys shrink = {{0, 1.0}, {kGrowTime, Ease::kOut, 0.0}};
  Find("int_popup").Animate(Channel::kAlpha, shrink).Animate(Channel::kScale, shrink);
}

void Tooltip::PopupTransparent(Action action) {
  const Size screen = cmn().GetScreenSize();
  Find("obj_int_popup_transparent")
      .AttachTo(scene().interface_layer())
      .SetInput(true)
      .SetInputRect({0, 0, screen.w, screen.h})
      .SetHandler(Trigger::kPress, [this, action = std::move(action)] {
        // The action runs first, because releasing replaces the handler that holds it.
        action();
        ReleaseCatcher();
      });
}

void Tooltip::ReleaseCatcher() {
  Find("obj_int_popup_transparent")
      .AttachTo("int_popup")
      .SetInput(false)
      .SetHandler(Trigger::kPress, {})
      .ClearInputRect();
}

Vec2 Tooltip::PlaceBeside(Vec2 pointer, Size frame) const {
  // The frame is drawn at the interface scale, so it is placed by the size it is drawn at.
  const double scale = cmn().GetInterfaceScale();
  const double half = std::ceil(frame.w / 2) * scale;
  const double margin = kMargin * scale;
  const double clearance = device().IsMobile() ? kFingerClearance * scale : 0;
  const double rise = std::ceil(frame.h / 2) * scale + clearance;

  // The result is the frame's centre. With scale 1, no clearance and a frame of 160 by 50, a
  // pointer at (30, 300) fits above: x is raised to 80 + 20 = 100 and y becomes 275. At (30, 40)
  // it does not fit, so the frame goes below and to the right, to (162, 65).
  const bool fits_above = pointer.y - clearance >= frame.h * scale;
  if (!fits_above) {
    const double aside = pointer.x < frame.w * scale ? half + margin + kCursorWidth : -half - margin;
    return pointer + Vec2{aside, rise};
  }
  double x = pointer.x;
  if (pointer.x < half) x = half + margin;
  if (pointer.x > RightBound() - half) x = RightBound() - half - margin;
  return {x, pointer.y - rise};
}

double Tooltip::RightBound() const { return device().IsPc() ? kGameField.w : device().screen_width() - NotchDepth(); }

double Tooltip::NotchDepth() const { return device().IsIphoneX() ? framework().GetPhoneX_monobrov().h : 0; }

void Tooltip::LayOutFrame(Size size) const {
  // The least size keeps the grid lines in ascending order. A width of 46 puts the columns at -23,
  // -1, 1 and 23, and one of 160 at -80, -58, 58 and 80, so only the middle stretches.
  size = {std::max(size.w, 2 * kCorner.w + kLeastMiddle.w), std::max(size.h, 2 * kCorner.h + kLeastMiddle.h)};
  const double x = std::floor(size.w / 2);
  const double y = std::floor(size.h / 2);
  const double columns[kGridSide] = {-x, kCorner.w - x, x - kCorner.w, x};
  const double rows[kGridSide] = {-y, kCorner.h - y, y - kCorner.h, y};
  const Object frame = Find("grd_int_popup").SetInputRect(Rect::Centered(size));
  for (int i = 0; i < kGridSide * kGridSide; ++i) frame.SetVertex(i, {columns[i % kGridSide], rows[i / kGridSide]});
}

}  // namespace curio
