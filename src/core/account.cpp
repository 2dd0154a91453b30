#include "core/account.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/server/social_login.h"
#include "engine/engine.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

// What a save keeps once the player is gone; of the collections, only the account's copy of the save.
constexpr std::string_view kCollections = "collections";
constexpr std::array<std::string_view, 3> kDevicesOwn = {"packets", "volumes", "display"};

bool IsDevicesOwn(std::string_view part) { return std::ranges::find(kDevicesOwn, part) != kDevicesOwn.end(); }

// The state of a deletion holds no more than that: a record of collections with the account's copy alone in it. A
// state with none, such as a bare record of collections, is no deletion's, but a damaged save.
bool IsLeftByDeletion(const Value& saved_state) {
  const Value& collections = saved_state[kCollections];
  if (!collections.IsRecord() || collections.size() != 1 || !collections[SocialLogin::kAccountSave].IsList()) {
    return false;
  }
  const auto is_kept = [](const Field& field) { return field.key == kCollections || IsDevicesOwn(field.key); };
  return std::ranges::all_of(saved_state.Fields(), is_kept);
}

}  // namespace

void Account::Connect() {
  Qm<QmUser>().DeleteAccount = [this] {
    ForgetPlayer();
    core().SaveSoon();
  };
}

Value Account::StateToSave() const {
  const Value state = engine().Snapshot();
  if (!deleted_) return state;
  // The social network's account keeps the copy of the save that was bound to it; one that holds none keeps an empty
  // collection for it, so that what is left tells a deletion from a damaged save.
  const Value account = state[kCollections][SocialLogin::kAccountSave];
  Value left = Record{};
  Value kept = Record{};
  kept.Set(SocialLogin::kAccountSave, account.IsList() ? account : List{});
  left.Set(kCollections, kept);
  for (const std::string_view part : kDevicesOwn) left.Set(part, state[part]);
  return left;
}

// A save with no record of the player in it has nothing left to play from, however much else it holds.
bool Account::HoldsPlayer(const Value& saved_state) {
  const Value& info = saved_state[kCollections]["player/info"];
  return info.IsList() && info.At(0).IsRecord();
}

bool Account::IsGameState(const Value& saved_state) {
  return HoldsPlayer(saved_state) || IsLeftByDeletion(saved_state);
}

void Account::ForgetPlayer() { deleted_ = true; }

}  // namespace curio::core
