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
  // A count on its way, in screen units: its box where it began, how far it goes along y, and when it began.
  struct Flight {
    std::string name;
    Rect start;
    double travel = 0;
    Seconds began = 0;
  };

  // What stood in front when a count was told, and when: the top window, or else the room or screen.
  struct Front {
    std::string window;
    std::string room;
    Seconds told = 0;
  };

  bool IsWindowComing() const;
  void PutAwayCounts();
  void PutAway(const Object& message);
  // A count ends with what it was told over: the window that closes, or the room that a screen or another room
  // replaces.
  void WatchFronts();
  void ShowHeldCounts();
  void Enqueue(const std::string& timer, Callback<bool()> show);
  void ShowNext(const std::string& timer);

  void ShowPlain(const std::string& text);
  void ShowComposite(const std::string& part1, const std::string& part2, const std::string& icon);
  // False, with nothing shown, while no place near `position` is clear for the count.
  bool ShowCount(Vec2 position, const PopupItem& item);
  // How far to move a count told at `told` that starts in `box` and goes `travel` along y, so that it starts on the
  // screen and on its whole way meets no other count and no part of the window or screen in front, nor, with no window,
  // of the heads-up display where there is room, but what it tells of; nothing when no place near is clear.
  std::optional<Vec2> FindClearPlace(const Rect& box, double travel, Vec2 told) const;
  Object Copy(std::string_view original, std::string_view ending) const;

  int number_ = 0;
  // The busy queues, by the name of the timer that paces them.
  std::map<std::string, std::deque<Callback<bool()>>> queues_;
  std::vector<std::pair<std::optional<Vec2>, PopupItem>> held_;  // told while a window was coming over the map
  std::vector<Flight> flights_;                                  // the counts on the screen now
  std::map<std::string, Front> fronts_;                          // by count, those on the screen now
};

}  // namespace curio
