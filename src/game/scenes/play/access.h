#pragma once

#include <string>

#include "game/logic/access.h"

namespace curio::scenes {

class HoPlay;
class PlayClock;
class ScorePanel;
class TaskPanel;
class ToolsPanel;

// The modules of a play. "int_ho" loads the other four in its Init, so whichever of them runs finds them all.
HoPlay& HoPlayOf(Context& context);
PlayClock& PlayClockOf(Context& context);
ScorePanel& ScorePanelOf(Context& context);
TaskPanel& TaskPanelOf(Context& context);
ToolsPanel& ToolsPanelOf(Context& context);

template <class Base>
class WithPlay : public WithLogic<Base> {
 public:
  using WithLogic<Base>::WithLogic;

 protected:
  HoPlay& play() const { return HoPlayOf(this->context()); }
  PlayClock& play_clock() const { return PlayClockOf(this->context()); }
  ScorePanel& score_panel() const { return ScorePanelOf(this->context()); }
  TaskPanel& task_panel() const { return TaskPanelOf(this->context()); }
  ToolsPanel& tools_panel() const { return ToolsPanelOf(this->context()); }
};

using PlayComponent = WithPlay<Component>;
using PlayModule = WithPlay<Module>;

// How long a control of the play takes to slide in or out.
inline constexpr Seconds kSlideTime = 0.3;

}  // namespace curio::scenes
