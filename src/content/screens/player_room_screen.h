#pragma once

#include <string>
#include <vector>

#include "content/screens/rooms_panel.h"
#include "game/logic/access.h"
#include "game/ports/screens.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::content {

// "int_player_room": the player's own room, whichever of the rooms is current, with what stands in its slots. The
// customisation shows a button on each slot, which opens the slot's shop: the items that fit there, one at a time,
// and the button that sets it, buying it first through the slot-item dialog. The pet's bowl waits there, locked.
// Seasonal places show in their season. A chest that the core has put in the room opens at a tap. The friends button
// lists the player's friends, and a tap on one visits their room, which the core makes up; the home button leads back.
// Each step fires its "int_plr:" event for the lessons.
class PlayerRoomScreen : public GameModule, public ScreenModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  void ExitTap() override;

 private:
  struct Room {
    std::string name;
    std::vector<std::string> slots;
    Value items;  // by slot
  };

  void PublishHooks();
  void Open();
  void ReadRoom();
  void Refresh();
  void ShowSlots();
  void ShowSeason();
  void ShowButtons();
  void SetCustom(bool custom);
  // Tells the lessons what has just come into view: the friends button, the home button, the chest.
  void Announce();

  void ShowChest();
  void OpenChest();

  // Sets the taps of the friends' panel and of the way home, and listens for a friend's room.
  void ConnectFriends();
  void ShowFriends();
  void HideFriends();
  void Visit(const Value& user_id);
  void OnFriendRoom(const Value& params);
  void GoHome();
  bool Visiting() const { return !visiting_.IsNothing(); }
  void GoToRoom(const std::string& room);
  void ShowRoomsButton(bool shown);

  // Sets the taps of the slot shop.
  void ConnectShop();
  void OpenShop(const std::string& slot);
  void ShowShopItem();
  void CloseShop();
  void SetShopItem();
  void PlaceItem(const std::string& item);

  RoomsPanel rooms_panel_{context()};
  Room room_;
  std::string chest_;  // the record of the chest that waits in the own room, or empty
  Value visiting_;     // the friend whose room is shown, or nothing at home
  Value visit_asked_;  // the friend whose room has been asked for
  ScrollList friends_{context(), "int_prm_panelfriends_mid_list"};
  bool rooms_button_ = false;
  bool from_scene_ = false;  // the spring scene was entered from here, and its rewards are still to drop
  bool opened_ = false;
  bool custom_ = false;
  std::string shop_slot_;
  std::vector<std::string> shop_items_;
  int shop_item_ = 0;
};

}  // namespace curio::content
