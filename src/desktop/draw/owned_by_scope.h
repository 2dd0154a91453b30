// What the system lends a process that its scope owns: a file descriptor, and memory mapped from one.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace curio::desktop {

// A descriptor, closed with it.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& from) noexcept : descriptor_(std::exchange(from.descriptor_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return descriptor_; }
  void Close() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  }

 private:
  int descriptor_;
};

// Writes `count` bytes at `offset` of the file behind `descriptor`, as into any file: the system takes the pages that
// they fill at once, where a copy through a mapping of it would stop at each of them first, and tells where it has
// none. False where it could not.
inline bool WriteAt(int descriptor, std::uint64_t offset, const void* bytes, std::size_t count) {
  const char* from = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t written = pwrite(descriptor, from, count, static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    from += written;
    offset += static_cast<std::uint64_t>(written);
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// Memory shared with another process, through a descriptor that it is handed.
class SharedMemory {
 public:
  SharedMemory() = default;
  SharedMemory(int descriptor, std::size_t bytes, void* memory)
      : descriptor_(descriptor), bytes_(bytes), memory_(memory) {}
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;
  ~SharedMemory() {
    if (memory_ != nullptr) munmap(memory_, bytes_);
    if (descriptor_ >= 0) close(descriptor_);
  }

  // Memory of `bytes` behind `descriptor`, a new file of memory, which it then holds; null if there is none.
  static std::unique_ptr<SharedMemory> Made(int descriptor, std::size_t bytes) {
    if (descriptor < 0) return nullptr;
    if (ftruncate(descriptor, static_cast<off_t>(bytes)) != 0) {
      close(descriptor);
      return nullptr;
    }
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (memory == MAP_FAILED) {
      close(descriptor);
      return nullptr;
    }
    return std::make_unique<SharedMemory>(descriptor, bytes, memory);
  }

  int descriptor() const { return descriptor_; }
  std::size_t bytes() const { return bytes_; }
  char* bytes_at(std::uint64_t offset) const { return static_cast<char*>(memory_) + offset; }
  template <typename Item>
  Item& At(std::uint64_t offset) const {
    return *reinterpret_cast<Item*>(bytes_at(offset));
  }

 private:
  int descriptor_ = -1;
  std::size_t bytes_ = 0;
  void* memory_ = nullptr;
};

}  // namespace curio::desktop
