/*
 * Runs the window of a die throw: opening it paints the price and a die at rest, and a tap on the
 * bottom button asks the core for a throw and paints the answer. No outcome is worked out or kept
 * here, so the window can be opened again at any time and Show resets what the last throw painted.
 */
#include "content/buildings/wandering_troupe.h"

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/database/item_queries.h"
#include "game/ui/taps.h"

namespace curio::content {

void WanderingTroupe::Init() {
  page_.Init();
  taps().SetTapTrigger("btn_bld_wanderingtroupe_bot_close", [this] { Roll(); });
}

void WanderingTroupe::Show() {
  const Value price =
      documents().Run(DbQuery::Find("buildings:name").Like("bld_wanderingtroupe").Select("price")).result;
  Find("txt_bld_wanderingtroupe_price_count").SetNumber(price["count"].Int());
  Find("spr_bld_wanderingtroupe_die").SetResource(DiePicture());
  Find("txt_bld_wanderingtroupe_face").SetRawText("");
  // Roll reveals the reward and leaves it up, so it has to be hidden again here.
  Find("obj_bld_wanderingtroupe_won").SetShown(false);
}

void WanderingTroupe::Roll() {
  const Value answer = page_.Ask("Request_Logic_TryRollTroupe");
  if (!answer["result"].Flag()) return;
  // The window has room for one reward, the first of the answer's list.
  const Value reward = answer["reward"].At(0);
  Find("spr_bld_wanderingtroupe_die").SetResource(DiePicture(answer["face"].Int()));
  Find("txt_bld_wanderingtroupe_face").SetNumber(answer["face"].Int());
  Find("obj_bld_wanderingtroupe_won").SetShown(true);
  Find("spr_bld_wanderingtroupe_won_icon")
      .SetResource(database().items().GetItemRes(reward["name"].Text()).value_or(""));
  Find("txt_bld_wanderingtroupe_won_count").SetRawText(Concat("× ", reward["count"].Int()));
}

}  // namespace curio::content
