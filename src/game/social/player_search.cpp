/*
 * Searches for players by id or by name and delivers the result through callbacks. LFGetData
 * builds a Call, and Send queues it under its event and sends the command; the answer then claims
 * the call at the front of that queue. A name search sends one request per page and gathers the
 * players until the pages run out, while an id search needs one answer. Losing the connection ends
 * a search through its lost callback, and Drop makes the answers still to come count for nothing.
 * Delivery itself does not lift the overlay.
 */
#include "game/social/player_search.h"

#include <algorithm>
#include <utility>

#include "engine/device.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"

namespace curio::social {
namespace {

constexpr char kById[] = "Event_Social_FoundUserById";
constexpr char kByName[] = "Event_Social_FoundUserByName";
constexpr char kNoConnection[] = "no_connection";

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Everything one search needs between its answers. It is shared, so that Drop can mark it while it
// waits in a queue.
struct PlayerSearch::Call {
  std::string text;
  std::vector<int> pages;
  int page_size = 0;
  std::optional<std::string> id;  // for a search by id
  Value friends;
  std::string own_id;
  Delivery delivered;
  Action lost;
  bool with_overlay = false;
  // Pages answered so far, and so also the index of the next page to ask for.
  int answer_counter = 0;
  SearchResult result;
  bool dropped = false;
};

void PlayerSearch::LFGetData(const std::string& text, const std::vector<int>& pages, int page_size, bool with_overlay,
                             Delivery delivered, Action lost) {
  auto call = std::make_shared<Call>();
  call->text = text;
  call->pages = pages;
  call->page_size = page_size;
  call->friends = Int<ScreenHooks>().SocialGetFriends();
  call->own_id = cmn().info().GetUserId();
  call->delivered = std::move(delivered);
  call->lost = std::move(lost);
  call->with_overlay = with_overlay;
  // On a phone an id is typed as the platform shows it, with its letter in front.
  const std::string_view letter = device().IsIos() ? "i" : device().IsAndroid() ? "a" : "";
  // On Android "a123" is a search for id 123, while "123" is searched as a name. On other
  // platforms without a letter the prefix is empty and "123" is an id.
  if (text.starts_with(letter) && IsDigits(std::string_view(text).substr(letter.size()))) {
    call->id = text.substr(letter.size());
  }
  if (with_overlay) cmn().WaitingShow();
  Send(call);
}

// Calls are marked, not removed: answers are matched by order alone, so a removed call would leave
// its answer to the next one in the queue.
void PlayerSearch::Drop() {
  bool covered = false;
  for (auto& [event, calls] : waiting_) {
    for (const std::shared_ptr<Call>& call : calls) {
      // A call dropped earlier no longer counts, so a second Drop does not lift an overlay on its
      // behalf.
      covered = covered || (call->with_overlay && !call->dropped);
      call->dropped = true;
    }
  }
  // Its answer will be thrown away, so nothing else would lift the overlay of an abandoned search.
  if (covered) cmn().WaitingHide();
}

void PlayerSearch::Send(const std::shared_ptr<Call>& call) {
  if (call->id) {
    // Queued before the command is sent, so that even an answer that comes at once finds its call.
    waiting_[kById].push_back(call);
    SubscribeToMessage(kById, &PlayerSearch::OnFoundById);
    MessageSend("Command_Social_FindUserById", Record{{"userIdToFind", *call->id}});
    return;
  }
  waiting_[kByName].push_back(call);
  SubscribeToMessage(kByName, &PlayerSearch::OnFoundByName);
  MessageSend("Command_Social_FindUserByName", Record{{"nameToFind", call->text},
                                                      {"currentPage", call->pages[call->answer_counter]},
                                                      {"pageSize", call->page_size}});
}

// Takes the oldest call waiting for this event, and stops listening once none is left. A dropped
// call uses up its answer here but comes back as null, which ends the handler.
std::shared_ptr<PlayerSearch::Call> PlayerSearch::Claim(const std::string& event) {
  std::deque<std::shared_ptr<Call>>& calls = waiting_[event];
  if (calls.empty()) return nullptr;
  std::shared_ptr<Call> call = std::move(calls.front());
  calls.pop_front();
  if (calls.empty())
    UnsubscribeFromMessage(event, event == kById ? &PlayerSearch::OnFoundById : &PlayerSearch::OnFoundByName);
  return call->dropped ? nullptr : call;
}

void PlayerSearch::OnFoundById(const Value& answer) {
  const std::shared_ptr<Call> call = Claim(kById);
  if (!call) return;
  if (answer["message"].TextView() == kNoConnection) return Lose(*call);
  SearchResult& result = call->result;
  // An answer without a user record is still delivered, with no players in it.
  if (answer["user"].IsRecord()) {
    result.players_found = result.page_max = 1;
    result.players = LFArrayProcess({answer["user"]}, call->friends, call->own_id);
  }
  call->delivered(result);
}

void PlayerSearch::OnFoundByName(const Value& answer) {
  const std::shared_ptr<Call> call = Claim(kByName);
  if (!call) return;
  if (answer["message"].TextView() == kNoConnection) return Lose(*call);
  SearchResult& result = call->result;
  ++call->answer_counter;
  result.page_max = static_cast<int>(answer["pageCount"].Number());
  result.players_found = static_cast<int>(answer["itemCount"].Number());
  // Nothing found, or an answer without users, ends the search early with what has been gathered;
  // the remaining pages are not asked for.
  if (result.players_found == 0 || !answer.Has("users")) return call->delivered(result);
  for (Value& player : LFArrayProcess(answer["users"].Items(), call->friends, call->own_id)) {
    result.players.push_back(std::move(player));
  }
  // With pages {1, 2} the first answer raises the counter to 1 and page 2 is requested; the second
  // raises it to 2 and the result is delivered.
  if (call->answer_counter >= static_cast<int>(call->pages.size())) return call->delivered(result);
  Send(call);
}

// Players gathered from earlier pages are not delivered when the connection is lost.
void PlayerSearch::Lose(Call& call) {
  cmn().WaitingHide();
  if (call.lost) call.lost();
}

// Marks found players who are in the friends list with the state kept there, and takes the
// player's own entry out. Without an own id nobody is taken out.
std::vector<Value> PlayerSearch::LFArrayProcess(std::vector<Value> found, const Value& friends,
                                                const std::string& own_id) {
  std::optional<std::size_t> own;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::optional<std::string> id = found[i]["userId"].AsText();
    if (id && !own_id.empty() && *id == own_id) own = i;
    for (const Value& entry : friends.Items()) {
      if (id && entry["userId"].AsText() == id) found[i].Set("inList", entry["state"]);
    }
  }
  // Erased after the loop, so that the indexes stay valid while it runs.
  if (own) found.erase(found.begin() + static_cast<std::ptrdiff_t>(*own));
  return found;
}

}  // namespace curio::social
