#pragma once

#include "core/concern.h"
#include "game/ports/map_records.h"

namespace curio::core {

// The player's state of each map object, "player/map", and where the player is.
class MapObjects : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;
  void KeepSavedInRange(std::vector<std::string>& mends) override;

  MapObjectState State(std::string_view name) const;
  bool IsOwned(std::string_view name) const { return State(name) == MapObjectState::kOwned; }
  // Free of charge. Nothing happens for an unknown object or an unchanged state.
  void SetState(std::string_view name, MapObjectState state);
  // Makes it available, unless the player owns it already.
  void Offer(std::string_view name);

  // The map room entered last; empty before the first.
  std::string CurrentRoom() const;

 private:
  Value OnTryOwnMapObject(const Value& params);
  void OnRoomEntered(const Value& params);
  void OnMapObjectClicked(const Value& params);
};

}  // namespace curio::core
