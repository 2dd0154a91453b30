#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture_source.h"
#include "storage/asset_folder.h"

namespace curio::storage {

// Every picture of the pack: its SVG and PNG files, and the glyphs, aliases and clips of the index files.
class PictureIndex final : public PictureSource {
 public:
  static constexpr std::string_view kFolder = "assets/content/pictures/";

  // Reads all of them at once, adding to `warnings` for each name defined twice. Throws ContentError.
  PictureIndex(const AssetFolder& assets, std::vector<std::string>& warnings);

  const Picture* FindPicture(std::string_view resource) const override;
  // Whether some picture's name begins with `folder`, which ends in "/".
  bool HasUnder(std::string_view folder) const;

 private:
  std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace curio::storage
