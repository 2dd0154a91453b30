/*
 * Lists the rooms on pages that slide sideways, and at a tap leads into an owned room or tries to
 * unlock a locked one. Init takes the names and the callback and wires the taps; Show then redraws
 * the cells against the current room, turns to its page and fades the panel in. TurnTo jumps to a
 * page while Scroll slides to one, and both keep page_, the strip's x and the arrows in step.
 * Ownership and prices are not kept here but read from the documents when needed.
 */
#include "content/screens/rooms_panel.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "game/database/item_queries.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::content {
namespace {

constexpr std::string_view kPanel = "obj_int_prm_panelrooms";
constexpr std::string_view kPages = "obj_int_prm_panelrooms_mid_rooms_pages";
constexpr std::string_view kLeftArrow = "obj_int_prm_panelrooms_mid_rooms_scroll_pages_lft_arrow";
constexpr std::string_view kRightArrow = "obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow";
// As the layout lays them out.
constexpr int kPerPage = 3;
constexpr double kPageWidth = 660;
constexpr Seconds kSlideTime = 0.35;

// The kind, the room and a part make up an object's name: spr, a room called attic and lock give
// spr_int_prm_panelrooms_room_attic_lock. Without a part there is no trailing underscore.
std::string Cell(std::string_view prefix, std::string_view room, std::string_view part = {}) {
  return Concat(prefix, "_int_prm_panelrooms_room_", room, part.empty() ? "" : "_", part);
}

bool IsOwned(Documents& documents, std::string_view room) {
  return !documents.Run(DbQuery::Find("player/rooms_own:name").Like(room)).result.IsNothing();
}

}  // namespace

void RoomsPanel::Init(std::vector<std::string> rooms, Go go) {
  rooms_ = std::move(rooms);
  go_ = std::move(go);
  current_.clear();
  page_ = 0;
  shown_ = false;
  Find(kPanel).SetScale(cmn().screen().CorrectInterfaceScale()).SetShown(false);
  for (int index = 0; index < static_cast<int>(rooms_.size()); ++index) {
    // The tap keeps an index into rooms_, so the list must not change its order without another
    // Init.
    taps().SetTapTrigger(Cell("btn", rooms_[index]), [this, index] { Choose(index); });
  }
  taps().SetTapTrigger(kLeftArrow, [this] { Scroll(-1); });
  taps().SetTapTrigger(kRightArrow, [this] { Scroll(1); });
}

void RoomsPanel::Show(const std::string& current) {
  // Set before the cells are drawn, as ShowRoom compares each room with it to mark the current
  // one.
  current_ = current;
  for (int index = 0; index < static_cast<int>(rooms_.size()); ++index) ShowRoom(index);
  // The list opens at the page of the room the player is in.
  TurnTo(current_);
  shown_ = true;
  sound().PlayEffect("assets/content/audio/aud_window_1");
  Find(kPanel).SetShown(true).Animate(Channel::kAlpha, {{0, 0.0}, {0.2, 1.0}});
  bus().CallInstantEventHandler("int_plr:panel_rooms_show");
}

void RoomsPanel::TurnTo(std::string_view room) {
  const auto at = std::ranges::find(rooms_, room);
  // The fifth room has index 4, so 4 / 3 gives page 1 and the strip stands at x -660. A room that
  // is not in the list gives page 0.
  page_ = at == rooms_.end() ? 0 : static_cast<int>(at - rooms_.begin()) / kPerPage;
  // A slide still under way is stopped first, or it would carry the strip off to its old target.
  Find(kPages).Stop(Channel::kX).SetX(-page_ * kPageWidth);
  ShowArrows();
}

void RoomsPanel::Hide() {
  shown_ = false;
  Find(kPanel).SetShown(false);
}

void RoomsPanel::ShowRoom(int index) {
  const std::string& room = rooms_[index];
  const bool owned = IsOwned(documents(), room);
  Find(Cell("spr", room)).SetColor(owned ? Color::Grey(1) : Color::Grey(0.45));
  Find(Cell("spr", room, "current")).SetShown(room == current_);
  Find(Cell("txt", room, "here")).SetShown(room == current_);
  Find(Cell("obj", room, "lock")).SetShown(!owned);
  if (owned) return;
  const Value price = documents().Run(DbQuery::Find("player_room:name").Like(room)).result["unlock_price"];
  Find(Cell("txt", room, "price")).SetText("str_int_prm_panelrooms_price").SetParam(0, price["count"].Int());
}

void RoomsPanel::Choose(int index) {
  const std::string& room = rooms_[index];
  if (IsOwned(documents(), room)) {
    sound().PlayEffect("assets/content/audio/aud_click");
    Hide();
    // A tap on the room the player is already in just closes the panel.
    if (room != current_) go_(room);
    return;
  }
  const Value price = documents().Run(DbQuery::Find("player_room:name").Like(room)).result["unlock_price"];
  const bool affordable = database().items().GetItemCount(price["currency"].TextView()) >= price["count"].Int();
  // The request goes out once the balance covers the price, and its reply still has the last word.
  // Either refusal leaves the panel open and shakes the lock.
  if (!affordable || !MessageSend("Request_Room_UnlockRoom", Record{{"room", room}})["result"].Flag()) {
    sound().PlayEffect("assets/content/audio/aud_no_buy");
    Find(Cell("spr", room, "lock")).Animate(Channel::kAngle, {{0, 0.0}, {0.1, 0.3}, {0.2, -0.3}, {0.3, 0.0}});
    return;
  }
  sound().PlayEffect("assets/content/audio/aud_unlocked");
  Hide();
  go_(room);
}

int RoomsPanel::last_page() const {
  // Rounds up: 7 rooms give (7 + 2) / 3 - 1 = 2, and 6 give 1. An empty list would come to -1; the
  // floor of 0 keeps the bounds of the clamp in Scroll in order.
  return std::max(0, (static_cast<int>(rooms_.size()) + kPerPage - 1) / kPerPage - 1);
}

void RoomsPanel::Scroll(int pages) {
  const int page = std::clamp(page_ + pages, 0, last_page());
  // At either end the clamp returns the page already shown, so there is neither sound nor slide.
  if (page == page_) return;
  page_ = page;
  sound().PlayEffect("assets/content/audio/aud_tabswitch");
  Find(kPages).AnimateTo(Channel::kX, -page_ * kPageWidth, kSlideTime, Ease::kInOut);
  ShowArrows();
}

// An arrow that has nowhere to go is dimmed and takes no tap, so that the list's end is plain to see.
void RoomsPanel::ShowArrows() const {
  for (const auto& [arrow, open] : {std::pair{kLeftArrow, page_ > 0}, std::pair{kRightArrow, page_ < last_page()}}) {
    Find(arrow).SetAlpha(open ? 1.0 : 0.4).SetInput(open);
  }
}

}  // namespace curio::content
