#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace curio {

class Clock;
class Messages;

enum class TimeBase {
  kGlobal,   // "GLOBAL_TIME": saved, and runs on while the game is closed.
  kSession,  // "SESSION_GLOBAL_TIME": ends with the run.
};

// Messages to be delivered later, each under a token, and named stopwatches. Times are in seconds.
// Operations on a token or a watch that does not exist do nothing.
class TimeEvents {
 public:
  static constexpr double kNoSuchEvent = -1;

  TimeEvents(const Clock& clock, Messages& messages) : clock_(clock), messages_(messages) {}

  // Replaces a pending event of the same token. An event is removed just before its message is delivered, on a later
  // tick; with an empty message it only runs out.
  void Schedule(std::string_view token, TimeBase base, double delay, std::string_view message, Value params = {});
  void Cancel(std::string_view token);
  bool Exists(std::string_view token) const { return events_.contains(token); }
  // `kNoSuchEvent` when the token is not pending.
  double Remaining(std::string_view token) const;
  void SetRemaining(std::string_view token, double remaining);
  void Pause(std::string_view token);
  void Resume(std::string_view token);

  // Starts a watch anew at `elapsed`. Watches run only while the game does; those on `kGlobal` are saved.
  void StartWatch(std::string_view name, double elapsed = 0, TimeBase base = TimeBase::kSession);
  void RemoveWatch(std::string_view name);
  bool WatchExists(std::string_view name) const { return watches_.contains(name); }
  std::optional<double> WatchTime(std::string_view name) const;
  // Sets the time that a watch shows, and leaves it running or paused as it was.
  void SetWatchTime(std::string_view name, double elapsed);
  void PauseWatch(std::string_view name);
  void ResumeWatch(std::string_view name);

  // Delivers what is due, the most overdue first.
  void Tick();

  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  struct Event {
    TimeBase base = TimeBase::kSession;
    double due = 0;
    std::optional<double> paused_remaining;
    std::string message;
    Value params;
    std::uint64_t serial = 0;
  };

  struct Watch {
    TimeBase base = TimeBase::kSession;
    double banked = 0;
    std::optional<double> running_since;
  };

  double Now(TimeBase base) const;
  double RemainingOf(const Event& event) const;
  double ElapsedOf(const Watch& watch) const;

  const Clock& clock_;
  Messages& messages_;
  std::map<std::string, Event, std::less<>> events_;
  std::map<std::string, Watch, std::less<>> watches_;
  std::uint64_t next_serial_ = 0;
};

}  // namespace curio
