#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ports/scenes.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/tools/hint_button.h"
#include "game/scenes/play/tools/pointing_effect.h"
#include "game/scenes/play/tools/tool_reminder.h"
#include "game/scenes/play/tools/tool_slots.h"

namespace curio::scenes {

// "int_toolspanel": the help of a play. The hint, at the bottom right, points at one listed item; of the tools, at the
// bottom left, the crystal ball points at all, the wand collects all and the modifier tool ends the modification.
class ToolsPanel : public PlayModule, public ToolsPanelPort {
 public:
  using PlayModule::PlayModule;

  void Init() override;
  void Show(const std::vector<HoTool>& tools);
  void Hide();

  // Without a state it toggles.
  void SetPauseHintReload(std::optional<bool> state = {});
  void EventItemCollect();
  void ItemFound(const std::string& item);
  void ReminderWrongClick() { reminder_.ReminderWrongClick(); }

  void StartReminder() override { reminder_.StartReminder(); }
  void StopReminder() override { reminder_.StopReminder(); }
  void RemoveEffects() override { pointing_.RemoveEffects(); }
  PointingEffect& pointing() { return pointing_; }

 private:
  Object tools_group() const { return Find("obj_int_toolspanel_tool"); }
  void SlideTo(bool shown, Action end) const;
  void UseHint();
  void UseTool(const std::string& tool, int slot);
  void RunTool(const std::string& tool, int slot);
  void BlockInputForAWhile();
  // Only the latest block, and once: what has taken the screen since is not this panel's to give back.
  void UnblockInput(int block);

  HintButton hint_{context()};
  ToolSlots slots_{context()};
  PointingEffect pointing_{context()};
  ToolReminder reminder_{context()};
  bool hidden_ = false;
  bool paused_ = false;
  // The blocks of the screen after a use, counted, and whether the latest stands.
  int block_ = 0;
  bool blocking_ = false;
};

}  // namespace curio::scenes
