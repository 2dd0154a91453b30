#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "game/logic/access.h"
#include "game/social/player_search.h"

namespace curio::social {

// What the friend search dialog and its list of found players share.
struct FriendSearchState {
  bool can_search = false;  // the find action does anything only while this is set
  std::string request;      // the text of the search shown
  // A find that the player asked for while the list hid after a change of the input, to run once it has.
  Action find_after_hide;
};

// The lower part of the friend search: the players found, five to a page, each page fetched when the player turns to
// the page before it. Only the page in view and its neighbours hang in the list, and a page's rows are built when it
// first comes near.
class FoundList : public GameComponent {
 public:
  FoundList(Context& context, FriendSearchState& state);

  void InitListFound();
  // Shows the list for a new search.
  void LFUpdate(const std::string& text);
  // `force` shortens the fade, and drops a find that waits for its end.
  void LFHide(bool force);
  bool IsHiding() const { return hiding_; }
  bool list_found_show() const { return list_found_show_; }

 private:
  struct Page {
    bool created = false;
    std::vector<std::string> players;  // user ids
  };
  struct Entry {
    Value data;
    int page = 1;
  };

  void LFShow(const std::string& text, bool fade);
  void LFCreate(const std::string& text);
  void ShapeBackground();
  void LFContainerDelete();
  void LFStructurePagesCreate(const SearchResult& result, std::optional<int> page);
  void MakePage(int n);
  void GoPage(int n);
  void OnUpdate(int pos, int pages, bool can_back, bool can_on, bool first_layout);
  void LFPageActive(int pos);
  void LFPageShow(int n);
  void LFPageHide(int n);
  void LFContentCreate(const Entry& entry, int place);
  void DisableSearchFor(Seconds seconds);
  void Lost();

  FriendSearchState& state_;
  PlayerSearch search_{context()};
  bool list_found_show_ = false;
  bool hiding_ = false;
  bool laid_out_ = false;  // the first layout of the search has run
  std::map<int, Page> pages_;
  std::map<std::string, Entry> list_found_;
  std::vector<std::string> list_;
  int max_seen_page_ = 1;
  int page_previous_ = 1;
  int page_current_ = 1;
  int page_max_ = 0;
  int players_found_ = 0;
  bool has_list_ = false;
  int online_day_ = 0;
};

}  // namespace curio::social
