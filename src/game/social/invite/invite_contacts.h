#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ui/scrolls.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio::social {

// The invite dialog's friends on the social network who can be invited, in pages of three by three, each with a
// checkbox; up to fifty are selected and invited at once. The list comes from the core at each opening and after each
// sending; the filter narrows what is shown.
class InviteContacts : public GameComponent {
 public:
  // `changed` fits the dialog's buttons; `invited` follows a sending that went out.
  InviteContacts(Context& context, Action changed, Action invited);

  // At the opening.
  void Reset();
  void RequestListFriends();
  // With a filter, only the names that begin with it, in either case of the Latin letters.
  void RecreateTableContact(std::optional<std::string> filter = {});
  // All, or one by its id.
  void SetSelectFriend(const std::string& id, bool state);
  void MarkAll();
  void InviteFriend();
  bool HasShown() const { return !shown_.empty(); }
  // At the close.
  void Delete();

  static bool Matches(std::string_view name, std::string_view filter);

  // For trying the dialog without the social network; off in every build. When on, an empty list gives way to thirty
  // made-up friends, and each request is answered by the dialog itself a second later, the sending as one that went
  // out.
  void TryWithoutNetwork(bool on) { offline_ = on; }

 private:
  struct Contact {
    std::string id;
    std::string res;
    std::optional<std::string> name;
    bool mark = false;
  };
  struct Page {
    bool built = false;
    std::vector<std::size_t> contacts;  // in the friend list
  };

  void UpdateListContacts(const Value& params);
  void ResponseToInvitationFriends(const Value& params);
  void Rebuild(std::optional<std::string> filter);
  void BuildTable();
  void ShowEmpty();
  void PageHandler(const ScrollState& state);
  void ItemsOnPages(int current, int count);
  void ShowPage(int page);
  void HidePage(int page);
  void CreateContact(std::size_t contact, int place, const std::string& parent);
  void ToggleContact(std::size_t contact);
  void MarkFriend(std::size_t contact, bool state);
  void UpdateStateSelectFriendsAll();
  void SetMarkAllText(bool marked);
  void AnswerLater(Action answer);

  Action changed_;
  Action invited_;
  ScrollList list_;
  std::vector<Contact> friends_;
  std::vector<std::size_t> shown_;  // in the friend list, whose records they share
  std::vector<Page> pages_;
  bool table_ = false;
  int previous_page_ = 1;
  int counter_ = 0;
  bool warning_ = false;
  bool toggle_ = false;
  bool awaiting_ = false;
  bool sending_ = false;
  bool offline_ = false;
};

}  // namespace curio::social
