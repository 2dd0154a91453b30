#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/geometry.h"
#include "base/value.h"
#include "game/ports/operation.h"

namespace curio {

// Each kind has one window, so at most one box of a kind is open.
enum class BoxKind { kConfirmation, kImpossible, kInformation, kChoose };

// What a caller hands to a message box. Each subtype reads a few fields and ignores the rest.
//
// An action replaces the default of its button and runs alone: in most subtypes it must close the box itself.
struct CommonDialogParams {
  // Free texts, each a display-string id or a finished text. The parameters are texts or numbers.
  std::optional<std::string> id_header;
  std::optional<std::string> id_description;
  Value param0;
  Value param1;
  std::optional<std::string> id_btn;
  bool btn_cancel = false;

  std::optional<int> price;  // in diamonds
  int price_total = 0;
  std::string currency;
  std::string item;
  std::string item_name;
  std::string tool_name;
  std::string comp_name;
  int comp_price = 0;

  std::string name;  // a friend's
  std::string character;
  std::string from;  // the feature that needs `level`
  int level = 0;     // as stored, from 0
  std::string ho_name;
  bool ho_tourney = false;

  Value state;  // a flag for success or failure, or the suffix of a text's id
  std::string state_version;
  Value size;
  std::int64_t packet_size = 0;  // in bytes
  std::optional<std::string> error_type;
  Value data;  // {event_name, started}

  Action trg_accept;
  Action trg_reject;
  Action trg_show;
  Action trigger;  // both buttons of a box with free texts
  Action trg_withdraw;
  Action trg_sendrequest;
  Action trg_remove;
};

enum class ItemDialogMode { kInfo, kGhostInfo, kBuy, kBuySend, kBuyAll };

// How many of an item the player needs in all; the next "buy all" dialog of that item sells what is missing.
struct BuyAllParams {
  std::string name;
  int count_need = 0;
};

struct BoxOperations : OperationGroup {
  // By default the box grows from the pointer to the screen's centre. A queued box ignores both points.
  Operation<void(BoxKind kind, const std::string& subtype, const CommonDialogParams& params,
                 std::optional<Vec2> pos_end, std::optional<Vec2> pos_beg, bool queue)>
      DialogCommonShow{this, "int_dialog_common", "DialogCommonShow"};
  // Closes the box of that kind, whichever subtype fills it.
  Operation<void(BoxKind kind, const std::string& subtype, Action end_action)> DialogCommonHide{
      this, "int_dialog_common", "DialogCommonHide"};

  // `accept` runs after each purchase, `reject` once when a purchase mode closes.
  Operation<void(ItemDialogMode mode, const std::string& item, Action accept, Callback<void(bool bought)> reject)>
      DialogItemShow{this, "int_dialog_item", "DialogItemShow"};
  Operation<void(std::optional<ItemDialogMode> mode)> DialogItemHide{this, "int_dialog_item", "DialogItemHide"};
  Operation<void(const BuyAllParams& params)> DialogItemBuyAllParams{this, "int_dialog_item", "DialogItemBuyAllParams"};

  Operation<void(const std::string& character, const std::string& text_id, Action go_on, Action skip)>
      DialogCharacterShow{this, "int_dialog_character", "DialogCharacterShow"};
  Operation<void()> DialogCharacterHide{this, "int_dialog_character", "DialogCharacterHide"};

  Operation<void(bool banned)> DialogAppMaintenanceShow{this, "int_dialog_app_maintenance", "DialogAppMaintenanceShow"};
};

}  // namespace curio
