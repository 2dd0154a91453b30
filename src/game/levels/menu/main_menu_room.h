#pragma once

#include <optional>
#include <string>

#include "game/levels/system_boxes.h"
#include "game/ports/level_modules.h"

namespace curio::levels {

// "rm_menu": what the player sees while the content gets ready. It goes on to the game level by itself, once any notice
// that it has shown is closed.
class MainMenuRoom : public UiModule, public MainMenuPort {
 public:
  using UiModule::UiModule;

  void Init() override;

  void CompleteLoading() override { continue_ = true; }
  void GetUserId() override;
  bool IsShown() const override { return shown_; }
  void HideTxtObjects() override;

 private:
  // The two loading texts take turns.
  struct TextPair {
    Object shown;
    Object next;
  };

  void PreOpen();
  void Open();
  void OnFadedIn();
  void Wait(Action then);
  void ShowNextLoadingMsg();
  void ShowTapToContinue();
  void HideOnceRead();
  void Hide();

  void ApplySeasonalLook();
  void UpdateInfoGame();

  void CloudStateCorrupted();
  void StateCorrupted(const Value& params);
  void ReportDamage(const std::string& subtype, Action accept, const std::string& where = {});

  SystemBoxes boxes_{context()};
  std::optional<TextPair> texts_;
  int message_number_ = 0;
  bool shown_ = false;
  bool continue_ = false;
  bool error_ = false;
  // For the module's life: the id is written once a run.
  bool id_shown_ = false;
  bool info_traced_ = false;
};

}  // namespace curio::levels
