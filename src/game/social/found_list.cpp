/*
 * Lays out the results of a friend search as a paged, scrolling list and fetches further pages as
 * the player turns them. LFUpdate requests the first two pages, and LFStructurePagesCreate files
 * each answer under page numbers and moves the scroller. Scroll updates reach OnUpdate, which
 * either requests one more page or shows the pages around the current one, building rows on first
 * showing. Requests count pages from zero, while pages_ and the object names count from one. The
 * state shared with the dialog holds the search text and the flag that gates a new search.
 */
#include "game/social/found_list.h"

#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "game/database/avatar_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/features/features.h"
#include "game/logic/logic.h"
#include "game/ports/overlays.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::social {
namespace {

constexpr char kPanel[] = "obj_int_dialog_friend_mid_list_found";
constexpr char kHub[] = "obj_int_dialog_friend_mid_list_found_players";
constexpr char kList[] = "int_dialog_friend_mid_list_found_players_list";
constexpr char kContainer[] = "scc_int_dialog_friend_mid_list_found_players_list";
constexpr char kStorage[] = "obj_int_dialog_friend_storage";
constexpr char kHolder[] = "obj_int_dialog_friend_list_found_storage";
constexpr char kIndicator[] = "obj_int_dialog_friend_bot_list_found_players_scroll_pages";
constexpr char kIndicatorText[] = "txt_int_dialog_friend_bot_list_found_players_scroll_pages";
constexpr char kBackArrow[] = "obj_int_dialog_friend_bot_list_found_players_scroll_pages_lft_arrow";
constexpr char kOnArrow[] = "obj_int_dialog_friend_bot_list_found_players_scroll_pages_rgt_arrow";
constexpr char kFound[] = "txt_int_dialog_friend_found";
constexpr char kEmpty[] = "txt_int_dialog_friend_mid_list_found_players_empty";
constexpr char kRow[] = "int_dialog_friend_default";

constexpr int kPlayersAtPage = 5;
constexpr double kHiddenY = -470;
constexpr double kRowStep = 76;
constexpr Seconds kSlide = 0.2;
constexpr Seconds kFadeIn = 0.3;
constexpr Seconds kForcedFade = 0.2;
constexpr Seconds kIndicatorFade = 0.5;
constexpr Seconds kTurnBlock = 1.0;
constexpr double kIdleArrowAlpha = 0.5;
constexpr double kPanelWidth = 516;
constexpr double kPanelHeight = 452;
constexpr double kPanelBorder = 16;
constexpr double kTextureRepeat = 64;
constexpr Color kOnline{0, 1, 0};
constexpr Color kAway{1, 0, 0};

std::string PageName(int n) { return Concat("obj_int_dialog_friend_mid_list_found_players_page_", n); }
std::string ContentsName(int n) { return Concat(PageName(n), "_container"); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// From the day of the year of a save, counted from 1, to today's; a later day lies in the year before.
int DaysSince(int save_day, const CalendarTime& today) {
  // day_of_year counts from zero, save_day from one. With day_of_year 4 and save_day 360, day is
  // 5, so the save counts as last year's: after a leap year that gives 5 + 366 - 360 = 11 days,
  // otherwise 10.
  const int day = today.day_of_year + 1;
  if (save_day <= day) return day - save_day;
  return day + (IsLeapYear(today.year - 1) ? 366 : 365) - save_day;
}

}  // namespace

FoundList::FoundList(Context& context, FriendSearchState& state) : GameComponent(context), state_(state) {}

void FoundList::InitListFound() {
  LFContainerDelete();
  state_.request.clear();
  Find(kPanel).Detach().SetPosition({0, 0});
  Find(kHub).SetPosition({0, kHiddenY});
  online_day_ = database().settings().GetLogicSettings("social_online_day").Int();
}

// A list already on screen is torn down and replaced in place without the fade. Tearing it down
// also resets laid_out_, which makes the next answer count as a first layout.
void FoundList::LFUpdate(const std::string& text) {
  search_.Drop();
  if (list_found_show_) {
    LFContainerDelete();
    LFShow(text, /*fade=*/false);
  } else {
    LFShow(text, /*fade=*/true);
  }
}

void FoundList::LFShow(const std::string& text, bool fade) {
  const Object panel = Find(kPanel).AttachTo("obj_int_dialog_friend_bot");
  // Set before the answer arrives, so typing during the request already makes the dialog hide the
  // list.
  list_found_show_ = true;
  LFCreate(text);
  const Object hub = Find(kHub);
  const auto slide_in = [hub] { hub.AnimateTo(Channel::kY, 0, kSlide); };
  if (fade) {
    panel.Stop(Channel::kAlpha).SetAlpha(0).AnimateTo(Channel::kAlpha, 1, kFadeIn, Ease::kLinear, slide_in);
  } else {
    panel.Stop(Channel::kAlpha).SetAlpha(1);
    slide_in();
  }
  Find(kEmpty).Delete();
}

void FoundList::LFCreate(const std::string& text) {
  list_found_.clear();
  ShapeBackground();
  // Pages 0 and 1 of the answer are the list's pages 1 and 2, so the neighbour of the first page
  // is there from the start. The dialog cleared can_search before calling; the answer sets it
  // again, and a failure does so through the hide that Lost starts.
  search_.LFGetData(
      text, {0, 1}, kPlayersAtPage, /*with_overlay=*/true,
      [this](const SearchResult& result) {
        LFStructurePagesCreate(result, std::nullopt);
        state_.can_search = true;
      },
      [this] { Lost(); });
}

// Side borders of 16 units, and the parchment repeating every 64 down the panel.
void FoundList::ShapeBackground() {
  const Object grid = Find("grd_int_dialog_friend_mid_list_found_players_bg");
  // The four columns stand at x -258, -242, 242 and 258; vertices 0 to 3 form one edge and 4 to 7
  // the other, where V is 452 / 64 = 7.0625 repeats.
  const double xs[] = {-kPanelWidth / 2, kPanelBorder - kPanelWidth / 2, kPanelWidth / 2 - kPanelBorder,
                       kPanelWidth / 2};
  for (int column = 0; column < 4; ++column) {
    grid.SetVertex(column, {xs[column], 0});
    grid.SetVertex(column + 4, {xs[column], kPanelHeight});
    grid.SetVertexV(column + 4, kPanelHeight / kTextureRepeat);
  }
}

// list_found_show_ stays true until the fade ends, and hiding_ marks that time: a find pressed
// then is kept in find_after_hide instead of being lost. Without force the waiting find survives
// and runs at the end.
void FoundList::LFHide(bool force) {
  search_.Drop();
  state_.can_search = false;
  hiding_ = true;
  if (force) state_.find_after_hide = {};
  Find(kFound).SetParam(0, "0");
  Find(kHub).AnimateTo(Channel::kY, kHiddenY, kSlide);
  const Object panel = Find(kPanel);
  const auto end = [this, panel] {
    LFContainerDelete();
    panel.Detach();
    hiding_ = false;
    state_.can_search = true;
    // The flags must be settled first, since the find checks them and would otherwise queue itself
    // again. Taking the action out before calling it leaves the slot empty, so it runs once.
    if (const Action find = std::exchange(state_.find_after_hide, {})) find();
  };
  panel.Stop(Channel::kAlpha);
  if (force) {
    panel.Animate(Channel::kAlpha, {{0, Ease::kLinear, 1.0}, {kForcedFade, Ease::kLinear, 0.0}}, end);
  } else {
    // Opaque for the 0.2 seconds that the hub needs to slide away, then faded out by 0.4; the
    // forced way fades during the slide.
    panel.Animate(Channel::kAlpha, {{0, Ease::kLinear, 1.0}, {0.2, Ease::kLinear, 1.0}, {0.4, Ease::kLinear, 0.0}},
                  end);
  }
}

void FoundList::LFContainerDelete() {
  list_found_show_ = false;
  // The object names are derived from the keys of pages_, so the objects must go before the map is
  // cleared.
  for (const auto& [n, page] : pages_) {
    Find(ContentsName(n)).Delete();
    Find(PageName(n)).Delete();
  }
  if (has_list_) scrolls().ContainerDelete(kList);
  pages_.clear();
  list_found_.clear();
  list_.clear();
  laid_out_ = has_list_ = false;
  max_seen_page_ = page_previous_ = page_current_ = 1;
  page_max_ = players_found_ = 0;
  Find(kEmpty).Delete();
  Find(kHolder).Delete();
}

// The first answer of a search comes without a page and may span several. Later answers must carry
// the zero-based page requested, as it is dereferenced below. That number is also the one-based
// page in view: fetching 2 fills page 3 while page 2 stays current.
void FoundList::LFStructurePagesCreate(const SearchResult& result, std::optional<int> page) {
  const bool first_layout = !laid_out_;
  laid_out_ = true;
  if (first_layout) {
    Find(kIndicator).SetVisible(false).SetInput(false);
    list_.clear();
    pages_.clear();
    max_seen_page_ = page_previous_ = page_current_ = 1;
  } else {
    page_previous_ = page_current_;
    page_current_ = page.value_or(1);
  }
  players_found_ = result.players_found;
  page_max_ = result.page_max;
  has_list_ = false;
  Find(kFound).SetParam(0, players_found_);
  Find(kEmpty).Delete();
  cmn().WaitingHide();

  if (players_found_ > 0) {
    has_list_ = true;
    if (first_layout) {
      scrolls().ContainerCreate(kList, Find("scc_int_dialog_friend_default").properties());
      scene().Create(Kind::kPlain, kHolder);
    }
    Find(kHolder).AttachTo(kStorage);
    // Rounded up: 12 players give (12 + 4) / 5 = 3 pages.
    const int pages = (players_found_ + kPlayersAtPage - 1) / kPlayersAtPage;
    if (first_layout) {
      for (int n = 1; n <= std::min(pages, page_current_ + 2); ++n) MakePage(n);
    } else {
      MakePage(*page + 1);
    }
    for (std::size_t k = 0; k < result.players.size(); ++k) {
      // In the first answer the index decides: index 7 falls on 7 / 5 + 1 = page 2.
      const int on_page = first_layout ? static_cast<int>(k) / kPlayersAtPage + 1 : *page + 1;
      const std::string id = result.players[k]["userId"].AsText().value_or("");
      if (!pages_.contains(on_page)) MakePage(on_page);
      pages_[on_page].players.push_back(id);
      list_.push_back(id);
      list_found_[id] = {.data = result.players[k], .page = on_page};
    }
    scrolls().ContainerSet(kList, pages);
    scrolls().SetUpdateHandler(kList, [this, pages, first_layout](const ScrollState& state) {
      OnUpdate(static_cast<int>(std::lround(state.first)), pages, state.can_decrease, state.can_increase, first_layout);
    });
  } else {
    templates().CreateFrom("tad_int_dialog_friend_default_player_name", kEmpty, kHub);
    // Where the first player would stand: higher up, the dialog's foot covers it.
    Find(kEmpty)
        .SetPosition({0, Find("obj_int_dialog_friend_mid_list_found_players_list").y() + (1 - 3) * kRowStep})
        .SetAlign(Align::kCenter)
        .SetRaw(false)
        .SetText("str_int_dialog_friend_list_found_empty");
    Find(kIndicator).SetVisible(false);
    for (const char* arrow : {kBackArrow, kOnArrow}) Find(arrow).SetShown(false);
  }
  GoPage(page_current_);
}

// Does nothing for a page already made, so repeated calls are fine. The contents start under the
// holder, out of the scroller, until LFPageShow moves them.
void FoundList::MakePage(int n) {
  if (pages_.contains(n)) return;
  pages_[n] = {};
  scene().Create(Kind::kPlain, PageName(n), kContainer);
  scene().Create(Kind::kPlain, ContentsName(n), kHolder);
}

void FoundList::GoPage(int n) {
  if (!has_list_) return;
  page_current_ = n;
  Find(kContainer).SetScrollPosition(n - 1);
  scrolls().SetCustomArrows(kList, kBackArrow, kOnArrow, 1);
  scrolls().ContainerUpdate(kList);
}

void FoundList::OnUpdate(int pos, int pages, bool can_back, bool can_on, bool first_layout) {
  Find(kIndicatorText).SetParam(0, pos).SetParam(1, pages);
  if (first_layout) {
    Find(kIndicator).SetShown(true);
    Find(kIndicatorText).Stop(Channel::kAlpha).SetAlpha(0).AnimateTo(Channel::kAlpha, 1, kIndicatorFade);
  }
  for (const auto& [arrow, active] : {std::pair{kBackArrow, can_back}, std::pair{kOnArrow, can_on}}) {
    Find(arrow).SetShown(true).SetInput(active).SetAlpha(active ? 1 : kIdleArrowAlpha);
  }
  // Only the first visit to a page asks for the next, and the last page has none to ask for. With
  // 4 pages, reaching page 2 requests index 2, which is page 3.
  if (pos > max_seen_page_ && pos < pages) {
    // One page ahead: the list waits, without the overlay, for the page after this one.
    const auto set_input = [this](bool on) {
      Find(kContainer).SetInput(on);
      Find(kBackArrow).SetInput(on);
      Find(kOnArrow).SetInput(on);
    };
    set_input(false);
    // Raised before the request, so a later update at the same position goes to LFPageActive
    // instead of asking again.
    max_seen_page_ = pos;
    search_.LFGetData(
        state_.request, {pos}, kPlayersAtPage, /*with_overlay=*/false,
        [this, pos, set_input](const SearchResult& result) {
          LFStructurePagesCreate(result, pos);
          set_input(true);
        },
        [this] { Lost(); });
  } else {
    LFPageActive(pos);
  }
  DisableSearchFor(kTurnBlock);
}

// Keeps the page in view and its neighbours attached and puts away former neighbours. Turning from
// 2 to 3 of 6 shows 2, 3 and 4 and hides 1. The page just left is not considered for hiding, as a
// turn of one page leaves it a neighbour.
void FoundList::LFPageActive(int pos) {
  for (int n = 1; n <= page_max_; ++n) {
    if ((n == pos - 1 && pos > 1) || n == pos || (n == pos + 1 && page_max_ > pos)) {
      LFPageShow(n);
    } else if (n == page_previous_ - 1 || n == page_previous_ + 1) {
      LFPageHide(n);
    }
  }
  page_previous_ = pos;
}

void FoundList::LFPageShow(int n) {
  const auto page = pages_.find(n);
  if (page == pages_.end()) return;
  Find(ContentsName(n)).AttachTo(PageName(n));
  if (page->second.created) return;
  int place = 0;
  for (const std::string& id : page->second.players) LFContentCreate(list_found_[id], ++place);
  // No rows are added after this, so a page must have its players before it first comes near.
  // OnUpdate therefore fetches the next page first and leaves the showing to a later update.
  page->second.created = true;
}

void FoundList::LFPageHide(int n) {
  // Only moved, not deleted, so the built rows are reused when the page comes near again.
  if (pages_.contains(n)) Find(ContentsName(n)).AttachTo(kStorage);
}

void FoundList::LFContentCreate(const Entry& entry, int place) {
  const Value& player = entry.data;
  const std::string id = player["userId"].AsText().value_or("");
  const std::string row = Concat(kList, "_", id);
  const std::string hub = Concat("obj_", row);
  // A player whom the core's shifting pages bring again keeps the row of the first page.
  if (Find(hub).Exists()) return;
  const auto make = [this, &row](std::string_view prefix, std::string_view part, std::string_view suffix,
                                 const std::string& parent) {
    return templates().CreateFrom(Concat(prefix, "_", kRow, part), Concat(prefix, "_", row, suffix), parent);
  };
  // Places run from 1 to 5 around the middle: place 1 stands at -152, 3 at 0 and 5 at 152.
  const Object root = make("obj", "", "", ContentsName(entry.page)).SetPosition({0, (place - 3) * kRowStep});
  const Object frame = make("spr", "_avatar_bg", "_avatar_bg", hub);
  make("tad", "_player_name", "_player_name", hub).SetRawText(player["name"].Text());
  make("txt", "_player_id", "_player_id", hub).SetRawText(Concat("ID ", cmn().info().FormatIdByOS(id)));
  const Object status = make("txt", "_player_status", "_player_status", hub);
  const Object level = make("obj", "_avatar_level", "_avatar_level", hub);
  make("spr", "_avatar_level_bg", "_level_bg", level.name());
  // The stored level counts from zero: 0 is shown as 1.
  make("txt", "_avatar_level_count", "_level_count", level.name()).SetNumber(player["level"].Int() + 1);
  const Object add = make("btn", "_add", "_add", hub);
  make("spr", "_add_bg", "_add_bg", add.name());
  make("spr", "_add_focus", "_add_focus", add.name());
  // The last row of a page stands on the page bar, which is divider enough.
  make("grd", "_line", "_line", hub).SetVisible(place < kPlayersAtPage);

  std::string photo = player["photo"].Text();
  if (photo.empty()) photo = "nobody";
  const bool animated = database().avatars().GetAvatarTypeRes(photo) == "anim";
  const Object avatar = make("spr", "_avatar_icon", "_avatar_icon", frame.name());
  if (animated) {
    avatar.SetResource(database().avatars().GetAvatarResIcon(photo, "anim").value_or("")).LoopClip("DoAnim");
  } else {
    avatar.SetResource(database().avatars().GetAvatarResIcon(photo).value_or(""));
  }

  if (const std::optional<std::string> state = player["inList"].AsText()) {
    add.SetShown(false);
    status.SetText(Concat("str_int_social_friends_", *state, "_header")).SetVisible(true);
  } else {
    status.SetVisible(false);
    taps().SetTapTrigger(add, [this, add, status, user = player["userId"]] {
      add.SetShown(false);
      status.SetText("str_int_social_friends_invited_header").SetVisible(true);
      MessageSend("Request_Social_TrySendFriendRequest", Record{{"userId", user.Number()}});
    });
  }

  const bool is_bot = player["userId"].Number() == kBotFriendId;
  const int save_day = player["saveDay"].Int();
  // A saveDay of 0 gives no mark, except for the bot, which always shows as online. With
  // online_day_ at 3, a save 3 days old still counts as online and one 4 days old as away.
  if (save_day != 0 || is_bot) {
    const bool away = !is_bot && save_day != 0 && DaysSince(save_day, clock().Gmt()) > online_day_;
    const Object mark = make("spr", "_icon_online", "_icon_online", hub).SetColor(away ? kAway : kOnline);
    const std::string tip = away ? "pop_int_social_friend_not_online" : "pop_int_social_friend_online";
    taps().SetTooltip(mark, tip);
    mark.SetInput(logic().features().IsSocialPlayerOnlinePopupEnabled());
  }
  root.SetShown(true);
}

void FoundList::DisableSearchFor(Seconds seconds) {
  state_.can_search = false;
  if (seconds > 0) logic().Timer_Sleep(seconds, [this] { state_.can_search = true; });
}

void FoundList::Lost() { LFHide(/*force=*/false); }

}  // namespace curio::social
