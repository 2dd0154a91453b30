/*
 * Reads tuning values and help from the content, and reads and writes this device's own notes by
 * key. Both settings overloads use one lookup; they differ in what an absent value means.
 */
#include "game/database/settings_queries.h"

#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/misses.h"

namespace curio {

Value SettingsQueries::GetLogicSettings(std::string_view key) const {
  Value setting = GetLogicSettings(key, {});
  // Only this overload records a miss, so an optional setting should be read through the one with
  // a fallback.
  if (setting.IsNothing()) engine().misses().Record(MissKind::kSetting, key);
  return setting;
}

Value SettingsQueries::GetLogicSettings(std::string_view key, const Value& fallback) const {
  const Value setting = Lookup("logic_settings:type", key, "value");
  return setting.IsNothing() ? fallback : setting;
}

Value SettingsQueries::GetAllVipData() const { return Lookup("access:name", "vip"); }

std::vector<Value> SettingsQueries::GetHelp() const { return All("ingamehelp"); }

Value SettingsQueries::GetLocalOther(std::string_view key) const { return Lookup("local/other:name", key, "value"); }

void SettingsQueries::SetLocalOther(std::string_view key, const Value& value) {
  if (value.IsNothing()) {
    // Removes the record itself, so a later GetLocalOther finds nothing for the key.
    Run(DbQuery::DeleteAll("local/other:name").Like(key));
  } else {
    engine().documents().Upsert("local/other:name", key, Record{{"value", value}});
  }
}

}  // namespace curio
