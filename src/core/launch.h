#pragma once

#include "core/concern.h"

namespace curio::core {

// What the servers would tell a client that has just started: who the player is, which versions run, and when the
// game may go on from the menu.
class Launch : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;

 private:
  void SignIn();
  void OnMenuLoaded();
  void OnContentLoaded();
  void CompleteIfReady();
  void ReportDamagedSave();

  bool menu_waiting_ = false;
  bool content_loaded_ = false;
  bool damage_reported_ = false;
};

}  // namespace curio::core
