/*
 * Answers the requests about the ship, the troupe's dice and the personal table, and grants what
 * each one wins. The ship's boxes are kept in the "player/ship" record: asking for them deals the
 * first ones, packing marks one, and sending a full ship pays the reward and deals anew. The two
 * throws keep no state and read their building's record each time. Payment is the last condition
 * tested, so a refused request costs nothing.
 */
#include "core/map/buildings.h"

#include <algorithm>

#include "base/random.h"
#include "core/economy/economy.h"
#include "core/economy/rewards.h"
#include "game/ports/item_records.h"

namespace curio::core {
namespace {

constexpr std::string_view kShip = "player/ship";
constexpr int kBoxes = 3;
constexpr int kDieFaces = 6;

}  // namespace

void Buildings::Connect() {
  Answer("Request_Logic_GetShipBoxes", &Buildings::OnGetShipBoxes);
  Answer("Request_Logic_TryPackShipBox", &Buildings::OnTryPackShipBox);
  Answer("Request_Logic_TrySendShip", &Buildings::OnTrySendShip);
  Answer("Request_Logic_TryRollTroupe", &Buildings::OnTryRollTroupe);
  Answer("Request_Logic_TryRollTable", &Buildings::OnTryRollTable);
}

Value Buildings::Boxes() const { return records().Single(kShip)["boxes"]; }

// Replaces the ship's boxes with unpacked ones. Later deals shuffle a copy of the record's list
// before the first kBoxes are taken; a list of two gives two boxes.
void Buildings::DealBoxes(bool first) {
  std::vector<Value> offered = records().Find("buildings:name", Value("bld_wyverntower"))["boxes"].Items();
  if (!first) random().Shuffle(offered);
  Value boxes = List();
  for (std::size_t i = 0; i < std::min<std::size_t>(kBoxes, offered.size()); ++i) {
    boxes.Append(Record{{"name", offered[i]["name"]}, {"count", offered[i]["count"].Int(1)}, {"packed", false}});
  }
  records().PutSingle(kShip, Record{{"boxes", boxes}});
  core().SaveSoon();
}

Value Buildings::OnGetShipBoxes() {
  if (Boxes().size() == 0) DealBoxes(/*first=*/true);
  return Accepted().Set("boxes", Boxes());
}

Value Buildings::OnTryPackShipBox(const Value& params) {
  const Value boxes = Boxes();
  // The request counts boxes from 1: box 3 is index 2, and box 0 becomes -1 and is refused.
  const int box = params["box"].Int() - 1;
  if (box < 0 || box >= static_cast<int>(boxes.size())) return Refused();
  const Value& asked = boxes.At(box);
  // The packed test comes first, so a second request for the same box takes no more items.
  if (asked["packed"].Flag() || !Get<Economy>().Spend({{asked["name"].Text(), asked["count"].Int()}})) return Refused();
  Value packed = List();
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    Value one = boxes.At(i);
    if (i == box) one.Set("packed", true);
    packed.Append(one);
  }
  records().PutSingle(kShip, Record{{"boxes", packed}});
  core().SaveSoon();
  return Accepted();
}

Value Buildings::OnTrySendShip() {
  const Value boxes = Boxes();
  // all_of also holds for an empty list, so without the size test a ship that was never dealt
  // boxes would sail for the reward.
  const bool full =
      boxes.size() > 0 && std::ranges::all_of(boxes.Items(), [](const Value& box) { return box["packed"].Flag(); });
  if (!full) return Refused();
  const std::vector<ItemCount> reward =
      ParseItemCounts(records().Find("buildings:name", Value("bld_wyverntower"))["reward"]);
  Get<Rewards>().Grant(reward, "bld_wyverntower");
  DealBoxes(/*first=*/false);
  return Accepted().Set("reward", ToValue(reward));
}

// A building without a price is free to use. Otherwise this takes the payment itself, so call it
// once for a throw, after the other checks.
bool Buildings::PayFor(const Value& building) {
  const Value price = building["price"];
  return price.IsNothing() || Get<Economy>().Pay({price["currency"].Text(), price["count"].Int()});
}

Value Buildings::OnTryRollTroupe() {
  const Value troupe = records().Find("buildings:name", Value("bld_wanderingtroupe"));
  const std::vector<ItemCount> faces = ParseItemCounts(troupe["faces"]);
  if (faces.empty() || !PayFor(troupe)) return Refused();
  // The index starts at 0 and the answer's face at 1: with six faces, index 5 is shown as 6.
  const int face = random().Int(0, static_cast<int>(faces.size()) - 1);
  Get<Rewards>().Grant(faces[face].name, faces[face].count, "bld_wanderingtroupe");
  core().SaveSoon();
  return Accepted().Set("face", face + 1).Set("reward", ToValue({faces[face]}));
}

Value Buildings::OnTryRollTable(const Value& params) {
  const Value table = records().Find("buildings:name", Value("bld_personaltable"));
  const std::vector<ItemCount> prizes = ParseItemCounts(table["prizes"]);
  const int prize = params["prize"].Int() - 1;
  if (prize < 0 || prize >= static_cast<int>(prizes.size()) || !PayFor(table)) return Refused();
  const int throw_ = random().Int(1, kDieFaces);
  // With `win_from` 4, the throws 4, 5 and 6 win; without the field a 6 is needed.
  const bool won = throw_ >= table["win_from"].Int(kDieFaces);
  const Value consolation = table["consolation"];
  const ItemCount gain = won ? prizes[prize] : ItemCount{consolation["name"].Text(), consolation["count"].Int(1)};
  Get<Rewards>().Grant(gain.name, gain.count, "bld_personaltable");
  core().SaveSoon();
  return Accepted().Set("face", throw_).Set("won", won).Set("reward", ToValue({gain}));
}

}  // namespace curio::core
