#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "game/logic/access.h"
#include "game/ports/item_records.h"
#include "game/ui/dialog_window.h"

namespace curio::shop {

// The gift of the day, in one of two forms that the logic setting "new_daily_bonus_enabled" chooses at each boot: a
// track of five days, whose gift the core has credited already, or three chests, of which the player picks one (the
// core draws what it held) or, for a price, opens all. The core asks for it with the day of the run, and the dialog
// waits for the next room to open with nothing else on the screen.
class DailyBonusDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  static constexpr int kBoxes = 3;
  static constexpr int kTrackDays = 5;

  // The waiting: each call waits for one room opening, then for the guide, the queue and the reward list.
  void DialogDailyBonusShow(int day);
  void CheckAfterRoomOpened(int day);

  // The track of five days (daily_bonus_dialog.cpp).
  void Show(int day);
  void Hide();
  void ResetTrack();
  void FillTrack(int day, const Value& rewards);
  void PlaceDescriptionIcon(const std::string& item);

  // The chests (daily_bonus_boxes.cpp).
  void InitBoxes();
  void ShowNew(int day);
  void HideNew();
  void SetDefaultParam();
  void ClickBox(int box);
  void OpenPickedBox(int box, std::optional<std::string> reward_name);
  void RevealPickedBox(int box, std::optional<std::string> reward_name);
  void RevealOtherBoxes(int box);
  void ClickBtnBuyAll();
  void OpenAllBox();
  void LayOutBuyAllButton();
  void SetRibbonWidth(double width, double min_width, double left_corner, double right_corner);
  void ShowBoxReward(int box, const ItemCount& reward, bool small);
  void OfferTakeButton(bool offered);
  std::vector<ItemCount> RewardsOfDay() const;

  void RaiseWindowLayer();
  void RestoreWindowLayer();
  // Day 0 and days past the end are clamped into the list.
  static int ClampDay(int day, int days);
  Value DayList() const;

  Object Box(std::string_view prefix, int box, std::string_view part = {}) const;

  DialogWindow window_{context(), "int_dialog_daily_bonus"};
  bool chest_form_ = false;
  bool shown_ = false;
  int box_day_ = 1;
  std::array<Vec2, kBoxes> reward_homes_{};
};

}  // namespace curio::shop
