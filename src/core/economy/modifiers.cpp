/*
 * Runs timed multipliers on top of the time event queue. Activate schedules an event under a
 * modifier's token, and that pending event alone decides whether the modifier runs; the
 * "player/modifiers" record beside it is written but not read here. When the event fires, OnEnd
 * drops the record.
 */
#include "core/economy/modifiers.h"

#include "engine/documents/documents.h"
#include "engine/time_events.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

std::string TokenOf(const std::string& modifier) { return "modifier_" + modifier; }

}  // namespace

void Modifiers::Connect() {
  QmModifier& qm = Qm<QmModifier>();
  qm.Start = [this](const std::string& modifier) { return Activate(modifier); };
  qm.IsActive = [this](const std::string& modifier) { return IsActive(modifier); };
  qm.Get = [this](const std::string& effect_type, double base) { return Apply(effect_type, base); };
  Listen("Event_Logic_ModifierEnd", &Modifiers::OnEnd);
}

bool Modifiers::Activate(const std::string& modifier) {
  const DbQuery query = DbQuery::Find("modifiers:name").Like(modifier).Select("conditions.finish.global_time");
  const double duration = documents().RunPrivileged(query).result.Number();
  // Refusing one that runs keeps a second activation from restarting or lengthening its time.
  if (duration <= 0 || IsActive(modifier)) return false;

  const Record named{{"name", modifier}};
  records().Put("player/modifiers:name", modifier, named);
  // The record doubles as the event's parameters, which is how OnEnd learns the name to remove.
  time_events().Schedule(TokenOf(modifier), TimeBase::kGlobal, duration, "Event_Logic_ModifierEnd", named);
  core().SaveSoon();
  return true;
}

bool Modifiers::IsActive(const std::string& modifier) const { return time_events().Exists(TokenOf(modifier)); }

double Modifiers::Apply(std::string_view effect_type, double base) const {
  const Value modifiers = documents().RunPrivileged(DbQuery::FindAll("modifiers:effectType").Like(effect_type)).result;
  for (const Value& modifier : modifiers.Items()) {
    // Factors multiply, so a base of 10 under 1.5 and 2 becomes 30.
    if (IsActive(modifier["name"].Text())) base *= modifier["effectFactor"].Number(1);
  }
  return base;
}

void Modifiers::OnEnd(const Value& params) { records().Remove("player/modifiers:name", params["name"]); }

}  // namespace curio::core
