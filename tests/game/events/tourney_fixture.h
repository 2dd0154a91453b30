#pragma once

#include <string>

#include "engine/clock.h"
#include "engine/documents/db_query.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/events.h"

namespace curio::test {

inline constexpr char kWheel[] = "int_dialog_tourneywheel";
// Long enough for the wheel to come in and show its buttons.
inline constexpr Seconds kWheelArrives = 1.4;
// From a tap of the rotate button to the result: the interface goes, the wheel grows, turns and its label pops.
inline constexpr Seconds kSpinToResult = 0.2 + 1.0 + 4.5 + 1.1 + 0.1;

// A player at a running tournament, with the tournaments open.
template <class Base>
class WithTournament : public WithHud<Base> {
 protected:
  void StartTournament(int stage_score, int chips) {
    this->StartAtLevel(20, {"tournaments"});
    SetStanding("stageScore", stage_score);
    SetStanding("score", 1000 + stage_score);
    this->GiveItem("tournament_chip", chips);
  }
  void SetStanding(std::string_view type, int value) {
    this->Store("player/tournament_data:type", type, Record{{"value", value}});
  }
  Value Tournament(std::string_view setting) const {
    return this->Query(DbQuery::Find("social/current_tournament:setting").Like(setting).Select("value"));
  }
  // Seconds from now until the running tournament ends.
  Seconds UntilTheEnd() const {
    return static_cast<Seconds>(Tournament("dateStart").Int64() + Tournament("activeMins").Int64() * 60 -
                                this->engine().clock().Now());
  }
  int Standing(std::string_view type) const {
    return this->Query(DbQuery::Find("player/tournament_data:type").Like(type).Select("value")).Int();
  }
  [[nodiscard]] bool OpenWheel() {
    this->template Int<EventOperations>().DialogTourneywheelShow();
    if (!this->WaitForWindow(kWheel)) return false;
    this->player.Wait(kWheelArrives);
    return true;
  }
};

}  // namespace curio::test
