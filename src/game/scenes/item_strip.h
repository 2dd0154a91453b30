#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/scene_results.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::scenes {

// A row of items between two arrows, in which a tap tells about the item. It is laid out by the templates "item_strip"
// and "item_strip_patterns".
class ItemStrip : public GameComponent {
 public:
  enum class IdleArrows { kDimmed, kHidden };

  // The list is "<section>_list" and its cells are named after their items.
  ItemStrip(Context& context, std::string dialog, std::string section);

  // A count shows only above 1. `idle` is how the arrows look when all the items fit.
  void Show(const std::vector<HoReward>& items, IdleArrows idle = IdleArrows::kDimmed);
  void Delete() { list_.Delete(); }

 private:
  void AddCell(const HoReward& item);

  std::string dialog_;
  std::string section_;
  ScrollList list_;
};

}  // namespace curio::scenes
