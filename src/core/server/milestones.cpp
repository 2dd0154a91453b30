#include "core/server/milestones.h"

#include <algorithm>

#include "engine/time_events.h"

namespace curio::core {
namespace {

constexpr char kPlayTimeWatch[] = "watch_all_game_time_token";
constexpr char kLatest[] = "social/last_milestone";
// A hundred years of play, night and day: more than any player has played.
constexpr double kMostPlayTime = 100 * 365.25 * 24 * 3600;

}  // namespace

void Milestones::KeepSavedInRange(std::vector<std::string>& mends) {
  const std::optional<double> played = time_events().WatchTime(kPlayTimeWatch);
  if (!played) return;
  const double kept = *played == *played ? std::clamp(*played, 0.0, kMostPlayTime) : 0;
  if (kept == *played) return;
  mends.push_back(Concat(Value(*played).Describe(), " as the play time, read as ", Value(kept).Describe()));
  time_events().SetWatchTime(kPlayTimeWatch, kept);
}

void Milestones::Start() {
  // The play time counts whenever the game runs: a save that holds its watch stopped would stop it for good.
  if (!time_events().WatchExists(kPlayTimeWatch))
    time_events().StartWatch(kPlayTimeWatch, 0, TimeBase::kGlobal);
  else
    time_events().ResumeWatch(kPlayTimeWatch);
}

void Milestones::Handle(const Value& request, Value& answer) {
  const Value latest = records().Single(kLatest)["event"];
  if (request.Has("setEvent")) {
    const Value event = Value(request["setEvent"]).Set("id", latest["id"].Int64() + 1);
    records().PutSingle(kLatest, Record{{"event", event}});
  }
  if (request.Has("getEvent") && latest["id"].Int64() > request["getEvent"].Int64()) answer.Set("lastEvent", latest);
}

}  // namespace curio::core
