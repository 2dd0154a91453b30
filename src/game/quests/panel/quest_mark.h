#pragma once

#include "engine/scene/object.h"

namespace curio::quests {

// The mark on a quest's icon, with the word that swings beside it for a while.
struct QuestMark {
  void MarkShow() const;
  void MarkAnimStop() const;
  // Starts the swing and the word's ten seconds anew.
  void MarkAnim() const;

  Object mark;
  Object word;
};

}  // namespace curio::quests
