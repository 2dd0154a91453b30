#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace curio::storage {

// What the path of everything in the pack begins with.
inline constexpr std::string_view kContentPrefix = "assets/content/";

// Content files may leave the prefix off a resource's name; this puts it back.
std::string WithContentPrefix(std::string_view resource);

// The files of the pack, by paths such as "assets/content/a/b.svg". The folder is listed once and a path is only ever
// a key into that list, so no text can lead out of it.
class AssetFolder {
 public:
  // `directory` is what "assets" stands for. Throws ContentError if it holds no pack.
  explicit AssetFolder(const std::string& directory);

  // The file's name on disk, or null if the pack has no such file.
  const std::string* Locate(std::string_view path) const;

  // The paths at any depth below `folder` (which ends in "/") that end in `extension`, in name order.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

// A text file read whole, which can tell the line of any of its bytes.
class SourceFile {
 public:
  // Throws ContentError if the file cannot be read.
  explicit SourceFile(std::string name);
  // A text that stands in for the file of that name.
  SourceFile(std::string name, std::string text);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  int LineAt(std::size_t offset) const;

 private:
  void FindLineEnds();

  std::string name_;
  std::string text_;
  std::vector<std::size_t> line_ends_;
};

}  // namespace curio::storage
