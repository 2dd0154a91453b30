/*
 * Walks the pack's directory into a sorted map from pack path to disk name, which Locate and List
 * then search without going back to the disk. SourceFile reads a text and notes its line ends, so
 * that LineAt can place an error.
 */
#include "storage/asset_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "storage/content_error.h"

namespace curio::storage {

std::string WithContentPrefix(std::string_view resource) {
  // An empty name stays empty instead of turning into the bare folder.
  if (resource.empty() || resource.starts_with("assets/")) return std::string(resource);
  return std::string(kContentPrefix).append(resource);
}

AssetFolder::AssetFolder(const std::string& directory) {
  namespace fs = std::filesystem;
  const fs::path content = fs::path(directory) / "content";
  // Joining an empty name adds the closing slash: for "data/content/a/b.svg" the 13 characters of
  // "data/content/" are cut and "a/b.svg" remains.
  const std::size_t prefix_length = (content / "").generic_string().size();
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
      // A link could point out of the pack.
      if (entry.is_symlink() || !entry.is_regular_file()) continue;
      std::string file = entry.path().generic_string();
      std::string path = std::string(kContentPrefix) + file.substr(prefix_length);
      files_.emplace(std::move(path), std::move(file));
    }
  } catch (const fs::filesystem_error& error) {
    throw ContentError({content.string()}, "cannot read the content pack: " + error.code().message());
  }
}

const std::string* AssetFolder::Locate(std::string_view path) const {
  const auto found = files_.find(path);
  // The pointer lasts as long as the folder object, since files_ is filled only in the
  // constructor.
  return found == files_.end() ? nullptr : &found->second;
}

std::vector<std::string> AssetFolder::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> paths;
  // Paths with a common beginning lie together in the sorted map, so the walk ends at the first
  // one outside.
  for (auto file = files_.lower_bound(folder); file != files_.end() && file->first.starts_with(folder); ++file) {
    if (file->first.ends_with(extension)) paths.push_back(file->first);
  }
  return paths;
}

SourceFile::SourceFile(std::string name) : name_(std::move(name)) {
  // Binary mode keeps offsets in the text equal to those in the file.
  const std::ifstream stream(name_, std::ios::binary);
  if (!stream) throw ContentError({name_}, "cannot be read");
  std::ostringstream contents;
  contents << stream.rdbuf();
  text_ = std::move(contents).str();
  FindLineEnds();
}

SourceFile::SourceFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
  FindLineEnds();
}

void SourceFile::FindLineEnds() {
  for (std::size_t end = text_.find('\n'); end != std::string::npos; end = text_.find('\n', end + 1)) {
    line_ends_.push_back(end);
  }
}

int SourceFile::LineAt(std::size_t offset) const {
  return 1 + static_cast<int>(std::lower_bound(line_ends_.begin(), line_ends_.end(), offset) - line_ends_.begin());
}

}  // namespace curio::storage
