/*
 * Shared ground for the tests and pictures of the invite dialog: names of its objects, friends to
 * fill it with, and readers of its state. A test replaces the friends first, starts the game,
 * calls Open, and then taps and reads.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/documents/db_query.h"
#include "game/ports/social.h"
#include "support/game_test.h"

namespace curio::test {

inline constexpr char kInvite[] = "int_dialog_invite_friend_facebook";
inline constexpr char kInviteButton[] = "btn_int_dialog_invite_friend_facebook_bot_close";
// One button for both directions: it marks friends, and clears them once its text has changed.
inline constexpr char kMarkAll[] = "btn_int_dialog_invite_friend_facebook_mid_markall";
inline constexpr char kClaim[] = "btn_int_dialog_invite_friend_facebook_mid_getaward";
inline constexpr char kCounter[] = "txt_int_dialog_invite_friend_facebook_mid_marked_contacts";
inline constexpr char kPages[] = "txt_int_dialog_invite_friend_facebook_mid_contacts_scroll_pages";
inline constexpr char kNextPage[] = "obj_int_dialog_invite_friend_facebook_mid_contacts_scroll_pages_rgt_arrow";
inline constexpr char kPreviousPage[] = "obj_int_dialog_invite_friend_facebook_mid_contacts_scroll_pages_lft_arrow";
inline constexpr char kFilterArea[] = "obj_int_dialog_invite_friend_facebook_mid_filter_dummy";
inline constexpr char kFilterCancel[] = "btn_int_dialog_invite_friend_facebook_mid_filter_cancel";

// The invite dialog over the pack's friends on the social network, or over `friends` of the test's own, each
// {facebookId, name, res}.
class InviteTest : public GameTest {
 protected:
  // Numbers run from 1: UseFriends(2) gives f1 "Friend 1" and f2 "Friend 2", and 0 gives an empty
  // list.
  void UseFriends(int count, std::string_view name = "Friend") {
    List friends;
    for (int i = 1; i <= count; ++i) {
      friends.Append(Record{{"facebookId", Concat("f", i)}, {"name", Concat(name, ' ', i)}, {"res", ""}});
    }
    content.Replace("network_friends", friends);
  }
  void Open() {
    Int<SocialOperations>().DialogInviteFriendFacebookShow();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(WaitForWindow(kInvite));
    player.Wait(0.3);
  }
  static std::string Cell(std::string_view id) {
    return Concat("obj_int_dialog_invite_friend_facebook_contact_list_", id);
  }
  static std::string Box(std::string_view id) {
    return Concat("spr_int_dialog_invite_friend_facebook_contact_list_", id, "_checkbox");
  }
  // Reads the tick drawn in the box, so ask while the friend's page is in view.
  bool IsMarked(std::string_view id) const {
    return IsShown(Concat("spr_int_dialog_invite_friend_facebook_contact_list_", id, "_checkbox_select"));
  }
  // Of the test's own friends, those on the page in view, by their numbers.
  std::vector<int> ShownFriends(int count) const {
    std::vector<int> shown;
    for (int i = 1; i <= count; ++i) {
      // Goes by what can be tapped, so a friend under another window or on another page is left
      // out. With ten friends, page two gives just 10.
      if (player.CanTap(Box(Concat("f", i)))) shown.push_back(i);
    }
    return shown;
  }
  std::string Counter() const { return TextOf(kCounter); }
  // Queries anew at each call, so a value taken before a sending does not follow it.
  Value Progress() const { return Query(DbQuery::Find("player/facebook_invites")); }
};

}  // namespace curio::test
