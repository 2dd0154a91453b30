#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/value.h"

namespace curio {

struct LoadedSave {
  // Absent for a new player, and when no whole save was left.
  std::optional<Value> state;
  // The latest save could not be read. `state`, if present, is the last good one.
  bool was_damaged = false;
  // Where the damaged files were set aside, when nothing whole was left of the save. Empty otherwise.
  std::string kept_in;
};

// Keeps the player's state between runs. Actions inside the state are not kept.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  virtual LoadedSave Load() = 0;

  // Replaces the saved state, all or nothing. After a failure the earlier save is still whole.
  [[nodiscard]] virtual bool Write(const Value& state) = 0;

  // Where the save is kept, in words for the player.
  virtual std::string Location() const = 0;
  // Why the last write failed, in words for the player; empty after one that went through.
  virtual std::string LastProblem() const = 0;
};

// A save that lasts as long as the object, for tests and tools.
class MemorySaveStore final : public SaveStore {
 public:
  LoadedSave Load() override { return saved_; }

  bool Write(const Value& state) override {
    problem_ = writes_fail_ ? "the disk is full" : "";
    if (writes_fail_) return false;
    saved_ = {.state = state, .was_damaged = false};
    return true;
  }
  std::string Location() const override { return "memory"; }
  std::string LastProblem() const override { return problem_; }

  void SetWritesFail(bool fail) { writes_fail_ = fail; }
  void MarkDamaged() { saved_.was_damaged = true; }
  // As a save of which nothing could be read, set aside in `kept_in`.
  void MarkLost(std::string kept_in) { saved_ = {.was_damaged = true, .kept_in = std::move(kept_in)}; }

 private:
  LoadedSave saved_;
  std::string problem_;
  bool writes_fail_ = false;
};

}  // namespace curio
