/*
 * Ties the names of the four puzzle dialogs to the classes that run them; each name must stay
 * equal to the one its dialog uses for its window and objects.
 */
#include "game/puzzles/register_modules.h"

#include "game/puzzles/puzzle_end_dialog.h"
#include "game/puzzles/puzzle_list_dialog.h"
#include "game/puzzles/puzzle_packs_dialog.h"
#include "game/puzzles/reward_settings_dialog.h"
#include "game/runtime/catalog.h"

namespace curio::puzzles {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<PuzzleListDialog>("int_dialog_puzzle_list");
  catalog.AddInterface<PuzzlePacksDialog>("int_dialog_puzzle_packs");
  catalog.AddInterface<RewardSettingsDialog>("int_dialog_puzzle_settings_reward");
  catalog.AddInterface<PuzzleEndDialog>("int_dialog_puzzle_end");
}

}  // namespace curio::puzzles
