#pragma once

#include "game/logic/access.h"
#include "game/ports/content_modules.h"

namespace curio::content {

// "rm_intro1", where a new game begins: a page of the story that covers the heads-up display until it is tapped.
//
// It never reports itself as an open room. So the first windows and rewards wait for the crossroads, and a player who
// quits here sees the page again. It takes taps only once it has stood a moment in full view.
class StoryCard : public GameModule, public RoomModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void Show();
  void TakeTapsSoon();
  void Hide();
  void Begin();
};

}  // namespace curio::content
