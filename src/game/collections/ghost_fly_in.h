#pragma once

#include <set>
#include <string>

#include "game/collections/ghost_album_state.h"
#include "game/logic/access.h"

namespace curio::collections {

// The ghost album's welcome of new catches: the page darkens, the ghosts caught since the album was last closed drop
// in from above the screen into a loose pattern, and a tap sends each to its cell, which lights up as it lands.
class GhostFlyIn : public GameComponent {
 public:
  // `landed` redraws the cell of a ghost that has landed, `settled` the whole page of the collection.
  GhostFlyIn(Context& context, GhostAlbumState& state, Callback<void(const std::string& ghost)> landed,
             Callback<void(int collection)> settled);

  void CatchedList_Init();
  void CatchedList_Show(int collection);
  // Takes the layer away; the ambience plays on.
  void CatchedList_Hide();

 private:
  void CatchedList_Anim(int collection);
  void CatchedList_Delete();
  // The pending ghosts of the collection that have a cell on the page, in a fixed order.
  std::vector<std::string> Presented(int collection) const;

  GhostAlbumState& state_;
  Callback<void(const std::string& ghost)> landed_;
  Callback<void(int collection)> settled_;
};

}  // namespace curio::collections
