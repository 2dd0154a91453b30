#pragma once

#include "game/runtime/component.h"

namespace curio::scenes {

// Gives the sprite and the animation named "<prefix>_<name part>" the emblem of a scene level, counted from 1.
void ShowLevelEmblem(const Object& sprite, const Object& animation, int shown_level);

// The scene's level in the result dialog: its row of emblems and its bar of experience.
class LevelMeter : public Component {
 public:
  using Component::Component;

  Object text() const { return Find("txt_int_dialog_ho_mid_stats_levelho"); }
  void ShowExperience(int experience, int upper_bound) const;
  void ShowTopLevel() const;

  // The bar always starts at no experience, not at the level's own threshold.
  void SetBar(int experience, int upper_bound) const;
  void AnimateBar(int experience, int upper_bound) const;

  // Levels count from 0.
  void ShowIcons(int level) const;
  void StartSparkle(int level) const;
  void StopSparkle() const;

 private:
  Object fill() const { return Find("grd_int_dialog_ho_mid_stats_levelho_bar_fill"); }
  Object sparkle() const { return Find("pfx_int_dialog_ho_mid_stats_levelho_icon"); }
  Object Icon(int shown_level) const;
};

}  // namespace curio::scenes
