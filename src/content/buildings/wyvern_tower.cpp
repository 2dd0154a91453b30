#include "content/buildings/wyvern_tower.h"

#include <algorithm>

#include "game/database/item_queries.h"
#include "game/logic/map/navigation.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr int kBoxes = 3;
constexpr std::string_view kSendButton = "btn_bld_wyverntower_ship_send";
// The point of the game field that the lesson on sending points at from the left, a little above it: the send
// button stands level with the arrow and short of the point, at the middle of the window's foot and clear of its end.
constexpr Vec2 kSendPlace{772, 747};
constexpr Vec2 kSendBeside{-28, -9};

std::string Box(int box, std::string_view part) {
  return Concat("bld_wyverntower_ship_mid_boxes_box_", box, part.empty() ? "" : "_", part);
}

}  // namespace

void WyvernTower::Init() {
  page_.Init();
  boxes_ = {};
  for (int box = 1; box <= kBoxes; ++box) {
    taps().SetTapTrigger("btn_" + Box(box, "pack"), [this, box] { Pack(box); });
    taps().SetTapTrigger("btn_" + Box(box, "find"), [this, box] { Find(box); });
  }
  taps().SetTapTrigger(kSendButton, [this] { Send(); });
}

void WyvernTower::Show() {
  // The window's foot holds the button there, above the buttons of the screen's corner.
  page_.HoldOnField("obj_bld_wyverntower_ship", kSendButton, kSendPlace, kSendBeside);
  Refresh();
}

void WyvernTower::Refresh() {
  boxes_ = MessageSend("Request_Logic_GetShipBoxes")["boxes"];
  const ItemQueries& items = database().items();
  bool all_packed = boxes_.size() > 0;
  for (int box = 1; box <= kBoxes; ++box) {
    const Value& asked = boxes_.At(box - 1);
    const std::string item = asked["name"].Text();
    const bool packed = asked["packed"].Flag();
    const bool held = items.GetItemCount(item) >= asked["count"].Int();
    all_packed = all_packed && packed;
    GameModule::Find("spr_" + Box(box, "item_icon")).SetResource(items.GetItemRes(item).value_or(""));
    GameModule::Find("txt_" + Box(box, "item_count")).SetRawText(Concat(asked["count"].Int()));
    GameModule::Find("txt_" + Box(box, ""))
        .SetText(packed ? "str_bld_wyverntower_box_packed" : Concat("str_item_", item));
    GameModule::Find("spr_" + Box(box, "packed")).SetShown(packed);
    GameModule::Find("btn_" + Box(box, "pack")).SetShown(!packed && held);
    GameModule::Find("btn_" + Box(box, "find")).SetShown(!packed && !held);
  }
  GameModule::Find(kSendButton).SetShown(all_packed);
  if (all_packed) bus().CallInstantEventHandler("bld_wyverntower:can_send");
}

void WyvernTower::Pack(int box) {
  if (page_.Ask("Request_Logic_TryPackShipBox", Record{{"box", box}})["result"].Flag()) Refresh();
}

void WyvernTower::Find(int box) {
  const std::string item = boxes_.At(box - 1)["name"].Text();
  page_.Close();
  Navigation& navigation = logic().navigation();
  navigation.GotoObject(navigation.FindItemLocation(item));
}

void WyvernTower::Send() {
  if (!page_.Ask("Request_Logic_TrySendShip")["result"].Flag()) return;
  // What the ship brings back drops on the map as the window closes.
  page_.Close();
}

}  // namespace curio::content
