#pragma once

#include <optional>
#include <string>

#include "game/collections/ghost_album_state.h"
#include "game/collections/ghost_fly_in.h"
#include "game/collections/ghost_info_card.h"
#include "game/logic/access.h"

namespace curio::collections {

// "int_dialog_albumghosts": the halloween album. A menu of the thirty ghost collections, each on a ribbon, and for
// one a page of nine cells, the owned ghosts in colour with their counts and the others as silhouettes. It is the
// player's own album, or a friend's to look at. The collections with catches since the album was last closed are lit
// in the menu, and their pages welcome the catches with a fly-in.
class GhostAlbum : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  void FitToScreen();
  void ReadGhosts();
  void Show(std::optional<std::string> user_id);
  void Fill();
  void Close();
  void AfterClose();

  void MenuView();
  void PrepareMenu();
  void OpenCollection(int collection);
  void Step(int direction);
  void GhostList_Create();
  void GhostList_Update(int collection);
  void GhostList_UpdateItem(int collection, const std::string& ghost);
  void DrawOwnership(int collection, const GhostRecord& ghost, int cell, int count, bool settle_silhouette);
  int Data_GetGhostCount(const std::string& ghost) const;

  void OnGhostCatched(const Value& info);

  GhostAlbumState state_;
  GhostFlyIn fly_in_{context(), state_,
                     [this](const std::string& ghost) { GhostList_UpdateItem(state_.current_collection, ghost); },
                     [this](int collection) { GhostList_Update(collection); }};
  GhostInfoCard info_{context(), state_};
  std::optional<bool> dialog_showed_;
  std::optional<std::string> pending_user_;
  bool menu_prepared_ = false;
  bool cells_made_ = false;
};

}  // namespace curio::collections
