#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/value.h"
#include "game/ports/operation.h"
#include "game/ports/overlay_arrow.h"

namespace curio {

struct QuestOperations : OperationGroup {
  // `is_char` opens the dialog as at the giver, where a finished quest can be handed in.
  Operation<void(const std::string& quest, bool is_char)> DialogQuestShow{this, "int_dialog_quest", "DialogQuestShow"};
  // The state ("QS_Started"...) of the quest shown last; empty before the first.
  Operation<std::string()> GetStateDialogQuest{this, "int_dialog_quest", "GetStateDialogQuest"};
  // The saved record of "player/daily_quest" with `quest_name` added.
  Operation<void(const Value& quest)> DialogDailyQuestShow{this, "int_dialog_daily_quest", "DialogDailyQuestShow"};
  Operation<std::string()> GetStateDialogDailyQuest{this, "int_dialog_daily_quest", "GetStateDialogDailyQuest"};
  Operation<void()> DialogGenerationQuestShow{this, "int_dialog_generation_quest", "DialogGenerationQuestShow"};

  Operation<void()> PanelQuestsShow{this, "int_panel_quests", "PanelQuestsShow"};
  Operation<void()> PanelQuestsHide{this, "int_panel_quests", "PanelQuestsHide"};
  Operation<void(const std::string& quest)> PanelQuestsUpdate{this, "int_panel_quests", "PanelQuestsUpdate"};
  Operation<std::optional<std::string>()> PanelQuestsGetGenQuest{this, "int_panel_quests", "PanelQuestsGetGenQuest"};

  Operation<void()> DailyQuestsShow{this, "int_daily_quests", "DailyQuestsShow"};
  Operation<void()> DailyQuestsHide{this, "int_daily_quests", "DailyQuestsHide"};
  // Lights the sectors of the quests done.
  Operation<void(const std::string& quest)> DailyQuestsUpdate{this, "int_daily_quests", "DailyQuestsUpdate"};

  Operation<void()> GenerationQuestsShow{this, "int_generation_quests", "GenerationQuestsShow"};
  Operation<void()> GenerationQuestsHide{this, "int_generation_quests", "GenerationQuestsHide"};
  Operation<void(const std::string& quest)> GenerationQuestsUpdate{this, "int_generation_quests",
                                                                   "GenerationQuestsUpdate"};

  Operation<void(std::optional<Seconds> time_left)> PanelMiniEventShow{this, "int_panel_minievent",
                                                                       "PanelMiniEventShow"};
  Operation<void()> PanelMiniEventHide{this, "int_panel_minievent", "PanelMiniEventHide"};
  Operation<void()> PanelMiniEventFreeze{this, "int_panel_minievent", "PanelMiniEventFreeze"};
  Operation<void()> PanelMiniEventUnFreeze{this, "int_panel_minievent", "PanelMiniEventUnFreeze"};

  Operation<void()> PanelMonthlyTasksShow{this, "int_panel_monthly_tasks", "PanelMonthlyTasksShow"};
  Operation<void()> PanelMonthlyTasksHide{this, "int_panel_monthly_tasks", "PanelMonthlyTasksHide"};
  Operation<void()> PanelMonthlyTasksFreeze{this, "int_panel_monthly_tasks", "PanelMonthlyTasksFreeze"};
  Operation<void()> PanelMonthlyTasksUnFreeze{this, "int_panel_monthly_tasks", "PanelMonthlyTasksUnFreeze"};

  // Waits for a quiet moment on the map. `on_tap` must hide the guide itself; an empty character is the raven.
  Operation<void(const std::string& text, Action on_tap, bool transparent, const std::string& character,
                 const std::vector<OverlayArrow>& arrows)>
      GuideShow{this, "int_guide", "GuideShow"};
  Operation<void(Action done)> GuideHide{this, "int_guide", "GuideHide"};
  Operation<bool()> IsGuideShow{this, "int_guide", "IsGuideShow"};
  // Does what a tap on the text on show does: the back key's way to close it.
  Operation<void()> GuideTap{this, "int_guide", "GuideTap"};
};

}  // namespace curio
