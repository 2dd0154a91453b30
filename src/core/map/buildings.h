#pragma once

#include "core/concern.h"

namespace curio::core {

// The rules of the map's buildings, from their records in "buildings". The wyvern tower's ship carries three boxes,
// each asking for an item, and sails for a reward once all are packed; the first three boxes are always the record's
// first three. The wandering troupe's dice pay what their face shows. At the personal table the player picks a prize
// and wins it with a throw of at least `win_from`, or else takes the consolation. The throws cost their `price`.
class Buildings : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

 private:
  Value OnGetShipBoxes();
  Value OnTryPackShipBox(const Value& params);
  Value OnTrySendShip();
  Value OnTryRollTroupe();
  Value OnTryRollTable(const Value& params);

  Value Boxes() const;
  void DealBoxes(bool first);
  bool PayFor(const Value& building);
};

}  // namespace curio::core
