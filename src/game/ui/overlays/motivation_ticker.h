#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The control "int_motivation_messages": rising lines about other players' milestones, one a second. They wait until
// the player is on the map and no queued window is left; a tap on one leads to where its milestone is had.
class MotivationTicker : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  struct Line {
    std::string text;
    bool raw = false;
    Action on_tap = {};
  };

  struct Milestone {
    std::string shown_value;
    Action go_there;
  };

  void OnAchievement(const Value& event);
  Milestone Describe(const std::string& type, const Value& data);

  void MotivationMessageShow(Line line);
  void ShowNext();
  Object CreateLine(const Line& line) const;

  std::deque<Line> queue_;
  std::vector<Line> history_;
  bool busy_ = false;  // showing lines, or waiting to
  int line_number_ = 0;
};

}  // namespace curio
