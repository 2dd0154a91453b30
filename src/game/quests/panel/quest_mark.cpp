/*
 * Fades the mark in and out and runs the word's swing and timed fade as keyframe animations.
 */
#include "game/quests/panel/quest_mark.h"

namespace curio::quests {
namespace {
constexpr Seconds kFadeTime = 0.3;
constexpr Seconds kWordHoldTime = 9.5;
constexpr Seconds kWordTime = 10;
constexpr double kSwing = 0.1;
}  // namespace

void QuestMark::MarkShow() const { mark.SetVisible(true).AnimateTo(Channel::kAlpha, 1, kFadeTime); }

// The time shrinks with the alpha, so the fade keeps one speed: from 0.5 it takes 0.15 seconds.
void QuestMark::MarkAnimStop() const { mark.AnimateTo(Channel::kAlpha, 0, kFadeTime * mark.alpha()); }

void QuestMark::MarkAnim() const {
  word.AnimateWith(Channel::kAngle, {{0, 0.0}, {0.5, kSwing}, {1, 0.0}, {1.5, -kSwing}, {2, 0.0}},
                   {.loop = true, .relative = true});
  // An opaque word skips the fade in: its keys fall at 0, 0, 9.5 and 10 seconds, otherwise at 0,
  // 0.3, 9.8 and 10.3.
  const Seconds lead = word.alpha() == 1 ? 0 : kFadeTime;
  word.Animate(Channel::kAlpha, {{0, word.alpha()}, {lead, 1.0}, {lead + kWordHoldTime, 1.0}, {lead + kWordTime, 0.0}});
}

}  // namespace curio::quests
