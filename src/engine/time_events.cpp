/*
 * Keeps named events, which send a message when their time comes, and named watches, which count
 * time up. An event holds either the moment it is due on its base's clock or, while paused, the
 * time it had left; a watch holds banked time and, while running, the uptime it last started at.
 * Nothing fires by itself: `Tick` has to be called, and sends what is due. `Snapshot` and
 * `Restore` carry only entries of the global base.
 */
#include "engine/time_events.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/clock.h"
#include "engine/messages.h"

namespace curio {
namespace {

// The pointer is const where the map is, and holds until the entry is removed.
auto* FindIn(auto& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void TimeEvents::Schedule(std::string_view token, TimeBase base, double delay, std::string_view message, Value params) {
  // Scheduling a token again replaces its event, and the new serial lets a `Tick` under way tell
  // the two apart.
  events_[std::string(token)] = {base, Now(base) + delay, {}, std::string(message), std::move(params), next_serial_++};
}

void TimeEvents::Cancel(std::string_view token) { events_.erase(std::string(token)); }

double TimeEvents::Remaining(std::string_view token) const {
  const Event* event = FindIn(events_, token);
  // An overdue event reads as 0, not as a negative time.
  return event ? std::max(RemainingOf(*event), 0.0) : kNoSuchEvent;
}

void TimeEvents::SetRemaining(std::string_view token, double remaining) {
  Event* event = FindIn(events_, token);
  if (!event) return;
  event->due = Now(event->base) + remaining;
  // A paused event stays paused, and `Resume` works `due` out again from this.
  if (event->paused_remaining) event->paused_remaining = remaining;
}

void TimeEvents::Pause(std::string_view token) {
  // Pausing twice changes nothing, as `RemainingOf` then gives back the time already kept.
  if (Event* event = FindIn(events_, token)) event->paused_remaining = RemainingOf(*event);
}

void TimeEvents::Resume(std::string_view token) {
  Event* event = FindIn(events_, token);
  if (!event || !event->paused_remaining) return;
  // An event due at 100 and paused at 70 keeps 30; resumed at 200, it is due at 230.
  event->due = Now(event->base) + *event->paused_remaining;
  event->paused_remaining.reset();
}

void TimeEvents::StartWatch(std::string_view name, double elapsed, TimeBase base) {
  // Watches run on uptime whatever their base, which only decides whether a snapshot holds them.
  watches_[std::string(name)] = {base, elapsed, clock_.uptime()};
}

void TimeEvents::RemoveWatch(std::string_view name) { watches_.erase(std::string(name)); }

std::optional<double> TimeEvents::WatchTime(std::string_view name) const {
  const Watch* watch = FindIn(watches_, name);
  return watch ? std::optional(ElapsedOf(*watch)) : std::nullopt;
}

void TimeEvents::SetWatchTime(std::string_view name, double elapsed) {
  if (Watch* watch = FindIn(watches_, name))
    *watch = {watch->base, elapsed, watch->running_since ? std::optional(clock_.uptime()) : std::nullopt};
}

void TimeEvents::PauseWatch(std::string_view name) {
  if (Watch* watch = FindIn(watches_, name)) *watch = {watch->base, ElapsedOf(*watch), std::nullopt};
}

void TimeEvents::ResumeWatch(std::string_view name) {
  // Banking first loses no time on a watch already running: 5 banked and running since 100 gives
  // 17 at 112, and counting goes on from there.
  if (Watch* watch = FindIn(watches_, name)) *watch = {watch->base, ElapsedOf(*watch), clock_.uptime()};
}

void TimeEvents::Tick() {
  const auto is_due = [this](const Event& event) {
    return !event.paused_remaining && RemainingOf(event) <= kTimeTolerance;
  };
  // Gathered before anything is sent, because handlers may change `events_`. What they schedule
  // waits for the next `Tick`.
  std::vector<std::tuple<double, std::uint64_t, std::string>> due;
  for (const auto& [token, event] : events_) {
    if (is_due(event)) due.emplace_back(RemainingOf(event), event.serial, token);
  }
  // The longest overdue goes first, -3 before -1, and equal times go in the order of scheduling.
  std::ranges::sort(due);

  for (const auto& [remaining, serial, token] : due) {
    // An earlier handler may have cancelled, put off or replaced this one.
    const auto found = events_.find(token);
    if (found == events_.end() || found->second.serial != serial || !is_due(found->second)) continue;
    // Taken out of the map before sending, so the handler can schedule the same token again and
    // the message and its values outlive any change to the map.
    const Event event = std::move(events_.extract(found).mapped());
    if (!event.message.empty()) messages_.Send(event.message, event.params);
  }
}

Value TimeEvents::Snapshot() const {
  Record events;
  for (const auto& [token, event] : events_) {
    if (event.base != TimeBase::kGlobal) continue;
    // `due` is a moment on the global clock, so time that this clock passes before a restore
    // counts towards the event. A watch saves only its elapsed time, so that gap does not count
    // for it.
    events.Set(token, Record{{"due", event.due},
                             {"paused_remaining", event.paused_remaining},
                             {"message", event.message},
                             {"params", event.params}});
  }
  Record watches;
  for (const auto& [name, watch] : watches_) {
    if (watch.base != TimeBase::kGlobal) continue;
    watches.Set(name, Record{{"elapsed", ElapsedOf(watch)}, {"running", watch.running_since.has_value()}});
  }
  return Record{{"events", events}, {"watches", watches}};
}

void TimeEvents::Restore(const Value& snapshot) {
  const auto is_global = [](const auto& entry) { return entry.second.base == TimeBase::kGlobal; };
  std::erase_if(events_, is_global);
  std::erase_if(watches_, is_global);
  for (const auto& [token, saved] : snapshot["events"].Fields()) {
    // Serials are not saved; new ones follow the order of the snapshot's fields.
    events_[token] = {TimeBase::kGlobal,       saved["due"].Number(), saved["paused_remaining"].AsNumber(),
                      saved["message"].Text(), saved["params"],       next_serial_++};
  }
  for (const auto& [name, saved] : snapshot["watches"].Fields()) {
    StartWatch(name, saved["elapsed"].Number(), TimeBase::kGlobal);
    // Started, then paused at once, which banks the saved time and leaves the watch stopped.
    if (!saved["running"].Flag()) PauseWatch(name);
  }
}

double TimeEvents::Now(TimeBase base) const {
  return base == TimeBase::kGlobal ? clock_.PreciseNow() : clock_.uptime();
}

double TimeEvents::RemainingOf(const Event& event) const {
  return event.paused_remaining.value_or(event.due - Now(event.base));
}

double TimeEvents::ElapsedOf(const Watch& watch) const {
  return watch.banked + (watch.running_since ? clock_.uptime() - *watch.running_since : 0);
}

}  // namespace curio
