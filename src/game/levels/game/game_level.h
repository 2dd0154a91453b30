#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/level_modules.h"

namespace curio {
class LogicPort;
}

namespace curio::levels {

class LoadingScreen;

// "level1": the level in which the game is played. It boots behind the loading screen, one step a tick so that the bar
// keeps moving, and fires "loading:complete" when the screen has faded. A step whose module is absent does nothing.
class GameLevel : public GameModule, public LevelModule {
 public:
  using GameModule::GameModule;

  void Start(const StartParam& param) override;

 private:
  void QueueSteps();
  void QueueModule(std::string path, std::string name);
  void QueueControl(std::string control, int z);
  void QueueDialogs(std::initializer_list<const char*> names);
  void QueueLogicStep(Action step);
  void QueueHud();
  void QueueAllDialogs();
  void QueueContent();
  void QueueArrival();

  void RunNextStep();
  void Finish();

  void EnterSavedRoom();
  void StartTournamentNotices();
  void AddAlbumButton();
  LogicPort& logic_module() const;
  LoadingScreen& loading() const;

  std::vector<Action> steps_;
  int steps_done_ = 0;
};

}  // namespace curio::levels
