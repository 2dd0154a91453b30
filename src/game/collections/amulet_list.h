#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/collections/amulet_catalog.h"
#include "game/logic/access.h"

namespace curio::collections {

// The cards of the amulets of one effect type that the player owns. A card is numbered by its amulet's place in the
// type's list, owned or not, so numbers skip. Each card offers a charge, counts a cooldown down with a skip offer,
// or shows nothing while the amulet is active or its event is not on.
class AmuletList : public GameComponent {
 public:
  // `cooldown_timers` is the dialog's: the amulet's name to the stem of its card's one-second timer, "tmr_" + stem.
  AmuletList(Context& context, const AmuletCatalog& catalog, std::map<std::string, std::string>& cooldown_timers,
             Action charged);

  void Init();
  void AmuletList_Show(const std::string& type);
  // By default for the type shown: sets each card's buttons again.
  void AmuletList_Update(std::optional<std::string> type = {});
  // Deletes the cards, with the widgets and timers on them, then runs `then`.
  void AmuletList_Hide(Action then, bool with_fade);

 private:
  void AmuletList_Create(const std::string& type);
  void AddCard(const AmuletInfo& amulet, int number);
  void AmuletList_SetButtons(const AmuletInfo& amulet, int number);
  void ShowChargeButton(const AmuletInfo& amulet, int number);
  void AmuletList_ButtonEnergyClick(const AmuletInfo& amulet);
  void AmuletList_SetCooldown(const AmuletInfo& amulet, int number);
  void CooldownTick(const AmuletInfo& amulet, int number);
  void Skip(const AmuletInfo& amulet, int number);
  void AmuletList_DropCooldown(const AmuletInfo& amulet, int number);
  bool IsOwned(const AmuletInfo& amulet) const;
  bool IsOutOfSeason(const AmuletInfo& amulet);
  AmuletModel& model() const { return catalog_.model(); }

  const AmuletCatalog& catalog_;
  std::map<std::string, std::string>& cooldown_timers_;
  Action charged_;
  bool created_ = false;
  std::string shown_type_;
};

}  // namespace curio::collections
