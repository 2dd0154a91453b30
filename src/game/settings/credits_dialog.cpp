/*
 * Builds the credits once as numbered blocks of header and text, then rolls them upwards in a loop
 * while the dialog is open. Init leaves the blocks detached; each opening attaches them to the
 * page, stacks them by drawn height and starts the motion, and Hide takes them off again. The roll
 * and the drag both move the page's Y between kBottomEdge and EndY, so a drag stops the animation
 * first.
 */
#include "game/settings/credits_dialog.h"

#include "engine/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ui/templates.h"

namespace curio::settings {
namespace {

constexpr int kBlockCount = 28;
constexpr double kTopEdge = -280;
constexpr double kBottomEdge = 310;
constexpr double kWindowHeight = kBottomEdge - kTopEdge;
constexpr Seconds kTimePerWindow = 7;
constexpr double kBlockGap = 16;
constexpr double kNoticeFontSize = 17;
constexpr double kNoticeLineSpacing = 1.1;

std::string BlockName(int number) { return Concat("obj_int_dialog_credits_mid_text_", number); }
std::string HeaderName(int number) { return Concat("txt_int_dialog_credits_mid_text_header_", number); }
std::string BodyName(int number) { return Concat("txt_int_dialog_credits_mid_text_", number); }

}  // namespace

void CreditsDialog::Init() {
  for (int number = 1; number <= kBlockCount; ++number) {
    const Object block = templates().CreateFrom("obj_int_dialog_credits_default", BlockName(number), page()).Detach();
    const std::string text = Concat("str_int_dialog_credits_mid_text_", number);
    templates()
        .CreateFrom("txt_int_dialog_credits_default_header", HeaderName(number), block)
        .SetText(text + "_header");
    templates().CreateFrom("txt_int_dialog_credits_default_text", BodyName(number), block).SetText(text);
  }

  // Done before Show measures the blocks, because font size and line spacing change the height of
  // the first one.
  const Object notice = Find(BodyName(1));
  TextStyle style = notice.style();
  style.size = kNoticeFontSize;
  style.line_spacing = kNoticeLineSpacing;
  notice.SetStyle(style).SetParam(0, clock().Gmt().year);

  page()
      .SetHandler(Trigger::kPress, [this] { scene().input().StartDrag(page()); })
      .SetHandler(Trigger::kDragStart, [this] { StartDrag(); })
      .SetHandler(Trigger::kDrag, [this] { Drag(); })
      .SetHandler(Trigger::kDrop, [this] { EndDrag(); });
  window_.Init([this] { Hide(); });
}

void CreditsDialog::Open() {
  window_.Show([this] { Show(); });
}

void CreditsDialog::Show() {
  page_height_ = 0;
  for (int number = 1; number <= kBlockCount; ++number) {
    Find(BlockName(number)).AttachTo(page()).SetY(page_height_);
    page_height_ += Find(HeaderName(number)).DrawnHeight() + Find(BodyName(number)).DrawnHeight() + kBlockGap;
  }
  // The empty stretches before the first block and after the last can be dragged too.
  page().SetY(kBottomEdge).SetInputY(-kWindowHeight).SetInputHeight(page_height_ + 2 * kWindowHeight);
  Motion();
}

void CreditsDialog::Hide() {
  for (const Object& block : page().Children()) block.Detach();
  // Stops the roll, which would otherwise go on restarting itself behind the closed dialog.
  page().Stop(Channel::kY);
  window_.Hide();
}

void CreditsDialog::Motion() {
  // The time follows the distance left, so the speed is the same after a drag. 590 units take 7 s;
  // a page 5900 high rolls from 310 to -6180 in 77 s.
  const Seconds duration = (page().y() - EndY()) * kTimePerWindow / kWindowHeight;
  page().AnimateTo(Channel::kY, EndY(), duration, Ease::kLinear, [this] {
    page().SetY(kBottomEdge);
    Motion();
  });
}

void CreditsDialog::StartDrag() { grip_ = page().Stop(Channel::kY).y() - PointerY(); }

void CreditsDialog::Drag() {
  // Past either end the page jumps by the distance between the ends and so comes in again at the
  // other side.
  const double loop = kBottomEdge - EndY();
  double y = PointerY() + grip_;
  if (y < EndY()) y += loop;
  if (y > kBottomEdge) y -= loop;
  page().SetY(y);
}

void CreditsDialog::EndDrag() {
  // A drop that comes after Hide must not start the roll again.
  if (window_.IsOpen()) Motion();
}

double CreditsDialog::EndY() const { return kTopEdge - page_height_; }

double CreditsDialog::PointerY() const { return page().Parent().FromScreen(scene().input().pointer()).y; }

}  // namespace curio::settings
