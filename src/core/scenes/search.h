#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "core/concern.h"

namespace curio::core {

// The names under which one kind of play keeps its clocks and reports its points.
struct SearchKind {
  std::string_view watch;
  std::string_view combo_timer;
  std::string_view points_field;
};

// How far a play has come.
struct SearchTally {
  std::string scene;
  int needed = 0;
  int found = 0;
  int found_by_click = 0;
  int points = 0;
  Seconds time = 0;

  bool IsFinished() const { return found >= needed; }
  int Milliseconds() const { return static_cast<int>(time * 1000); }
};

// The one hidden-object play that is running, of whatever kind: its clock, combo and points, the hint and the tools.
// A play does not outlast the run.
class Search : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;

  // Abandons a play that is still running. `kind` must outlive the play.
  void Begin(const SearchKind& kind, std::string scene, int needed);
  bool IsRunning(const SearchKind& kind) const { return kind_ == &kind; }

  // These three leave a play of another kind alone.
  Value Collect(const SearchKind& kind, bool by_click);
  void SetPaused(const SearchKind& kind, bool paused);
  // Ends the play, finished or not.
  std::optional<SearchTally> End(const SearchKind& kind);

  // Points for every second under the par time.
  int TimeBonus(const SearchTally& tally) const;

 private:
  Value Rules() const { return records().Setting("ho_scoring"); }
  Value OnTryUseHint();
  Value OnTryPayForReloadHint();
  Value OnTryUseTool(const Value& params);

  const SearchKind* kind_ = nullptr;
  SearchTally tally_;
  int combo_ = 0;
};

}  // namespace curio::core
