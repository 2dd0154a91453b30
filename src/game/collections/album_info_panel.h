#pragma once

#include <string>

#include "base/geometry.h"
#include "game/collections/album_look.h"
#include "game/logic/access.h"

namespace curio::collections {

class AlbumCatalogue;

// The panel that a caught item's cell opens: the album dims, the item flies from its cell to the middle as it grows,
// and its texts fade in; any tap sends it back. It is part of the album's window, and a close of the album leaves it
// as it is.
class AlbumInfoPanel : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init(const AlbumLook& look, const AlbumCatalogue& catalogue);
  void Info_Show(const std::string& item, int cell, int group);
  void Info_Hide();

 private:
  void Info_ShowTxt();
  void Info_HideTxt();
  void SetTexts(const std::string& item, int group);
  Object Part(std::string_view kind, std::string_view role) const;

  const AlbumLook* look_ = nullptr;
  const AlbumCatalogue* catalogue_ = nullptr;
  Vec2 start_;
};

}  // namespace curio::collections
