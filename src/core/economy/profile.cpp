#include "core/economy/profile.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/economy/economy.h"
#include "core/progress.h"

namespace curio::core {
namespace {
constexpr int kLevelStep = 80;
constexpr int kMostExperience = 1'000'000'000;

// The top panel derives a level's lower bound from this same rule.
int LevelSpan(int level) { return kLevelStep * (level + 1); }
// The experience at which a level begins: the spans of the levels below it.
std::int64_t LevelStart(int level) { return std::int64_t{kLevelStep} * level * (level + 1) / 2; }
// The highest level that the most experience reaches.
int MostLevel() {
  int level = 0;
  while (LevelStart(level + 1) <= kMostExperience) ++level;
  return level;
}
}  // namespace

void Profile::Connect() {
  AnswerCheatOrRepair("Request_Logic_CheatGetExperience", &Profile::OnCheatGetExperience, &Profile::IsStuck);
  Answer("Request_Logic_TrySetAvatar", &Profile::OnTrySetAvatar);
  Listen("Command_Logic_LevelUpSeen", &Profile::OnLevelUpSeen);
  Answer("Request_Logic_GetUnseenLevelUps", &Profile::OnGetUnseenLevelUps);
}

void Profile::SetUpNewPlayer() {
  records().PutSingle(
      "player/info",
      Record{
          {"name", "Seeker"}, {"avatar", "nobody"}, {"level", 0}, {"experience", 0}, {"experience_max", LevelSpan(0)}});
}

void Profile::KeepSavedInRange(std::vector<std::string>& mends) {
  const Value info = records().Single("player/info");
  Record mended;
  const auto mend = [&](const char* field, int least, int most) {
    const std::optional<int> whole = MendedWhole(info[field], least, most);
    if (!whole) return info[field].Int();
    mends.push_back(Concat(info[field].Describe(), " as the ", field, ", read as ", *whole));
    mended.Set(field, *whole);
    return *whole;
  };
  const int level = mend("level", 0, MostLevel());
  const int next_level_at = static_cast<int>(LevelStart(level + 1));
  mend("experience_max", next_level_at, next_level_at);
  mend("experience", static_cast<int>(LevelStart(level)), std::min(next_level_at - 1, kMostExperience));
  // A save without them has every level seen.
  if (info.Has("unseen_to")) mend("unseen_to", 0, level);
  if (info.Has("unseen_from")) mend("unseen_from", 0, MostLevel() + 1);
  if (mended.size() > 0) records().PutSingle("player/info", mended);
}

// Only an avatar that the player holds can be worn.
Value Profile::OnTrySetAvatar(const Value& params) {
  const Value& avatar = params["name"];
  const bool held = avatar.IsSet() && records().Find("player/items:name", avatar)["count"].Int() > 0;
  if (held) {
    records().PutSingle("player/info", Record{{"avatar", avatar}});
    core().SaveSoon();
  }
  return Record{{"result", held}};
}

int Profile::Level() const { return records().Single("player/info")["level"].Int(); }

void Profile::AddExperience(int amount) {
  if (amount < 1) return;
  const Value info = records().Single("player/info");
  const int experience = std::min(info["experience"].Int() + std::min(amount, kMostExperience), kMostExperience);
  const int old_level = info["level"].Int();
  int level = old_level;
  int next_level_at = info["experience_max"].Int();
  while (experience >= next_level_at) next_level_at += LevelSpan(++level);
  records().PutSingle("player/info",
                      Record{{"level", level}, {"experience", experience}, {"experience_max", next_level_at}});

  // New bounds must travel with the changed experience, or the panel ignores them.
  Value stats = Record{{"exp", experience}};
  if (level > old_level)
    stats.Set("exp_min", next_level_at - LevelSpan(level)).Set("exp_max", next_level_at).Set("level", level);
  MessageSend("Event_Logic_PlayerStatsChanged", stats);
  for (int reached = old_level + 1; reached <= level; ++reached) CelebrateLevel(reached);
}

std::vector<ItemCount> Profile::RewardsOf(int level) const {
  // The table's last row serves every level beyond it.
  Value rewards = List{};
  for (const Value& row : records().All("logic_settings_player_levels:level")) {
    if (row["level"].Int() <= level) rewards = row["rewards"];
  }
  return ParseItemCounts(rewards);
}

void Profile::CelebrateLevel(int level) {
  // Unseen until its window closes; a level written by other means, as a save taken from another device, is none.
  const Value info = records().Single("player/info");
  const bool none_unseen = !info.Has("unseen_from") || info["unseen_from"].Int() > info["unseen_to"].Int();
  records().PutSingle("player/info",
                      Record{{"unseen_from", none_unseen ? level : info["unseen_from"].Int()}, {"unseen_to", level}});
  const std::vector<ItemCount> items = RewardsOf(level);
  Get<Economy>().Add(items);
  MessageSend("Event_Logic_PlayerLevelUp", Record{{"level", level}, {"rewards", ToValue(items)}});
  Get<Progress>().Report({DeedKind::kReachLevel, ""});
  core().SaveSoon();
}

// The level-up window of that level has been closed, and those of the levels below it before.
void Profile::OnLevelUpSeen(const Value& params) {
  const Value info = records().Single("player/info");
  const std::optional<int> seen = params["level"].AsInt();
  if (!seen || !info.Has("unseen_from") || *seen < info["unseen_from"].Int()) return;
  records().PutSingle("player/info", Record{{"unseen_from", *seen + 1}});
  core().SaveSoon();
}

// The levels gained whose windows the player has yet to close, as a game ended while one stood or waited in the queue
// leaves them, each as its level-up announced it.
Value Profile::OnGetUnseenLevelUps(const Value& /*params*/) {
  const Value info = records().Single("player/info");
  Value levels = List{};
  if (info.Has("unseen_from")) {
    const int last = std::min(info["unseen_to"].Int(), info["level"].Int());
    for (int level = std::max(info["unseen_from"].Int(), 1); level <= last; ++level)
      levels.Append(Record{{"level", level}, {"rewards", ToValue(RewardsOf(level))}});
  }
  return Accepted().Set("levels", levels);
}

// The start-up repairs use this request in every build, to lift a stuck player over certain levels.
bool Profile::IsStuck() const {
  const std::vector<Value> stuck_levels = records().Setting("experience_repair_levels").Items();
  return std::find(stuck_levels.begin(), stuck_levels.end(), Value(Level())) != stuck_levels.end();
}

Value Profile::OnCheatGetExperience(const Value& params) {
  if (params["count"].Int() < 1) return Refused();
  AddExperience(params["count"].Int());
  return Accepted();
}

}  // namespace curio::core
