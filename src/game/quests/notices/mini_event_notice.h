#pragma once

#include <string_view>

#include "game/logic/access.h"
#include "game/quests/notices/notice_slide.h"

namespace curio {
class MiniEventModel;
}

namespace curio::quests {

// The control "int_panel_minievent": one line about the running mini event. The game level does not add it; a level
// that wants the notices adds it like any control.
class MiniEventNotice : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  // For a change of the feature or of the player's level.
  void UpdateState();

 private:
  void Handle_Event_MiniEvent_StateChanged(const Value& params);
  void Handle_Event_MiniEvent_StageComplete();
  void SetText(std::string_view id, std::string_view parameter = {});
  void TryShow();
  void Show();
  void Click();
  // Null while the mini event is locked for the player.
  const MiniEventModel* EnabledModel() const;

  NoticeSlide slide_{context(), "int_panel_minievent"};
  bool frozen_ = false;
  bool pending_ = false;
  bool blocked_ = false;
};

}  // namespace curio::quests
