// The first errand that changes with every visit, pointed out on the quests panel.

#include "game/ports/quests.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/taps.h"

namespace curio::tutorials {

void AddGeneratedQuestTutorials(TutorialEngine& engine) {
  Tutorial& t = engine.Get("first_gen_quest");
  t.StartOnce("first");
  // Without a generated quest on the panel nothing is shown and the lesson stays uncompleted.
  t.Add("first", [&t] {
    const std::optional<std::string> quest = t.Int<QuestOperations>().PanelQuestsGetGenQuest();
    if (!quest) return;
    const std::string entry = Concat("obj_int_panel_quests_quest_", *quest);
    // A second run of this part finds the action already held and leaves it, so the entry's own
    // trigger is saved once.
    if (!t.GetBackupData().IsAction()) {
      // The callback puts the action it is handed back on the entry; it copies the name, since it
      // can run after this part has returned.
      t.BackupSave(t.taps().GetTapTrigger(entry), [&t, entry](const Value& own, bool) {
        t.taps().SetTapTrigger(entry, own.GetAction());
        return own;
      });
    }
    t.Show(TapAnywhere(t, {.text = {{"str_first_gen_quest", {512, 200}}}, .arrows = {ArrowOn(entry, {90, 10}, -1.5)}}));
  });
  t.Add("last", [&t] {
    t.Hide();
    t.BackupRelease();
    t.Complete();
  });
}

}  // namespace curio::tutorials
