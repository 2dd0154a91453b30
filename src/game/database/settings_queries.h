#pragma once

#include "game/database/query_family.h"

namespace curio {

// database().settings(): the game's tuning values, and the notes and switches of this device.
class SettingsQueries : public QueryFamily {
 public:
  using QueryFamily::QueryFamily;

  // For a setting that the pack must have: an absent one answers nothing and is a miss.
  Value GetLogicSettings(std::string_view key) const;
  // For one that may be absent.
  Value GetLogicSettings(std::string_view key, const Value& fallback) const;
  // The terms of VIP access, such as `min_ho_count`.
  Value GetAllVipData() const;
  std::vector<Value> GetHelp() const;

  Value GetLocalOther(std::string_view key) const;
  // Storing nothing forgets the key.
  void SetLocalOther(std::string_view key, const Value& value);
};

}  // namespace curio
