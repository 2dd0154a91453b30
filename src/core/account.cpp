#include "core/account.h"

#include "core/server/social_login.h"
#include "engine/engine.h"
#include "game/ports/qm.h"

namespace curio::core {

void Account::Connect() {
  Qm<QmUser>().DeleteAccount = [this] {
    ForgetPlayer();
    core().SaveSoon();
  };
}

Value Account::StateToSave() const {
  const Value state = engine().Snapshot();
  if (!deleted_) return state;
  // The social network's account keeps the copy of the save that was bound to it.
  Record kept;
  const Value account = state["collections"][SocialLogin::kAccountSave];
  if (account.IsSet()) kept.Set(SocialLogin::kAccountSave, account);
  return Record{{"collections", kept},
                {"packets", state["packets"]},
                {"volumes", state["volumes"]},
                {"display", state["display"]}};
}

// A save with no record of the player in it has nothing left to play from, however much else it holds.
bool Account::HoldsPlayer(const Value& saved_state) {
  const Value& info = saved_state["collections"]["player/info"];
  return info.IsList() && info.At(0).IsRecord();
}

void Account::ForgetPlayer() { deleted_ = true; }

}  // namespace curio::core
