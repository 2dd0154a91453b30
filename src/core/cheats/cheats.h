#pragma once

#include "core/concern.h"

namespace curio::core {

// The developer's requests that belong to no other concern, and the question whether they are answered at all.
class Cheats : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnIsCheatsEnabled();
  Value OnGetCoins(const Value& params);
  Value OnGetDiamonds(const Value& params);
  Value OnGetPostcard(const Value& params);
  Value OnGetMedallionPet(const Value& params);
  Value Grant(std::string_view item, const Value& params);
  Value OnCompleteQuest(const Value& params);
  Value OnCompleteDailyQuest(const Value& params);
  Value OnCraft(const Value& params);
  Value OnOwnMapObject(const Value& params);
  Value OnBot(const Value& params);
  void OnReset();
  void OnDisableSave();
  void DropEventHoCooldowns();
};

}  // namespace curio::core
