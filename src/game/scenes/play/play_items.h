#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/scenes/play/access.h"
#include "game/scenes/play/task_draw.h"

namespace curio::scenes {

// The things to find in a play. Six are offered at a time; one that is found is replaced when its flight has ended.
class PlayItems : public PlayComponent {
 public:
  using PlayComponent::PlayComponent;

  // Draws the tasks and lays their items into the scene.
  void Begin(int needed);
  // Returns them to the scene's store.
  void PutAway() const;

  // Those that wait for a flight to end are included.
  const std::vector<std::string>& offered() const { return state_.offered; }
  int needed() const { return state_.needed; }
  std::optional<HoTask> GetTaskData(const std::string& item) const;

  void ItemCollect(const std::string& item, bool user_input);
  // A found item's flight has ended.
  void ItemCollectDone();

 private:
  struct State {
    std::map<std::string, HoTask> tasks;  // by item object
    std::deque<std::string> upcoming;
    std::vector<std::string> offered;
    std::deque<std::string> release_queue;
    std::set<std::string> tapped;
    int needed = 0;
    int accepted = 0;
    int arrived = 0;
  };

  std::vector<HoTask> GenerateTasks();
  std::optional<std::string> OfferNext();
  void MakeTappable(const std::string& item);
  void ShowCount() const;
  void Accept(const std::string& item, int points);

  State state_;
};

// The points in a message of the core: "exp", or in a tournament "score".
int PointsOf(const Value& message);

}  // namespace curio::scenes
