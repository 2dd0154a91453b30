/*
 * Runs an exchange of event items for an offered one, from a record looked up by the event's name.
 * Show rebuilds kinds_ and offers_, creates both scroll lists and lays out the window. From then
 * on taps move items between amount and gave, while scrolling the offers picks the current one;
 * both paths end in UpdateTradeItems, which works out how many offered items come out. Until
 * TradeItem sends its commands the moves exist just in kinds_, so hiding the window discards them
 * and the next Show reads the held counts again.
 */
#include "game/social/trade_dialog.h"

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/logic/services/seasons.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/ports/social.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::social {
namespace {

constexpr char kTradeButton[] = "btn_int_dialog_trade_bot_change";
constexpr char kArrowLocked[] = "assets/content/interface/int_dialog_trade/arrow_locked";
constexpr char kArrowUnlocked[] = "assets/content/interface/int_dialog_trade/arrow_unlocked";
constexpr char kReady[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_1";
constexpr char kNotReady[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_3";
// Up to this many kinds, the arrows of that list stay hidden.
constexpr int kKindsInView = 4;
constexpr double kDimmed = 0.8;

struct EventLook {
  std::string_view event;
  std::string_view description;
  std::string_view children;
};
constexpr EventLook kLooks[] = {
    {"christmas", "str_int_dialog_trade_mid_description_christmas", "str_chr_kids_christmas"},
    {"halloween", "str_int_dialog_trade_mid_description_halloween", "str_chr_kids_halloween"},
    {"spring", "str_int_dialog_trade_mid_description_spring", "str_chr_kids_spring"},
};

// The parts of a cell, each made from its own pattern: Part("spr", kind, "_icon").
std::string Part(std::string_view prefix, std::string_view cell, std::string_view part) {
  return Concat(prefix, "_int_dialog_trade_", cell, part);
}

// An empty list gives an empty string, so callers need no check of their own.
std::string FirstOf(const Value& list) {
  const std::vector<std::string> all = list.Texts();
  return all.empty() ? std::string() : all.front();
}

}  // namespace

void TradeDialog::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger(kTradeButton, [this] { TradeItem(); });
  kinds_.clear();
  offers_.clear();
  gave_total_ = trade_total_ = current_count_ = 0;
  current_item_.clear();
  Int<SocialOperations>().DialogTradeShow = [this](const std::string& event) {
    // The event is captured by value, because the queue may run this after the caller's string is
    // gone.
    window_.Queue([this, event] { Show(event); });
  };
}

void TradeDialog::Show(const std::string& event) {
  // This has to come first: it replaces kinds_ and offers_, which the loop and both list builders
  // below go through.
  InitDialogWithEvent(event);
  for (Kind& kind : kinds_) {
    const Value held = documents().Run(DbQuery::Find("player/items:name").Like(kind.name)).result;
    kind.amount = held["count"].Int();
    // Each opening starts with nothing put in, whatever was left in the trade when the window was
    // last hidden.
    kind.gave = 0;
  }
  CreateTradeList();
  CreateExchangeList();
  const double h = layout().SetDescriptionHeight(window_.Part("txt", "mid_description"), 80);
  // The description's height drives the layout: an h of 100 reserves 140 for it and moves the top
  // by 30.
  window_.FormTop({{"description", h + 40}, {"exchange", 200}, {"tradeitems", 100}},
                  {.top_height = 35, .offset_top = 0.3 * h});
  UpdateTradeItems();
}

void TradeDialog::InitDialogWithEvent(const std::string& event) {
  const Value record = documents().Run(DbQuery::Find("trade_item_kids:event").Like(event)).result;
  std::string description;
  std::string children;
  std::string picture = FirstOf(record["res_icon"]);
  for (const EventLook& look : kLooks) {
    // An event without an entry in kLooks keeps empty description and children texts, but still
    // gets the picture, items and offers of its record.
    if (look.event != event) continue;
    description = look.description;
    children = look.children;
    // The suffix goes onto the picture path from the record, so a resource under the longer name
    // must exist for that case.
    if (event == "christmas" && logic().seasons().GetYearOfAnimal() == "dog") picture += "_2018";
  }
  kinds_.clear();
  for (const std::string& name : record["items"].Texts()) kinds_.push_back({name});
  offers_.clear();
  for (const Value& offer : record["item_to_trade"].Items()) {
    // An offer without a count costs one item, which matches the default in Offer.
    offers_.push_back({offer["name"].Text(), offer["trade_count_item"].Int(1)});
  }
  Find("spr_int_dialog_trade_lft_img").SetResource(picture);
  Find("spr_int_dialog_trade_mid_trade_icon").SetResource(FirstOf(record["trade_icon"]));
  Find("txt_int_dialog_trade_lft_character_name").SetText(children);
  window_.Part("txt", "mid_description").SetText(description);
}

void TradeDialog::CreateTradeList() {
  const Object list = kinds_list_.Begin("scc_int_dialog_trade_hub_default_items_table");
  const Templates& from = templates();
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    // The kind's name becomes part of its object names, through which RefreshKind finds the cell's
    // parts again; two kinds in one record must therefore not share a name.
    const std::string& kind = kinds_[i].name;
    const Object cell = from.CreateFrom("obj_int_dialog_trade_item_hub_default", Part("obj", kind, ""), list);
    from.CreateFrom("spr_int_dialog_trade_item_icon_bg_default", Part("spr", kind, "_icon_bg"), cell);
    from.CreateFrom("spr_int_dialog_trade_item_icon_default", Part("spr", kind, "_icon"), cell)
        .SetResource(database().items().GetItemRes(kind).value_or(""));
    from.CreateFrom("txt_int_dialog_trade_item_count_default", Part("txt", kind, "_count"), cell);
    // Both buttons are built alike: the button goes into the cell, and its picture and focus go
    // into the button.
    for (const char* button : {"_add_button", "_remove_button"}) {
      const Object hub =
          from.CreateFrom(Concat("btn_int_dialog_trade_item", button, "_default"), Part("btn", kind, button), cell);
      from.CreateFrom(Concat("spr_int_dialog_trade_item", button, "_default"), Part("spr", kind, button), hub);
      from.CreateFrom(Concat("spr_int_dialog_trade_item", button, "_focus_default"),
                      Part("spr", kind, Concat(button, "_focus")), hub);
    }
    // The handlers keep an index into kinds_, so the vector must not be reordered or shortened
    // while these cells can be tapped. The info handler below copies the name instead.
    taps().SetTapTrigger(Part("btn", kind, "_add_button"), [this, i] { AddTradeItem(i); });
    taps().SetTapTrigger(Part("btn", kind, "_remove_button"), [this, i] { RemoveTradeItem(i); });
    taps().SetTapTrigger(Part("obj", kind, ""),
                         [this, kind] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, kind, {}, {}); });
    Find(Part("btn", kind, "_remove_button")).SetAlpha(0).SetInput(false);
    // Needs the cell complete, since it looks up the icon, the count and both buttons by name.
    RefreshKind(i);
  }
  const bool few = kinds_.size() <= kKindsInView;
  kinds_list_.Finish({.decrease = "obj_int_dialog_trade_mid_tradeitems_lft_arrow",
                      .increase = "obj_int_dialog_trade_mid_tradeitems_rgt_arrow"},
                     [this, few](const ScrollState&) {
                       // With few kinds the arrows are hidden again at each scroll callback, not
                       // once after building.
                       if (!few) return;
                       for (const char* arrow : {"obj_int_dialog_trade_mid_tradeitems_lft_arrow",
                                                 "obj_int_dialog_trade_mid_tradeitems_rgt_arrow"}) {
                         Find(arrow).SetVisible(false).SetInput(false);
                       }
                     });
}

void TradeDialog::CreateExchangeList() {
  const Object list = offers_list_.Begin("scc_int_dialog_trade_hub_default_exchange_table");
  const Templates& from = templates();
  for (const Offer& offer : offers_) {
    const std::string cell = Concat("exchange_", offer.name);
    const Object hub = from.CreateFrom("obj_int_dialog_trade_hub_exchange_item_default", Part("obj", cell, ""), list);
    from.CreateFrom("spr_int_dialog_trade_exchange_item_bg_default", Part("spr", cell, "_icon_bg"), hub);
    from.CreateFrom("spr_int_dialog_trade_exchange_item_icon_default", Part("spr", cell, "_icon"), hub)
        .SetResource(database().items().GetItemRes(offer.name).value_or(""));
    // The number stays hidden until this offer is the current one and at least one of it can be
    // had.
    from.CreateFrom("txt_int_dialog_trade_exchange_item_count_default", Part("txt", cell, "_count"), hub)
        .SetNumber(0)
        .SetVisible(false);
    taps().SetTapTrigger(hub.name(), [this, name = offer.name] {
      Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, name, {}, {});
    });
  }
  const bool one = offers_.size() == 1;
  offers_list_.Finish({.decrease = "obj_int_dialog_trade_mid_exchange_up_arrow",
                       .increase = "obj_int_dialog_trade_mid_exchange_down_arrow"},
                      [this, one](const ScrollState& state) {
                        if (one) {
                          for (const char* arrow : {"obj_int_dialog_trade_mid_exchange_up_arrow",
                                                    "obj_int_dialog_trade_mid_exchange_down_arrow"}) {
                            Find(arrow).SetVisible(false).SetInput(false);
                          }
                        }
                        // Scrolling is what selects an offer. The list counts its first visible
                        // cell from 1, so a state.first of 2 means offers_[1].
                        UpdateTradeTotal(static_cast<int>(state.first) - 1);
                      });
}

void TradeDialog::AddTradeItem(std::size_t i) {
  Kind& kind = kinds_[i];
  // One item moves from amount to gave, so their sum stays what the player held at opening. At 0
  // nothing moves and neither number can go negative; RemoveTradeItem mirrors this.
  if (kind.amount != 0) {
    --kind.amount;
    ++kind.gave;
    UpdateTradeItems();
  }
  RefreshKind(i);
}

void TradeDialog::RemoveTradeItem(std::size_t i) {
  Kind& kind = kinds_[i];
  if (kind.gave != 0) {
    --kind.gave;
    ++kind.amount;
    UpdateTradeItems();
  }
  RefreshKind(i);
}

// Its buttons and count as its numbers have them; a kind with nothing left to put in is dimmed.
void TradeDialog::RefreshKind(std::size_t i) {
  const Kind& kind = kinds_[i];
  // The remove button shows while something is put in, the add button while something is left.
  // With amount 0 and gave 3, only removing is possible and the icon is dimmed.
  if (kind.gave > 0) Find(Part("btn", kind.name, "_remove_button")).SetAlpha(1).SetInput(true);
  if (kind.gave == 0) Find(Part("btn", kind.name, "_remove_button")).SetAlpha(0).SetInput(false);
  const bool empty = kind.amount == 0;
  Find(Part("spr", kind.name, "_icon")).SetAlpha(empty ? kDimmed : 1);
  Find(Part("btn", kind.name, "_add_button")).SetAlpha(empty ? 0 : 1).SetInput(!empty);
  Find(Part("txt", kind.name, "_count")).SetText(FormattingNumber(kind.amount, NumberForm::kLetter));
}

void TradeDialog::UpdateTradeTotal(int position) {
  // An empty offers list or a position outside it leaves the current offer as it was.
  if (position < 0 || position >= std::ssize(offers_)) return;
  // The old offer's number must go before current_item_ changes, because UpdateTradeItems touches
  // the current offer's number alone.
  if (!current_item_.empty()) Find(Part("txt", Concat("exchange_", current_item_), "_count")).SetVisible(false);
  trade_total_ = offers_[position].count;
  current_item_ = offers_[position].name;
  UpdateTradeItems();
}

void TradeDialog::UpdateTradeItems() {
  gave_total_ = 0;
  for (const Kind& kind : kinds_) gave_total_ += kind.gave;
  // Whole division drops the remainder: 7 items put in at 3 apiece give 2, and one item is
  // surplus. The test also prevents a division by zero before an offer has been chosen.
  current_count_ = trade_total_ > 0 ? gave_total_ / trade_total_ : 0;

  const bool ready = current_count_ > 0;
  // The button stays visible but takes no input until the items put in pay for at least one
  // offered item.
  Find(kTradeButton).SetAlpha(1).SetInput(ready);
  Find("grd_int_dialog_trade_bot_change_bg").SetResource(ready ? kReady : kNotReady);
  layout().FitButton(kTradeButton);
  // The caption switches once enough is put in for one exchange, and its two parameters are the
  // items put in and the price of one.
  Find("txt_int_dialog_trade_mid_trade_count")
      .SetText(gave_total_ >= trade_total_ ? "str_int_dialog_trade_mid_required_item_count"
                                           : "str_int_dialog_trade_mid_required_item_count_few")
      .SetParam(0, gave_total_)
      .SetParam(1, trade_total_);
  if (!current_item_.empty()) {
    Find(Part("txt", Concat("exchange_", current_item_), "_count")).SetNumber(current_count_).SetVisible(ready);
  }
  Find("spr_int_dialog_trade_mid_trade_arrow").SetResource(ready ? kArrowUnlocked : kArrowLocked);
}

// What was put in beyond the offer's multiple stays with the player.
void TradeDialog::TradeItem() {
  // Guards the commands below even though the button is disabled at 0, so a trade never sends an
  // empty reward.
  if (current_count_ <= 0) return;
  MessageSend("Command_GameModel_AddReward", Record{{"item", current_item_}, {"count", current_count_}});
  const auto& exchange = Qm<QmGhost>().ChildExchange;
  // The exchange operation is optional and is called just when some module has published it.
  if (exchange.IsPublished()) exchange(current_count_);
  // The price is collected kind by kind in list order. At 3 apiece with 4 and 3 put in,
  // current_count_ is 2 and left starts at 6: the first kind pays 4, the second pays 2, and its
  // third item is not charged.
  int left = current_count_ * trade_total_;
  for (const Kind& kind : kinds_) {
    const int part = kind.gave < left ? kind.gave : left;
    left -= part;
    MessageSend("Command_GameModel_ChangeItemCount", Record{{"item", kind.name}, {"count", -part}});
    // Since current_count_ comes from the sum of gave, the kinds always cover the price and left
    // reaches 0 by the last one at the latest.
    if (left == 0) break;
  }
  // Runs after both the reward and the charges have been sent, so the queue is not started halfway
  // through the trade.
  logic().rewards().ExecuteRewardQueueExternal();
  Qm<QmLog>().Send(Concat("event.kids.deal.", current_item_), Record{{"v", current_count_}});
  // kinds_ still holds the numbers from before the trade; closing here is what keeps them from
  // being traded again.
  Hide();
}

void TradeDialog::Hide() {
  // The cells are deleted in the hide callback, and Show creates them anew for the next event.
  window_.Hide([this] {
    kinds_list_.Delete();
    offers_list_.Delete();
  });
}

}  // namespace curio::social
