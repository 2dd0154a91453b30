#include "core/server/milestones.h"

#include "engine/time_events.h"

namespace curio::core {
namespace {

constexpr char kPlayTimeWatch[] = "watch_all_game_time_token";
constexpr char kLatest[] = "social/last_milestone";

}  // namespace

void Milestones::Start() {
  if (!time_events().WatchExists(kPlayTimeWatch)) time_events().StartWatch(kPlayTimeWatch, 0, TimeBase::kGlobal);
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
