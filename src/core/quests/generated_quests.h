#pragma once

#include "core/concern.h"
#include "game/ports/quest_records.h"

namespace curio::core {

struct Deed;

// Errands made from the templates of "generated_quest", for a player above their unlock level. The player has one at a
// time, the single record of "player/generated_quest"; handing it in brings the next.
class GeneratedQuests : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;

 private:
  Value Held() const;
  QuestState HeldState() const;
  bool IsHeld(const Value& params) const;
  void SetState(QuestState state);
  // For the quest dialog and panel, then for the generated-quests widget, which names its events differently.
  void Announce(std::string_view quest_event, std::string_view widget_event = {}) const;

  void OfferIfDue();
  void OnDeed(const Deed& deed);
  Value OnStart();
  Value OnGetReward();
  void OnStartConfirmed(const Value& params);
  void OnCompleteConfirmed(const Value& params);
};

}  // namespace curio::core
