// Over every quest of the pack: no task asks again for what cannot be done again. Each task counts what the player's
// state holds, or asks for a deed that can be done again as often as asked, or its quest is given, by its own
// prerequisites, before its deed can be done at all.

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/quests/task_rules.h"
#include "storage/content_pack.h"
#include "support/test_content.h"

namespace curio::core {
namespace {

Value Collection(std::string_view name) {
  return test::SharedPack().ReadCollection(Concat("assets/content/database/", name)).value_or(List());
}

bool Names(const Value& list, std::string_view name) {
  for (const Value& each : list.Items()) {
    if (each.TextView() == name || each["name"].TextView() == name) return true;
  }
  return false;
}

class PackQuestTasksTest : public testing::Test {
 protected:
  const Value quests_ = Collection("quests");
  const Value map_ = Collection("map");
  const Value items_ = Collection("items");

  const Value& Quest(std::string_view name) const {
    for (const Value& quest : quests_.Items()) {
      if (quest["name"].TextView() == name) return quest;
    }
    static const Value none;
    return none;
  }
  const Value& MapObject(std::string_view name) const {
    for (const Value& object : map_.Items()) {
      if (object["name"].TextView() == name) return object;
    }
    static const Value none;
    return none;
  }

  static bool StartsByItself(const Value& quest) { return quest["auto_start"].Flag(quest["hidden"].Flag()); }

  static int Takes(const Value& quest, std::string_view item) {
    int taken = 0;
    for (const Value& action : quest["on_complete"].Items()) {
      if (action["action"].TextView() == "take_item" && action["name"].TextView() == item) taken += 1;
    }
    return taken;
  }

  // The quests that are completed whenever this one is.
  std::set<std::string> Behind(const Value& quest) const {
    std::set<std::string> behind;
    std::vector<std::string> open = quest["requires"].Texts();
    while (!open.empty()) {
      const std::string next = open.back();
      open.pop_back();
      if (!behind.insert(next).second) continue;
      for (const std::string& earlier : Quest(next)["requires"].Texts()) open.push_back(earlier);
    }
    return behind;
  }

  // Whatever the quest waits for is behind the quest `opener` once `opener` is done (or begun), so that it starts in
  // the step that makes the deed possible.
  bool StartsWith(const Value& quest, const Value& opener, bool opener_done) const {
    if (!StartsByItself(quest) || quest["requires_level"].Int() > 0) return false;
    std::set<std::string> behind = Behind(opener);
    if (opener_done) behind.insert(opener["name"].Text());
    const auto met = [&](const std::string& name) {
      return behind.contains(name) || name == opener["name"].TextView() || Names(opener["requires_started"], name);
    };
    for (const std::string& name : quest["requires"].Texts()) {
      if (!behind.contains(name)) return false;
    }
    for (const std::string& name : quest["requires_started"].Texts()) {
      if (!met(name)) return false;
    }
    return true;
  }

  // Where an action of one of these kinds names the target: the quest, and whether it runs as the quest ends.
  struct Opening {
    const Value* quest;
    std::string_view when;
  };
  std::vector<Opening> Openings(std::set<std::string_view> kinds, std::string_view target) const {
    std::vector<Opening> openings;
    for (const Value& quest : quests_.Items()) {
      for (const std::string_view when : {"on_available", "on_start", "on_complete"}) {
        for (const Value& action : quest[when].Items()) {
          if (kinds.contains(action["action"].TextView()) && action["name"].TextView() == target)
            openings.push_back({&quest, when});
        }
      }
      if (kinds.contains("reward") && Names(quest["reward"]["items"], target)) openings.push_back({&quest, "reward"});
    }
    return openings;
  }

  // The quest is given before any of the openings makes the deed possible.
  bool GivenBefore(const Value& quest, const std::vector<Opening>& openings) const {
    if (openings.empty()) return false;
    for (const Opening& opening : openings) {
      const Value& opener = *opening.quest;
      const bool own = &opener == &quest &&
                       (opening.when == "on_start" || (opening.when == "on_available" && StartsByItself(quest)));
      const bool done = opening.when == "on_complete" || opening.when == "reward";
      if (!own && !StartsWith(quest, opener, done)) return false;
    }
    return true;
  }

  // An item that the player can get again as often as asked: it is sold, a scene gives it, or every level from the
  // last of the table on does.
  bool FoundAgain(std::string_view item) const {
    for (const Value& each : items_.Items()) {
      if (each["name"].TextView() == item && each["price"]["count"].Int() > 0) return true;
    }
    for (const Value& object : map_.Items()) {
      if (object["type"].TextView() == "ho" && Names(object["reward_items"], item)) return true;
    }
    const std::vector<Value> levels = Collection("logic_settings_player_levels").Items();
    return !levels.empty() && Names(levels.back()["rewards"], item);
  }

  // An item that nothing but a quest's end takes from the player: no recipe, zone, set, room or price spends it, and it
  // cannot be disenchanted.
  bool KeptButForQuests(std::string_view item) const {
    for (const Value& recipe : Collection("recipies").Items()) {
      if (Names(recipe["ingredients"], item)) return false;
    }
    for (const Value& object : map_.Items()) {
      if (Names(object["required_items"], item) || object["unlock_item"].TextView() == item) return false;
    }
    for (const Value& set : Collection("mtgs").Items()) {
      if (Names(set["comps"], item)) return false;
    }
    for (const Value& room : Collection("player_room").Items()) {
      if (room["unlock_price"]["currency"].TextView() == item) return false;
    }
    for (const Value& each : items_.Items()) {
      if (each["name"].TextView() == item && each.Has("disassemble_price")) return false;
    }
    return true;
  }

  // Why the task may ask for what the player did before and cannot do again; empty when it is sound.
  std::string Fault(const Value& quest, const Value& task) const {
    const std::string type = task["type"].Text();
    const std::string target = task["target"].Text();
    if (type == "QTT_GetItem") {
      if (FoundAgain(target)) return "";
      if (KeptButForQuests(target)) {
        // One that only asks to see it counts what other quests took; one that takes it must be the only taker.
        if (Takes(quest, target) == 0) return "";
        bool alone = true;
        for (const Value& other : quests_.Items()) alone &= &other == &quest || Takes(other, target) == 0;
        if (alone) return "";
      }
      return GivenBefore(quest, Openings({"give_item", "drop_reward", "reward"}, target))
                 ? ""
                 : "an item spent or taken, not found again, and given to the player before the quest";
    }
    if (CountsFromState(type, target)) return "";
    // An object is tapped, and a room entered, again as often as asked.
    if (type == "QTT_MapObjectClick") return "";
    if (type == "QTT_EnterLocation" && MapObject(target)["type"].TextView() == "room") return "";
    if (type == "QTT_CompleteHO" && (target.empty() || MapObject(target)["type"].TextView() == "ho")) return "";
    if (type == "QTT_OpenMTG" || type == "QTT_PlaceMTGPart" || type == "QTT_UseMTG")
      return GivenBefore(quest, Openings({"start_set"}, target)) ? "" : "a set begun before the quest";
    if (MapObject(target)["start_state"].TextView() != "")
      return "a deed that the player can do from the first day, counted from the quest's start";
    return GivenBefore(quest, Openings({"offer_object", "own_object"}, target))
               ? ""
               : "a deed that other quests open before this one is given, counted from its start";
  }
};

TEST_F(PackQuestTasksTest, NoQuestAsksAgainForWhatCannotBeDoneAgain) {
  int tasks = 0;
  for (const Value& quest : quests_.Items()) {
    for (const Value& task : quest["tasks"].Items()) {
      ++tasks;
      EXPECT_EQ(Fault(quest, task), "") << quest["name"].Text() << ", task " << task["name"].Text() << " ("
                                        << task["type"].Text() << " " << task["target"].Text() << ")";
    }
  }
  EXPECT_GT(tasks, 50) << "the pack's quests were not read";
}

}  // namespace
}  // namespace curio::core
