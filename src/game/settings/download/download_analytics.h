#pragma once

#include <map>
#include <string_view>

#include "game/runtime/component.h"

namespace curio::settings {

// With the numbers that they have in the analytics keys. `kWhole` spans the other two.
enum class DownloadPhase { kWhole = 0, kMain = 1, kUsual = 2 };

// Reports each milestone of a download once.
class DownloadAnalytics : public Component {
 public:
  using Component::Component;

  void Reset() { sent_.clear(); }
  // The first begin after the whole has completed starts a new download.
  void Begin(DownloadPhase phase);
  void Progress(DownloadPhase phase, int percent);
  // Ignored for a phase that has not begun.
  void Complete(DownloadPhase phase);

 private:
  struct Sent {
    bool begin = false;
    int threshold = 0;  // the highest so far
    bool complete = false;
  };

  void Send(DownloadPhase phase, std::string_view milestone) const;

  std::map<DownloadPhase, Sent> sent_;
};

}  // namespace curio::settings
