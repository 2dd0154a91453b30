/*
 * Runs one timed event after another and counts the player's deeds towards it. Start fills in
 * whatever records are missing, Tick finishes an event past its end and deals the next, and OnDeed
 * raises the personal and shared counts in between. The state lives in single records that are
 * read afresh on each call, so a restart carries on from them.
 */
#include "core/events/mini_events.h"

#include "base/text.h"
#include "core/progress.h"
#include "core/quests/task_rules.h"
#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/documents/documents.h"

namespace curio::core {
namespace {

constexpr std::string_view kSocial = "social/minievent";
constexpr std::string_view kPlayer = "player/minievent";
constexpr std::string_view kOld = "local/old_minievent";

}  // namespace

void MiniEvents::Connect() {
  Get<Progress>().Watch([this](const Deed& deed) { OnDeed(deed); });
}

void MiniEvents::Start() {
  if (records().Single(kOld).IsNothing()) {
    const Value finished = Pack(/*finished=*/true);
    if (finished.IsRecord()) records().PutSingle(kOld, finished);
  }
  if (records().Single(kSocial).IsNothing()) Deal();
  // An event that ran out while the game was closed is finished and replaced here, without waiting
  // for the first tick.
  Tick(0);
}

void MiniEvents::Tick(double /*seconds*/) {
  const Value running = records().Single(kSocial);
  if (running.IsRecord() && running["dateEnd"].Int64() <= clock().Now()) {
    Finish();
    Deal();
  }
}

Value MiniEvents::Pack(bool finished) const {
  for (const Value& event : records().All("minievents")) {
    if (event["finished"].Flag() == finished) return event;
  }
  return {};
}

void MiniEvents::Deal() {
  Value event = Pack(/*finished=*/false);
  if (!event.IsRecord()) return;
  const Timestamp end = clock().Now() + event["days"].Int(1) * Timestamp{kSecondsPerDay};
  records().PutSingle(kSocial, event.Set("dateEnd", end).Set("globalCount", event["globalCount"].Int()));
  // Deleted first, so that nothing of the player's part in the last event stays behind.
  documents().Run(DbQuery::DeleteAll(kPlayer));
  records().PutSingle(kPlayer, Record{{"state", "MES_Run"}, {"stage", 1}, {"count", 0}, {"additional", 0}});
  core().SaveSoon();
  MessageSend("Event_MiniEvent_StateChanged", Record{{"state", "MES_Run"}});
}

void MiniEvents::Finish() {
  Value ended = records().Single(kSocial);
  const Value player = records().Single(kPlayer);
  // The made-up players who took part stand in the stage counts; the player is one of them.
  const int reached = player["stage"].Int(1) - 1;
  // The player's `stage` is the next one to reach: at 3, two are reached, so stage1Count and
  // stage2Count each go up by one.
  for (int stage = 1; stage <= kStages; ++stage) {
    const std::string field = Concat("stage", stage, "Count");
    ended.Set(field, ended[field].Int() + (reached >= stage ? 1 : 0));
  }
  documents().Run(DbQuery::DeleteAll(kSocial));
  documents().Run(DbQuery::DeleteAll(kOld));
  records().PutSingle(kOld, ended);
}

void MiniEvents::OnDeed(const Deed& deed) {
  Value event = records().Single(kSocial);
  Value player = records().Single(kPlayer);
  const Value& task = event["task"];
  if (!DeedCountsFor(deed, task["type"].TextView(), task["target"].TextView())) return;
  // The end is checked here too, since a deed can come after it but before Tick has finished the
  // event.
  if (player["state"].TextView() != "MES_Run" || event["dateEnd"].Int64() <= clock().Now()) return;

  const int count = player["count"].Int() + deed.count;
  // The stage is worked out anew from the whole count, so one deed can pass several. With needs of
  // 10, 30 and 60, a count of 35 gives 3, and the message below names stage 2.
  int stage = 1;
  while (stage <= kStages && count >= event[Concat("stage", stage, "Need")].Int()) ++stage;
  const bool reached = stage > player["stage"].Int(1);
  const int need = event["stage3Need"].Int();
  player.Set("count", count).Set("stage", stage).Set("additional", count > need ? count - need : 0);
  records().PutSingle(kPlayer, player);
  records().PutSingle(kSocial, event.Set("globalCount", event["globalCount"].Int() + deed.count));
  core().SaveSoon();
  if (reached) MessageSend("Event_MiniEvent_StageComplete", Record{{"stage", stage - 1}});
}

}  // namespace curio::core
