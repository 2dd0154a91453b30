#pragma once

#include <optional>
#include <string>

#include "game/logic/access.h"

namespace curio::hud {

// After every few accepted quests that ask for an item, the pet offers its help in a speech popup, and its next feed
// is a helper feed.
class PetHelper : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  void SetShownPet(const std::string& pet) { shown_pet_ = pet; }
  bool IsOffering() const { return offering_; }
  // After a successful feed.
  void StartOver();
  void HidePopup() const;

  // The game starts none of the following.
  // Repeats the popup every ten seconds, until the reset.
  void Notify_Shedule();
  void Notify_Reset();
  void Popup_SetGridSize() const;
  // The first pet that the player holds, that is awake and that could be fed.
  std::optional<std::string> CanAnotherPetHelp() const;

 private:
  void OnQuestAccepted(const Value& params);
  bool HasAwakePet() const;
  bool AsksForItem(const std::string& quest) const;
  void ShowHelperPopup() const;
  void ShowPopup(const std::string& text, Seconds time) const;
  void Notify_EventHandler();
  bool PlayerPetExist(const std::string& pet) const;
  int GetFoodCount(const std::string& food) const;

  std::string shown_pet_;
  int count_ = 0;
  int threshold_ = 0;
  bool offering_ = false;
};

}  // namespace curio::hud
