#pragma once

#include <string_view>

#include "game/ui/access.h"

namespace curio::devtools {

// The cheat panel's log window: numbered lines, sixteen to a page, one page a scroll position, the newest in view.
class CheatLog : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Counts from nothing again; the window's pages stay until the level ends.
  void Init();

  void LogTrace(std::string_view text);
  // Takes the pages away; the next line is the first again.
  void ClearLog();
  // Opens the window, or notes the platform and the screen in it and closes it.
  void LogShow();
  // Queues the game's in-memory log for the next heartbeat.
  void SendLog();

 private:
  void StartPage();

  int lines_ = 0;
  int pages_ = 0;
  int place_ = 0;
};

}  // namespace curio::devtools
