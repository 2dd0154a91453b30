/*
 * Enters the shop's dialogs and the rewarded video button in the catalog, tying each class to the
 * interface name it goes by.
 */
#include "game/shop/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/shop/bank_dialog.h"
#include "game/shop/bank_info_dialog.h"
#include "game/shop/bank_wheel_dialog.h"
#include "game/shop/bundle_sales_dialog.h"
#include "game/shop/confirmation_dialogs.h"
#include "game/shop/cooldown_reset_dialog.h"
#include "game/shop/daily_bonus_dialog.h"
#include "game/shop/level_up_dialog.h"
#include "game/shop/nomoney_dialog.h"
#include "game/shop/rewarded_video_offer.h"
#include "game/shop/sales_dialog.h"

namespace curio::shop {

void RegisterModules(Catalog& catalog) {
  // The sales and no-money dialogs give their own windows the same strings, "int_dialog_sales" and
  // "int_dialog_nomoney", and the video offer builds its object names around "int_video". Keep
  // both spellings in step when renaming one.
  catalog.AddInterface<LevelUpDialog>("int_dialog_levelup");
  catalog.AddInterface<BundleSalesDialog>("int_dialog_bundle_sales");
  catalog.AddInterface<CooldownResetDialog>("int_dialog_cooldown_reset");
  catalog.AddInterface<BuySlotItemDialog>("int_dialog_buy_slotitem");
  catalog.AddInterface<ChestUnlockDialog>("int_dialog_chest_unlock");
  catalog.AddInterface<SalesDialog>("int_dialog_sales");
  catalog.AddInterface<DailyBonusDialog>("int_dialog_daily_bonus");
  catalog.AddInterface<RewardedVideoOffer>("int_video");
  catalog.AddInterface<NomoneyDialog>("int_dialog_nomoney");
  catalog.AddInterface<BankDialog>("int_dialog_bank");
  catalog.AddInterface<BankWheelDialog>("int_dialog_bankwheel");
  catalog.AddInterface<BankInfoDialog>("int_dialog_bank_info");
}

}  // namespace curio::shop
