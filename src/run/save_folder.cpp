/*
 * Ties the SQLite save store to the core's own test, Account::IsGameState, of what counts as a
 * state of the game.
 */
#include "run/save_folder.h"

#include <utility>

#include "core/account.h"

namespace curio {

std::unique_ptr<storage::SqliteSaveStore> OpenSaveFolder(const std::string& folder,
                                                         storage::SqliteSaveStore::Reporter report) {
  return std::make_unique<storage::SqliteSaveStore>(folder, std::move(report), core::Account::IsGameState);
}

}  // namespace curio
