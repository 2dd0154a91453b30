#pragma once

#include "game/levels/system_boxes.h"

namespace curio::levels {

// Tells the player what stands in the application's way: a version that is too old, another user on the account, a
// screen mode that cannot be had, no room for a download. It listens for the rest of the run, in every level.
class ApplicationAlerts : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Subscribe();
  void UnsubscribeNewServerVersion();
  void UnsubscribeScreenMode();
  void UnsubscribeAnotherUser();

  void AnotherUser();
  bool GetAnotherUser() const;
  // Takes up the download that a save error stopped, if packets are still missing.
  void ResumeContent();

 private:
  void NewServerVersion(const Value& params);
  void GameVersionError();
  void ScreenModeToggleFailed();
  void ShowNoWindowed();
  void ContentSaveError(const Value& params);
  void SaveFailed(const Value& params);

  SystemBoxes boxes_{context()};
  Action resume_content_;
  bool another_user_ = false;
};

}  // namespace curio::levels
