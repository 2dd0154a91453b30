#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/access.h"

namespace curio::shop {

// One part of a cell. The template object is "<prefix>_<base>_<part>"; its copy in the cell is
// "<made_as>_<cell>_<made_part>", hung on the copy named by `parent` ("obj_hub"), or on the cell's place when that is
// empty. An empty part is the base, or the cell, itself.
struct CellPart {
  std::string_view prefix;
  std::string_view part;
  std::string_view parent;
  std::string_view made_as = {};    // the prefix of the copy, if it is not `prefix`
  std::string_view made_part = {};  // the part in the copy's name, if it is not `part`
};

// A cell put together from the layout's template objects, one a part.
class CellPattern : public UiComponent {
 public:
  CellPattern(Context& context, std::string base, std::vector<CellPart> parts);

  // Makes every part, in the order given, and answers the first. A part missing from the layout is a miss.
  Object Create(std::string_view cell, Object place) const;

 private:
  std::string base_;
  std::vector<CellPart> parts_;
};

}  // namespace curio::shop
