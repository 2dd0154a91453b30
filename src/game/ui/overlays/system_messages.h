#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ports/overlays.h"
#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The control "int_system_message": short texts and counts that float over the game and fade. Plain messages,
// composite ones and the counts at each position form queues that are paced apart.
class SystemMessages : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

  // False for the items that are never announced so. While the window queue brings a window over the map, the count
  // waits until the map is seen again; counts that float over the map then are put away as the window comes in.
  bool ExtendedShow(std::optional<Vec2> position, const PopupItem& item);

 private:
  bool IsWindowComing() const;
  void PutAwayCounts();
  void ShowHeldCounts();
  void Enqueue(const std::string& timer, Action show);
  void ShowNext(const std::string& timer);

  void ShowPlain(const std::string& text);
  void ShowComposite(const std::string& part1, const std::string& part2, const std::string& icon);
  void ShowCount(Vec2 position, const PopupItem& item);
  Object Copy(std::string_view original, std::string_view ending) const;

  int number_ = 0;
  std::map<std::string, std::deque<Action>> queues_;
  std::vector<std::pair<std::optional<Vec2>, PopupItem>>
      held_;  // told while a window was coming over the map  // the busy ones, by the name of the timer that paces them
};

}  // namespace curio
