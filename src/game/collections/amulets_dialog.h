#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/collections/amulet_catalog.h"
#include "game/collections/amulet_list.h"
#include "game/collections/amulet_wheel.h"
#include "game/logic/access.h"
#include "game/ui/dialog_window.h"

namespace curio::collections {

// "int_dialog_amulets": the amulets whose effect runs, each with its time counting down; the strip of effect types;
// the cards of the chosen type; and the player's magic energy. It waits in the window queue. All amulet state is the
// amulet model's, which the dialog reads and asks to act.
class AmuletsDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  struct ActiveCell {
    std::string cell;
    std::string amulet;
  };

  void Fill();
  void Close();
  void AfterClose();

  void ActiveList_Show();
  void ActiveList_Create();
  void ActiveList_TimerStart();
  // Fades the list out, builds it again from the model and brings the cards up to date.
  void ActiveList_Update();
  void ActiveList_Hide(Action then = {});

  void Resources_Update();
  void OnItemCountChanged(const Value& params);
  void OnStatsChanged();

  DialogWindow window_{context(), "int_dialog_amulets"};
  AmuletCatalog catalog_{context()};
  std::map<std::string, std::string> cooldown_timers_;
  AmuletWheel wheel_{context(), catalog_, [this](const std::string& type) { list_.AmuletList_Show(type); }};
  AmuletList list_{context(), catalog_, cooldown_timers_, [this] { ActiveList_Update(); }};
  bool shown_ = false;
  bool active_created_ = false;
  std::vector<ActiveCell> active_cells_;
};

}  // namespace curio::collections
