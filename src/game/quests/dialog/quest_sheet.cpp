/*
 * Builds the dialog's copy of a quest from the core's records and puts together its text ids,
 * either from the quest's name or from a generated quest's keys.
 */
#include "game/quests/dialog/quest_sheet.h"

#include <algorithm>

#include "base/text.h"
#include "game/logic/quests/quests.h"

namespace curio::quests {

std::optional<QuestSheet> QuestSheet::Read(Quests& quests, std::string_view name) {
  const auto info = quests.GetQuestInfo(name);
  if (!info) return std::nullopt;

  QuestSheet sheet;
  static_cast<QuestInfo&>(sheet) = *info;
  sheet.generated_quest = quests.IsQuestGenerated(name);
  if (const auto generated = quests.GetGenerationQuestInfo(name)) sheet.texts = generated->texts;
  if (sheet.HasReturnTask()) {
    QuestTaskInfo back;
    back.name = "return";
    back.type = "QTT_MapObjectClick";
    back.target = "chr_" + sheet.character;
    // Worked out before the return is added, so it does not wait for itself; with no other tasks
    // it is open at once.
    back.locked = !std::ranges::all_of(sheet.tasks, &QuestTaskInfo::completed);
    sheet.tasks.push_back(back);
  }
  return sheet;
}

void QuestSheet::CompleteReturnTask() {
  if (!HasReturnTask()) return;
  tasks.back().count_current = 1;
  tasks.back().completed = true;
}

// A task's own text id wins. With text keys, index 1 takes key "t2", while the closing return
// takes "r" whatever its position.
std::string QuestSheet::TaskId(std::size_t index) const {
  const QuestTaskInfo& task = tasks[index];
  if (!task.text_id.empty()) return task.text_id;
  if (!HasTextKeys()) return Concat("str_quest_", name, "_task_", task.name);
  const bool is_return = HasReturnTask() && index + 1 == tasks.size();
  return TextId(task.type, is_return ? "r" : Concat('t', index + 1));
}

std::string QuestSheet::TextId(std::string_view part, std::string_view key) const {
  if (!HasTextKeys()) return Concat("str_quest_", name, '_', part);
  return Concat("str_quest_", texts["p"].Text(), '_', part, '_', texts[key].Text());
}

}  // namespace curio::quests
