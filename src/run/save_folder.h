#pragma once

#include <memory>
#include <string>

#include "storage/save/sqlite_save_store.h"

namespace curio {

// The player's save in `folder`, as the program opens it at each start. A state that the game does not write, one
// that holds neither a player nor what a deletion of the account leaves, counts as damaged: the backup is played
// from, if it holds a game.
std::unique_ptr<storage::SqliteSaveStore> OpenSaveFolder(const std::string& folder,
                                                         storage::SqliteSaveStore::Reporter report = {});

}  // namespace curio
