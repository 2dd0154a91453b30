#pragma once

#include <string>

namespace curio::storage {

// Keeps other copies of the game off a save. The system releases it however the process ends, so it is never stale.
class FileLock {
 public:
  // Throws SaveError if the lock is held or its file cannot be made.
  explicit FileLock(const std::string& file);
  ~FileLock();

  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace curio::storage
