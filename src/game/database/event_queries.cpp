/*
 * Hands out event and mini event records whole, and works out which event is active from the
 * player's own records, not from the content.
 */
#include "game/database/event_queries.h"

namespace curio {

std::vector<Value> EventQueries::GetEvents() const { return All("events"); }

Value EventQueries::GetEventInfo(std::string_view name) const { return Lookup("events:name", name); }

std::optional<std::string> EventQueries::GetActiveEvent() const {
  // A name rather than nothing, so that callers can tell "not ready yet" from "no event".
  if (!content_ready_) return "noevent";
  // If several are marked active, the first in the list wins.
  for (const Value& event : All("player/events")) {
    if (event["isActive"].Flag()) return event["name"].AsText();
  }
  return std::nullopt;
}

Value EventQueries::GetMiniEventSocial() const { return Single("social/minievent"); }

Value EventQueries::GetMiniEventPlayer() const { return Single("player/minievent"); }

Value EventQueries::GetOldMiniEvent() const { return Single("local/old_minievent"); }

}  // namespace curio
