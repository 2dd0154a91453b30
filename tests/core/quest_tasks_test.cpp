// Over every quest of the pack: no task asks again for what cannot be done again. Each task counts what the player's
// state holds, which the core measures in a game where the deed was done before the quest was given, or asks for a deed
// that can be done again as often as asked, or its quest is given, by its own prerequisites, before its deed can be
// done at all.

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/task_rules.h"
#include "core/rules_fixture.h"
#include "engine/documents/db_query.h"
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

class PackQuestTasksTest : public RulesTest {
 protected:
  PackQuestTasksTest() { collections_.erase("quests"); }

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
    const Value recipes = Collection("recipies");
    for (const Value& recipe : recipes.Items()) {
      if (Names(recipe["ingredients"], item)) return false;
    }
    for (const Value& object : map_.Items()) {
      if (Names(object["required_items"], item) || object["unlock_item"].TextView() == item) return false;
    }
    const Value sets = Collection("mtgs");
    for (const Value& set : sets.Items()) {
      if (Names(set["comps"], item)) return false;
    }
    const Value rooms = Collection("player_room");
    for (const Value& room : rooms.Items()) {
      if (room["unlock_price"]["currency"].TextView() == item) return false;
    }
    for (const Value& each : items_.Items()) {
      if (each["name"].TextView() == item && each.Has("disassemble_price")) return false;
    }
    return true;
  }

  // Whether the core counts the task as done on its quest's offer, in a new game in which `deed` was done first.
  bool CountedOnOffer(const Value& quest, const Value& task, const std::function<void()>& deed) {
    save_ = MemorySaveStore();
    Launch();
    deed();
    const std::string name = quest["name"].Text();
    for (const char* list : {"player/quests_completed:name", "player/quests_current:name"})
      bare_->engine().documents().Run(DbQuery::DeleteAll(list).Like(name));
    bare_->Insert("player/quests_available", Record{{"name", name}});
    const Value answer = SendName("Request_Logic_GetOfferedQuestTasks", name);
    for (const Value& counted : answer["tasks"].Items()) {
      if (counted["name"] == task["name"]) return counted["count"].Int() >= task["count"].Int(1);
    }
    return false;
  }

  // The task's deed as the player does it once for good, or nothing for a deed that the test does not know.
  std::function<void()> DeedOf(const Value& task) {
    const std::string type = task["type"].Text();
    const std::string target = task["target"].Text();
    const int need = task["count"].Int(1);
    if (type == "QTT_GetItem") return [=, this] { Get<Economy>().Add(target, need); };
    if (type == "QTT_GetGold") return [=, this] { Get<Economy>().Add("coin", need); };
    if (type == "QTT_GetDiamonds") return [=, this] { Get<Economy>().Add("diamond", need); };
    if (type == "QTT_GetLevel") {
      return [=, this] {
        while (Get<Profile>().Level() < need) Get<Profile>().AddExperience(1000);
      };
    }
    if (type == "QTT_UnlockBuilding") return [=, this] { Get<MapObjects>().SetState(target, MapObjectState::kOwned); };
    // A room is unlocked with no chest in it, or with its chest opened.
    if (type == "QTT_UnlockRoom" || type == "QTT_OpenRoomChest")
      return [=, this] { bare_->Insert("player/rooms_own", Record{{"name", target}}); };
    if (type == "QTT_CompleteQuest" || type == "QTT_CompleteQuestList") {
      return [=, this] {
        for (const std::string& done : Split(target, '-'))
          bare_->Insert("player/quests_completed", Record{{"name", done}});
      };
    }
    if (type == "QTT_CompleteZZ")
      return [=, this] { bare_->Insert("player/zz", Record{{"name", target}, {"completed", need}}); };
    if (type == "QTT_PlaceMTGPart") {
      return [=, this] {
        const Value sets = Collection("mtgs");
        for (const Value& set : sets.Items()) {
          if (!Names(set["comps"], target)) continue;
          Value parts = List{};
          for (int placed = 0; placed < need; ++placed) parts.Append(Record{{"name", target}, {"setted", true}});
          bare_->Insert("player/mtgs", Record{{"name", set["name"]}, {"comps", parts}});
        }
      };
    }
    if (type == "QTT_UseMTG")
      return [=, this] { bare_->Insert("player/mtgs", Record{{"name", target}, {"state", "MTGS_Closed"}}); };
    return nullptr;
  }

  // The item got as often as the task asks, and handed in to every other quest that takes it.
  std::function<void()> HandedIn(const Value& quest, const Value& task) {
    return [=, this] {
      const std::string item = task["target"].Text();
      Get<Economy>().Add(item, task["count"].Int(1));
      for (const Value& other : quests_.Items()) {
        if (&other == &quest || Takes(other, item) == 0) continue;
        bare_->Insert("player/quests_completed", Record{{"name", other["name"]}});
        Get<Economy>().Take(item, Takes(other, item));
      }
    };
  }

  // Why the task may ask for what the player did before and cannot do again; empty when it is sound.
  std::string Fault(const Value& quest, const Value& task) {
    const std::string type = task["type"].Text();
    const std::string target = task["target"].Text();
    if (type == "QTT_GetItem") {
      if (FoundAgain(target)) return "";
      if (KeptButForQuests(target)) {
        // One that only asks to see it counts what other quests took; one that takes it must be the only taker.
        if (Takes(quest, target) == 0) {
          return CountedOnOffer(quest, task, HandedIn(quest, task))
                     ? ""
                     : "an item that other quests took, not counted for a quest that only asks to see it";
        }
        bool alone = true;
        for (const Value& other : quests_.Items()) alone &= &other == &quest || Takes(other, target) == 0;
        if (alone) {
          return CountedOnOffer(quest, task, DeedOf(task)) ? ""
                                                           : "an item got before the quest, not counted on its offer";
        }
      }
      return GivenBefore(quest, Openings({"give_item", "drop_reward", "reward"}, target))
                 ? ""
                 : "an item spent or taken, not found again, and given to the player before the quest";
    }
    if (CountsFromState(type, target)) {
      const std::function<void()> deed = DeedOf(task);
      if (!deed) return "a deed that this test cannot do";
      return CountedOnOffer(quest, task, deed) ? "" : "a deed done before the quest, not counted on its offer";
    }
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
