/*
 * Answers questions about pets, which are ordinary item records of type IT_Pet. Owning one means
 * having an item count above zero, so counts come from ItemQueries and descriptions from the
 * content.
 */
#include "game/database/pet_queries.h"

#include <algorithm>

#include "game/database/item_queries.h"

namespace curio {

std::optional<std::string> PetQueries::GetCurrentPetName() const { return Single("player/info", "pet_name").AsText(); }

// Joins three sources: the pet's item record, the item record of the food it names, and the
// player's count of that food. The name is not checked to be a pet's.
std::optional<PetData> PetQueries::GetPetData(std::string_view name) const {
  return IfFound(Lookup("items:name", name), [this](const Value& pet) {
    const std::string food = pet["food"]["name"].Text();
    const Value food_item = Lookup("items:name", food);
    return PetData{.name = pet["name"].Text(),
                   .res = pet["res"].At(0).Text(),
                   .food = {.name = food,
                            .count_need = pet["food"]["count"].Int(),
                            .count_current = ItemQueries(engine()).GetItemCount(food),
                            .res = food_item["res"].At(0).Text(),
                            .price = ParseItemPrice(food_item["price"])},
                   .chance_chests = pet["chance_chests"],
                   .event = pet["event"].AsText()};
  });
}

std::optional<std::string> PetQueries::GetHeldPetName() const {
  const std::vector<Value> pets = GetAllPets();
  // Must come before the fallback below, as front() needs a non-empty list.
  if (pets.empty()) return std::nullopt;
  const ItemQueries items(engine());
  const auto held =
      std::ranges::find_if(pets, [&items](const Value& pet) { return items.GetItemCount(pet["name"].TextView()) > 0; });
  // When several pets are held, the first in the pack's order wins.
  return (held == pets.end() ? pets.front() : *held)["name"].Text();
}

std::vector<Value> PetQueries::GetAllPets() const { return ItemQueries(engine()).GetItemsByType("IT_Pet"); }

}  // namespace curio
