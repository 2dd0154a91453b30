#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/item_records.h"
#include "game/ports/location.h"
#include "game/ports/screens.h"

namespace curio::content {

// "int_laboratory": the recipes of the pack, one of them chosen with what it takes, and the craft button, which has
// the core make it once the player holds every ingredient. A lacking ingredient has a Find to where it is found. The
// button stands at the same place of the game field on every screen, where the lessons point at it.
class LaboratoryScreen : public GameModule, public ScreenModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;

 private:
  struct Recipe {
    std::string name;
    std::vector<ItemCount> ingredients;
  };

  void PlaceCraftButton();
  void Choose(int recipe);
  void MarkRecipe(const std::string& recipe);
  void Craft();
  std::optional<LocationInfo> PlaceOf(const std::string& ingredient);
  void FindIngredient(int slot);
  void Refresh();
  bool CanCraft(const Recipe& recipe) const;

  std::vector<Recipe> recipes_;
  int chosen_ = 0;
  bool opened_ = false;
};

}  // namespace curio::content
