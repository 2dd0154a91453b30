/*
 * Works out which bundles are on offer, tells of changes and sells them. Offered is the one source
 * of that list: Announce sends it and keeps it, Tick compares it with what was kept, and a
 * purchase looks its bundle up in it afresh. It also writes, since the first time a bundle
 * qualifies is stored as the start of its duration. Ticks do nothing until the first Announce.
 */
#include "core/store/bundle_sales.h"

#include <algorithm>

#include "core/economy/economy.h"
#include "core/economy/profile.h"
#include "core/economy/rewards.h"
#include "engine/clock.h"

namespace curio::core {
namespace {

constexpr char kBundles[] = "bundle_sales";
constexpr char kPlayerBundles[] = "player/bundle_sales:id";
constexpr char kFrom[] = "bundle_sales";

}  // namespace

void BundleSales::Connect() {
  Answer("Request_BundleSales_TryBuyBundle", &BundleSales::OnTryBuyBundle);
  Listen("Event_Level_LoadingComplete", &BundleSales::Announce);
  // The menu has no use for the offers.
  Listen("Event_Menu_LoadingComplete", &BundleSales::StopAnnouncing);
}

void BundleSales::StopAnnouncing() { listening_ = false; }

// Offers start, run out and open up with the level between requests, so the list is looked at again each tick.
void BundleSales::Tick(double /*seconds*/) {
  if (!listening_) return;
  const auto id = [](const Value& offer) { return offer["id"]; };
  // Only the ids and their order are compared. The "time" of an offer shrinks all along, and
  // comparing whole offers would send the event again and again.
  if (!std::ranges::equal(Offered(), announced_, {}, id, id)) Announce();
}

std::vector<Value> BundleSales::Offered() {
  const int level = Get<Profile>().Level();
  const auto now = static_cast<double>(clock().Now());
  std::vector<Value> offered;
  for (const Value& bundle : records().All(kBundles)) {
    // This stands before the record is made, so the duration of a bundle does not start to run
    // until the player reaches its level.
    if (bundle["level"].Int() > level) continue;
    Value held = records().Find(kPlayerBundles, bundle["id"]);
    if (held["bought"].Flag()) continue;
    if (held.IsNothing()) {
      held = Record{{"offered_at", now}};
      records().Put(kPlayerBundles, bundle["id"], held);
    }
    // The end itself is already too late: offered at 1000 for 600, a bundle is listed at 1599 and
    // gone at 1600.
    if (bundle.Has("duration") && held["offered_at"].Number() + bundle["duration"].Number() <= now) continue;
    offered.push_back(ToOffer(bundle));
  }
  return offered;
}

Value BundleSales::ToOffer(const Value& bundle) {
  Value offer = Record{{"id", bundle["id"]},
                       {"name", bundle["name"]},
                       {"items", bundle["items"]},
                       {"price", bundle["price"]},
                       {"resources", Record{{"icon", bundle["icon"]}, {"show", bundle["show"].Flag()}}},
                       {"sale", bundle["sale"]}};
  if (bundle.Has("duration")) {
    // The start can be read back here because Offered stores it before it calls ToOffer.
    const double offered_at = records().Find(kPlayerBundles, bundle["id"])["offered_at"].Number();
    offer.Set("time", std::max(offered_at + bundle["duration"].Number() - static_cast<double>(clock().Now()), 0.0));
  }
  return offer;
}

void BundleSales::Announce() {
  listening_ = true;
  announced_ = Offered();
  MessageSend("Event_BundleSales_Updated", Record{{"bundles", Value(announced_)}});
}

Value BundleSales::FindOffered(const Value& id) {
  for (const Value& offer : Offered()) {
    if (offer["id"] == id) return offer;
  }
  return {};
}

Value BundleSales::OnTryBuyBundle(const Value& params) {
  const Value offer = FindOffered(params["id"]);
  if (offer.IsNothing()) return Refused();
  const ItemPrice price = ParseItemPrice(offer["price"]).value_or(ItemPrice{});
  if (price.count > 0 && !Get<Economy>().Pay(price)) return Refused();

  // The payment comes first, so a refused one leaves the bundle on offer. The mark must be set
  // before Announce, which would otherwise list the bundle again.
  records().Put(kPlayerBundles, offer["id"], Record{{"bought", true}});
  Get<Rewards>().Grant(ParseItemCounts(offer["items"]), kFrom);
  Announce();
  core().SaveSoon();
  return Accepted();
}

}  // namespace curio::core
