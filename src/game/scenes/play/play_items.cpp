/*
 * Takes the items of a play from the draw to the last arrival. Begin lays them all into the scene
 * but offers only as many as the task panel has slots. A tap goes through ItemCollect to the core,
 * and Accept starts the flight and queues a successor. When the panel reports the landing,
 * ItemCollectDone releases that successor or tries to complete the play. The counts accepted and
 * arrived tell how many flights are still under way.
 */
#include "game/scenes/play/play_items.h"

#include <algorithm>

#include "game/database/database.h"
#include "game/database/tournament_queries.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/score_panel.h"
#include "game/scenes/play/panels/task_panel.h"
#include "game/scenes/play/tools/tools_panel.h"

namespace curio::scenes {

// "exp" is preferred and "score" is the fallback.
int PointsOf(const Value& message) { return message["exp"].Int(message["score"].Int()); }

void PlayItems::Begin(int needed) {
  state_ = {};
  state_.needed = needed;
  const std::string& room = play().room();
  for (const HoTask& task : GenerateTasks()) {
    const std::string item = ItemObjectName(room, task);
    // No item reacts to taps until MakeTappable is called for it.
    Find(item).SetInput(false).AttachTo(Concat("obj_", room));
    state_.tasks[item] = task;
    state_.upcoming.push_back(item);
  }
  for (int slot = 0; slot < TaskPanel::kSlots; ++slot) {
    // With fewer tasks than slots, OfferNext runs dry and the remaining rounds do nothing.
    if (const auto item = OfferNext()) MakeTappable(*item);
  }
}

// A tournament scene keeps its tasks from visit to visit, so that scores compare.
std::vector<HoTask> PlayItems::GenerateTasks() {
  const std::string& room = play().room();
  const auto draw = [this] { return DrawTasks(play().scene_module().GetTasks(), state_.needed, random()); };
  if (play().origin() != PlayOrigin::kTourney) return draw();

  Value saved = database().tournament().GetPlayerTournamentValue("hos_items");
  // The first visit draws and stores the tasks under the room's name; later visits skip the draw.
  // Both read them back from the same value.
  if (!saved.Has(room)) MessageSend("Request_Tournament_SaveHOItems", saved.Set(room, HoTasksToValue(draw())));
  return ParseHoTasks(saved[room]);
}

void PlayItems::PutAway() const {
  for (const auto& [item, task] : state_.tasks) Find(item).AttachTo(Concat(play().room(), "_items"));
}

std::optional<HoTask> PlayItems::GetTaskData(const std::string& item) const {
  const auto found = state_.tasks.find(item);
  if (found == state_.tasks.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> PlayItems::OfferNext() {
  if (state_.upcoming.empty()) return std::nullopt;
  state_.offered.push_back(state_.upcoming.front());
  state_.upcoming.pop_front();
  return state_.offered.back();
}

void PlayItems::MakeTappable(const std::string& item) {
  Find(item).SetInput(true).SetHandler(Trigger::kPress, [this, item] { ItemCollect(item, true); });
}

void PlayItems::ShowCount() const { task_panel().UpdateCounter(static_cast<int>(state_.tapped.size()), state_.needed); }

void PlayItems::ItemCollect(const std::string& item, bool user_input) {
  // One that waits for a slot on the task panel is not in play yet. Collected now, it would never fly to the panel,
  // and the play could never end; the wand, which takes every listed item, leaves it for later.
  if (std::ranges::find(state_.release_queue, item) != state_.release_queue.end()) return;
  // The insert fails for an item that has already been tapped, so a second tap or the wand cannot
  // collect it twice.
  if (!state_.tapped.insert(item).second) return;
  Find(item).SetInput(false);
  // The counter rises before the core answers; a refusal takes it back below.
  ShowCount();

  const Value answer =
      MessageSend(play().IsCallTourney() ? "Request_Tournament_TryCollectHoItem" : "Request_Logic_TryCollectHoItem",
                  Record{{"by_click", user_input}});
  if (answer["result"].Flag()) return Accept(item, PointsOf(answer));

  // The item must stay findable, or the play could never be won.
  state_.tapped.erase(item);
  Find(item).SetInput(true);
  ShowCount();
}

void PlayItems::Accept(const std::string& item, int points) {
  ++state_.accepted;
  // Stays off until ItemCollectDone finds that no flight is left.
  play().SetInput(false);
  // The points need the item's place in the scene, so they come before TaskComplete hangs it on
  // its carrier.
  score_panel().UpdatePopupText(points, Find(item));
  if (play().modifications().IsMirrorMode()) MirrorItem(Find(item));
  task_panel().TaskComplete(item);

  std::erase(state_.offered, item);
  // The successor counts as offered now but can be tapped only when a slot is free.
  if (const auto next = OfferNext()) state_.release_queue.push_back(*next);
  // From the last item on, leaving is blocked until the completion has been answered.
  if (state_.accepted == state_.needed) play().SetLeavingAllowed(false);
  tools_panel().ItemFound(item);
  tools_panel().EventItemCollect();
}

void PlayItems::ItemCollectDone() {
  ++state_.arrived;
  if (state_.arrived == state_.needed) {
    if (!play().ending().TryComplete()) play().SetLeavingAllowed(true);
  } else if (!state_.release_queue.empty()) {
    // Copied, because pop_front destroys the queue's own string.
    const std::string item = state_.release_queue.front();
    state_.release_queue.pop_front();
    MakeTappable(item);
    task_panel().TaskActivate(item);
  }
  // After the wand has taken six items, the first five landings leave the input off and the sixth
  // turns it on.
  if (state_.arrived >= state_.accepted) play().SetInput(true);
}

}  // namespace curio::scenes
