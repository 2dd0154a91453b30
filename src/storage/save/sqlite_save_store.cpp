/*
 * Keeps one state in two SQLite files, the second a copy to fall back on. Construction locks the
 * folder and settles what both files hold into one state in memory, which loads answer from. A
 * write replaces that state only once the first file has taken it.
 */
#include "storage/save/sqlite_save_store.h"

#include <filesystem>
#include <utility>

#include "storage/json.h"

namespace curio::storage {
namespace {

using Status = SaveFile::Contents::Status;

// Answers an absolute path, which SQLite cannot mistake for a URI.
std::string MakeDirectory(const std::string& directory) {
  try {
    std::filesystem::create_directories(directory);
    // This resolves only a path that exists, so the folder is made first.
    return std::filesystem::canonical(directory).string();
  } catch (const std::filesystem::filesystem_error& error) {
    throw SaveError(directory + ": cannot make the save folder: " + error.code().message());
  }
}

}  // namespace

// The order of the members matters: the lock is held before recovery reads or moves a file, and
// the reporter is set before recovery may call it. `problem_` is not yet built by then, so
// recovery must not touch it.
SqliteSaveStore::SqliteSaveStore(const std::string& directory, Reporter report, Check holds_game)
    : directory_(MakeDirectory(directory)),
      lock_(directory_ + "/lock"),
      save_(directory_ + "/save.db"),
      backup_(directory_ + "/backup.db"),
      report_(std::move(report)),
      current_(Recover(holds_game)) {}

LoadedSave SqliteSaveStore::Load() {
  LoadedSave loaded = current_;
  current_.was_damaged = false;
  current_.kept_in.clear();
  return loaded;
}

bool SqliteSaveStore::Write(const Value& state) {
  const std::vector<std::uint8_t> encoded = EncodeValue(state);
  problem_.clear();
  // A failure here leaves the backup and `current_` as they were.
  if (!TryWrite(save_, encoded, &problem_)) return false;
  current_.state = state;
  // The state is safe by now, whatever becomes of its copy.
  TryWrite(backup_, encoded);
  return true;
}

LoadedSave SqliteSaveStore::Recover(const Check& holds_game) const {
  // Both are read before either is moved: a newer version in one leaves the whole folder alone.
  SaveFile::Contents save = save_.Read();
  SaveFile::Contents backup = backup_.Read();
  for (SaveFile::Contents* contents : {&save, &backup}) {
    if (contents->status == Status::kWhole && holds_game && !holds_game(contents->state)) {
      contents->status = Status::kDamaged;
    }
  }
  // Moved before the restore below, which would otherwise write to the damaged file.
  if (save.status == Status::kDamaged) save_.SetAside();
  if (backup.status == Status::kDamaged) backup_.SetAside();

  if (save.status == Status::kWhole) return {.state = save.state};
  // An empty save beside a whole backup counts as damaged too.
  if (backup.status == Status::kWhole) {
    // If this fails, it is reported and the backup's state is still answered.
    TryWrite(save_, EncodeValue(backup.state));
    return {.state = backup.state, .was_damaged = true};
  }
  const bool damaged = save.status == Status::kDamaged || backup.status == Status::kDamaged;
  return {.was_damaged = damaged, .kept_in = damaged ? directory_ : std::string()};
}

bool SqliteSaveStore::TryWrite(const SaveFile& file, std::span<const std::uint8_t> encoded_state,
                               std::string* problem) const {
  try {
    file.Write(encoded_state);
    return true;
  } catch (const SaveError& error) {
    if (report_) report_(std::string("cannot write ") + error.what());
    if (problem != nullptr) *problem = error.what();
    return false;
  }
}

}  // namespace curio::storage
