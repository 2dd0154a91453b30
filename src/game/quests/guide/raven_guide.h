#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/logic/access.h"
#include "game/ports/overlay_arrow.h"
#include "game/quests/guide/raven_tips.h"

namespace curio::quests {

// The control "int_guide": one short text, spoken by the raven or a character from the screen's lower left corner.
//
// A request waits for a quiet moment on the map, and requests come out one after another. The bus hears
// "int_guide:show" when a text comes up and "int_guide:hide" when it has faded out.
class RavenGuide : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  struct Speech {
    std::string text;
    Action on_tap;
    bool transparent = false;
    std::string character;
    std::vector<OverlayArrow> arrows;
  };

  void GuideShow(const Speech& speech);
  // The bus event to wait for before speaking; null when now will do.
  const char* EventToWaitFor();
  void Show(const Speech& speech);
  void FitTextPanel();
  void CreateArrows(const std::vector<OverlayArrow>& arrows);
  void Tap();
  void Hide(Action done);
  void FinishHide();

  RavenTips tips_{context()};
  bool open_ = false;
  Action on_tap_;
  std::optional<Action> after_hide_;  // set while the panel fades out
  std::vector<Object> arrows_;
};

}  // namespace curio::quests
