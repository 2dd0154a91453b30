#include "core/account.h"

#include "engine/engine.h"
#include "game/ports/qm.h"

namespace curio::core {

void Account::Connect() {
  Qm<QmUser>().DeleteAccount = [this] { DeleteAccount(); };
}

Value Account::StateToSave() const {
  const Value state = engine().Snapshot();
  if (!deleted_) return state;
  return Record{{"packets", state["packets"]}, {"volumes", state["volumes"]}, {"display", state["display"]}};
}

bool Account::HoldsPlayer(const Value& saved_state) { return !saved_state["collections"].IsNothing(); }

void Account::DeleteAccount() {
  deleted_ = true;
  core().SaveSoon();
}

}  // namespace curio::core
