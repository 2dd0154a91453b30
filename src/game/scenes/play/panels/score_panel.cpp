/*
 * Shows the points and the combo multiplier, with a bar that drains as the combo runs out. Each
 * score update refills the bar and starts it draining over the time left on the combo's timer, and
 * StopCombo brings multiplier and bar back to rest, at the end of the drain or when the panel
 * opens. Points earned at an object also rise from it as a short-lived text.
 */
#include "game/scenes/play/panels/score_panel.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/layout_helpers.h"

namespace curio::scenes {
namespace {
constexpr double kHiddenX = -345;
constexpr double kBarFullX = -132;
constexpr double kBarEmptyX = -370;
constexpr double kBarEmptyCropX = 240;
constexpr double kPopupRise = 20;
constexpr Seconds kPopupTime = 2.0;
constexpr Ease kEased = Ease::kInOut;
}  // namespace

void ScorePanel::Init() {
  hidden_ = false;
  popups_made_ = 0;
  Find("int_ho_panelscore").SetScale(cmn().GetInterfaceScale());
  // HoPlay opens and closes the panel through these two slots, so Init has to run before a play is
  // shown.
  Int<SceneOperations>().HoPanelScoreShow = [this] { Show(); };
  Int<SceneOperations>().HoPanelScoreHide = [this] { Hide(); };
}

void ScorePanel::Show() {
  Find("pfx_int_ho_panelscore_multiplier_back").SetShown(false);
  Find("pfx_int_ho_panelscore_multiplier_bar").SetShown(false);
  hidden_ = false;
  const Object root = Find("int_ho_panelscore").SetActive(true).SetVisible(true);
  // Input comes on only once the panel has slid in.
  Find("obj_int_ho_panelscore").AnimateTo(Channel::kX, 0.0, kSlideTime, kEased, [root] { root.SetInput(true); });
  StopCombo();
  Find("txt_int_ho_panelscore_exp").SetText(FormattingNumber(0));
}

void ScorePanel::Hide() {
  if (std::exchange(hidden_, true)) return;
  Find("int_ho_panelscore").SetInput(false);
  Find("obj_int_ho_panelscore").AnimateTo(Channel::kX, kHiddenX, kSlideTime, kEased);
}

void ScorePanel::UpdateScore(int points, int combo_mul) {
  if (combo_mul > 1) Find("pfx_int_ho_panelscore_multiplier_back").SetShown(true).StartParticles();
  Find("pfx_int_ho_panelscore_multiplier_bar").SetShown(true).StartParticles();
  Find("txt_int_ho_panelscore_exp").SetText(FormattingNumber(points));
  Find("txt_int_ho_panelscore_multiplier_count").SetNumber(combo_mul);

  const std::string_view combo = play().IsCallTourney() ? "tournamentho_combo_timer" : "ho_combo_timer";
  // Whole seconds are used, so 4.7 left drains in 4 and the bar is empty no later than the timer
  // runs out.
  if (time_events().Exists(combo)) RefillAndDrain(std::floor(time_events().Remaining(combo)));
}

void ScorePanel::RefillAndDrain(Seconds time) {
  // Crop and shift run together over the same time and nearly the same length, 240 against 238, so
  // the bar shortens as it moves.
  bar().Animate(Channel::kCropX, {{0, 0.0}, {time, kBarEmptyCropX}});
  bar().Animate(Channel::kX, {{0, kBarFullX}, {time, kBarEmptyX}}, [this] { StopCombo(); });
  // Starts from the present alpha, so a score that comes during an earlier flash does not make it
  // jump.
  bar_flash().Animate(Channel::kAlpha, {{0, bar_flash().alpha()}, {0.2, kEased, 1.0}, {0.5, kEased, 0.0}});
}

void ScorePanel::StopCombo() const {
  Find("txt_int_ho_panelscore_multiplier_count").SetNumber(1);
  bar().StopAnimations().SetX(kBarEmptyX).SetCropX(kBarEmptyCropX);
  bar_flash().Stop(Channel::kAlpha).SetAlpha(0);
}

void ScorePanel::UpdatePopupText(int points, const Object& target) {
  // The running number gives each text a name of its own, and as its depth it sets the texts apart
  // where they overlap.
  ++popups_made_;
  const Object popup =
      scene().Create(Kind::kText, Concat("txt_int_ho_panelscore_popup_exp_", popups_made_),
                     Find("txt_int_ho_panelscore_default").properties(), "obj_int_ho_panelscore_popuptext");
  // Turns screen units into interface units: at scale 1.5, a screen x of 300 becomes 200.
  popup.SetPosition(target.ScreenPosition() * (1 / cmn().GetInterfaceScale()))
      .SetZ(popups_made_)
      .SetText(FormattingNumber(points));
  // Relative to the place set above, the text travels from +20 to -20.
  popup.AnimateWith(Channel::kY, {{0, kPopupRise}, {kPopupTime, kEased, -kPopupRise}}, {.relative = true});
  // Unseen for the first 0.4 seconds, in full view from 0.6 to 1.2 and gone at 2, when the text
  // deletes itself.
  popup.Animate(Channel::kAlpha, {{0, 0.0}, {0.4, 0.0}, {0.6, kEased, 1.0}, {1.2, 1.0}, {kPopupTime, kEased, 0.0}},
                [popup] { popup.Delete(); });
}

}  // namespace curio::scenes
