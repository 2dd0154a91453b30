#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "base/value.h"
#include "game/ports/item_price.h"
#include "game/ports/item_records.h"
#include "game/ports/operation.h"

namespace curio {

// One offer to watch an advertisement. The type's own defaults are written over these fields.
struct RewardedVideoParams {
  struct Item {
    std::string name;
    int count = 0;
  };

  std::string type;  // "VID_CooldownHO"...
  Vec2 pos;
  Vec2 scale{1, 1};
  std::string text;  // for a type without a label of its own
  std::string item;
  int count = 0;
  double value = 0;         // seconds off a cooldown, or a percentage of `items`
  std::vector<Item> items;  // the base rewards of the percent types
  std::string token;        // whose cooldown it is
  Seconds cur_time = 0;     // what is left of that cooldown
};

struct CooldownResetParams {
  std::string id_header = "Empty";
  std::string id_description = "Info";
  ItemPrice price{"diamond", 0};
  Callback<Seconds()> func_gettime;
  Action func_accept;  // does the charging; the dialog closes after it
  Action func_reject;  // runs in place of closing
};

struct LevelUp {
  int level = 0;  // as stored, counted from 0
  std::vector<ItemCount> rewards;
};

struct ShopOperations : OperationGroup {
  // Opens on the coin tab for "coins", and on the diamond tab for anything else.
  Operation<void(const std::string& currency)> DialogBankShow{this, "int_dialog_bank", "DialogBankShow"};
  // While a purchase from the bank waits for the store's answer.
  Operation<bool()> DialogBankIsWaitingShow{this, "int_dialog_bank", "DialogBankIsWaitingShow"};
  // The odds of the prize wheel. `on_close` runs once the dialog has gone.
  Operation<void(Action on_close)> DlgBankInfoShow{this, "int_dialog_bank_info", "DlgBankInfoShow"};
  Operation<void()> DlgBankInfoHide{this, "int_dialog_bank_info", "DlgBankInfoHide"};
  // The prize wheel opens by itself after each purchase that went through.
  Operation<void()> DialogBankwheelShow{this, "int_dialog_bankwheel", "DialogBankwheelShow"};
  Operation<void()> DialogBankwheelHide{this, "int_dialog_bankwheel", "DialogBankwheelHide"};
  Operation<bool()> DialogBankwheelIsOpen{this, "int_dialog_bankwheel", "DialogBankwheelIsOpen"};

  Operation<void(std::optional<std::string> bundle_id)> DialogBundleSalesShow{this, "int_dialog_bundle_sales",
                                                                              "DialogBundleSalesShow"};
  Operation<void()> DialogBundleSalesHide{this, "int_dialog_bundle_sales", "DialogBundleSalesHide"};
  Operation<void()> DialogBundleSalesUpdate{this, "int_dialog_bundle_sales", "DialogBundleSalesUpdate"};
  Operation<bool()> DialogBundleSalesOpened{this, "int_dialog_bundle_sales", "DialogBundleSalesOpened"};
  Operation<bool()> DialogBundleSalesHasTime{this, "int_dialog_bundle_sales", "DialogBundleSalesHasTime"};

  // `currency` is the item, "coin" or "diamond"; `missing` is how many the player lacks, 0 if unknown.
  Operation<void(const std::string& currency, int missing)> DialogNomoneyShow{this, "int_dialog_nomoney",
                                                                              "DialogNomoneyShow"};
  Operation<void()> DialogNomoneyHide{this, "int_dialog_nomoney", "DialogNomoneyHide"};
  // Takes the core's "Event_Logic_NotEnoughItem" {item, count, need_count}, and opens for coins and diamonds.
  Operation<void(const std::string& message, const Value& shortfall)> DialogNomoneySubscribeShow{
      this, "int_dialog_nomoney", "DialogNomoneySubscribeShow"};
  Operation<bool()> DialogNomoneyIsWaitingShow{this, "int_dialog_nomoney", "DialogNomoneyIsWaitingShow"};
  Operation<void(const LevelUp& level_up)> DialogLevelUpShow{this, "int_dialog_levelup", "DialogLevelUpShow"};
  // Arms the offer for the next map room that opens; it then waits in the window queue.
  Operation<void()> DialogSalesShow{this, "int_dialog_sales", "DialogSalesShow"};
  Operation<void()> DialogSalesHide{this, "int_dialog_sales", "DialogSalesHide"};
  // Waits for the next map room to open with nothing else on the screen, then queues the gift of `day`.
  Operation<void(int day)> DialogDailyBonusShow{this, "int_dialog_daily_bonus", "DialogDailyBonusShow"};
  Operation<void()> DialogDailyBonusHide{this, "int_dialog_daily_bonus", "DialogDailyBonusHide"};
  Operation<bool()> IsDialogDailyBonusShowed{this, "int_dialog_daily_bonus", "IsDialogDailyBonusShowed"};
  Operation<void(const CooldownResetParams& params)> DialogCooldownResetShow{this, "int_dialog_cooldown_reset",
                                                                             "DialogCooldownResetShow"};
  Operation<void()> DialogCooldownResetHide{this, "int_dialog_cooldown_reset", "DialogCooldownResetHide"};
  Operation<void(const std::string& item, Action accept, Action reject)> DialogBuySlotItemShow{
      this, "int_dialog_buy_slotitem", "DialogBuySlotItemShow"};
  Operation<void()> DialogBuySlotItemHide{this, "int_dialog_buy_slotitem", "DialogBuySlotItemHide"};
  Operation<bool()> IsDialogBuySlotItemShowed{this, "int_dialog_buy_slotitem", "IsDialogBuySlotItemShowed"};
  Operation<void(const ItemPrice& price, Action accept, Action reject)> DialogChestUnlockShow{
      this, "int_dialog_chest_unlock", "DialogChestUnlockShow"};
  Operation<void()> DialogChestUnlockHide{this, "int_dialog_chest_unlock", "DialogChestUnlockHide"};

  Operation<void(const std::string& parent, const RewardedVideoParams& params)> ShowBtnRewardedVideo{
      this, "int_video", "ShowBtnRewardedVideo"};
  // Every offer when no type is given.
  Operation<void(std::optional<std::string> type)> HideBtnRewardedVideo{this, "int_video", "HideBtnRewardedVideo"};
};

}  // namespace curio
