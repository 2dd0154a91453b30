/*
 * Gives a test a directory under the test framework's temporary folder and reads and writes whole
 * files in it by name, byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace curio::storage {

// An empty folder of its own for one test, removed with all that is in it.
class ScratchFolder {
 public:
  // mkdtemp replaces the six X's in place, so path_ is first the pattern and then the folder's
  // real name.
  ScratchFolder() : path_(testing::TempDir() + "curio-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  // A copy would remove the folder while the other object still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return std::filesystem::path(path_) / name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << bytes;
  }

  // A file that cannot be opened reads as empty, like one of no bytes.
  std::string Read(const std::string& name) const {
    std::ifstream file(*this / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::string path_;
};

}  // namespace curio::storage
