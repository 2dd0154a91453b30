#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "game/boxes/balance_row.h"
#include "game/logic/access.h"

namespace curio::boxes {

// What the subtypes ask of the rest of the game: texts that depend on it, and the places to which a box leads on.
class BoxServices : public GameComponent {
 public:
  using GameComponent::GameComponent;

  bool IsMobile() const;
  std::string Text(std::string_view id, const std::vector<std::string>& arguments = {}) const;
  std::string NoQuestsText(std::string_view character) const;
  std::string LeaveSceneText(const std::string& scene) const;
  // Empty except in the editor and in developer builds.
  std::string ServerLine(const std::optional<std::string>& error_type) const;

  // The confirmation's price row.
  BalanceRow& balance() { return balance_; }

  void OpenBank();
  void OpenInventoryForEssence();
  void OpenLaboratoryForEnergy();
  // Whether a place or a giver gives the item now.
  bool CanLeadToItem(std::string_view item);
  void LeadToItem(std::string_view item);
  // Runs `found` once, as soon as a quest that comes on offer or in hand makes the item one to lead to, unless the
  // watch is stopped first. A new watch replaces the last; the level's end stops it.
  void WatchForItem(std::string_view item, Action found);
  void StopWatchingForItem();
  void StopSocialLogin();
  void Restart();

 private:
  void OnQuestMoved();

  BalanceRow balance_{context(), "int_dialog_common_confirmation"};
  std::string watched_item_;
  Action found_;
};

}  // namespace curio::boxes
