/*
 * Advance moves the objects along arcs in screen space, and RunArrivals then removes the flights
 * whose time is up and runs their end actions. A flight runs on its clock alone, so it still ends
 * when its object or target is gone.
 */
#include "engine/scene/transporter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/stage/stage.h"

namespace curio {
namespace {

constexpr Seconds kFlightTime = 0.8;
constexpr Seconds kShortestFlight = 0.1;
// The arc's height as a share of the distance.
constexpr double kArc = 0.15;

// The bow is greatest halfway, where 4 · 0.5 · 0.5 is 1: from (0, 0) to (100, 0) the midpoint is
// (50, -15). The side is chosen so that the bow's y is never positive.
Vec2 PointOnArc(Vec2 from, Vec2 to, double along) {
  const Vec2 way = to - from;
  const Vec2 upward = way.x >= 0 ? Vec2{way.y, -way.x} : Vec2{-way.y, way.x};
  return from + way * along + upward * (kArc * 4 * along * (1 - along));
}

}  // namespace

void Transporter::MoveObject(std::string_view object, std::string_view target, Action end, Seconds time_reduction) {
  const Object flier = stage_.tree.Intern(object).Handle();
  // The older flight loses its object but keeps its clock, so its end action still runs.
  for (Flight& flight : flights_) {
    if (flight.object == flier) flight.object = {};
  }
  // Both ends start here, so an object whose target never exists stays in place.
  const Vec2 from = flier.ScreenPosition();
  flights_.push_back({.object = flier,
                      .target = stage_.tree.Intern(target).Handle(),
                      .from = from,
                      .to = from,
                      .length = std::max(kFlightTime - time_reduction, kShortestFlight),
                      .end = std::move(end)});
}

void Transporter::StopAll() { flights_.clear(); }

void Transporter::Advance(Seconds elapsed) {
  for (Flight& flight : flights_) {
    // The cap makes arrival an exact comparison and keeps the easing's input from passing 1.
    flight.elapsed = std::min(flight.elapsed + elapsed + stage::kTimeTolerance, flight.length);
    // Read on each tick to follow a moving target; one that goes leaves its last place as the
    // goal.
    if (flight.target.Exists()) flight.to = flight.target.ScreenPosition();
    if (!flight.object.Exists()) {
      // A new object of that name is not the one that took off.
      flight.object = {};
      continue;
    }
    const Vec2 point = PointOnArc(flight.from, flight.to, Eased(Ease::kInOut, flight.elapsed / flight.length));
    flight.object.SetPosition(flight.object.Parent().FromScreen(point));
  }
}

void Transporter::RunArrivals() {
  // Searched anew each time, because an arrival may start flights or stop them all.
  while (true) {
    const auto arrived = std::find_if(flights_.begin(), flights_.end(),
                                      [](const Flight& flight) { return flight.elapsed >= flight.length; });
    if (arrived == flights_.end()) return;
    // Taken out and erased before the call, since the action may change `flights_` and invalidate
    // the iterator.
    const Action end = std::move(arrived->end);
    flights_.erase(arrived);
    end();
  }
}

}  // namespace curio
