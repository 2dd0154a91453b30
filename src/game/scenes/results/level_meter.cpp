/*
 * Draws a scene's level in the result dialog as a text, a bar of experience and a row of eight
 * emblems. SetBar and AnimateBar derive the crop and the position of the fill from the same value,
 * so the instant and the animated way end in the same state. Callers count levels from 0 while the
 * object and resource names count from 1, and the conversion happens here.
 */
#include "game/scenes/results/level_meter.h"

#include <algorithm>

#include "base/text.h"
#include "game/ui/layout_helpers.h"

namespace curio::scenes {
namespace {

constexpr int kLevels = 8;
constexpr double kBarLength = 212;
constexpr double kBarOffset = 107;
constexpr Seconds kBarTime = 0.5;
constexpr double kDimmed = 0.4;

// The fill slides out to the left of its frame, and its crop follows it by as much.
double CropFor(int experience, int upper_bound) {
  // Without a positive bound there is no share to compute, so the bar counts as full. Otherwise 50
  // of 200 gives a crop of 212 - 53 = 159 and, in the callers, a position of -159 - 107 = -266.
  // The clamp keeps experience beyond the bound at a full bar.
  if (upper_bound <= 0) return 0;
  return std::clamp(kBarLength - kBarLength * experience / upper_bound, 0.0, kBarLength);
}

}  // namespace

void ShowLevelEmblem(const Object& sprite, const Object& animation, int shown_level) {
  const std::string emblem = Concat("icon_levelho_", shown_level);
  sprite.SetResource("assets/content/interface/int_common_new/" + emblem);
  animation.LoopClip(emblem);
}

void LevelMeter::ShowExperience(int experience, int upper_bound) const {
  text().SetText("str_int_dialog_ho_mid_stats_levelho");
  text().SetParam(0, FormattingNumber(experience)).SetParam(1, FormattingNumber(upper_bound));
}

void LevelMeter::ShowTopLevel() const { text().SetText("str_int_dialog_ho_mid_stats_levelho_max"); }

void LevelMeter::SetBar(int experience, int upper_bound) const {
  const double crop = CropFor(experience, upper_bound);
  // A running AnimateBar has to end first, or it would go on moving the crop and position set
  // here.
  fill().StopAnimations().SetCropX(crop).SetX(-crop - kBarOffset);
}

void LevelMeter::AnimateBar(int experience, int upper_bound) const {
  const double crop = CropFor(experience, upper_bound);
  fill().AnimateTo(Channel::kCropX, crop, kBarTime, Ease::kOut);
  fill().AnimateTo(Channel::kX, -crop - kBarOffset, kBarTime, Ease::kOut);
  const Object flash = Find("grd_int_dialog_ho_mid_stats_levelho_bar_fill_over");
  // Starts from the current alpha so that a repeated flash does not jump, peaks after 0.25 seconds
  // and is gone when the bar arrives.
  flash.Animate(Channel::kAlpha, {{0, flash.alpha()}, {kBarTime / 2, 1.0}, {kBarTime, 0.0}});
}

void LevelMeter::ShowIcons(int level) const {
  const int shown_level = level + 1;
  // Level 2 lights emblems 1 to 3 and puts emblem 4 at the right end as the next goal. From level
  // 7 on, the right end stays at 8.
  for (int i = 1; i <= kLevels; ++i) {
    const double light = i <= shown_level ? 1 : kDimmed;
    Icon(i).SetAlpha(light).SetColor({light, light, light});
  }
  ShowLevelEmblem(Find("spr_int_dialog_ho_mid_stats_levelho_rgt_icon"),
                  Find("anm_int_dialog_ho_mid_stats_levelho_rgt_icon"), std::min(shown_level + 1, kLevels));
}

void LevelMeter::StartSparkle(int level) const {
  if (const Object icon = Icon(level + 1); icon.Exists()) {
    sparkle().SetPosition(icon.position()).SetZ(icon.z()).SetActive(true).SetVisible(true);
  }
  sparkle().StartParticles();
}

void LevelMeter::StopSparkle() const { sparkle().StopParticles().SetActive(false).SetVisible(false); }

Object LevelMeter::Icon(int shown_level) const {
  return Find(Concat("spr_int_dialog_ho_mid_stats_levelho_icon_", shown_level));
}

}  // namespace curio::scenes
