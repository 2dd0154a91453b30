#pragma once

#include "game/database/query_family.h"
#include "game/ports/item_records.h"

namespace curio {

struct PetFood {
  std::string name;
  int count_need = 0;
  int count_current = 0;
  std::string res;
  std::optional<ItemPrice> price;
};

struct PetData {
  std::string name;
  std::string res;
  PetFood food;
  Value chance_chests;
  std::optional<std::string> event;
};

// database().pets()
class PetQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::optional<std::string> GetCurrentPetName() const;
  // The pet that the player holds, or else the first of the pack's.
  std::optional<std::string> GetHeldPetName() const;
  std::optional<PetData> GetPetData(std::string_view name) const;
  // Whole records of the content.
  std::vector<Value> GetAllPets() const;
};

}  // namespace curio
