#include "storage/save/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "storage/save/save_error.h"

namespace curio::storage {

FileLock::FileLock(const std::string& file)
    : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  if (descriptor_ >= 0) close(descriptor_);
  throw SaveError(file + ": " +
                  (error == EWOULDBLOCK ? "another copy of the game is already using this save"
                                        : std::generic_category().message(error)));
}

FileLock::~FileLock() { close(descriptor_); }

}  // namespace curio::storage
