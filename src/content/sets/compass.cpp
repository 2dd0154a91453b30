/*
 * Shows the compass and lets the player put its needle back. Show draws one of three situations
 * from the saved state and the item count. A drop on the target asks the game logic by message,
 * and only its consent leads to SettleNeedle, which plays the scene and has a timer hide the
 * dialog. Close ends all that the scene started, and then opens the dialog again if the lesson is
 * still going on.
 */
#include "content/sets/compass.h"

#include <numbers>

#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/logic/quests/quests.h"
#include "game/ports/scenes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio::content {
namespace {

constexpr char kSet[] = "mtg_compass";
constexpr char kNeedleItem[] = "compass_arrow";

// The needle whirls twice round, overshoots, and comes to rest pointing at the castle.
constexpr double kBearing = 0.7;
constexpr double kWhirl = 4 * std::numbers::pi;
constexpr double kOvershoot = 0.5;
constexpr double kQuiver = 0.05;
constexpr Seconds kAdmireTime = 2.8;

}  // namespace

void ResumeCompassLesson(Context& context) {
  // Either quest being current is enough, and returning at the first keeps the dialog from being
  // shown twice.
  for (const char* quest : {"opn_mtg_compass", "cls_mtg_compass"}) {
    if (IsCurrent(LogicOf(context).quests().GetQuestState(quest))) {
      return context.operations().Get<SceneOperations>().DialogMTGShow(kSet);
    }
  }
}

void Compass::Show() {
  const bool whole = IsWhole();
  // A whole compass takes precedence: even if a needle is still among the items, it is not offered
  // for dragging.
  const bool in_hand = !whole && database().items().GetItemCount(kNeedleItem) > 0;
  needle().SetVisible(whole).SetAngle(kBearing);
  if (whole) Quiver();
  Find("spr_mtg_compass_arrow_ghost").SetVisible(!whole);
  caption().SetText(whole ? "str_mtg_compass_whole" : in_hand ? "str_mtg_compass_mend" : "str_mtg_compass_missing");

  // Set at each show, since a tutorial wraps the handlers that it finds.
  loose_needle()
      .SetShown(in_hand)
      .SetHandler(Trigger::kDragStart, [this] { cmn().SetCursorType(CursorType::kGet); })
      .SetHandler(Trigger::kDrop, [this] { OnDrop(); });
  MessageSend("Event_Logic_MTGOpened", Record{{"name", kSet}});
}

void Compass::Close() {
  needle().StopAnimations();
  sparkles().StopParticlesAtOnce();
  // Without this, the timer of a scene cut short could hide a dialog opened later.
  Find("tmr_mtg_compass_admire").StopTimer();
  SetExitInput(true);
  // Comes last, because it may show the dialog again, and the cleanup above would then undo what
  // that show had set up.
  ResumeCompassLesson(context());
}

bool Compass::IsWhole() const {
  const Value state = documents().Run(DbQuery::Find("player/mtgs:name").Like(kSet).Select("state")).result;
  return state.TextView() == "MTGS_Collected" || state.TextView() == "MTGS_Closed";
}

void Compass::OnDrop() {
  cmn().SetCursorType(CursorType::kDefault);
  if (!loose_needle().Intersects("obj_mtg_compass_arrow_apply")) return;
  // The logic decides whether the needle is accepted; without a true "result" the compass stays as
  // it is.
  const Value answer = MessageSend("Request_Logic_TrySetMTGComp", Record{{"name", kSet}, {"comp", kNeedleItem}});
  if (answer["result"].Flag()) SettleNeedle();
}

void Compass::SettleNeedle() {
  // The exit button is off while the scene plays. Close turns it on again, so each way out has to
  // pass through there.
  SetExitInput(false);
  loose_needle().SetShown(false);
  Find("spr_mtg_compass_arrow_ghost").SetVisible(false);
  caption().SetText("str_mtg_compass_whole");
  sparkles().RestartParticles();
  sound().PlayEffect("assets/content/audio/aud_level_up");
  // The angle starts two full turns back, at about -11.87, swings past to 1.2, returns to 0.45 and
  // rests at 0.7 after 1.8 s. That leaves one second of quivering before the timer hides the
  // dialog at 2.8 s.
  needle().SetVisible(true).Animate(Channel::kAngle,
                                    {{0, kBearing - kWhirl},
                                     {1.1, Ease::kOut, kBearing + kOvershoot},
                                     {1.5, Ease::kInOut, kBearing - kOvershoot / 2},
                                     {1.8, Ease::kInOut, kBearing}},
                                    [this] { Quiver(); });
  Find("tmr_mtg_compass_admire").StartTimer(kAdmireTime, [this] { Int<SceneOperations>().DialogMTGHide(); });
}

// The loop begins and ends at kBearing, so it follows on from the settled needle and repeats
// without a jump.
void Compass::Quiver() const {
  needle().Loop(Channel::kAngle, {{0, kBearing}, {0.5, Ease::kInOut, kBearing + kQuiver}, {1, Ease::kInOut, kBearing}});
}

void Compass::SetExitInput(bool input) const { modules().Find<SetDialogPort>("int_dialog_mtg")->BtnExitInput(input); }

}  // namespace curio::content
