#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content_source.h"
#include "engine/layout.h"
#include "engine/sound.h"
#include "storage/asset_folder.h"
#include "storage/layout/element.h"
#include "storage/layout/template_library.h"
#include "storage/picture_index.h"

namespace curio::storage {

// The pack on disk, in the formats of docs/content.md. Each file is parsed at most once, so one pack can serve many
// runs. Every operation throws ContentError when it meets a malformed file; after Validate none is left to meet.
class ContentPack final : public ContentSource, public LayoutSource {
 public:
  // `assets_directory` is the folder that holds "content".
  explicit ContentPack(const std::string& assets_directory);

  // Reads every layout, collection and string table now, and checks that every picture and display string that a
  // layout names, every display string that the game derives from a record's name, and every picture, sound, layout
  // or folder that a collection names by its path, is in the pack.
  void Validate();
  // The references that lead nowhere, each at its place.
  std::vector<std::string> MissingReferences();

  const Layout* Find(std::string_view module_path) override;
  std::optional<Value> ReadCollection(std::string_view path) override;
  std::optional<StringTable> ReadStringTable(std::string_view path) override;

  const PictureIndex& pictures() const { return pictures_; }
  // The recordings that the audio folder's index names, with their files on disk, read once. A line that names no
  // recording of the folder is left out.
  const std::vector<SoundRecording>& Recordings();
  // The strings and pictures, among those read so far, that two files define.
  const std::vector<std::string>& warnings() const { return warnings_; }
  // What of the pack was left out, each at its place once: the lines that name nothing, and the pictures left blank
  // as they would cost too much to draw. Every run tells them, not only a developer's.
  const std::vector<std::string>& left_out() const { return left_out_; }

 private:
  template <class T>
  using Cache = std::map<std::string, T, std::less<>>;

  // The files on disk that make up a collection or a string table.
  std::vector<std::string> DataFiles(std::string_view path) const;
  void ValidateData(const std::string& file_path);
  void CheckKnownFields();
  void CheckCollectionReferences(const std::set<std::string, std::less<>>& strings, std::vector<std::string>& faults);
  void CheckReferences(const Element& element, const std::set<std::string, std::less<>>& strings,
                       std::vector<std::string>& faults) const;

  std::vector<std::string> warnings_;
  std::vector<std::string> left_out_;
  std::optional<std::vector<SoundRecording>> recordings_;
  AssetFolder assets_;
  PictureIndex pictures_;
  TemplateLibrary templates_;
  Cache<Layout> layouts_;
  Cache<Value> collections_;
  Cache<StringTable> string_tables_;
};

}  // namespace curio::storage
