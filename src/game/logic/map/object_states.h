#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/map_records.h"

namespace curio {

// logic().object_states(): gives each map object the look and the tap action of its state.
//
// The room's layout brings a broken look "rep_<main name>", which starts attached, a repaired one "act_<main name>",
// which starts detached, and the gate. Most changes wait until the player sees the room, as handlers of "moo:",
// "moa:" or "mou:" followed by the object's name.
class ObjectStates : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

  // At the room's first preparation.
  void ShowSavedState(std::string_view room, std::string_view object);
  // Ignored until the object's room has been prepared, which reads the state anyway.
  void MapObjectStateChanged(std::string_view object, std::optional<MapObjectState> state);

  // The taps of an owned zoom zone and of an owned building.
  void GotoZz(std::string_view zone, std::string_view skin = {});
  void GotoBld(std::string_view building);

  // These take a character's map object. The second is the tap of one who has no quest for the player.
  void TryOwnChar(std::string_view character);
  void CharNoQuests(std::string_view character);

 private:
  using State = std::optional<MapObjectState>;

  // A map object in its room.
  struct Slot {
    std::string room;
    std::string name;
    std::string main;
    std::string type;
  };

  void OnStateChanged(const Value& params);
  void OnSkinChanged(const Value& params);

  void SetRoomState(const Slot& slot, State state);
  void SetBuildState(const Slot& slot, State state);
  void SetHOState(const Slot& slot, State state);
  void SetZZState(const Slot& slot, State state);
  void SetMTGState(const Slot& slot, State state);
  void SetCharState(const Slot& slot, State state);
  void SetDecorState(const Slot& slot, State state);

  void UpdateRoomState(const Slot& slot, State state);
  void UpdateBuildState(const Slot& slot, State state);
  void UpdateHOState(const Slot& slot, State state);
  void UpdateZZState(const Slot& slot, State state);
  void UpdateMTGState(const Slot& slot, State state);
  void UpdateCharState(const Slot& slot, State state);

  // What scenes and zoom zones share. `open` gives the owned one its gate, in the skin that it is told.
  using Opener = Callback<void(const std::string& skin)>;
  void SetSkinnedState(const Slot& slot, State state, const Opener& open);
  void UpdateSkinnedState(const Slot& slot, State state, const Action& bought, const Opener& open);

  void OpenRoomGate(const Slot& slot);
  void OpenBuildingGate(const Slot& slot);
  void OpenSceneGate(const Slot& slot, const std::string& skin);
  void OpenZoneGate(const Slot& slot, const std::string& skin);
  void OpenSetGate(const Slot& slot);
  void OpenCharacterGate(const Slot& slot);
  void OpenGate(std::string_view main_name, Action tap);
  void BacklightRoomGate(std::string_view main_name);

  Object BrokenLook(const Slot& slot) const { return Find("rep_" + slot.main); }
  Object ActiveLook(const Slot& slot, std::string_view skin = {}) const;
  void ShowBroken(const Slot& slot);
  void ShowRepaired(const Slot& slot);
  void ShowLocked(const Slot& slot);
  void OfferRepair(const Slot& slot);
  // A numbered object replaces the one of its name without the number.
  void DetachRepMainObj(const Slot& slot);

  void Defer(std::string_view event_prefix, const Slot& slot, const Action& change);
  // Tells the player that it is theirs now.
  void PopupMessage(std::string_view object);
  bool IsContentEnd(std::string_view character);
};

}  // namespace curio
