#pragma once

#include <string>
#include <vector>

#include "game/ports/item_records.h"
#include "game/ui/access.h"
#include "game/ui/object_name.h"

namespace curio {

// Rewards side by side, each a copy of a pattern object made from the layout template "reward".
class RewardRow : public UiComponent {
 public:
  // The row is "obj_<name>", and its rewards are "obj_<name>_1" and so on.
  RewardRow(Context& context, std::string name, std::string original);

  // Takes the place of the last row. Answers the row, centred on the parent, for the caller to place.
  Object Show(ObjectName parent, const std::vector<ItemCount>& rewards);
  void Clear();

 private:
  // Answers the picture that is left.
  Object ChoosePicture(ObjectName entry, const std::string& item);

  std::string name_;
  std::string original_;
};

}  // namespace curio
