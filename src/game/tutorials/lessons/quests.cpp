// Quests: handing one in from the panel, and letting a task lead the way.

#include "game/logic/quests/quests.h"

#include "game/runtime/cmn.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {
namespace {

constexpr std::string_view kFirstQuest = "qst_guide_1";
constexpr char kFirstQuestIcon[] = "obj_int_panel_quests_quest_qst_guide_1";

// The arrow comes back for as long as the player closes the dialog without handing in.
void HandInFromPanel(Tutorial& t) {
  const Action open_dialog = [&t] {
    t.Hide();
    t.RunOn(kInstant, "interface:window_queue_released", "last", Once::kYes);
    RunSaved(t);
  };
  t.RunOn(kCastleGate, "qs:qst_guide_1", "first", Once::kYes);
  t.Add("first", [&t, open_dialog] {
    const QuestState state = t.logic().quests().GetQuestState(kFirstQuest);
    if (state == QuestState::kReadyToComplete) {
      HookTaps(t, {kFirstQuestIcon}, open_dialog);
      t.Show({.arrows = {ArrowOn(kFirstQuestIcon, {80, 80}, kUpLeft)}});
    } else if (state != QuestState::kCompleted) {
      t.RunOn(kCastleGate, "qr:qst_guide_1", "first", Once::kYes);
    }
  });
  t.Add("last", [&t] {
    if (!t.IsCompleted(kFirstQuest)) return t.Execute("first");
    t.BackupRelease();
  });
}

void FollowTask(Tutorial& t) {
  t.StartOnce("first");
  t.Add("first", [&t] {
    ListenUntilRelease(t, "interface:quest_show", [&t](const Value& quest) {
      if (quest.TextView() != "qst_vampire_2") return;
      // Where the button will be once the dialog has zoomed in.
      const double scale = t.cmn().GetInterfaceScale();
      const Object find = t.Find("btn_int_dialog_quest_mid_task_1_find");
      const Vec2 button = t.cmn().GetScreenSize().Center() + find.PositionIn("int_dialog_quest") * scale;
      // The button grows with the interface and the arrow, drawn at its own size, does not: it stands as far from the
      // button's lower edge on every screen.
      const double below = 80 + find.DrawnSize().h / 2 * (scale - 1);
      // The tip stands over the portrait, so that the task it speaks of stays readable.
      t.Show(TapAnywhere(t, {.text = {{"str_tap_btn_goto", button - Vec2{680 * scale, 0}}},
                             .arrows = {{button + Vec2{0, below}, kUp}}}));
    });
  });
  t.Add("last", [&t] { Finish(t); });
}

}  // namespace

void AddQuestTutorials(TutorialEngine& engine) {
  HandInFromPanel(engine.Get("tap_quest_guide_1_icon"));
  FollowTask(engine.Get("tap_btn_goto"));
}

}  // namespace curio::tutorials
