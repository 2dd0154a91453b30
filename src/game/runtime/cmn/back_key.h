#pragma once

#include <string>

#include "game/runtime/component.h"

namespace curio {

// Android's back key: ends the guide's text as a tap would, else closes the top window, or else leaves the screen,
// scene or room on show.
class BackKey : public Component {
 public:
  using Component::Component;

  void EnableAndroidBackButton(bool enabled) { enabled_ = enabled; }
  void AndroidBackPressed();

 private:
  void LeaveWindow(const std::string& window);
  void CloseTopWindow();
  void ShowQuestIsMandatory();
  void LeaveScreen(const std::string& screen);
  void LeaveMapRoom(const std::string& room);

  bool enabled_ = true;
};

}  // namespace curio
