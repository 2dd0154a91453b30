#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/collections/avatar_catalog.h"
#include "game/logic/access.h"
#include "game/ports/collections.h"
#include "game/runtime/event_bus.h"
#include "game/ui/scrolls.h"

namespace curio::collections {

// "int_dialog_player_avatars": the avatars of the catalogue in pages of twelve, the chosen one large beside them with
// how it is obtained, a button to set an owned one and one to buy one on offer. The player's card opens it at once
// and makes the change itself. A close button slides in at the screen's corner once the window has zoomed in.
class AvatarPicker : public GameModule, public AvatarPickerPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Show() override;
  void Hide() override;

 private:
  void Fill();
  void Close();

  Vec2 CornerInWindow(double shift) const;
  void InitBtn();
  void BtnShow(const Value& window);
  void BtnHide();

  void AvatarListCreate();
  void AvatarListUpdate();
  void OnScroll(const ScrollState& state);
  void AvatarListScrollPage(int page);
  void AvatarListCreatePage(int page);
  void AvatarListCreateAvatar(const AvatarEntry& avatar, int place, const Object& hub);
  void AvatarListUpdateAvatar(const std::string& name);
  void SetPicture(const AvatarEntry& avatar, bool owned);
  void AvatarListFirstSelect(const std::string& name);
  void AvatarListAvatarSelect(const std::string& name);
  std::string AvatarListGetDescription(const AvatarEntry& avatar) const;
  void AvatarListChangeSort();
  void AvatarListSetAvater();

  bool IsOnOffer(const AvatarEntry& avatar) const;
  void PurchaseBtnDraw(const std::string& name);
  void PurchaseBtnHide();
  void Purchase(const std::string& name);

  int PageCount() const;

  AvatarCatalog catalog_{context()};
  std::optional<bool> shown_;
  bool owned_first_ = false;
  bool monthly_purchase_ = false;
  ObjectProperties container_settings_;
  std::vector<AvatarEntry> avatars_;
  std::map<int, bool> pages_;  // filled, by page from 1
  bool grid_built_ = false;
  std::string selected_;
  std::optional<std::string> offer_;  // the avatar whose offer the buy button shows
  bool close_slid_in_ = false;
  EventToken window_showed_;
};

}  // namespace curio::collections
