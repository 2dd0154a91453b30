#pragma once

#include <optional>
#include <string>

#include "game/devtools/cheat_context.h"
#include "game/devtools/level_up_driver.h"
#include "game/logic/access.h"

namespace curio::devtools {

// What the cheat panel's buttons and hot keys do. Most send a developer request to the core, and the game's ordinary
// events then bring the screen up to date.
class CheatActions : public GameComponent {
 public:
  CheatActions(Context& context, CheatContext& seen) : GameComponent(context), seen_(seen) {}

  // At every start of the game level. The bot state and the modification cycle outlive it.
  void Init();

  void Exp();
  void Coin();
  void Diamond();
  void Postcard();
  void Medallionpet();
  // Completes the running scene; HoLvl raises its level too.
  void Ho() { CompleteScene(false); }
  void HoLvl() { CompleteScene(true); }
  void HoMode();
  // Shows the stored modification of the scene that has just started.
  void ShowModeOf(const std::string& scene);
  void Zz();
  void Quest();
  void DailyQuest();
  void CraftItem();
  void HoEventDropCooldowns();
  void DropCooldownsInCore(const std::string& room);
  void Reset();
  void DisableSave();
  void John();
  // The background of the bot button, in the grey of the bot state.
  void PaintJohn();
  void Ghost();
  void GhostGroupe();
  // What the album's close turns off.
  void CloseCatchables();
  void SendMail();
  void Video_Test();
  void InterfaceOrientation();

 private:
  void Grant(const char* request, int count);
  void CompleteScene(bool raise_level);
  void HideSceneButtons();
  void ShowMode();
  void StoreCatchableSwitch();
  void ShowGroupList(bool shown);
  void GhostGroupeClick(const std::string& group);
  void OnAdClosed(const Value& params);

  CheatContext& seen_;
  LevelUpDriver driver_{context()};
  std::optional<int> bot_state_;
  int mode_index_ = 1;
  bool catchables_on_ = false;
  bool group_list_on_ = false;
  HandlerId ad_closed_;
};

}  // namespace curio::devtools
