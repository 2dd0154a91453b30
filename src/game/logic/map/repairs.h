#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/logic/map/requirement_panel.h"

namespace curio {

// logic().repairs(): the buttons "btn_<main name>_repair" over the gates of what can be bought or unlocked now. That of
// a room is a lock, which unfolds a panel of requirements; any other shows a price and buys at once.
class Repairs : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  // From now on the panels follow the player's level, balances and items.
  void FollowPlayer();

  // The room starts without buttons.
  void ButtonsRepairsHubCreate(std::string_view room);
  // `kind` is the map object's type. Fires "logic:btn_repair_add".
  void ButtonRepairAdd(std::string_view room, std::string_view object, std::string_view kind);
  void ButtonRepairRemove(std::string_view room, std::string_view object);
  bool HasButton(std::string_view room, std::string_view object) const;

  void RefreshPanels(std::string_view room);

 private:
  struct Button {
    std::string room;
    RequirementPanel* panel = nullptr;  // a lock's
  };

  Object BuildButton(const std::string& repair, std::string_view room);
  void BuildPrice(const std::string& repair, std::string_view object);

  void OnLevelUp(const Value& params) { UpdateLoc({Requirement::kLevel, params["level"].Int()}); }
  void OnCoins(const Value& params) { UpdateLoc({Requirement::kCoins, params["count"].Int()}); }
  void OnDiamonds(const Value& params) { UpdateLoc({Requirement::kDiamonds, params["count"].Int()}); }
  void OnItem(const Value& params) { UpdateLoc({Requirement::kItem, params["count"].Int(), params["name"].Text()}); }
  void UpdateLoc(const HoldingChange& change);

  // Both by repair name. A panel outlasts its button, since pending taps and animations still call it.
  std::map<std::string, Button, std::less<>> states_room_objects_;
  std::map<std::string, RequirementPanel, std::less<>> panels_;
};

}  // namespace curio
