/*
 * Builds a reward's sprite name, and carries a reward to and from a record under the same five
 * keys.
 */
#include "game/logic/rewards/reward_data.h"

#include "base/text.h"

namespace curio {

// An item "coin" without an id gives "spr_coin_A".
std::string RewardData::SpriteName() const { return Concat("spr_", name, '_', id ? FormatNumber(*id) : "A"); }

Value RewardData::ToValue() const {
  return Record{{"id", id}, {"name", name}, {"count", count}, {"res", res}, {"type", type}};
}

RewardData RewardData::FromValue(const Value& value) {
  return {value["id"].AsInt(), value["name"].Text(), value["count"].Int(), value["res"].Text(), value["type"].Text()};
}

}  // namespace curio
