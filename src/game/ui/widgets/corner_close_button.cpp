/*
 * Keeps a close button outside the screen's corner until the bus reports its window as shown, then
 * slides it in. Prepare subscribes, so it must come before that event, and Retreat ends the
 * subscription and slides the button out.
 */
#include "game/ui/widgets/corner_close_button.h"

#include <utility>

#include "game/runtime/cmn.h"

namespace curio {
namespace {
constexpr double kHiddenOffset = 100;
}  // namespace

CornerCloseButton::CornerCloseButton(Context& context, std::string holder, std::string window)
    : UiComponent(context), holder_(std::move(holder)), window_(std::move(window)) {}

void CornerCloseButton::Prepare() {
  shown_ = false;
  // A slide still running is stopped first, or it could go on moving the holder away from its
  // hidden place.
  Find(holder_).Stop(Channel::kX).SetPosition(HiddenPlace()).SetVisible(false).SetInput(false);
  bus().RemoveSubscriber("interface:window_showed", subscription_);
  subscription_ =
      bus().AddSubscriber("interface:window_showed", [this](const Value& window) { OnWindowShowed(window); });
}

void CornerCloseButton::OnWindowShowed(const Value& window) {
  if (window.TextView() != window_ || shown_) return;
  shown_ = true;
  const Object holder = Find(holder_);
  holder.SetVisible(true).AnimateTo(Channel::kX, ShownPlace().x, kSlideTime, Ease::kLinear,
                                    [holder] { holder.SetInput(true); });
}

void CornerCloseButton::Retreat() {
  // Done even if the button never came in, so a late event cannot bring it in after the closing.
  bus().RemoveSubscriber("interface:window_showed", subscription_);
  subscription_ = {};
  if (!shown_) return;
  shown_ = false;
  Find(holder_).SetInput(false).AnimateTo(Channel::kX, HiddenPlace().x, kSlideTime);
}

Vec2 CornerCloseButton::ShownPlace() const {
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  return {screen.w / 2 / scale, -screen.h / 2 / scale};
}

// On a screen 1000 wide at scale 2, the shown x is 250 and the hidden x is 250 + 50 = 300.
Vec2 CornerCloseButton::HiddenPlace() const {
  return ShownPlace() + Vec2{kHiddenOffset / cmn().GetInterfaceScale(), 0};
}

}  // namespace curio
