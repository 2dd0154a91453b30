/*
 * Puts repair buttons over the gates of a room and passes changes in the player's holdings on to
 * their panels. The room's hub has to be created before its buttons, which are built inside it.
 * Adding one clones the template, then gives it either a requirement panel, which handles its own
 * taps, or a price and a tap that tries to buy. Entries of states_room_objects_ point into
 * panels_, whose nodes stay in place as the map grows, so a panel must not be erased while an
 * entry still uses it. Changes in holdings arrive as messages once FollowPlayer has run.
 */
#include "game/logic/map/repairs.h"

#include <algorithm>

#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/logic/map/map_objects.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio {
namespace {

constexpr double kHubDepth = 999;
constexpr Seconds kPopTime = 0.5;

constexpr double kPriceX = -15;
constexpr double kCoinWidth = 26;
// What the price plate holds before it has to grow.
constexpr double kPlateRoom = 90;
constexpr ButtonSizes kPlate{.min_w = 16, .max_w = 400, .corner_w = 72};
constexpr int kPlateColumns = 5;

// Serves as the key of both maps and, behind a prefix such as "btn_" or "spr_", as the stem of the
// names of the button's parts.
std::string RepairName(std::string_view room, std::string_view object) { return MainName(room, object) + "_repair"; }

std::string HubName(std::string_view room) { return Concat(room, "_repairs_hub"); }

// Stretches only the middle of the plate, while its two ends keep their 72. A middle of 46 puts
// the inner vertices at -23 and 23 and the outer ones at -95 and 95.
void SetButtonRepairWidth(const Object& grid, double middle_width) {
  const double inner = std::clamp(middle_width, kPlate.min_w, kPlate.max_w) / 2;
  const double outer = inner + kPlate.corner_w;
  // Vertices are numbered row by row, five to a row, so the second row starts at 5. The centre
  // one, row + 2, is left alone.
  for (const int row : {0, kPlateColumns})
    grid.SetVertexX(row, -outer).SetVertexX(row + 1, -inner).SetVertexX(row + 3, inner).SetVertexX(row + 4, outer);
}

}  // namespace

void Repairs::Init() {
  // The buttons go first, because they hold pointers into the panels.
  states_room_objects_.clear();
  panels_.clear();
}

void Repairs::FollowPlayer() {
  SubscribeToMessage("Event_Logic_PlayerCoinCountChanged", &Repairs::OnCoins);
  SubscribeToMessage("Event_Logic_PlayerDiamondCountChanged", &Repairs::OnDiamonds);
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &Repairs::OnItem);
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &Repairs::OnLevelUp);
}

void Repairs::ButtonsRepairsHubCreate(std::string_view room) {
  // Drops the entries left from the room's previous hub, so that HasButton starts from no. Their
  // panels stay and are used again.
  std::erase_if(states_room_objects_, [room](const auto& entry) { return entry.second.room == room; });
  // The room is stretched to a phone's screen, but the buttons keep their proportions.
  scene().Create(Kind::kPlain, HubName(room), {.z = kHubDepth, .scale = cmn().screen().CorrectInterfaceScale()}, room);
}

void Repairs::ButtonRepairAdd(std::string_view room, std::string_view object, std::string_view kind) {
  const std::string repair = RepairName(room, object);
  // A fresh entry also clears the panel pointer that an earlier button of this name may have left.
  Button& entry = states_room_objects_[repair] = {std::string(room)};
  const Object button = BuildButton(repair, room);
  if (kind == "room") {
    // A panel that already exists under this name is kept, and Build then reads its requirements
    // anew.
    entry.panel = &panels_.try_emplace(repair, context(), room, object).first->second;
    entry.panel->Build();
  } else {
    if (kind == "build") {
      for (const char* part : {"_back_icon", "_focus"}) Find(Concat("spr_", repair, part)).LoopClip("icon_buy");
    }
    BuildPrice(repair, object);
    // The name is copied, since the view may no longer be valid when the tap comes.
    taps().SetTapTrigger(button, [this, name = std::string(object)] { logic().map_objects().TryOwnMapObject(name); });
  }

  // The hub carries an interface scale of its own, hence the division. Without a gate the button
  // stays where its template put it.
  if (const Object gate = Find(GateName(MainName(room, object))); gate.Exists())
    button.SetPosition(cmn().CorrectCoords(gate.position()) / cmn().GetInterfaceScale());
  // No taps until the button has fully appeared, half a second later.
  button.SetInput(false).Animate(Channel::kAlpha, {{0, 0.0}, {kPopTime, 1}}, [button] { button.SetInput(true); });
  button.Animate(Channel::kScale, {{0, 0.0}, {kPopTime, Ease::kOut, 1}});
  ButtonRepairAnim(button, decoration());
  bus().CallEventHandler("logic:btn_repair_add");
}

Object Repairs::BuildButton(const std::string& repair, std::string_view room) {
  const Object button = templates().CreateObjClone("btn_logic_default_repair", repair, HubName(room));
  const Object back = Find(Concat("spr_", repair, "_bg")).LoopClip("icon_back");
  templates().CreateFrom("spr_logic_default_repair_bg", Concat("spr_", repair, "_back_icon"), back);
  return button;
}

void Repairs::BuildPrice(const std::string& repair, std::string_view object) {
  const int coins = documents().Run(DbQuery::Find("map:name").Like(object).Select("unlock_coins")).result.Int();
  // Without a price there is no plate, but the button can still be tapped.
  if (coins <= 0) return;
  const Object plate = templates().CreateFrom("grd_logic_default_repair_price", "grd_" + repair, "btn_" + repair);
  const Object coin =
      templates().CreateFrom("spr_logic_default_repair_price_icon", Concat("spr_", repair, "_icon"), plate);
  const Object price = templates().CreateFrom("txt_logic_default_repair_price", "txt_" + repair, plate);

  // A text 94 wide makes 120 with the coin, 30 more than the plate's room. The content is then
  // centred from -60: the coin's middle goes to -47, the text to -34, and the plate's middle grows
  // from 16 to 46.
  const double width = kCoinWidth + price.SetText(FormattingNumber(coins)).SetX(kPriceX).DrawnWidth();
  if (width <= kPlateRoom) return;
  price.SetX(-width / 2 + kCoinWidth);
  coin.SetX(-width / 2 + kCoinWidth / 2);
  SetButtonRepairWidth(plate, kPlate.min_w + width - kPlateRoom);
}

void Repairs::ButtonRepairRemove(std::string_view room, std::string_view object) {
  const std::string repair = RepairName(room, object);
  // Erasing the entry first makes a repeated call harmless and stops updates at once, while the
  // object itself lives on until it has shrunk away.
  if (states_room_objects_.erase(repair) == 0) return;
  const Object button = Find("btn_" + repair).SetInput(false).AnimateTo(Channel::kAlpha, 0, kPopTime);
  button.AnimateTo(Channel::kScale, 0, kPopTime, Ease::kIn, [button] { button.Delete(); });
}

bool Repairs::HasButton(std::string_view room, std::string_view object) const {
  return states_room_objects_.contains(RepairName(room, object));
}

void Repairs::RefreshPanels(std::string_view room) {
  for (const auto& [repair, button] : states_room_objects_) {
    // Buttons with a price have no panel and do not depend on what the player holds.
    if (button.panel && button.room == room) button.panel->UpdateRequiredTargetLoc();
  }
}

// Anywhere else it can wait: a room's panels are refreshed each time that it is prepared.
void Repairs::UpdateLoc(const HoldingChange& change) {
  const std::string& shown = scene().rooms().current();
  const auto is_shown = [&shown](const auto& entry) { return entry.second.room == shown; };
  if (!Contains(shown, "int_inventory") && std::ranges::none_of(states_room_objects_, is_shown)) return;
  // Panels of other rooms take the new count too, but are told that their room is not on screen.
  for (const auto& [repair, button] : states_room_objects_) {
    if (button.panel) button.panel->Follow(change, button.room == shown);
  }
}

}  // namespace curio
