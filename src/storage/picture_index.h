#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/picture_source.h"
#include "storage/asset_folder.h"

namespace curio::storage {

// Every picture of the pack: its SVG and PNG files, and the glyphs, aliases and clips of the index files.
class PictureIndex final : public PictureSource {
 public:
  static constexpr std::string_view kFolder = "assets/content/pictures/";

  // Reads all of them at once, adding to `warnings` for each name defined twice, and to `left_blank` for each file that
  // would cost too much to draw, at its place. Throws ContentError.
  PictureIndex(const AssetFolder& assets, std::vector<std::string>& warnings, std::vector<std::string>& left_blank);
  // A copy would look its pictures up in the original.
  PictureIndex(const PictureIndex&) = delete;
  PictureIndex& operator=(const PictureIndex&) = delete;

  const Picture* FindPicture(std::string_view resource) const override;
  // Whether some picture's name begins with `folder`, which ends in "/".
  bool HasUnder(std::string_view folder) const;

 private:
  std::map<std::string, Picture, std::less<>> pictures_;
  // The same pictures by their names, for the lookups of every frame. The names are those of `pictures_`.
  std::unordered_map<std::string_view, const Picture*> by_name_;
};

}  // namespace curio::storage
