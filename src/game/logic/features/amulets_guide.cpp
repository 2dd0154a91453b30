/*
 * Shows the amulets guide when its quest starts, or later if something stands in the way.
 * SeeGuideAmuletsStarted looks in turn at the quest, the feature, the window queue and any guide
 * on show. What holds it up leaves behind either a flag for Resume or a one-time subscription, so
 * nothing polls.
 */
#include "game/logic/features/amulets_guide.h"

#include "game/logic/features/features.h"
#include "game/logic/quests/quests.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

constexpr std::string_view kQuest = "see_guide_amulets";

}  // namespace

void AmuletsGuide::Init() {
  try_to_see_guide_amulets_ = false;
  for (const char* event : {"qs:see_guide_amulets", "int_dialog_amulets:hide"})
    bus().AddSubscriber(
        event, [this] { SeeGuideAmuletsStarted(); }, Once::kYes);
}

void AmuletsGuide::Resume() {
  if (try_to_see_guide_amulets_) SeeGuideAmuletsStarted();
}

void AmuletsGuide::SeeGuideAmuletsStarted() {
  if (logic().quests().IsQuestCompleted(kQuest)) return;
  if (!logic().features().IsCanShowAmulets()) {
    // No event is awaited in this case; the flag lets Resume try again once the amulets are
    // switched on.
    try_to_see_guide_amulets_ = true;
  } else if (!window_queue().IsWindowQueueReleased()) {
    bus().AddSubscriber(
        "interface:window_queue_released", [this] { ShowGuide(); }, Once::kYes);
  } else if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber(
        "int_guide:hide", [this] { SeeGuideAmuletsStarted(); }, Once::kYes);
  } else {
    ShowGuide();
  }
}

void AmuletsGuide::ShowGuide() {
  // The quest may have been completed while the window queue was awaited, so it is checked again.
  if (logic().quests().IsQuestCompleted(kQuest)) return;
  try_to_see_guide_amulets_ = false;
  Int<QuestOperations>().GuideShow("str_see_guide_amulets", [this] {
    // The quest is completed only in the callback of GuideHide, so until then a new attempt is not
    // turned away as done.
    Int<QuestOperations>().GuideHide([this] { logic().quests().TryCompleteQuest(kQuest); });
  });
}

}  // namespace curio
