#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/devtools/cheat_actions.h"
#include "game/devtools/cheat_context.h"
#include "game/devtools/cheat_entries.h"
#include "game/devtools/cheat_log.h"
#include "game/devtools/cheat_meters.h"
#include "game/logic/access.h"
#include "game/ports/devtools.h"

namespace curio::devtools {

// "cheater": the developer's panel over the game level, with its hot keys and the buttons that appear while a scene,
// zone, dialog or screen is open. It is wired only when the core says that cheats are on in this run.
class CheatPanel : public GameModule, public CheaterPort {
 public:
  using GameModule::GameModule;

  void Init() override;

  void AddBtnIncrease(std::string_view name, std::string_view parent, Action on_tap, Vec2 position, double z) override;
  void DelBtnIncrease(std::string_view name) override;
  void DelAllBtnIncrease() override;
  void AddCheatUnlockMapObj(std::string_view main_name, std::string_view slot) override;
  void LogTrace(std::string_view text) override { log_.LogTrace(text); }
  void ClearLog() override { log_.ClearLog(); }
  void SetDebugTime() override { entries_.SetDebugTime(); }
  void GetItems() override { entries_.GetItems(); }

 private:
  void WireControls();
  void SubscribeContext();
  void Switch();
  bool IsTyping() const;
  void HotKey(const Value& params);
  void CompleteWhatIsOpen();
  void Tab();
  void ToggleMapObj();
  void ShowOnly(std::string_view button, std::initializer_list<const char*> hidden);

  bool enabled_ = false;
  bool open_ = false;
  CheatContext seen_;
  std::vector<std::string> placeholders_;
  bool placeholders_shown_ = false;
  std::set<std::string, std::less<>> increase_buttons_;
  CheatActions actions_{context(), seen_};
  CheatLog log_{context()};
  CheatEntries entries_{context()};
  CheatMeters meters_{context()};
};

}  // namespace curio::devtools
