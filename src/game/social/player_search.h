#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "game/logic/access.h"

namespace curio::social {

// What a search has found, and what the latest answer counted.
struct SearchResult {
  std::vector<Value> players;  // FoundPlayer records, friends marked with `inList`, the player's own left out
  int players_found = 0;
  int page_max = 0;
};

// The friend search's conversation with the core: by id or by name, one command after another, each answered once by
// its event. Answers name no search, so the commands that wait for each answer event are kept in order, and an answer
// belongs to the oldest. Drop() abandons every search that waits: its late answers are thrown away unheard.
class PlayerSearch : public GameComponent {
 public:
  using Delivery = Callback<void(const SearchResult& result)>;

  using GameComponent::GameComponent;

  // `pages` count from 0. Without the overlay the screen stays usable while the answer comes. `delivered` runs once,
  // after the last page, unless the connection is lost, which runs `lost` instead.
  void LFGetData(const std::string& text, const std::vector<int>& pages, int page_size, bool with_overlay,
                 Delivery delivered, Action lost);
  void Drop();

  // Marks the friends and leaves the player's own record out. Ids are compared as texts.
  static std::vector<Value> LFArrayProcess(std::vector<Value> found, const Value& friends, const std::string& own_id);

 private:
  struct Call;

  void Send(const std::shared_ptr<Call>& call);
  void OnFoundById(const Value& answer);
  void OnFoundByName(const Value& answer);
  // The call that this answer of the event belongs to; null for an abandoned one.
  std::shared_ptr<Call> Claim(const std::string& event);
  void Lose(Call& call);

  std::map<std::string, std::deque<std::shared_ptr<Call>>, std::less<>> waiting_;
};

}  // namespace curio::social
