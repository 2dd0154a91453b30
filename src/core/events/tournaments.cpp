/*
 * Takes a tournament through a cycle of running, ended and begun again, driven by Tick and the
 * clock. Begin copies the settings and clears the player's standing, End fixes the place and posts
 * the prize, and the requests in between stake the stage score or close the stage. Settings and
 * standing are kept as records, so a restart picks up at the same point. The tournament's score
 * already contains the current stage's points, and a change to one must reach the other.
 */
#include "core/events/tournaments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "core/economy/economy.h"
#include "core/server/post_office.h"
#include "engine/calendar.h"
#include "engine/clock.h"

namespace curio::core {
namespace {

constexpr std::string_view kSettings = "social/current_tournament:setting";
constexpr std::string_view kStanding = "player/tournament_data:type";
constexpr std::string_view kChip = "tournament_chip";
constexpr double kUnchanged = 100;
constexpr std::string_view kCurrent = "current";
constexpr std::string_view kEnded = "ended";
constexpr std::string_view kPlaceTag = "#tournament_place=";

// A multiplier is the percentage by which a spin changes the stage's score; 100 leaves it and 0 loses it.
int Changed(int score, double multiplier) {
  if (multiplier == kUnchanged) return score;
  return std::max(0, static_cast<int>(std::lround(score * (1 + multiplier / 100))));
}

}  // namespace

void Tournaments::Connect() {
  Answer("Request_Tournament_SpinWheel", &Tournaments::OnSpinWheel);
  Answer("Request_Tournament_TryCompleteStage", &Tournaments::OnTryCompleteStage);
}

void Tournaments::Start() {
  // With no state stored, no tournament has begun yet.
  if (Setting("state").IsNothing()) Begin();
  for (const std::string_view type : {"score", "stageScore"}) {
    if (Standing(type).IsNothing()) PutStanding(type, 0);
  }
}

// A game closed past the end and the break finds the letter and the next tournament at once.
void Tournaments::Tick(double /*seconds*/) {
  const Timestamp now = clock().Now();
  if (Setting("state").TextView() == kCurrent && EndTime() <= now) End();
  // The break counts from the planned end, not from when End ran: 60 active minutes and 30 of
  // break let the next begin 90 minutes after the start. The state is read again here, so both
  // steps can happen in one tick.
  if (Setting("state").TextView() == kEnded && EndTime() + Setting("breakMins").Int64() * kSecondsPerMinute <= now) {
    Begin();
  }
}

int Tournaments::PlaceOf(int score) const {
  int place = 1;
  for (const Value& rival : records().All("social_players")) {
    // Ties do not push the player down: with rivals at 500, 300 and 100, a score of 300 is second.
    if (rival["tournament_score"].Int() > score) ++place;
  }
  return place;
}

// The clock is asked as well, because the state stays current until Tick comes round to End.
bool Tournaments::IsRunning() const { return Setting("state").TextView() == kCurrent && clock().Now() < EndTime(); }

Value Tournaments::Setting(std::string_view setting) const { return records().Find(kSettings, setting)["value"]; }

void Tournaments::PutSetting(std::string_view setting, const Value& value) const {
  records().Put(kSettings, setting, Record{{"value", value}});
}

Value Tournaments::Standing(std::string_view type) const { return records().Find(kStanding, type)["value"]; }

void Tournaments::PutStanding(std::string_view type, const Value& value) const {
  records().Put(kStanding, type, Record{{"value", value}});
}

Timestamp Tournaments::EndTime() const {
  return Setting("dateStart").Int64() + Setting("activeMins").Int64() * kSecondsPerMinute;
}

void Tournaments::Begin() {
  // Copied first, so that the state and start date written below stand over pack rows of the same
  // name.
  for (const Value& setting : records().All("tournament_settings"))
    PutSetting(setting["setting"].TextView(), setting["value"]);
  PutSetting("state", kCurrent);
  PutSetting("tournamentId", Setting("tournamentId").Int() + 1);
  PutSetting("dateStart", clock().Now());
  for (const std::string_view type : {"score", "stageScore"}) PutStanding(type, 0);
  for (const std::string_view type : {"best_scores", "best_rows"}) PutStanding(type, Record());
  // A place from the last tournament would otherwise linger, since End writes a new one just for a
  // score above 0.
  records().Remove(kStanding, Value("place"));
  core().SaveSoon();
  MessageSend("Event_Tournament_InfoUpdated");
}

// The score stays for the hall to show until the next tournament begins.
void Tournaments::End() {
  PutSetting("state", kEnded);
  const int score = Standing("score").Int();
  // Without points there is neither a place nor a letter.
  if (score > 0) {
    const int place = PlaceOf(score);
    PutStanding("place", place);
    SendPrize(place);
  }
  core().SaveSoon();
  MessageSend("Event_Tournament_InfoUpdated");
}

// The letter's words are display strings, and its place tag is counted by the inbox, never shown.
void Tournaments::SendPrize(int place) {
  Value attach = List{};
  int covered = std::numeric_limits<int>::max();
  for (const Value& prize : records().All("tournament_prizes")) {
    const int last = prize["place"].Int();
    // A row's place is the last one it covers, and the closest such row wins whatever the table's
    // order. With rows 1, 3 and 10, second place takes row 3; place 11 matches none, and its
    // letter carries an empty list.
    if (place > last || last >= covered) continue;
    covered = last;
    attach = prize["attach"];
  }
  Get<PostOffice>().Deliver(Record{{"subject", "#mail_tournament_reward_header#"},
                                   {"text", Concat(kPlaceTag, place, "##mail_tournament_reward#")},
                                   {"attach", attach}});
}

Value Tournaments::OnSpinWheel() {
  const std::vector<Value> sectors = records().All("tournament_wheel");
  const int stage = Standing("stageScore").Int();
  const int cost = Setting("spinChipCost").Int();
  if (Setting("state").TextView() != kCurrent || sectors.empty() || stage <= 0 || Get<Economy>().Count(kChip) < cost)
    return Refused();
  // Paid before the draw, so a refused payment changes no score.
  if (cost > 0 && !Get<Economy>().Spend({{std::string(kChip), cost}})) return Refused();

  const Value& sector = random().Pick(sectors);
  const int changed = Changed(stage, sector["multiplier"].Number());
  PutStanding("stageScore", changed);
  // The score moves by the stage's difference: a score of 900 with a stage going from 200 to 300
  // becomes 1000.
  PutStanding("score", std::max(0, Standing("score").Int() + changed - stage));
  core().SaveSoon();
  return Record{{"result", true}, {"sector", sector}};
}

// The stage's points are in the tournament's score already; the next stage counts its scenes anew.
Value Tournaments::OnTryCompleteStage() {
  if (Setting("state").TextView() != kCurrent) return Refused();
  PutStanding("stageScore", 0);
  for (const std::string_view type : {"best_scores", "best_rows"}) PutStanding(type, Record());
  core().SaveSoon();
  MessageSend("Event_Tournament_InfoUpdated");
  return Accepted();
}

}  // namespace curio::core
