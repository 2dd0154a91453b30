#pragma once

#include <functional>
#include <string>

#include "engine/save_store.h"
#include "storage/save/file_lock.h"
#include "storage/save/save_error.h"
#include "storage/save/save_file.h"

namespace curio::storage {

// The player's save in a folder of its own: "save.db", and "backup.db", which is written after it and is used when
// it is damaged. A damaged file is kept as "save.db.damaged-1" or the like.
class SqliteSaveStore final : public SaveStore {
 public:
  // Told, in words for the user, of a write that failed.
  using Reporter = std::function<void(const std::string& problem)>;
  // Whether a state that reads whole holds a game; one that does not counts as damaged.
  using Check = std::function<bool(const Value& state)>;

  // Makes the folder if need be, holds it for as long as the store lives, and reads the save. Throws SaveError if
  // another copy of the game holds it, if the save is of a newer version, or if it cannot be read.
  explicit SqliteSaveStore(const std::string& directory, Reporter report = {}, Check holds_game = {});

  // Only the first load tells of damage, so that a restart does not announce it again.
  LoadedSave Load() override;
  bool Write(const Value& state) override;
  std::string Location() const override { return directory_; }
  std::string LastProblem() const override { return problem_; }

 private:
  LoadedSave Recover(const Check& holds_game) const;
  // Notes the problem of a failed write of the save itself.
  bool TryWrite(const SaveFile& file, std::span<const std::uint8_t> encoded_state,
                std::string* problem = nullptr) const;

  std::string directory_;
  FileLock lock_;
  SaveFile save_;
  SaveFile backup_;
  Reporter report_;
  LoadedSave current_;
  std::string problem_;
};

}  // namespace curio::storage
