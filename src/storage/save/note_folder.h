#pragma once

#include <string>

#include "engine/notes.h"

namespace curio::storage {

// Notes as files in the save's folder.
class SaveFolderNotes final : public NoteFolder {
 public:
  explicit SaveFolderNotes(std::string directory) : directory_(std::move(directory)) {}

  bool Write(const std::string& file_name, std::string_view text) override;

 private:
  std::string directory_;
};

}  // namespace curio::storage
