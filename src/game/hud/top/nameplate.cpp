#include "game/hud/top/nameplate.h"

#include "game/hud/hud_button.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {
namespace {

constexpr std::string_view kGroup = "obj_int_panel_top_mid";
constexpr std::string_view kCatcher = "obj_int_panel_top_mid_transparent";
constexpr double kShownY = 0;
constexpr double kHiddenY = -55;
constexpr Seconds kHoldTime = 5;
constexpr double kHalfWidth = 231;
constexpr double kEndWidth = 108;
constexpr double kHeight = 52;

}  // namespace

void Nameplate::Init() {
  hidden_ = false;
  StretchBackground();
  Find(kGroup).SetPosition(cmn().GetScreenSize().w / 2, kHiddenY).SetScale(cmn().GetInterfaceScale());
}

// The plate takes up what a wide screen leaves between the panel's halves.
void Nameplate::StretchBackground() const {
  const double stretch = cmn().screen().Factors().x / cmn().GetInterfaceScale();
  const double half = kHalfWidth * stretch;
  const Object grid = Find("grd_int_panel_top_mid_header").SetScaleX(stretch);
  int vertex = 0;
  for (const double y : {0.0, kHeight}) {
    for (const double x : {-half, kEndWidth - half, half - kEndWidth, half}) grid.SetVertex(vertex++, {x, y});
  }
}

void Nameplate::Show(std::string_view room) {
  hidden_ = false;
  bus().CallInstantEventHandler("int_panel_top:mid_panel_show");
  Find("txt_int_panel_top_mid_header").SetText("str_rm_" + GetObjectName(room));
  Find(kGroup).SetVisible(true).AnimateTo(Channel::kY, kShownY, kSlideTime, Ease::kOut, [this] { Hold(); });
}

// On the slides' channel, so that the next show or hide cancels it.
void Nameplate::Hold() {
  Find(kGroup).AnimateTo(Channel::kY, kShownY, kHoldTime, Ease::kOut, [this] { Hide(); });
  Find(kCatcher).SetInput(true);
}

void Nameplate::Hide() {
  if (hidden_) {
    AnnounceHidden();
    return;
  }
  hidden_ = true;
  Find(kCatcher).SetInput(false);
  Find(kGroup).AnimateTo(Channel::kY, kHiddenY, kSlideTime, Ease::kOut, [this] {
    // At a large interface scale its lower edge would still reach into the screen.
    Find(kGroup).SetVisible(false);
    AnnounceHidden();
  });
}

void Nameplate::AnnounceHidden() const { bus().CallInstantEventHandler("int_panel_top:mid_panel_hide"); }

}  // namespace curio::hud
