#pragma once

#include <sys/types.h>

#include <string>
#include <utility>

namespace curio::storage {

// Keeps other copies of the game off a save. The system releases it however the process ends, so it is never stale,
// and no process that the game starts takes it over.
class FileLock {
 public:
  // Throws SaveError if the lock is held or its file cannot be made.
  explicit FileLock(const std::string& file);
  ~FileLock();

  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor_ = -1;
  std::pair<dev_t, ino_t> identity_;
};

}  // namespace curio::storage
