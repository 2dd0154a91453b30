/*
 * Runs the social screen: the friend list, the card of the chosen friend, the panel of incoming
 * requests and the things to do with a friend. Opened sets opened_, subscribes to social changes
 * and calls Refresh, which rebuilds both lists from the database; FillFriends ends in Choose,
 * which marks a cell and fills the card. The letter, postcard, gift and item actions work on the
 * id in chosen_. Gifts and items go through dialogs whose callbacks send the request, and
 * WhenClosed lets Trade and SendItem carry on after a given window closes.
 */
#include "content/screens/social_screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/strings.h"
#include "game/database/avatar_queries.h"
#include "game/database/item_queries.h"
#include "game/database/social_queries.h"
#include "game/logic/features/features.h"
#include "game/logic/logic.h"
#include "game/logic/services/items.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::content {
namespace {

constexpr char kFriendPattern[] = "obj_int_social_default_friend";
constexpr char kRequestPattern[] = "obj_int_social_default_request";
constexpr char kRequestsPanel[] = "obj_int_social_lft_requests_panel";
constexpr char kPostcard[] = "obj_int_social_mid_tab_friends_postcard";
constexpr int kGiftDiamonds = 2;
constexpr char kPresentItem[] = "crystalball";
constexpr char kSendItemWindow[] = "int_dialog_send_item";
constexpr char kTradeWindow[] = "int_dialog_trade";

std::string IdText(const Value& user_id) { return user_id.AsText().value_or(""); }

// The id tells one cell from another, and Choose builds the same name again to recognise the
// chosen one.
std::string FriendCell(const Value& user_id) { return Concat("int_social_lft_friends_list_", IdText(user_id)); }

std::string RequestCell(const Value& user_id) { return Concat("int_social_lft_requests_panel_list_", IdText(user_id)); }

// The prefix gets an underscore but the suffix brings its own: spr, the cell
// int_social_lft_friends_list_12 and _icon give spr_int_social_lft_friends_list_12_icon.
std::string Part(std::string_view prefix, std::string_view cell, std::string_view suffix) {
  return Concat(prefix, "_", cell, suffix);
}

}  // namespace

void SocialScreen::Init() {
  opened_ = panel_shown_ = false;
  // With the choice forgotten, the first fill of the list falls back on the first friend.
  chosen_ = {};
  request_count_ = 0;
  Find("obj_int_social_page").SetScale(cmn().screen().CorrectInterfaceScale());
  Int<OverlayOperations>().EventChangeScreen(name());
  Find(name()).SetHandler(Trigger::kOpened, [this] { Opened(); }).SetHandler(Trigger::kClosed, [this] {
    opened_ = false;
    // Pairs with the subscription made in Opened, so that one opening's subscription does not stay
    // on into the next.
    UnsubscribeFromMessage("Event_Social_Changes", &SocialScreen::Refresh);
    Int<HudOperations>().ButtonFacebookHide("btn_int_social_mid_facebook");
    screens().ScreenCloseEnd();
  });

  SetButton("btn_int_social_lft_friends_add", [this] { Int<SocialOperations>().DialogFriendShow(); });
  SetButton("btn_int_social_mid_tab_friends_open_friends_add", [this] { Int<SocialOperations>().DialogFriendShow(); });
  SetButton("btn_int_social_lft_requests", [this] { PanelRequestShow(); });
  SetButton("btn_int_social_lft_requests_panel_close", [this] { PanelRequestHide(); });
  SetButton("btn_int_social_mid_tab_friends_letter", [this] { WriteLetter(); });
  SetButton(kPostcard, [this] { ReadPostcard(); });
  SetButton("btn_int_social_mid_tab_friends_gift", [this] { SendGift(); });
  SetButton("btn_int_social_mid_tab_friends_item", [this] { SendItem(); });
  SetButton("btn_int_social_mid_tab_friends_trade", [this] { Trade(); });
  PublishHooks();
}

// The children wait on the map, where the trade comes out of the window queue; once it closes, the player is led
// back here, with or without a trade, whose reward is collected on the way.
void SocialScreen::Trade() {
  // The trade is for the current event; without one the tap leaves the screen open.
  const std::optional<std::string> event = logic().GetCurrentEvent();
  if (!event) return;
  screens().SocialClose();
  Int<SocialOperations>().DialogTradeShow(*event);
  WhenClosed(trade_closed_, kTradeWindow, [this] { screens().SocialOpen(); });
}

// The token is the screen's own, so that the wait holds no reference to itself and a new wait replaces the last.
void SocialScreen::WhenClosed(EventToken& token, std::string_view window, Action then) {
  bus().RemoveSubscriber("interface:window_closed", token);
  // The token is captured by reference, so it has to be a member such as trade_closed_, not a
  // local. The window's name is copied, because a view could end before the wait does.
  token = bus().AddSubscriber("interface:window_closed", [this, &token, window = std::string(window),
                                                          then = std::move(then)](const Value& closed) {
    // Other windows may close in the meantime; the wait goes on until the name matches.
    if (closed.TextView() != window) return;
    // Removed before the action runs, so that the action happens once for each wait and a new wait
    // it may start on the same token is not removed with the old one.
    bus().RemoveSubscriber("interface:window_closed", token);
    then();
  });
}

void SocialScreen::PublishHooks() {
  ScreenHooks& hooks = Int<ScreenHooks>();
  hooks.SocialGetFriends = [this] {
    List friends;
    // Unlike FillFriends, this leaves requests in the list, so the caller has to tell them from
    // friends by the state.
    for (const Value& entry : database().social().GetFriends("all")) {
      friends.Append(Record{{"userId", entry["userId"]}, {"state", entry["state"]}});
    }
    return Value(friends);
  };
  hooks.SocialIsPanelRequestShowed = [this] { return panel_shown_; };
  hooks.SocialPanelRequestShow = [this] { PanelRequestShow(); };
  hooks.SocialPanelRequestHide = [this] { PanelRequestHide(); };
  hooks.SocialGetCurrentPostcardObj = [this]() -> std::optional<std::string> {
    // No name is given while the screen is closed or the card is hidden, so a caller gets the
    // postcard's name just when it can be seen.
    if (!opened_ || !Find(kPostcard).visible()) return std::nullopt;
    return std::string(kPostcard);
  };
}

// Every button also tells the tutorials that it was pressed.
void SocialScreen::SetButton(std::string_view button, Action action) {
  // The action comes first, so whoever listens for the event finds its effects, such as an opened
  // panel, already in place.
  taps().SetTapTrigger(button, [this, action = std::move(action)] {
    action();
    bus().CallInstantEventHandler("int_social:button_tapped");
  });
}

void SocialScreen::Opened() {
  // Has to come before Refresh, which does nothing while the screen counts as closed.
  opened_ = true;
  screens().ScreenOpenBeg("social");
  SubscribeToMessage("Event_Social_Changes", &SocialScreen::Refresh);
  MessageSend("Event_Social_Opened");
  // The requests panel starts hidden at each opening, even if it was left open the last time.
  PanelRequestHide();
  Refresh();
  ShowLoginButton();
}

void SocialScreen::ExitTap() { screens().SocialClose(); }

void SocialScreen::Update() {
  // Asks about the feature again, so the login button can come or go while the screen stays open.
  if (opened_) ShowLoginButton();
}

void SocialScreen::Refresh() {
  if (!opened_) return;
  FillFriends();
  FillRequests();
}

void SocialScreen::FillFriends() {
  friends_.Begin("scc_int_social_default_friends");
  std::vector<Value> listed;
  for (const Value& entry : database().social().GetFriends("all")) {
    const std::string state = entry["state"].Text();
    // Requests come with the full list but belong to FillRequests. Skipped here, they also do not
    // keep the text for an empty list from showing.
    if (state == "request") continue;
    const std::string cell = FriendCell(entry["userId"]);
    friends_.AddCell(kFriendPattern, cell);
    Find(Part("tad", cell, "_name")).SetRawText(entry["name"].Text());
    Find(Part("txt", cell, "_state")).SetText(Concat("str_int_social_friends_", state, "_header"));
    // Levels count from 0 in the data and from 1 on the screen, so a stored 4 reads as 5.
    Find(Part("txt", cell, "_level")).SetNumber(entry["level"].Int() + 1);
    Find(Part("spr", cell, "_icon"))
        .SetResource(database().avatars().GetAvatarResIcon(entry["photo"].TextView()).value_or(""));
    // Set directly and not through SetButton, so choosing a friend does not raise the button
    // event. The id is copied into the tap, as the entry is gone after the loop.
    taps().SetTapTrigger(Part("obj", cell, ""), [this, id = entry["userId"]] { Choose(id); });
    listed.push_back(entry["userId"]);
  }
  Find("txt_int_social_lft_friends_empty").SetVisible(listed.empty());
  friends_.Finish({.decrease = "obj_int_social_lft_friends_up",
                   .increase = "obj_int_social_lft_friends_down",
                   .hide_if_all_fit = true});
  // The choice stays on the same friend, or else falls on the first.
  if (std::ranges::none_of(listed, [this](const Value& id) { return IdText(id) == IdText(chosen_); })) {
    // With friend 12 chosen, a list of 7 and 12 keeps 12, a list of 7 and 9 moves the choice to 7,
    // and an empty list leaves none.
    chosen_ = listed.empty() ? Value() : listed.front();
  }
  // Called even when the choice stays the same: the rebuilt cells need their mark, and the
  // friend's details may have changed.
  Choose(chosen_);
}

void SocialScreen::FillRequests() {
  requests_.Begin("scc_int_social_default_requests");
  // Counted afresh at each fill; Accept reads it after Refresh to learn whether the panel has
  // anything left to show.
  request_count_ = 0;
  for (const Value& entry : database().social().GetFriends("request")) {
    const std::string cell = RequestCell(entry["userId"]);
    requests_.AddCell(kRequestPattern, cell);
    Find(Part("tad", cell, "_name")).SetRawText(entry["name"].Text());
    Find(Part("txt", cell, "_level")).SetParam(0, entry["level"].Int() + 1);
    Find(Part("spr", cell, "_icon"))
        .SetResource(database().avatars().GetAvatarResIcon(entry["photo"].TextView()).value_or(""));
    SetButton(Part("btn", cell, "_requests_accept"), [this, id = entry["userId"]] { Accept(id); });
    ++request_count_;
  }
  requests_.Finish();
  Find("txt_int_social_lft_requests_panel_empty").SetVisible(request_count_ == 0);
  Find("obj_int_social_lft_requests_count").SetVisible(request_count_ > 0);
  Find("txt_int_social_lft_requests_count").SetNumber(request_count_);
  bus().CallInstantEventHandler("int_social:request_tabs_changed");
}

void SocialScreen::Choose(const Value& user_id) {
  chosen_ = user_id;
  for (const Object& cell : friends_.container().Children()) {
    const std::string part = GetObjectName(cell.name());
    // Set on every cell, not just the newly chosen one, so the mark leaves the friend chosen
    // before.
    Find(Concat("spr_", part, "_chosen")).SetVisible(part == FriendCell(user_id));
  }
  FillCard();
}

void SocialScreen::FillCard() {
  // Without a choice no id is read and nothing is looked up. A choice whose record is not found
  // ends the same way, with the card and actions hidden and the text for no friend shown.
  const Value friend_info = chosen_.IsNothing() ? Value() : database().social().GetFriendInfo(chosen_.Int64());
  const bool shown = friend_info.IsRecord();
  // The postcard is otherwise set near the end, which the early return below does not reach.
  if (!shown) Find(kPostcard).SetShown(false);
  Find("obj_int_social_mid_tab_friends_card").SetVisible(shown);
  Find("obj_int_social_mid_tab_friends_actions").SetVisible(shown);
  Find("txt_int_social_mid_tab_friends_none").SetVisible(!shown);
  if (!shown) return;
  Find("tad_int_social_mid_tab_friends_name").SetRawText(friend_info["name"].Text());
  const Object id_line = Find("txt_int_social_mid_tab_friends_id");
  if (friend_info["userId"].Int64() == kBotFriendId) {
    // Its name is filled in as it is, neither looked up nor read as markup.
    id_line.SetRawText(strings().Get("str_int_social_friends_john_tip", {friend_info["name"].Text()}));
  } else {
    // The bot's line leaves this same text object raw, so the flag is cleared before the id of an
    // ordinary friend is set through a string with a parameter.
    id_line.SetRaw(false)
        .SetText("str_int_social_friend_id")
        .SetParam(0, cmn().info().FormatIdByOS(IdText(friend_info["userId"])));
  }
  Find("txt_int_social_mid_tab_friends_state")
      .SetText(Concat("str_int_social_friends_", friend_info["state"].TextView(), "_header"));
  Find("txt_int_social_mid_tab_friends_level").SetNumber(friend_info["level"].Int() + 1);
  Find("spr_int_social_mid_tab_friends_avatar_icon")
      .SetResource(database().avatars().GetAvatarResIcon(friend_info["photo"].TextView()).value_or(""));
  // Someone listed in another state still gets a card, but no letter, gift, item or postcard.
  const bool is_friend = friend_info["state"].TextView() == "friend";
  Find("btn_int_social_mid_tab_friends_letter").SetShown(is_friend && logic().features().IsSendLetterEnabled());
  Find("btn_int_social_mid_tab_friends_gift").SetShown(is_friend);
  Find("btn_int_social_mid_tab_friends_item").SetShown(is_friend);
  const std::optional<std::string> event = logic().GetCurrentEvent();
  // Trading depends on the event and not on the friend's state: there must be a current event, and
  // it must have a record in trade_item_kids.
  Find("btn_int_social_mid_tab_friends_trade")
      .SetShown(event && documents().Run(DbQuery::Find("trade_item_kids:event").Like(*event)).result.IsRecord());
  // A friend has a postcard from the road for the player; one only asked has none yet.
  Find(kPostcard).SetShown(is_friend);
  // Raised whenever a friend's card is filled, so a Refresh raises it again as well as a new
  // choice.
  if (is_friend) bus().CallInstantEventHandler("social:showed_postcard");
}

void SocialScreen::ShowLoginButton() {
  HudOperations& hud = Int<HudOperations>();
  // Hidden first, so that the button goes away if the feature has been switched off since the last
  // call.
  hud.ButtonFacebookHide("btn_int_social_mid_facebook");
  if (logic().features().IsFacebookEnabled()) hud.ButtonFacebookShow({.parent = "btn_int_social_mid_facebook"});
}

void SocialScreen::PanelRequestShow() {
  // The flag is what the SocialIsPanelRequestShowed hook reports, so it has to change together
  // with the panel.
  panel_shown_ = true;
  Find(kRequestsPanel).SetShown(true);
  bus().CallInstantEventHandler("int_social:panel_request_showed");
}

void SocialScreen::PanelRequestHide() {
  panel_shown_ = false;
  Find(kRequestsPanel).SetShown(false);
}

void SocialScreen::Accept(const Value& user_id) {
  // A refused request leaves the lists, the choice and the panel as they are.
  if (!MessageSend("Request_Social_TryAcceptFriendRequest", Record{{"userId", user_id}})["result"].Flag()) return;
  // Set before Refresh, so that FillFriends keeps the new friend chosen, provided the list now has
  // them.
  chosen_ = user_id;
  Refresh();
  if (request_count_ == 0) PanelRequestHide();
}

void SocialScreen::WriteLetter() {
  const Value friend_info = database().social().GetFriendInfo(chosen_.Int64());
  // The friend's record may no longer be there by the time of the tap; then no letter is opened.
  if (!friend_info.IsRecord()) return;
  Int<SocialOperations>().DialogLetterShow(
      Record{{"to_userId", friend_info["userId"]}, {"to_userName", friend_info["name"]}});
}

// What the chosen friend wrote on the card from the road.
void SocialScreen::ReadPostcard() const {
  const Value friend_info = database().social().GetFriendInfo(chosen_.Int64());
  if (friend_info.IsRecord()) ShowNote("str_int_social_postcard_read", friend_info["name"]);
}

// One of the player's gifts, or diamonds when there is none left.
void SocialScreen::SendGift() {
  // Copied because a Refresh can move chosen_ to someone else while the dialog is open, and the
  // gift must go to the friend it was opened for.
  const Value user_id = chosen_;
  // Settled when the dialog opens: with three gifts at hand the price is one gift, with none it is
  // 2 diamonds. The dialog and the request get the same price, so what is shown and what is asked
  // for agree.
  const ItemPrice price =
      database().items().GetItemCount("gift") > 0 ? ItemPrice{"gift", 1} : ItemPrice{"diamond", kGiftDiamonds};
  Int<SocialOperations>().DialogSendGiftShow(
      price,
      [this, user_id, price] {
        const Value sent =
            MessageSend("Request_Social_TrySendGift",
                        Record{{"userId", user_id}, {"currency", price.currency}, {"count", price.count}});
        Int<SocialOperations>().DialogSendGiftHide();
        // The dialog is hidden before the note of a failure comes up; a gift that went through
        // gets no note from here.
        if (!sent["result"].Flag()) ShowNote("str_int_social_gift_not_sent");
      },
      {});
}

// The item that a friend is sent: one that helps in every search. It is bought into the satchel and leaves it at once,
// so that its counts would tell of a gain and a loss that the player never has: the purchase's price floats, and the
// note tells what it bought for whom.
void SocialScreen::SendItem() {
  const Value user_id = chosen_;
  Items& items = logic().items();
  // Both balances are taken before the purchase, so that the callback can learn from the
  // difference what was paid.
  const int coins = items.GetPlayerCoins().value_or(0);
  const int diamonds = items.GetPlayerDiamonds().value_or(0);
  // Holds back the item's popup until the window closes. The release hangs on the closing and not
  // on the callback, so it also comes when the player leaves without sending.
  logic().popups().PopupNotShow({.name = kPresentItem});
  WhenClosed(send_item_closed_, kSendItemWindow, [this] { logic().popups().PopupShowAgain({.name = kPresentItem}); });
  Int<SocialOperations>().DialogSendItemShow(
      kPresentItem,
      [this, user_id, coins, diamonds] {
        const Value sent =
            MessageSend("Request_Social_TrySendItem", Record{{"userId", user_id}, {"item", kPresentItem}});
        Int<SocialOperations>().DialogSendItemHide();
        if (!sent["result"].Flag()) return ShowNote("str_int_social_item_not_sent");
        Items& now = logic().items();
        const int paid_diamonds = diamonds - now.GetPlayerDiamonds().value_or(0);
        const int paid_coins = coins - now.GetPlayerCoins().value_or(0);
        // If coins go from 500 to 380 and diamonds stay at 10, the sums paid are 120 and 0, and
        // the note names 120 coins. If diamonds fall from 10 to 7, it names 3 diamonds, whatever
        // the coins did.
        const bool in_coins = paid_diamonds <= 0 && paid_coins > 0;
        ShowNote(in_coins ? "str_int_social_item_sent_coin" : "str_int_social_item_sent_diamond",
                 database().social().GetFriendInfo(user_id.Int64())["name"], in_coins ? paid_coins : paid_diamonds);
      },
      {});
}

// The text is a string's id, and the parameters fill its places; SendItem passes the friend's name
// and the sum paid.
void SocialScreen::ShowNote(std::string_view text, Value param0, Value param1) const {
  CommonDialogParams box;
  box.id_description = std::string(text);
  box.param0 = std::move(param0);
  box.param1 = std::move(param1);
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", box, {}, {}, false);
}

}  // namespace curio::content
