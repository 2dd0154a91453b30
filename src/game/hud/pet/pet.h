#pragma once

#include <optional>

#include "game/database/pet_queries.h"
#include "game/hud/pet/feeding_lock.h"
#include "game/hud/pet/pet_chest.h"
#include "game/hud/pet/pet_countdown.h"
#include "game/hud/pet/pet_helper.h"
#include "game/logic/access.h"

namespace curio::hud {

// "int_pet": the player's pet, in the bottom-left corner. Fed, it brings a chest and then sleeps for as long as the
// core keeps its time event.
class Pet : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  // Of the price on show, or of the bare pet.
  double GetWidthPet() const { return width_; }
  bool IsFoodEnough() const { return data_ && data_->food.count_current >= data_->food.count_need; }
  PetHelper& helper() { return helper_; }

 private:
  enum class Waking : bool { kQuietly, kAloud };

  void Show();
  void Hide();
  void UpdateView(Waking waking);
  void LayOutFood();
  void OnItemCountChanged(const Value& change);
  void BuyFood();
  void Feed();
  void BringChest(const std::string& chest);
  void StartCountdown();
  void StopCountdown();
  void OnPetUnlock(const Value& params);
  void SpeedUp();
  // Sends a request that costs money; its floating count rises from the middle of the screen.
  bool Purchase(std::string_view request, const Value& params);
  Object root() const { return Find("int_pet"); }
  Object body() const { return Find("obj_int_pet"); }

  FeedingLock lock_{context()};
  PetChest chest_{context(), lock_};
  PetCountdown countdown_{context()};
  PetHelper helper_{context()};
  std::optional<PetData> data_;  // from the first show on
  bool hidden_ = false;
  bool feeding_ = false;  // the food that the pet eats is not to vanish from the view
  double width_ = 0;
};

}  // namespace curio::hud
