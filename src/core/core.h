#pragma once

#include <optional>
#include <vector>

#include "base/services.h"
#include "game/ports/operation_table.h"

namespace curio {
class Engine;
class SaveStore;
}  // namespace curio

namespace curio::core {

// A failed save is tried again after this many seconds, until one goes through.
inline constexpr double kSaveRetry = 30;

class Concern;

// The offline game core: the player's state and the game's rules, in place of a server. The game layer reaches it by
// messages and through `qm` only. Its concerns are listed in concerns.cpp.
class Core {
 public:
  Core(Engine& engine, SaveStore& save_store);

  // Loads the save, or sets up a new player.
  void Load();
  // Starts every concern. Comes after Load and before the game layer starts.
  void Start();
  void Tick(double seconds);

  // False when the save could not be written.
  bool SaveNow();
  // For the rest of the run nothing is written, and saving counts as done.
  void DisableSave() { saving_disabled_ = true; }
  // Saves at the end of this tick, when the request in hand has had all its effects.
  void SaveSoon() { save_due_ = true; }

  // The run ends after this tick and a new one starts from the save.
  void RequestRestart() { restart_requested_ = true; }
  bool IsRestartRequested() const { return restart_requested_; }

  bool IsNewPlayer() const { return new_player_; }
  bool WasSaveDamaged() const { return save_damaged_; }
  // Where the damaged save was set aside when none of it could be recovered; empty otherwise.
  const std::string& LostSaveKeptIn() const { return lost_save_kept_in_; }

  Engine& engine() const { return engine_; }
  OperationTable& qm() { return qm_; }

  template <class T>
  T& Get() {
    return owned_.Get<T>(*this);
  }

 private:
  std::vector<Concern*> MakeConcerns();

  Engine& engine_;
  SaveStore& save_store_;
  OperationTable qm_;
  Services owned_;
  std::vector<Concern*> concerns_;
  bool new_player_ = false;
  bool save_damaged_ = false;
  std::string lost_save_kept_in_;
  bool save_due_ = false;
  // After a failed save, the time until it is tried again.
  std::optional<double> retry_in_;
  bool save_failing_ = false;
  bool restart_requested_ = false;
  bool saving_disabled_ = false;
};

}  // namespace curio::core
