#pragma once

#include <map>
#include <string>
#include <string_view>

namespace curio {

// Where a developer's tools may leave a small text file: the save's own folder, and nowhere else. Names come as plain
// file names (see PlainFileName).
class NoteFolder {
 public:
  virtual ~NoteFolder() = default;

  // Replaces a file of that name. False when it could not be written.
  [[nodiscard]] virtual bool Write(const std::string& file_name, std::string_view text) = 0;
};

// A name with no folder in it: separators and other marks become "_", and it cannot begin with a dot, so neither ".."
// nor a hidden file can come of it. A long name is shortened in the middle, whole characters kept. Empty only for an
// empty name.
std::string PlainFileName(std::string_view name);

// Notes kept in memory, for tests and tools.
class MemoryNoteFolder final : public NoteFolder {
 public:
  bool Write(const std::string& file_name, std::string_view text) override {
    files_[file_name] = std::string(text);
    return true;
  }
  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace curio
