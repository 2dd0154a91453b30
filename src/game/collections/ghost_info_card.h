#pragma once

#include <string>

#include "game/collections/ghost_album_state.h"
#include "game/logic/access.h"

namespace curio::collections {

// An owned ghost zoomed out of its cell to the middle of the screen, with its name and description. A tap anywhere
// sends it back.
class GhostInfoCard : public GameComponent {
 public:
  GhostInfoCard(Context& context, GhostAlbumState& state);

  void Info_Init();
  void Info_Show(const std::string& ghost, int cell);
  void Info_Hide(bool instant);

 private:
  GhostAlbumState& state_;
  Vec2 start_;
};

}  // namespace curio::collections
