#include "content/buildings/personal_table.h"

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/logic/services/popups.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr int kPrizes = 3;
constexpr std::string_view kRollButton = "btn_bld_personaltable_bot_roll";
// The points of the game field from which the lessons point at the first prize and at the throw, and where these
// stand from them, as the arrows reach: the other prizes follow the first in the window, close enough that the row
// stays in from the window's right side, with the tip on choosing to its left.
constexpr Vec2 kSelectPoint{380, 440};
constexpr Vec2 kFirstPrizeBeside{140, 0};
constexpr double kPrizeGap = 112;
constexpr Vec2 kRollPoint{430, 670};
constexpr Vec2 kRollBeside{250, 0};

std::string Prize(int prize, std::string_view part = {}) {
  return Concat("bld_personaltable_mid_prize_", prize, part.empty() ? "" : "_", part);
}

}  // namespace

void PersonalTable::Init() {
  page_.Init();
  chosen_ = 0;
  for (int prize = 1; prize <= kPrizes; ++prize) {
    taps().SetTapTrigger("obj_" + Prize(prize), [this, prize] { Choose(prize); });
  }
  taps().SetTapTrigger(kRollButton, [this] { Roll(); });
}

void PersonalTable::Show() {
  const Object row = Find("obj_bld_personaltable_mid_prizes");
  page_.PlaceOnField(row.name(), kSelectPoint, kFirstPrizeBeside + Vec2{kPrizeGap, 0});
  page_.PlaceOnField(kRollButton, kRollPoint, kRollBeside);
  const Value table = documents().Run(DbQuery::Find("buildings:name").Like("bld_personaltable")).result;
  const Value prizes = table["prizes"];
  const ItemQueries& items = database().items();
  for (int prize = 1; prize <= kPrizes; ++prize) {
    const Value& one = prizes.At(prize - 1);
    Find("spr_" + Prize(prize, "icon")).SetResource(items.GetItemRes(one["name"].Text()).value_or(""));
    Find("txt_" + Prize(prize, "count")).SetRawText(Concat(one["count"].Int()));
  }
  Find("txt_bld_personaltable_price_count").SetNumber(table["price"]["count"].Int());
  Find("spr_bld_personaltable_die").SetResource(DiePicture());
  Find("txt_bld_personaltable_face").SetRawText("");
  Find("txt_bld_personaltable_outcome").SetRawText("");
  Choose(0);
}

void PersonalTable::Choose(int prize) {
  chosen_ = prize;
  for (int one = 1; one <= kPrizes; ++one) Find("spr_" + Prize(one, "chosen")).SetShown(one == chosen_);
  Find(kRollButton).SetInput(chosen_ > 0);
  Find("grd_bld_personaltable_bot_roll_bg")
      .SetResource(chosen_ > 0 ? "assets/content/interface/common/button_green"
                               : "assets/content/interface/common/button_grey");
  if (chosen_ > 0) bus().CallInstantEventHandler("bld_personaltable:can_roll");
}

void PersonalTable::Roll() {
  // The stake's count sinks from the price that it pays, below the prizes.
  logic().popups().SavePopupPosition(Find("spr_bld_personaltable_price_icon").ScreenPosition());
  const Value answer = page_.Ask("Request_Logic_TryRollTable", Record{{"prize", chosen_}});
  if (!answer["result"].Flag()) return;
  Find("spr_bld_personaltable_die").SetResource(DiePicture(answer["face"].Int()));
  Find("txt_bld_personaltable_face").SetNumber(answer["face"].Int());
  // Emptied raw when the window opens, the outcome is a display string.
  Find("txt_bld_personaltable_outcome")
      .SetRaw(false)
      .SetText(answer["won"].Flag() ? "str_bld_personaltable_won" : "str_bld_personaltable_lost");
}

}  // namespace curio::content
