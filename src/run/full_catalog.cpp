/*
 * Builds one catalog by passing it in turn to the RegisterModules of each area of the game layer,
 * and last to that of the content.
 */
#include "content/register_modules.h"
#include "game/boxes/register_modules.h"
#include "game/collections/register_modules.h"
#include "game/database/register_modules.h"
#include "game/devtools/register_modules.h"
#include "game/events/register_modules.h"
#include "game/hud/register_modules.h"
#include "game/levels/register_modules.h"
#include "game/loaders/register_modules.h"
#include "game/logic/register_modules.h"
#include "game/models/register_modules.h"
#include "game/puzzles/register_modules.h"
#include "game/quests/register_modules.h"
#include "game/scenes/register_modules.h"
#include "game/settings/register_modules.h"
#include "game/shop/register_modules.h"
#include "game/social/register_modules.h"
#include "game/tutorials/register_modules.h"
#include "game/ui/register_modules.h"
#include "run/game.h"

namespace curio {

// Runs as the default initializer of GameSetup::catalog, so a setup given no other catalog gets a
// fresh one. Game keeps its setup, and a restart builds the new Context from that same catalog
// without calling this again.
Catalog FullCatalog() {
  Catalog catalog;
  // A new area needs a call here besides its header above; without it, its modules stay out of the
  // catalog.
  database::RegisterModules(catalog);
  models::RegisterModules(catalog);
  loaders::RegisterModules(catalog);
  ui::RegisterModules(catalog);
  logic::RegisterModules(catalog);
  boxes::RegisterModules(catalog);
  hud::RegisterModules(catalog);
  scenes::RegisterModules(catalog);
  quests::RegisterModules(catalog);
  tutorials::RegisterModules(catalog);
  shop::RegisterModules(catalog);
  collections::RegisterModules(catalog);
  events::RegisterModules(catalog);
  settings::RegisterModules(catalog);
  social::RegisterModules(catalog);
  puzzles::RegisterModules(catalog);
  devtools::RegisterModules(catalog);
  levels::RegisterModules(catalog);
  content::RegisterModules(catalog);
  return catalog;
}

}  // namespace curio
