// The members of `PlayerRoomScreen` for the player's friends: the panel that lists them, the visit to a friend's room,
// which the core makes up, and the way home.

#include <algorithm>

#include "content/screens/player_room_names.h"
#include "content/screens/player_room_screen.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "game/database/avatar_queries.h"
#include "game/database/social_queries.h"
#include "game/ports/social.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kFriendsFrame = "obj_int_prm_panelfriends_frame";
constexpr Seconds kPanelFadeTime = 0.3;
constexpr int kFriendsInView = 5;
constexpr double kFriendCell = 120;
constexpr double kFriendsListX = -240;
constexpr char kFriendPattern[] = "obj_int_prm_panelfriends_default_friend";

// The common stem of a friend's objects; callers put "obj_", "tad_", "txt_" or "spr_" in front.
// The user id keeps the cells of different friends apart.
std::string FriendCell(const Value& user_id) {
  return Concat("int_prm_panelfriends_mid_id_", user_id.AsText().value_or(""));
}

}  // namespace

void PlayerRoomScreen::ConnectFriends() {
  taps().SetTapTrigger("btn_int_prm_bot_rgt_friends", [this] {
    // The same button opens and closes the panel.
    if (Find(kFriendsPanel).visible()) return HideFriends();
    ShowFriends();
  });
  taps().SetTapTrigger("btn_int_prm_panelfriends_top_exit", [this] { HideFriends(); });
  taps().SetTapTrigger("btn_int_prm_bot_lft_home", [this] { GoHome(); });
  SubscribeToMessage("Event_Room_FriendRoom", &PlayerRoomScreen::OnFriendRoom);
}

void PlayerRoomScreen::ShowFriends() {
  // The panel stays shut while the screen is closed or custom_ is set.
  if (!opened_ || custom_) return;
  rooms_panel_.Hide();
  // The list is built anew at each showing, and HideFriends deletes it.
  friends_.Begin("scc_int_prm_panelfriends_default_list");
  std::vector<Value> friends = database().social().GetFriends("friend");
  // The game's own friend leads the list.
  std::ranges::stable_partition(friends, [](const Value& entry) { return entry["userId"].Int64() == kBotFriendId; });
  for (const Value& entry : friends) {
    const std::string cell = FriendCell(entry["userId"]);
    friends_.AddCell(kFriendPattern, cell);
    Find(Concat("tad_", cell, "_name")).SetRawText(entry["name"].Text());
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
    Find(Concat("txt_", cell, "_level")).SetNumber(entry["level"].Int() + 1);
    Find(Concat("spr_", cell, "_icon"))
        .SetResource(database().avatars().GetAvatarResIcon(entry["photo"].TextView()).value_or("items/nobody"));
    // The id is captured by value, as entry is gone by the time of the tap.
    taps().SetTapTrigger(Concat("obj_", cell), [this, id = entry["userId"]] { Visit(id); });
  }
  Find("txt_int_prm_panelfriends_mid_empty").SetVisible(friends.empty());
  // A short list stands in the middle of the strip.
  const int leading = std::max(0, kFriendsInView - static_cast<int>(friends.size()));
  // Each missing friend moves the list by half a cell. Two friends leave 3 places free, so the
  // list stands at -240 + 180 = -60; with five or more it stays at -240.
  friends_.container().SetX(kFriendsListX + leading * kFriendCell / 2);
  friends_.Finish({.decrease = "obj_int_prm_panelfriends_mid_lft_arrow",
                   .increase = "obj_int_prm_panelfriends_mid_rgt_arrow",
                   .hide_if_all_fit = true});
  sound().PlayEffect("assets/content/audio/aud_window_1");
  Find(kFriendsPanel).SetShown(true);
  // The panel has shown once it has faded in.
  Find(kFriendsFrame).Animate(Channel::kAlpha, {{0, 0.0}, {kPanelFadeTime, 1.0}}, [this] {
    bus().CallInstantEventHandler("int_plr:show_panelfriends");
  });
}

void PlayerRoomScreen::HideFriends() {
  // The panel may be closed within the 0.3 seconds of its fade, which must not run on.
  Find(kFriendsFrame).Stop(Channel::kAlpha);
  Find(kFriendsPanel).SetShown(false);
  friends_.Delete();
}

void PlayerRoomScreen::Visit(const Value& user_id) {
  HideFriends();
  // The answer says only whether the visit was accepted; the room itself comes with
  // "Event_Room_FriendRoom". A refused visit leaves visit_asked_ as it was.
  if (!MessageSend("Request_Room_VisitFriend", Record{{"userId", user_id}})["result"].Flag()) return;
  sound().PlayEffect("assets/content/audio/aud_click");
  visit_asked_ = user_id;
}

// The friend's room comes a tick after it was asked for; by then the player may have left, or asked for another.
void PlayerRoomScreen::OnFriendRoom(const Value& params) {
  // Ids are compared as texts. IsNothing is needed besides, because two ids that both lack a text
  // would compare equal and let in a room that nobody is waiting for.
  if (!opened_ || params["userId"].AsText() != visit_asked_.AsText() || visit_asked_.IsNothing()) return;
  // Cleared at once, so a second event for the same visit is turned away above.
  visit_asked_ = {};
  custom_ = false;
  CloseShop();
  visiting_ = params["userId"];
  const Value rules = documents().Run(DbQuery::Find("player_room:name").Like(params["name"])).result;
  // The items come with the event, while the slots are filled in from the room's own record below.
  room_ = {params["name"].Text("pr1"), {}, params["items"]};
  for (const Value& slot : rules["slots"].Items()) room_.slots.push_back(slot.Text());
  Refresh();
  sound().PlayEffect("assets/content/audio/aud_window_1");
  Announce();
}

void PlayerRoomScreen::GoHome() {
  if (!Visiting()) return;
  // Clearing visit_asked_ as well makes OnFriendRoom turn away a room that is still on its way,
  // which would otherwise take the player out again.
  visiting_ = visit_asked_ = {};
  HideFriends();
  ReadRoom();
  Refresh();
  sound().PlayEffect("assets/content/audio/aud_click");
  Announce();
}

}  // namespace curio::content
