#pragma once

#include "game/database/query_family.h"

namespace curio {

// database().events(): seasonal events and the mini event, as whole records.
class EventQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  std::vector<Value> GetEvents() const;
  Value GetEventInfo(std::string_view name) const;
  // Nothing when no event is active. Until the content is ready, "noevent".
  std::optional<std::string> GetActiveEvent() const;

  Value GetMiniEventSocial() const;
  Value GetMiniEventPlayer() const;
  Value GetOldMiniEvent() const;

 private:
  friend class Database;

  bool content_ready_ = false;
};

}  // namespace curio
