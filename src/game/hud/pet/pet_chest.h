#pragma once

#include <string>

#include "game/logic/access.h"

namespace curio::hud {

class FeedingLock;

// Where the pet's body stands when it is away, before the interface scale.
inline constexpr double kPetHiddenX = -200;

// The pet flies to the middle of the dimmed screen with a chest, waits there for a press, drops the queued rewards and
// flies back. It ends the feeding lock on the way.
class PetChest : public GameComponent {
 public:
  PetChest(Context& context, const FeedingLock& lock) : GameComponent(context), lock_(lock) {}

  void Init();
  // `pet_returned` runs when the pet is back in its corner, `ended` a little later, when the overlay has gone.
  void Bring(const std::string& chest, Action pet_returned, Action ended);
  // Meanwhile the pet's body is the chest's to move.
  bool IsBusy() const { return busy_; }

 private:
  void FlyOut();
  void Reveal();
  void AwaitPress();
  void Open();
  void FlyBack();
  void Land();
  void End();

  void Flare(Seconds shrink_at) const;
  Object Flash(std::string_view particles) const;
  Object StartTrail(std::string_view name, Vec2 from, Vec2 to, Ease across, Ease down) const;
  void EndTrail(std::string_view name) const;
  double HiddenX() const;
  Object overlay() const { return Find("obj_int_pet_chest"); }
  Object chest() const { return Find("spr_int_pet_chest"); }
  Object pet() const { return Find("anm_int_pet_chest"); }

  const FeedingLock& lock_;
  Action pet_returned_;
  Action ended_;
  Vec2 home_;  // the pet's place, in the overlay's space
  bool busy_ = false;
};

}  // namespace curio::hud
