/*
 * Shows the friends who can be invited as a paged grid with checkboxes and sends invitations to
 * the marked ones. RequestListFriends asks for the friends, UpdateListContacts stores the answer,
 * and Rebuild filters it and builds the pages; a successful invitation starts the round again.
 * friends_ holds the data, while shown_ and the pages hold indices into it, so they must be
 * rebuilt whenever friends_ changes. Marks live in the contacts and counter_ follows them, up to a
 * limit of 50. When offline_ is set, a timer also supplies answers.
 */
#include "game/social/invite/invite_contacts.h"

#include <utility>

#include "engine/scene/scene.h"
#include "game/database/social_queries.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::social {
namespace {

constexpr char kList[] = "int_dialog_invite_friend_facebook_contact_list";
constexpr char kListGroup[] = "obj_int_dialog_invite_friend_facebook_contact_list";
constexpr char kPage[] = "obj_int_dialog_invite_friend_facebook_contact_page_";
constexpr char kStorage[] = "obj_int_dialog_invite_friend_facebook_storage_contact";
constexpr char kEmpty[] = "txt_int_dialog_invite_friend_facebook_contact_empty";
constexpr char kDefault[] = "int_dialog_invite_friend_facebook_default_contact";
constexpr char kMarkAll[] = "btn_int_dialog_invite_friend_facebook_mid_markall";
constexpr char kInvite[] = "btn_int_dialog_invite_friend_facebook_bot_close";
constexpr char kLeftArrow[] = "obj_int_dialog_invite_friend_facebook_mid_contacts_scroll_pages_lft_arrow";
constexpr char kRightArrow[] = "obj_int_dialog_invite_friend_facebook_mid_contacts_scroll_pages_rgt_arrow";
constexpr char kPageCount[] = "txt_int_dialog_invite_friend_facebook_mid_contacts_scroll_pages";
constexpr char kNoAvatar[] = "assets/content/interface/int_social/no_avatar_facebook";
constexpr char kMidButton[] = "assets/content/interface/int_common_new/grd_dialog_mid_button_1";
constexpr char kMidBlocked[] = "assets/content/interface/int_common_new/grd_dialog_mid_button_block";
constexpr char kBotButton[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_1";
constexpr char kBotBlocked[] = "assets/content/interface/int_common_new/grd_dialog_bot_button_block";

constexpr int kPerPage = 9;
constexpr int kColumns = 3;
constexpr double kColumnWidth = 200;
constexpr double kRowHeight = 60;
constexpr int kLimit = 50;
constexpr Seconds kFade = 0.1;
constexpr double kEmptyWidth = 500;
constexpr double kEmptyFontSize = 24;
constexpr Vec2 kEmptyPlace{0, 100};
constexpr int kWaitingDepth = 8;
constexpr char kWindow[] = "int_dialog_invite_friend_facebook";
constexpr char kAnswerTimer[] = "tmr_int_dialog_invite_friend_facebook_waiting";
constexpr Seconds kOfflineAnswer = 1;
constexpr int kFirstMadeUp = 31;
constexpr int kLastMadeUp = 60;

std::string Cell(std::string_view id) { return Concat(kList, '_', id); }
std::string PageGroup(int page) { return Concat(kPage, page, "_container"); }

// Latin letters only, byte by byte: every other character must be the same.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

InviteContacts::InviteContacts(Context& context, Action changed, Action invited)
    : GameComponent(context), changed_(std::move(changed)), invited_(std::move(invited)), list_(context, kList) {}

// Compares the start of the name only: "an" matches "Anna" but not "Joanna". An empty filter
// matches any name.
bool InviteContacts::Matches(std::string_view name, std::string_view filter) {
  if (name.size() < filter.size()) return false;
  for (std::size_t i = 0; i < filter.size(); ++i) {
    if (Upper(name[i]) != Upper(filter[i])) return false;
  }
  return true;
}

void InviteContacts::Reset() {
  friends_.clear();
  shown_.clear();
  pages_.clear();
  table_ = false;
  toggle_ = false;
  counter_ = 0;
  warning_ = false;
}

void InviteContacts::RequestListFriends() {
  // Subscribed before the request goes out, so an answer that comes at once is not missed.
  SubscribeToMessage("Event_Social_FriendsForInvites", &InviteContacts::UpdateListContacts);
  awaiting_ = true;
  cmn().WaitingShow(kWaitingDepth);
  MessageSend("Request_Social_FriendsForInvites");
  AnswerLater([this] {
    // The flag stops the timer's answer from being handled when a message has come first. The
    // empty value has no friends entry, so the friends already held stay.
    if (awaiting_) UpdateListContacts(Value());
  });
}

// Both requests share one timer, made on first use. Nothing happens unless offline_ is set.
void InviteContacts::AnswerLater(Action answer) {
  if (!offline_) return;
  Object timer = Find(kAnswerTimer);
  if (!timer.Exists()) timer = scene().Create(Kind::kTimer, kAnswerTimer, kWindow);
  timer.StartTimer(kOfflineAnswer, std::move(answer));
}

void InviteContacts::UpdateListContacts(const Value& params) {
  shown_.clear();
  // Without a friends entry the earlier list is kept, and only the table is built anew.
  if (params.Has("friends")) {
    friends_.clear();
    for (const Value& entry : params["friends"].Items()) friends_.push_back({entry["id"].Text(), entry["res"].Text()});
    counter_ = 0;
  }
  if (offline_ && friends_.empty()) {
    // Ids f31 to f60 give 30 contacts, enough for four pages: 9, 9, 9 and 3.
    for (int i = kFirstMadeUp; i <= kLastMadeUp; ++i) friends_.push_back({Concat('f', i), ""});
  }
  UnsubscribeFromMessage("Event_Social_FriendsForInvites", &InviteContacts::UpdateListContacts);
  awaiting_ = false;
  cmn().WaitingHide();
  RecreateTableContact();
}

// With a table on screen the swap waits until the group has faded out; the filter is moved into
// the callback because it is used after this call returns. The old objects must go first, as the
// new table uses the same names.
void InviteContacts::RecreateTableContact(std::optional<std::string> filter) {
  if (!table_) return Rebuild(std::move(filter));
  const Object group = Find(kListGroup);
  group.Animate(Channel::kAlpha, {{0, 1.0}, {kFade, 0.0}}, [this, group, filter = std::move(filter)] {
    group.Animate(Channel::kAlpha, {{0, 0.0}, {kFade, 1.0}},
                  [this] { Find("int_dialog_invite_friend_facebook").SetInput(true); });
    list_.Delete();
    Find(kStorage).Delete();
    Find(kEmpty).Delete();
    toggle_ = false;
    SetMarkAllText(false);
    // Walks shown_, so it must run before shown_ is cleared.
    if (HasShown()) SetSelectFriend("all", false);
    shown_.clear();
    Rebuild(filter);
  });
}

// Only appends to shown_, so callers must hand it over empty. Marks do not survive a new filter:
// each contact is unmarked and counter_ starts at zero, which keeps the two in step.
void InviteContacts::Rebuild(std::optional<std::string> filter) {
  counter_ = 0;
  for (std::size_t i = 0; i < friends_.size(); ++i) {
    Contact& contact = friends_[i];
    contact.mark = false;
    const Value record = database().social().GetFacebookFriendInfo(contact.id);
    contact.name = record["name"].IsNothing() ? std::nullopt : std::optional(record["name"].Text());
    // Without a filter a contact with no name is listed too; with a filter, even an empty one, it
    // is left out.
    if (!filter || (contact.name && Matches(*contact.name, *filter))) shown_.push_back(i);
  }
  BuildTable();
  UpdateStateSelectFriendsAll();
  changed_();
}

void InviteContacts::BuildTable() {
  table_ = true;
  pages_.clear();
  previous_page_ = 1;
  if (shown_.empty()) return ShowEmpty();

  const Object container = list_.Begin("scc_int_dialog_invite_friend_facebook_default_contact");
  scene().Create(Kind::kPlain, kStorage).AttachTo("obj_int_dialog_invite_friend_facebook_storage");
  // Only the page frames are made here; cells are built when ShowPage first brings a page near.
  // Index 9 opens page 2, and each page's contents wait in storage.
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (i % kPerPage == 0) {
      pages_.emplace_back();
      const int page = static_cast<int>(pages_.size());
      scene().Create(Kind::kPlain, Concat(kPage, page)).AttachTo(container);
      scene().Create(Kind::kPlain, PageGroup(page)).AttachTo(kStorage);
    }
    pages_.back().contacts.push_back(shown_[i]);
  }
  Find(kMarkAll).SetInput(true).SetAlpha(1);
  Find("grd_int_dialog_invite_friend_facebook_mid_markall_bg").SetResource(kMidButton);
  list_.Finish({.decrease = kLeftArrow, .increase = kRightArrow},
               [this](const ScrollState& state) { PageHandler(state); });
}

void InviteContacts::ShowEmpty() {
  const Object text = templates().CreateFrom("txt_int_dialog_invite_friend_facebook_default_contact_name", kEmpty,
                                             "obj_int_dialog_invite_friend_facebook_mid_contacts");
  TextStyle style = text.style();
  style.max_width = kEmptyWidth;
  style.align = Align::kCenter;
  style.size = kEmptyFontSize;
  text.SetStyle(style).SetPosition(kEmptyPlace).SetText("str_int_dialog_invite_friend_facebook_mid_contacts_empty");
  Find(kPageCount).SetParam(0, 1).SetParam(1, 1);
  for (const char* arrow : {kLeftArrow, kRightArrow}) Find(arrow).SetVisible(false).SetInput(false);
  Find(kMarkAll).SetInput(false).SetAlpha(1);
  Find("grd_int_dialog_invite_friend_facebook_mid_markall_bg").SetResource(kMidBlocked);
}

void InviteContacts::PageHandler(const ScrollState& state) {
  const int current = static_cast<int>(state.first);
  ItemsOnPages(current, state.amount);
  Find(kPageCount).SetParam(0, current).SetParam(1, state.amount);
}

void InviteContacts::ItemsOnPages(int current, int count) {
  for (int page = 1; page <= count; ++page) {
    // The current page and its neighbours are attached. Going back from 3 to 2 of 5 shows 1, 2 and
    // 3 and puts away 4.
    if (page == current || (page == current - 1 && current > 1) || (page == current + 1 && current < count)) {
      ShowPage(page);
    } else if (page == previous_page_ - 1 || page == previous_page_ + 1) {
      HidePage(page);
    }
  }
  previous_page_ = current;
  // Cells just built have hidden ticks, so marks set earlier, such as by MarkAll, have to be drawn
  // now.
  UpdateStateSelectFriendsAll();
}

// page counts from one, pages_ from zero. A page built before is only attached again, with its
// cells as they were.
void InviteContacts::ShowPage(int page) {
  Page& record = pages_[page - 1];
  const std::string group = PageGroup(page);
  Find(group).AttachTo(Concat(kPage, page));
  if (record.built) return;
  record.built = true;
  for (std::size_t k = 0; k < record.contacts.size(); ++k)
    CreateContact(record.contacts[k], static_cast<int>(k), group);
}

void InviteContacts::HidePage(int page) { Find(PageGroup(page)).AttachTo(kStorage); }

void InviteContacts::CreateContact(std::size_t index, int place, const std::string& parent) {
  const Contact& contact = friends_[index];
  const std::string cell = Cell(contact.id);
  const Templates& from = templates();
  const Object root = from.CreateFrom(Concat("obj_", kDefault), Concat("obj_", cell), parent);
  // A 3 by 3 grid around the middle: place 0 stands at (-200, -60), 4 at (0, 0) and 8 at (200,
  // 60).
  root.SetPosition({(place % kColumns - 1) * kColumnWidth, (place / kColumns - 1) * kRowHeight});
  from.CreateFrom(Concat("grd_", kDefault, "_bg"), Concat("grd_", cell, "_bg"), root.name());
  const Object hub =
      from.CreateFrom(Concat("obj_", kDefault, "_avatar"), Concat("obj_", cell, "_avatar_hub"), root.name());
  from.CreateFrom(Concat("spr_", kDefault, "_avatar_frame"), Concat("spr_", cell, "_avatar_frame"), hub.name());
  const Object icon =
      from.CreateFrom(Concat("spr_", kDefault, "_avatar_icon"), Concat("spr_", cell, "_avatar_icon"), hub.name());
  // The picture from the network shows once it is there, the default one until then.
  ObjectProperties picture = icon.SetResource(kNoAvatar).properties();
  picture.url = contact.res;
  icon.SetProperties(picture);
  // A name is the friend's own writing, shown as it is.
  from.CreateFrom(Concat("txt_", kDefault, "_name"), Concat("txt_", cell, "_name"), root.name())
      .SetRawText(contact.name.value_or(""));
  const Object box =
      from.CreateFrom(Concat("spr_", kDefault, "_checkbox"), Concat("spr_", cell, "_checkbox"), root.name());
  from.CreateFrom(Concat("spr_", kDefault, "_checkbox_select"), Concat("spr_", cell, "_checkbox_select"), box.name())
      .SetVisible(false);
  // Captures the index, not a reference, and so holds only while friends_ keeps its order.
  taps().SetTapTrigger(box.name(), [this, index] { ToggleContact(index); });
}

void InviteContacts::ToggleContact(std::size_t index) { SetSelectFriend(friends_[index].id, !friends_[index].mark); }

// The id "all" addresses every shown contact; another id addresses that contact alone. The single
// way does not compare with the present mark, so callers must pass a changed state or counter_
// drifts.
void InviteContacts::SetSelectFriend(const std::string& id, bool state) {
  if (id == "all") {
    for (const std::size_t index : shown_) {
      // With 3 of 60 marked, the next 47 unmarked ones are marked in list order, then the limit of
      // 50 ends the loop. Contacts already marked are skipped so that they are not counted twice.
      if (state && counter_ >= kLimit) break;
      if (friends_[index].mark != state) MarkFriend(index, state);
    }
    if (!state) counter_ = 0;
  } else {
    for (const std::size_t index : shown_) {
      if (friends_[index].id != id) continue;
      if (!state) {
        MarkFriend(index, false);
      } else if (counter_ < kLimit) {
        MarkFriend(index, true);
      } else if (!warning_) {
        // Lets one box stand at a time: further taps at the limit do nothing until it is accepted.
        warning_ = true;
        CommonDialogParams box;
        box.trg_accept = [this] {
          warning_ = false;
          Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "selectmaximumfriends", {});
        };
        Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "selectmaximumfriends", box, {}, {}, false);
      }
    }
  }
  UpdateStateSelectFriendsAll();
}

void InviteContacts::MarkFriend(std::size_t index, bool state) {
  friends_[index].mark = state;
  counter_ = std::max(0, counter_ + (state ? 1 : -1));
}

// toggle_ remembers the button's own state; marking single contacts does not change it.
void InviteContacts::MarkAll() {
  toggle_ = !toggle_;
  SetSelectFriend("all", toggle_);
  SetMarkAllText(toggle_);
  changed_();
}

void InviteContacts::SetMarkAllText(bool marked) {
  Find("txt_int_dialog_invite_friend_facebook_mid_markall")
      .SetText(marked ? "str_int_dialog_invite_friend_facebook_mid_unmarkall"
                      : "str_int_dialog_invite_friend_facebook_mid_markall");
}

void InviteContacts::UpdateStateSelectFriendsAll() {
  int marked = 0;
  for (const std::size_t index : shown_) {
    const Object tick = Find(Concat("spr_", Cell(friends_[index].id), "_checkbox_select"));
    // Only pages built so far have ticks; contacts on the others still count towards marked.
    if (tick.Exists()) tick.SetVisible(friends_[index].mark);
    if (friends_[index].mark) ++marked;
  }
  Find(kInvite).SetInput(marked > 0).SetAlpha(1);
  Find("grd_int_dialog_invite_friend_facebook_bot_close_bg").SetResource(marked > 0 ? kBotButton : kBotBlocked);
  Find("txt_int_dialog_invite_friend_facebook_mid_marked_contacts").SetParam(0, counter_).SetParam(1, kLimit);
  changed_();
}

void InviteContacts::InviteFriend() {
  List ids;
  for (const std::size_t index : shown_) {
    if (friends_[index].mark) ids.Append(friends_[index].id);
  }
  // Left before subscribing and showing the wait, which only an answer would end.
  if (ids.Items().empty()) return;
  SubscribeToMessage("Event_Social_InvitesSent", &InviteContacts::ResponseToInvitationFriends);
  sending_ = true;
  cmn().WaitingShow(kWaitingDepth);
  MessageSend("Request_Social_SendInvites", Record{{"friends", ids}});
  AnswerLater([this] {
    if (sending_) ResponseToInvitationFriends(Record{{"result", true}});
  });
}

void InviteContacts::ResponseToInvitationFriends(const Value& params) {
  sending_ = false;
  UnsubscribeFromMessage("Event_Social_InvitesSent", &InviteContacts::ResponseToInvitationFriends);
  cmn().WaitingHide();
  // A failed result leaves the list and its marks as they are, so the player can try again. After
  // success the list is requested afresh.
  if (!params["result"].Flag()) return;
  invited_();
  RequestListFriends();
}

void InviteContacts::Delete() {
  // Deleting the timer and clearing the flags keeps a late offline answer from rebuilding a table
  // that is gone.
  Find(kAnswerTimer).Delete();
  sending_ = false;
  if (awaiting_) {
    UnsubscribeFromMessage("Event_Social_FriendsForInvites", &InviteContacts::UpdateListContacts);
    awaiting_ = false;
  }
  if (!table_) return;
  list_.Delete();
  Find(kStorage).Delete();
  Find(kEmpty).Delete();
  friends_.clear();
  shown_.clear();
  pages_.clear();
  table_ = false;
}

}  // namespace curio::social
