#include "core/core.h"

#include "core/account.h"
#include "core/concern.h"
#include "engine/engine.h"
#include "engine/misses.h"
#include "engine/save_store.h"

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
  new_player_ = !save.state || !Account::HoldsPlayer(*save.state);
  if (save.state) engine_.Restore(*save.state);
  if (!new_player_) return;
  for (Concern* concern : concerns_) concern->SetUpNewPlayer();
}

void Core::Start() {
  for (Concern* concern : concerns_) concern->Start();
}

void Core::Tick(double seconds) {
  for (Concern* concern : concerns_) concern->Tick(seconds);
  if (save_due_) SaveNow();
}

bool Core::SaveNow() {
  save_due_ = false;
  if (saving_disabled_) return true;
  return save_store_.Write(Get<Account>().StateToSave());
}

}  // namespace curio::core
