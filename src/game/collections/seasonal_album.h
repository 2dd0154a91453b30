#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/collections/album_catalogue.h"
#include "game/collections/album_info_panel.h"
#include "game/collections/album_look.h"
#include "game/collections/album_reveal.h"
#include "game/logic/access.h"
#include "game/ui/dialog_window.h"

namespace curio::collections {

// A seasonal album: the christmas globes or the spring eggs, by the module's name. Its menu holds a tab for each of the
// 27 groups, lit while the group has catches not yet seen here; a group's page shows its items, caught ones with
// their count and missing ones as pulsing silhouettes, and reveals the new catches. A friend's album is read only.
class SeasonalAlbum : public GameModule, private AlbumPage {
 public:
  using GameModule::GameModule;

  void InitModule() override;
  void Init() override;

 private:
  // Heard in every state of the album, and in a friend's too.
  void Handler_Catched(const Value& info);
  void Show(std::optional<std::string> user);
  void OnShown();
  void Hide();
  void Close();
  void ChooseGroup(int index);
  void ShowPage(int index);
  void PlaceGlobeCells(int index);
  void DrawCell(const std::string& item, int cell, int index, const PendingMap* pending);
  void ShowMissing(const std::string& item, int cell, int index);
  void BackToMenu();
  void SetLight(int index, bool on);
  void SetUpTabs();
  void SetUpPages();
  void CreateCells();
  void HideCell(int cell);

  // The page as the reveal sees it.
  std::optional<int> GetCellIndex(std::string_view item) const override;
  std::string GetCellObj(int cell) const override;
  void UpdateItem(const PendingMap* pending, int index, const std::string& item) override;
  void AnmUpdateItem(int cell) override;
  void Update(int index) override;
  void PlayPfx(const std::string& item) override;
  void StopPfx(const std::string& item);
  void StopAllPfx();

  Object Part(std::string_view kind, std::string_view role) const;
  Object CellPart(std::string_view kind, std::string_view role, int cell) const;
  int CellCount() const { return look_->globe ? 10 : 9; }

  const AlbumLook* look_ = nullptr;
  std::unique_ptr<DialogWindow> window_;  // named by the module, which is known only once it is loaded
  AlbumCatalogue catalogue_{context()};
  AlbumReveal reveal_{context()};
  AlbumInfoPanel info_{context()};

  bool opened_ = false;
  std::optional<std::string> user_;
  int active_tab_ = 1;
  std::optional<int> current_;
  bool cells_created_ = false;
  std::map<std::string, int, std::less<>> cell_map_;
};

}  // namespace curio::collections
