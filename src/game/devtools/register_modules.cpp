/*
 * Registers the cheat panel and the review tool in the catalog, each with its content path and
 * short name.
 */
#include "game/devtools/register_modules.h"

#include "game/devtools/cheat_panel.h"
#include "game/devtools/review_tool.h"
#include "game/runtime/catalog.h"

namespace curio::devtools {

void RegisterModules(Catalog& catalog) {
  catalog.Add<CheatPanel>("assets/content/cheater/mod_cheater", "cheater");
  catalog.Add<ReviewTool>("assets/content/cheater/mod_review", "review");
}

}  // namespace curio::devtools
