#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/shop.h"

namespace curio::shop {

// One row of the pack's "bank_wheel". Rows of one name are one prize: the first of them pays.
struct BankWheelSector {
  std::string name;
  int count = 0;
  int chance = 0;       // a weight; the rows need not add up to 100
  bool random = false;  // the core picks the item: only the text "true" says so
};

// The prize wheel that every purchase from the store earns. It opens by itself on "Event_Purchase_Finished" with a true
// result, and tells of a failed purchase instead. One tap spins it once; the core grants the prize, and
// "interface:bankwheel_reward" {name, count} follows.
class BankWheelDialog : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void OnPurchaseFinished(const Value& params);
  void DialogBankwheelShow();
  void Show();
  void Build();
  void Rotate();
  // Answers the sector that wins, from 1, or 0 when nothing can.
  int Draw();
  void Spin(int sector);
  void Land(int sector);
  void Payout(int sector);
  void DialogBankwheelHide();

  double SectorAngle(int sector) const;
  Object Icon(int sector) const;

  std::vector<BankWheelSector> rows_;
  bool built_ = false;
  bool open_ = false;
  double icon_scale_ = 1;
  int score_ = 0;  // only ever shown to developers
};

}  // namespace curio::shop
