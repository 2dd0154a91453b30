/*
 * Runs the concerns through the life of the game: the constructor connects them, Load restores a
 * save or sets up a new player, Start starts them, and Tick ticks them and then writes a save that
 * is due.
 */
#include "core/core.h"

#include "core/account.h"
#include "core/concern.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/misses.h"
#include "engine/save_store.h"
#include "engine/trace.h"

namespace curio::core {

Core::Core(Engine& engine, SaveStore& save_store)
    : engine_(engine), save_store_(save_store), qm_([&engine](const char* /*owner*/, const char* name) {
        engine.misses().Record(MissKind::kOperation, Concat(name, " of qm"));
      }) {
  concerns_ = MakeConcerns();
  for (Concern* concern : concerns_) concern->Connect();
}

void Core::Load() {
  const LoadedSave save = save_store_.Load();
  save_damaged_ = save.was_damaged;
  lost_save_kept_in_ = save.kept_in;
  // A save without a player is still restored below, and the new player's records are then set up
  // on top of it.
  new_player_ = !save.state || !Account::HoldsPlayer(*save.state);
  if (save.state) engine_.Restore(*save.state);
  if (!new_player_) {
    std::vector<std::string> mends;
    for (Concern* concern : concerns_) concern->KeepSavedInRange(mends);
    for (const std::string& mend : mends) engine_.log().Write(Concat("the save held ", mend));
    return;
  }
  for (Concern* concern : concerns_) concern->SetUpNewPlayer();
}

void Core::Start() {
  for (Concern* concern : concerns_) concern->Start();
}

void Core::Tick(double seconds) {
  for (Concern* concern : concerns_) concern->Tick(seconds);
  // The countdown exists only after a failed save. SaveNow clears it, so another attempt in
  // between starts the wait afresh.
  if (retry_in_ && (*retry_in_ -= seconds) <= 0) save_due_ = true;
  if (save_due_) SaveNow();
}

bool Core::SaveNow() {
  save_due_ = false;
  retry_in_.reset();
  if (saving_disabled_) return true;
  if (save_store_.Write(Get<Account>().StateToSave())) {
    save_failing_ = false;
    return true;
  }
  // Play goes on and the save is tried again; the player hears of the first failure of a run of them.
  retry_in_ = kSaveRetry;
  // The exchange returns the old flag, so later failures stay silent until a successful write
  // clears it.
  if (!std::exchange(save_failing_, true)) {
    engine_.Defer([this, problem = save_store_.LastProblem(), folder = save_store_.Location()] {
      engine_.messages().Send("Event_Application_SaveFailed", Record{{"problem", problem}, {"folder", folder}});
    });
  }
  return false;
}

}  // namespace curio::core
