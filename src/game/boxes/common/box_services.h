#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  void LeadToItem(std::string_view item);
  void StopSocialLogin();
  void Restart();

 private:
  BalanceRow balance_{context(), "int_dialog_common_confirmation"};
};

}  // namespace curio::boxes
