/*
 * Drives the pictures, bar and fades that cover the screen while a level boots. Init resets the
 * state, creates the pictures in storage and puts one up; BarUpdate then moves the bar and, once
 * enough time has passed, goes on to the next picture. The flag bar_attached_ keeps the screen
 * from being put up twice. BarProgrDetach clears it and deletes the pictures, so a further boot
 * has to begin with Init again.
 */
#include "game/levels/game/loading_screen.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "game/database/event_queries.h"
#include "game/levels/notch.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"

namespace curio::levels {
namespace {

constexpr int kBackgroundCount = 5;
constexpr Timestamp kChangeInterval = 3;
constexpr Seconds kFadeTime = 0.3;
constexpr Seconds kBarSlideTime = 0.03;
constexpr double kRaise = 30;
constexpr double kBackdropTile = 32;
constexpr double kEmptyBarX = -393;
constexpr double kFullBarX = -130;

}  // namespace

void LoadingScreen::Init() {
  bar_attached_ = false;
  complete_ = false;
  background_.reset();
  last_change_ = clock().Now();

  const double scale = cmn().GetInterfaceScale();
  const Size screen = cmn().GetScreenSize();
  Find("obj_loading").SetPosition(screen.Center() - Vec2{0, kRaise}).SetScale(scale);
  // The group stands a little above the middle; what covers the screen is moved back down.
  Find("spr_loading").SetY(kRaise / scale).SetScale(Vec2{screen.w, screen.h} / kBackdropTile / scale);
  // Children are scaled along with obj_loading, so offsets and sizes are divided by its scale. At
  // a scale of 1.5 the 30 becomes 20 here and shows as 30 again.
  Find("obj_loading_back").SetY(kRaise / scale).SetScale(cmn().screen().Factors() / scale);
  Find("txt_loading_progress_bar").SetParam(0, 0).SetX(0).SetVisible(false);
  Find("spr_loading_progress_bar").SetVisible(false);

  CreateBackgrounds();
  ChangeBackground();
  // An update of 0 of 0 passes the check on the total and empties the bar. Since last_change_ was
  // set a moment ago, it does not change the picture.
  BarUpdate({});
}

void LoadingScreen::BarUpdate(LoadingProgress update) {
  if (update.progress > update.total) return;
  Find("txt_loading_progress_bar").SetParam(0, update.progress);
  Find("txt_loading_progress_bar2").SetParam(0, update.progress).SetParam(1, update.total);

  // A total of 0 gives no range to scale by, so the bar stays empty. Otherwise 5 of 10 lands
  // halfway, at -261.5.
  const double x =
      update.total == 0 ? kEmptyBarX : LinearNormalization(update.progress, 0, update.total, kEmptyBarX, kFullBarX);
  Find("grd_loading_progress_bar_fill").AnimateTo(Channel::kX, std::clamp(x, kEmptyBarX, kFullBarX), kBarSlideTime);

  if (clock().Now() - last_change_ > kChangeInterval) {
    last_change_ = clock().Now();
    ChangeBackground();
  }
}

void LoadingScreen::AnimShow(Action done) {
  Find("obj_loading").AnimateTo(Channel::kAlpha, 1, kFadeTime, Ease::kInOut, std::move(done));
}

void LoadingScreen::AnimHide(Action done) {
  context().LevelService<Notch>().OnLoadingComplete();
  Find("obj_loading").AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kInOut, std::move(done));
}

void LoadingScreen::BarProgrAttach() {
  if (std::exchange(bar_attached_, true)) return;
  Find("obj_loading_progress_bar").AttachTo("obj_loading");
  Find("obj_loading").AttachTo(scene().level_root()).Stop(Channel::kAlpha).SetAlpha(1);
}

void LoadingScreen::BarProgrDetach() {
  Find("obj_loading_progress_bar").Detach();
  bar_attached_ = false;
  for (int number = 1; number <= kBackgroundCount; ++number) Background(number).Delete();
}

void LoadingScreen::LoadingDetach() {
  Find("obj_loading").Detach().SetAlpha(0);
  // From here IsLoadingComplete answers true, until the next Init.
  complete_ = true;
  Qm<QmDevice>().LoadingWhell(false);
}

void LoadingScreen::CreateBackgrounds() {
  const char* path = database().events().GetActiveEvent() == "christmas"
                         ? "assets/content/interface/resources/backs/christmas/background"
                         : "assets/content/interface/resources/backs/background";
  for (int number = 1; number <= kBackgroundCount; ++number) {
    const Object picture = scene().Create(Kind::kSprite, Background(number).name(), scene().storage());
    picture.SetResource(Concat(path, number)).SetAlpha(0);
  }
}

void LoadingScreen::ChangeBackground() {
  // The first picture is drawn at random and appears at once; later ones follow in order with a
  // crossfade.
  if (!background_) {
    background_ = decoration().Int(1, kBackgroundCount);
    Background(*background_).SetAlpha(1).AttachTo("obj_loading_back");
    return;
  }
  const Object old = Background(*background_);
  // The lambda holds the old picture itself, because background_ has moved on by the time the fade
  // ends.
  old.AnimateTo(Channel::kAlpha, 0, kFadeTime, Ease::kIn, [old] { old.Detach(); });
  // Numbers run from 1, so 2 leads to 3, and 5 wraps to 5 % 5 + 1 = 1.
  background_ = *background_ % kBackgroundCount + 1;
  Background(*background_).AttachTo("obj_loading_back").SetAlpha(0).AnimateTo(Channel::kAlpha, 1, kFadeTime, Ease::kIn);
}

Object LoadingScreen::Background(int number) const { return Find(Concat("spr_loading_back_", number)); }

}  // namespace curio::levels
