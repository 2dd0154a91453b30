#include "storage/save/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "storage/save/save_error.h"

namespace curio::storage {
namespace {

using Identity = std::pair<dev_t, ino_t>;

// A record lock belongs to the process alone: a process that it forks, as a message box may, holds no part of it, so
// the lock goes with the game however the game ends. But the process that holds it is not kept out by it, and loses
// it when it closes any descriptor of the file; hence the files held here are known by their identity, and a second
// copy of the game in this process is refused before it opens the file again.
std::mutex held_mutex;
std::set<Identity> held;

SaveError Refusal(const std::string& file, int error) {
  return SaveError(file + ": " +
                   (error == EACCES || error == EAGAIN ? "another copy of the game is already using this save"
                                                       : std::generic_category().message(error)));
}

}  // namespace

FileLock::FileLock(const std::string& file) {
  const std::lock_guard lock(held_mutex);
  struct stat status {};
  if (stat(file.c_str(), &status) == 0 && held.contains({status.st_dev, status.st_ino})) throw Refusal(file, EAGAIN);
  descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) {
    const int error = errno;
    if (descriptor_ >= 0) close(descriptor_);
    throw Refusal(file, error);
  }
  identity_ = {status.st_dev, status.st_ino};
  // The file was put in place of another just now: this descriptor must stay open for the lock already held.
  if (held.contains(identity_)) throw Refusal(file, EAGAIN);
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(descriptor_, F_SETLK, &whole) != 0) {
    const int error = errno;
    close(descriptor_);
    throw Refusal(file, error);
  }
  held.insert(identity_);
}

FileLock::~FileLock() {
  const std::lock_guard lock(held_mutex);
  held.erase(identity_);
  close(descriptor_);
}

}  // namespace curio::storage
