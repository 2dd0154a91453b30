#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "game/logic/access.h"
#include "game/ports/quest_records.h"

namespace curio::quests {

class QuestsPanel;

// Has the raven point at the main quest whenever it has stood still from one check to the next, until the quest named
// by the setting "check_completed_quest_end" is completed. It never interrupts: it waits, and checks again later.
class StuckQuestHint : public GameComponent {
 public:
  StuckQuestHint(Context& context, const QuestsPanel& panel) : GameComponent(context), panel_(panel) {}

  void CheckerQuest_Init();
  // Starts a full period anew, unless the hint is over for good.
  void CheckerQuest_TryStartTimer();
  void CheckerQuest_StopTimer() { Find("tmr_checkerquest_timer").IfPresent().StopTimer(); }
  void CheckerQuest_DeleteTimer() { Find("tmr_checkerquest_timer").Delete(); }

 private:
  void CheckerQuest_StartTimer(Seconds time);
  void CheckerQuest_TryShowNotify();
  void CheckerQuest_ShowNotify();
  std::optional<QuestInfo> CheckerQuest_GetMainQuest();
  // The bus event that ends what occupies the player; null when nothing does.
  const char* EventToWaitFor();
  bool IsOver();

  const QuestsPanel& panel_;
  std::string end_quest_;
  Seconds period_ = 0;
  std::optional<QuestInfo> tracked_;
};

}  // namespace curio::quests
