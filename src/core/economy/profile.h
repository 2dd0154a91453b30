#pragma once

#include <vector>

#include "core/concern.h"
#include "game/ports/item_records.h"

namespace curio::core {

// The player's own record, "player/info": experience and level-ups, and the avatar that the player wears.
class Profile : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void SetUpNewPlayer() override;
  // A level that experience can reach, and experience and its next bound within that level's span.
  void KeepSavedInRange(std::vector<std::string>& mends) override;

  // Counted from 0.
  int Level() const;
  // Each level gained is announced, and its rewards are credited at once.
  void AddExperience(int amount);

 private:
  std::vector<ItemCount> RewardsOf(int level) const;
  void CelebrateLevel(int level);
  void OnLevelUpSeen(const Value& params);
  Value OnGetUnseenLevelUps(const Value& params);
  bool IsStuck() const;
  Value OnCheatGetExperience(const Value& params);
  Value OnTrySetAvatar(const Value& params);
};

}  // namespace curio::core
