#pragma once

#include <vector>

#include "base/value.h"
#include "game/events/notice_box.h"
#include "game/logic/access.h"
#include "game/runtime/event_bus.h"

namespace curio::events {

// "int_dialog_tourneywheel": after a tournament stage the player may stake chips on a wheel that changes the stage's
// score by a share. The core decides each spin; the dialog turns the wheel onto a sector of the answer's text and says
// what came of it. Leaving completes the stage and opens the tournament hall again.
//
// The back key leaves it as its leave button does.
class TourneyWheelDialog : public GameModule {
 public:
  static constexpr Seconds kSpinTime = 4.5;

  using GameModule::GameModule;

  void Init() override;

 private:
  struct Place {
    double y;
    double scale;
  };

  void DialogTourneywheelShow();
  void Show();
  void Hide(bool force);
  void Close();
  void TakeOverPanel() const;

  void ShowInterface(Action end = {});
  void HideInterface(Action end);
  void UpdateScore() const;
  void CreateWheel();

  void RotateTap();
  void Spin();
  void RunWheel();
  void WheelAnimRotate(int sector);
  Keys ArrowQuake(int passing) const;
  void ShowScoreMessage();
  void OnResultClosed();
  void HideBigWheel();
  void StopInterfaceAnims();

  bool HasEnoughChips() const;
  int StageScore() const;
  void NoSpinBox(const char* description) const;

  bool dialog_is_open_ = false;
  bool wheel_is_open_ = false;
  bool wheel_created_ = false;
  bool result_shown_ = false;
  std::vector<Value> sectors_;
  int bonus_ = 0;
  NoticeBox result_{context()};
};

}  // namespace curio::events
