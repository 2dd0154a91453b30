/*
 * Moves a notice's root along x between a resting place off screen and a shown one, with shown_
 * telling whether it is up or on its way in. Init must run first, as it computes the resting place
 * that Show and Hide start from.
 */
#include "game/quests/notices/notice_slide.h"

#include <utility>

#include "base/text.h"
#include "game/runtime/cmn.h"

namespace curio::quests {
namespace {
constexpr Seconds kSlideTime = 0.3;
}  // namespace

NoticeSlide::NoticeSlide(Context& context, std::string name) : GameComponent(context), name_(std::move(name)) {}

void NoticeSlide::Init(double width, double y, Action on_click) {
  const double scale = cmn().GetInterfaceScale();
  shown_ = false;
  // For a screen 800 wide, a field of 1000, a width of 210 and scale 0.5 this is 800 - 395 = 405,
  // which puts the notice's left edge at 405 + 395 = 800, just outside.
  hidden_x_ = cmn().GetScreenSize().w - (kGameField.w - width) * scale;
  Find(name_).SetPosition(hidden_x_, y).SetScale(scale).SetShown(false);
  Find(Concat("obj_", name_, "_transparent")).SetHandler(Trigger::kPress, [this] { Hide(); });
  Find(Concat("obj_", name_, "_click")).SetHandler(Trigger::kPress, [this, on_click = std::move(on_click)] {
    Hide();
    on_click();
  });
}

void NoticeSlide::Show(double distance, Seconds stay) {
  shown_ = true;
  const Object root = Find(name_).SetActive(true).SetVisible(true).SetInput(false);
  // The flag is read when the timer fires, so a notice hidden during its slide in does not get
  // input back.
  logic().Timer_Sleep(kSlideTime, [this, root] { root.SetInput(shown_); });
  const double x = hidden_x_ - distance;
  // The stay includes the slide: 3 seconds leave 2.7 standing still. It must be longer than
  // kSlideTime to keep the keys in order.
  root.Animate(Channel::kX, {{0, root.x()}, {kSlideTime, Ease::kOut, x}, {stay, x}}, [this] { Hide(); });
}

void NoticeSlide::Hide(bool force) {
  if (!std::exchange(shown_, false)) return;
  const Object root = Find(name_).SetInput(false);
  const Action put_away = [this, root] { root.Stop(Channel::kX).SetShown(false).SetX(hidden_x_); };
  if (force) {
    put_away();
  } else {
    root.AnimateTo(Channel::kX, hidden_x_, kSlideTime, Ease::kIn, put_away);
  }
}

}  // namespace curio::quests
