/*
 * Shows up to five recipes, keeps one chosen and asks the core to craft it. The recipes are read
 * once in Init, while the counts held are looked up anew at every Refresh, so the screen keeps no
 * copy of them that could go stale. Choosing, a successful craft and, while the screen is open, a
 * change of item counts all end in Refresh. FindIngredient either turns to another recipe through
 * MarkRecipe or closes the laboratory and leaves the rest to a subscriber that outlasts the
 * closing.
 */
#include "content/screens/laboratory_screen.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/logic/map/navigation.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kRoom = "int_laboratory";
constexpr std::string_view kCraftButton = "btn_int_laboratory_mid_craft";
constexpr int kRows = 5;
constexpr int kIngredientSlots = 3;
constexpr double kIngredientGap = 104;
// Where the craft button stands on the game field.
constexpr Vec2 kCraftPlace{687, 396};
constexpr Color kEnough{0.28, 0.54, 0.18};
constexpr Color kTooFew{0.65, 0.17, 0.16};

// Row(0) is "int_laboratory_recipe_1" and Row(0, "icon") is "int_laboratory_recipe_1_icon". The
// caller puts the kind of object in front, such as "btn_" or "spr_".
std::string Row(int row, std::string_view part = {}) {
  return Concat("int_laboratory_recipe_", row + 1, part.empty() ? "" : "_", part);
}

std::string FindButton(int slot) { return Concat("btn_int_laboratory_mid_ingredient_", slot + 1, "_find"); }

}  // namespace

void LaboratoryScreen::Init() {
  opened_ = false;
  chosen_ = 0;
  recipes_.clear();
  const Value records = documents().Run(DbQuery::FindAll("recipies")).result;
  for (const Value& record : records.Items()) {
    // The layout has a fixed number of rows, so recipes beyond the fifth are left out.
    if (static_cast<int>(recipes_.size()) == kRows) break;
    recipes_.push_back({record["name"].Text(), ParseItemCounts(record["ingredients"])});
  }

  Find("obj_int_laboratory_page").SetScale(cmn().screen().CorrectInterfaceScale());
  PlaceCraftButton();
  Int<OverlayOperations>().EventChangeScreen(name());
  Find(kRoom)
      .SetHandler(Trigger::kOpened,
                  [this] {
                    opened_ = true;
                    Refresh();
                    screens().ScreenOpenBeg("laboratory");
                  })
      .SetHandler(Trigger::kClosed, [this] {
        opened_ = false;
        screens().LaboratoryCloseEnd();
      });
  // Choose takes the row as it is, so the row must be below recipes_.size(); Refresh hides the
  // buttons beyond that.
  for (int row = 0; row < kRows; ++row) taps().SetTapTrigger("btn_" + Row(row), [this, row] { Choose(row); });
  taps().SetTapTrigger(kCraftButton, [this] { Craft(); });
  for (int slot = 0; slot < kIngredientSlots; ++slot) {
    taps().SetTapTrigger(FindButton(slot), [this, slot] { FindIngredient(slot); });
  }
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", [this] {
    // While closed there is nothing to redraw, and the opened handler refreshes.
    if (opened_) Refresh();
  });
  Int<ScreenHooks>().MarkRecipe = [this](const std::string& recipe) { MarkRecipe(recipe); };
  Refresh();
}

void LaboratoryScreen::ExitTap() { screens().LaboratoryClose(); }

void LaboratoryScreen::PlaceCraftButton() {
  const Object button = Find(kCraftButton);
  // The position counts from the parent, so the place on the game field is first corrected for the
  // screen and then carried over into the parent's own coordinates.
  button.SetPosition(button.Parent().FromScreen(cmn().CorrectCoords(kCraftPlace)));
}

void LaboratoryScreen::Choose(int recipe) {
  if (recipe != chosen_) sound().PlayEffect("assets/content/audio/aud_tabswitch");
  chosen_ = recipe;
  Refresh();
}

void LaboratoryScreen::MarkRecipe(const std::string& recipe) {
  const auto found = std::ranges::find(recipes_, recipe, &Recipe::name);
  // A name that is not among the rows read leaves the choice as it was.
  if (found != recipes_.end()) Choose(static_cast<int>(found - recipes_.begin()));
}

void LaboratoryScreen::Craft() {
  if (recipes_.empty()) return;
  // The core has the last word on whether the item can be made. When it refuses, nothing is played
  // or redrawn.
  const Value answer = MessageSend("Request_Logic_TryCraftItem", Record{{"name", recipes_[chosen_].name}});
  if (!answer["result"].Flag()) return;
  sound().PlayEffect("assets/content/audio/aud_create_item");
  // The icon swells to 1.3 of its size in 0.15 seconds and is back to normal at 0.4.
  Find("spr_int_laboratory_mid_result_icon").Animate(Channel::kScale, {{0, 1.0}, {0.15, 1.3}, {0.4, 1.0}});
  Refresh();
}

void LaboratoryScreen::Refresh() {
  const ItemQueries& items = database().items();
  for (int row = 0; row < kRows; ++row) {
    const bool used = row < static_cast<int>(recipes_.size());
    Find("btn_" + Row(row)).SetShown(used);
    if (!used) continue;
    const Recipe& recipe = recipes_[row];
    Find("spr_" + Row(row, "icon")).SetResource(items.GetItemRes(recipe.name).value_or(""));
    Find("txt_" + Row(row)).SetText(Concat("str_item_", recipe.name));
    Find("txt_" + Row(row, "state"))
        .SetText(CanCraft(recipe) ? "str_int_laboratory_ready" : "str_int_laboratory_missing")
        .SetTextColor(CanCraft(recipe) ? kEnough : kTooFew);
    Find("spr_" + Row(row, "chosen")).SetShown(row == chosen_);
  }
  // With no recipes chosen_ is still 0, which would index an empty vector below.
  if (recipes_.empty()) return;

  const Recipe& recipe = recipes_[chosen_];
  Find("spr_int_laboratory_mid_result_icon").SetResource(items.GetItemRes(recipe.name).value_or(""));
  Find("txt_int_laboratory_mid_result_name").SetText(Concat("str_item_", recipe.name));
  Find("txt_int_laboratory_mid_result_description").SetText(Concat("str_item_", recipe.name, "_description"));
  // Only the first three ingredients of a longer recipe have a slot to be drawn in.
  const int count = std::min<int>(kIngredientSlots, recipe.ingredients.size());
  for (int slot = 0; slot < kIngredientSlots; ++slot) {
    const std::string name = Concat("int_laboratory_mid_ingredient_", slot + 1);
    // Centres the slots in use around 0: three stand at -104, 0 and 104, two at -52 and 52.
    // Dividing by 2.0 keeps the half step that an even count needs.
    Find("obj_" + name).SetShown(slot < count).SetX((slot - (count - 1) / 2.0) * kIngredientGap);
    if (slot >= count) continue;
    const ItemCount& ingredient = recipe.ingredients[slot];
    const int held = items.GetItemCount(ingredient.name);
    Find(Concat("spr_", name, "_icon")).SetResource(items.GetItemRes(ingredient.name).value_or(""));
    Find(Concat("txt_", name, "_count"))
        .SetText("str_int_laboratory_have")
        .SetParam(0, held)
        .SetParam(1, ingredient.count)
        .SetTextColor(held >= ingredient.count ? Color::Grey(1) : Color{1, 0.55, 0.5});
    // The button needs both a shortage and a known place; an ingredient that navigation cannot
    // locate gets none.
    Find(FindButton(slot)).SetShown(held < ingredient.count && PlaceOf(ingredient.name).has_value());
  }
  const bool ready = CanCraft(recipe);
  Find(kCraftButton).SetInput(ready);
  Find("grd_int_laboratory_mid_craft_bg")
      .SetResource(ready ? "assets/content/interface/common/button_green"
                         : "assets/content/interface/common/button_grey");
}

std::optional<LocationInfo> LaboratoryScreen::PlaceOf(const std::string& ingredient) {
  return logic().navigation().FindItemLocation(ingredient);
}

// An ingredient that is made here shows its own recipe; any other is sought once the laboratory has closed.
void LaboratoryScreen::FindIngredient(int slot) {
  // Guards the index, as a recipe may have fewer ingredients than there are slots.
  if (recipes_.empty() || slot >= static_cast<int>(recipes_[chosen_].ingredients.size())) return;
  const std::optional<LocationInfo> place = PlaceOf(recipes_[chosen_].ingredients[slot].name);
  if (!place) return;
  // For a place of this type the target is the name of a recipe, and the laboratory stays open.
  if (place->type == LocationType::kLaboratory) return MarkRecipe(place->target);
  // Subscribed before the close is asked for, so that the room opening that follows cannot be
  // missed. The place is copied into the callback because the local is gone by then, and
  // Once::kYes keeps later room openings from sending the player there again.
  bus().AddSubscriber(
      kInstant, "logic:room_opened", [this, place = *place] { logic().navigation().GotoObject(place); }, Once::kYes);
  screens().LaboratoryClose();
}

bool LaboratoryScreen::CanCraft(const Recipe& recipe) const {
  // A recipe without ingredients counts as ready, since all_of is true for an empty list.
  return std::ranges::all_of(recipe.ingredients, [this](const ItemCount& ingredient) {
    return database().items().GetItemCount(ingredient.name) >= ingredient.count;
  });
}

}  // namespace curio::content
