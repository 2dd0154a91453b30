#include "storage/save/note_folder.h"

#include <filesystem>
#include <fstream>

namespace curio::storage {

bool SaveFolderNotes::Write(const std::string& file_name, std::string_view text) {
  // The name is plain already; this keeps a careless caller inside the folder too.
  const std::string plain = PlainFileName(file_name);
  if (plain.empty()) return false;
  std::ofstream file(std::filesystem::path(directory_) / plain, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(file);
}

}  // namespace curio::storage
