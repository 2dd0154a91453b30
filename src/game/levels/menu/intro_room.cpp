/*
 * Runs the two logos as a chain of animations, each step started when the one before ends:
 * LogoShow fades in, LogoActivate holds, LogoHide fades out, and OnLogoHidden picks the next logo
 * or leaves for the menu. Opening the room starts the chain, and a tap enters it at LogoHide.
 */
#include "game/levels/menu/intro_room.h"

#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::levels {
namespace {

constexpr std::string_view kPublisher = "corvanegames";
constexpr std::string_view kDeveloper = "tarnwickgames";
constexpr Size kPublisherBackground = {256, 192};
constexpr Size kDeveloperBackground = {2, 2};
constexpr Seconds kFadeTime = 0.6;
constexpr Seconds kHoldTime = 3;

}  // namespace

void IntroRoom::Init() {
  LayOutLogo(kPublisher, kPublisherBackground);
  LayOutLogo(kDeveloper, kDeveloperBackground);

  // Rooms are stretched to the screen. This one undoes that, so that its logos keep their proportions.
  const Size screen = cmn().GetScreenSize();
  const Object room = Find("rm_intro");
  // On a screen twice as wide as kGameField the room is scaled by 0.5 across.
  room.SetScale(kGameField.w / screen.w, kGameField.h / screen.h).SetInputRect({0, 0, screen.w, screen.h});
  room.SetHandler(Trigger::kBeforeOpen, [this] { PreOpen(); });
  room.SetHandler(Trigger::kClosed, [this] { Close(); });
}

void IntroRoom::LayOutLogo(std::string_view key, Size background) {
  const Size screen = cmn().GetScreenSize();
  const std::string picture = Concat("spr_intro_logo_", key);
  Find(picture).SetPosition(screen.Center()).SetScale(cmn().GetInterfaceScale());
  // The divisor is the size passed in for the background: 256 by 192 on a 1024 by 768 screen gives
  // a scale of 4 both ways.
  Find(picture + "_bg").SetPosition(screen.Center()).SetScale(screen.w / background.w, screen.h / background.h);

  const Object logo = Logo(key).SetInputRect({0, 0, screen.w, screen.h});
  taps().SetTapTrigger(logo.name(), [this, logo] { LogoHide(logo); });
}

void IntroRoom::PreOpen() {
  cmn().SetCursorType(CursorType::kDefault);
  LogoShow(Logo(kPublisher));
}

void IntroRoom::Close() { cmn().SetCursorType(CursorType::kDefault); }

void IntroRoom::LogoShow(Object logo) {
  logo.AttachTo("rm_intro").SetAlpha(0);
  logo.AnimateTo(Channel::kAlpha, 1, kFadeTime, Ease::kLinear, [this, logo] { LogoActivate(logo); });
}

void IntroRoom::LogoActivate(Object logo) {
  // Alpha is 1 already, so this animation changes nothing visible and serves as the 3 second hold.
  logo.SetInput(true).AnimateTo(Channel::kAlpha, 1, kHoldTime, Ease::kLinear, [this, logo] { LogoHide(logo); });
}

void IntroRoom::LogoHide(Object logo) {
  // Input goes off first, so that a second tap during the fade cannot start it again.
  logo.SetInput(false).Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, 0.0}}, [this, logo] { OnLogoHidden(logo); });
}

void IntroRoom::OnLogoHidden(Object logo) {
  if (logo == Logo(kPublisher)) {
    logo.AttachTo("hub_intro_logo");
    LogoShow(Logo(kDeveloper));
  } else {
    cmn().rooms().GotoRoom("rm_menu", {.fade = false});
  }
}

Object IntroRoom::Logo(std::string_view key) const { return Find(Concat("obj_intro_logo_", key)); }

}  // namespace curio::levels
