#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/collections/album_look.h"
#include "game/logic/access.h"

namespace curio::collections {

class AlbumCatalogue;

// Per item, the catches of it that the album has not shown yet.
using PendingMap = std::map<std::string, int, std::less<>>;
// By group name, as the catches reported it. Never saved.
using PendingCatches = std::map<std::string, PendingMap, std::less<>>;

// What the reveal needs of the album's page.
class AlbumPage {
 public:
  virtual ~AlbumPage() = default;
  virtual std::optional<int> GetCellIndex(std::string_view item) const = 0;
  virtual std::string GetCellObj(int cell) const = 0;
  // Draws the item's cell again, counting off what `pending` still holds of it.
  virtual void UpdateItem(const PendingMap* pending, int group, const std::string& item) = 0;
  virtual void AnmUpdateItem(int cell) = 0;
  virtual void Update(int group) = 0;
  virtual void PlayPfx(const std::string& item) = 0;
};

// The catches made since the own album last closed, and their show: when a group's page is drawn, its new items fall
// onto the dimmed page, wait for a tap, and fly one after another into their cells.
class AlbumReveal : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init(const AlbumLook& look, const AlbumCatalogue& catalogue, AlbumPage& page);

  void OnCatch(const Value& info);
  // Null when the group has nothing pending.
  const PendingMap* CatchedList_GetByGroup(std::string_view group) const;
  std::vector<std::string> PendingGroups() const;
  void CatchedList_Show(const std::string& group, int index);
  // The own album's close: the show ends and every pending catch is dropped.
  void CatchedList_Hide();

 private:
  void CatchedList_AddItem(const std::string& group, const std::string& item);
  void CatchedList_Anim(const std::string& group, int index, const std::vector<std::string>& items);
  void CatchedList_DelItem(const std::string& group, const std::string& item);
  void CatchedList_DelByGroup(const std::string& group);
  void CatchedList_Delete();
  void FinishPlacing(const std::string& group, int index);
  // The most items that the group's page has cells for; 0 for a group with no page.
  int CellsOf(std::string_view group) const;
  Object Part(std::string_view kind, std::string_view role) const;

  const AlbumLook* look_ = nullptr;
  const AlbumCatalogue* catalogue_ = nullptr;
  AlbumPage* page_ = nullptr;
  PendingCatches pending_;
};

}  // namespace curio::collections
