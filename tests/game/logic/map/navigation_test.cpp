#include "game/logic/map/navigation.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/quests/quests.h"
#include "engine/strings.h"
#include "engine/time_events.h"
#include "game/logic/map/gate_effects.h"
#include "game/logic/map/map_rooms.h"
#include "game/logic/map/map_test.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

class NavigationTest : public MapTest {
 protected:
  void Go(const std::optional<LocationInfo>& location) {
    logic().navigation().GotoObject(location);
    player.Wait(1);
  }
  void Go(const char* object) { Go(LocationInfo{.target = object}); }
};

TEST_F(NavigationTest, LeadsAsFarAsThePlayerOwnsAndPointsAtTheNextGate) {
  StartFreePlay();
  Go("chr_ironknight");
  EXPECT_TRUE(PointsAt("obj_intersection_rm_castlegate_gate"));
  EXPECT_TRUE(Service<WindowQueue>().IsWindowQueueFreezed());
  TapOutside();
  EXPECT_FALSE(IsShown("pfx_logic_find"));
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());

  SetState({"rm_castlegate"}, kOwned);
  Go("chr_ironknight");
  EXPECT_EQ(CurrentRoom(), "rm_castlegate");
  EXPECT_TRUE(PointsAt("obj_castlegate_rm_castlesquare_gate"));
  TapOutside();

  SetState({"rm_castlesquare"}, kOwned);
  Go("rm_castlesquare");
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare");
  EXPECT_FALSE(IsShown("pfx_logic_find"));
  Go("ho_carriage");
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
}

// As when a lesson takes the player elsewhere: the marker went with the room that it pointed in, and the first press
// in the new room is the player's.
TEST_F(NavigationTest, AMarkerGoesWhenThePlayerIsMovedToAnotherRoom) {
  StartFreePlay();
  SetState({"rm_castlegate"}, kOwned);
  Go("ho_carriage");
  ASSERT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
  logic().map_rooms().GotoRm("rm_castlegate");
  player.Wait(2);
  ASSERT_EQ(CurrentRoom(), "rm_castlegate");
  EXPECT_FALSE(IsShown("pfx_logic_find"));
  EXPECT_FALSE(player.CanTap("obj_logic_find"));
  EXPECT_TRUE(player.CanTap("btn_int_button_inventory"));
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());
}

// The press that puts the marker away works what it marks, where the player pressed; one beside it only hides it.
TEST_F(NavigationTest, APressOnWhatTheMarkerMarksWorksItAtOnce) {
  StartFreePlay();
  const Vec2 gate = Find("obj_intersection_ho_carriage_gate").ScreenBounds()->Center();
  Go("ho_carriage");
  ASSERT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
  TapOutside();
  EXPECT_FALSE(IsShown("pfx_logic_find"));
  EXPECT_EQ(CurrentRoom(), "rm_intersection");

  Go("ho_carriage");
  ASSERT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
  player.TapAt(gate);
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "ho_carriage"; }, 3));
  EXPECT_EQ(Sent("Event_Logic_MapObjectClicked").size(), 1u);
}

TEST_F(NavigationTest, DoesNothingWhereThereIsNoWay) {
  content.Add("map", List{Record{{"name", "rm_here"}, {"type", "room"}, {"links", List{"rm_there"}}},
                          Record{{"name", "rm_there"}, {"type", "room"}, {"links", List{"rm_here"}}},
                          Record{{"name", "rm_harbor"}, {"type", "room"}, {"links", List{"ho_pier"}}},
                          Record{{"name", "ho_pier"}, {"type", "ho"}}});
  StartFreePlay();
  // Owned, so that only the loop stands in the way.
  SetState({"rm_here", "rm_there"}, kOwned);
  Query(DbQuery::DeleteAll("player/ho"));
  const auto& switches = Watch("cmn:switch_room");
  const auto& markers = Watch("logic:find_effect_showen");
  Go(std::nullopt);
  Go(LocationInfo{LocationType::kHo});
  for (const char* target : {"", "ho_unknown", "chr_guide", "rm_here", "ho_pier"}) Go(target);
  EXPECT_TRUE(switches.empty());
  EXPECT_TRUE(markers.empty());
}

TEST_F(NavigationTest, AnySceneMeansTheOneThatIsReadySoonest) {
  StartFreePlay();
  SetState({"rm_castlegate"}, kOwned);
  Query(DbQuery::DeleteAll("player/ho"));
  for (const char* scene : {"ho_carriage", "ho_hidingplace"})
    Query(DbQuery::Insert("player/ho", Record{{"name", scene}}));
  engine().time_events().Schedule("ho_ho_carriage_cooldown", TimeBase::kSession, 90, "");
  engine().time_events().Schedule("ho_ho_hidingplace_cooldown", TimeBase::kSession, 60, "");
  Go(LocationInfo{LocationType::kHo});
  EXPECT_TRUE(PointsAt("obj_castlegate_ho_hidingplace_gate"));
  TapOutside();

  engine().time_events().Cancel("ho_ho_carriage_cooldown");
  Go(LocationInfo{LocationType::kHo});
  EXPECT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
}

TEST_F(NavigationTest, AnItemIsSoughtInZonesBeforeScenes) {
  Amend("ho_carriage", Record{{"reward_items", List{Record{{"name", "moonstone"}}}}});
  StartFreePlay();
  Navigation& navigation = logic().navigation();
  EXPECT_EQ(navigation.FindItemLocation("moonstone")->target, "zz_cromlech");
  EXPECT_EQ(navigation.FindItemLocation("phoenixkey")->target, "ho_hidingplace");
  EXPECT_EQ(navigation.FindItemLocation("essence")->type, LocationType::kGetPostOrDust);
  EXPECT_FALSE(navigation.FindItemLocation("nobody"));
}

TEST_F(NavigationTest, TheLaboratoryIsPointedAtUntilItsLevelIsReached) {
  StartFreePlay();
  Go(LocationInfo{LocationType::kLaboratory});
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
  EXPECT_NEAR(Find("pfx_logic_find").scale().x, 0.55, 0.05);
  TapOutside();
  SetLevel(10);
  Go(LocationInfo{LocationType::kLaboratory});
  EXPECT_EQ(CurrentRoom(), "int_laboratory");
}

// Without the pack's recipes, which take all of these.
TEST_F(NavigationTest, TheSatchelOpensAtTheCardOfWhatThePlayerCanBestSpare) {
  content.Replace("recipies", List{});
  const Value task = Record{{"name", "find"}, {"type", "QTT_GetItem"}, {"target", "old_letter"}};
  content.Add(
      "quests",
      List{Record{{"name", "qst_letters"}, {"character", "vampire"}, {"character_res_idx", 1}, {"tasks", List{task}}}});
  const auto feathers = [](const char* type) {
    return List{Record{{"name", "find"}, {"type", type}, {"target", "feather"}, {"count", 1}}};
  };
  content.Add("daily_quests",
              List{Record{{"name", "dq_feathers"},
                          {"quests", List{Record{{"name", "dq_feathers_1"}, {"tasks", feathers("DQTT_GetItem")}}}}}});
  StartFreePlay();
  enum Asker { kNobody, kQuest, kErrand, kDailyQuest };
  struct Case {
    std::vector<const char*> held;
    Asker asker;
    const char* spare;
  };
  const Case cases[] = {
      {{"moonstone", "feather"}, kNobody, "feather"},        // the feather gives the least essence
      {{"feather", "moonstone"}, kErrand, "moonstone"},      // the current errand asks for the feather
      {{"feather", "moonstone"}, kDailyQuest, "moonstone"},  // so does the daily quest
      {{"old_letter", "moonstone"}, kNobody, "moonstone"},   // a quest still to come asks for the letter
      {{"old_letter", "moonstone"}, kQuest, "moonstone"},    // as it does once it is given
      {{"trout", "snowgriffin"}, kNobody, ""},               // nothing to disenchant
  };
  for (const Case& test : cases) {
    for (const char* item : {"phoenixkey", "moonstone", "feather", "old_letter", "trout", "snowgriffin"})
      GiveItem(item, 0);
    for (const char* item : test.held) GiveItem(item, 1);
    Query(DbQuery::DeleteAll("player/generated_quest"));
    Query(DbQuery::DeleteAll("player/daily_quest"));
    if (test.asker == kQuest) Core<core::Quests>().Accept("qst_letters");
    if (test.asker == kErrand) {
      Query(DbQuery::Insert(
          "player/generated_quest",
          Record{{"name", "gen_qst_feathers"}, {"state", "GQS_Started"}, {"tasks", feathers("GQTT_GetItem")}}));
    }
    if (test.asker == kDailyQuest) {
      Query(
          DbQuery::Insert("player/daily_quest",
                          Record{{"chain", "dq_feathers"}, {"quest", 0}, {"state", "DQS_Started"}, {"tasks", List{}}}));
    }
    EXPECT_EQ(logic().navigation().SpareItem().value_or(""), test.spare) << test.held.front() << " " << test.asker;
  }

  GiveItem("moonstone", 1);
  logic().navigation().GotoItemCard("moonstone");
  player.Wait(1.5);
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  EXPECT_EQ(TextOf("txt_int_inventory_popup_item_name"), engine().strings().Get("str_item_moonstone"));
  EXPECT_TRUE(player.CanTap("btn_int_inventory_popup_item_btn_disenchant"));
}

// The pack's curios but the horn go into the star lamp, the wand and the trout, and the key opens the standing stones,
// which give the moonstone: none of them is to be spared, though nothing asks for it now.
TEST_F(NavigationTest, WhatARecipeOrTheZoneOfAnIngredientTakesIsNotToBeSpared) {
  StartFreePlay();
  for (const char* item : {"phoenixkey", "moonstone", "feather", "old_letter"}) GiveItem(item, 1);
  GiveItem("coach_horn", 0);
  EXPECT_EQ(logic().navigation().SpareItem().value_or(""), "");
  GiveItem("coach_horn", 2);
  EXPECT_EQ(logic().navigation().SpareItem().value_or(""), "coach_horn");
}

// Essence is what a disenchanted curio leaves: its way opens the satchel at a curio to spare, with the disenchant
// button marked, or the bare satchel where there is nothing to spare and no scene gives a curio to spare.
TEST_F(NavigationTest, EssenceIsSoughtAtTheCardOfACurioToSpare) {
  constexpr char kDisenchant[] = "btn_int_inventory_popup_item_btn_disenchant";
  Amend("ho_carriage", Record{{"reward_items", List{Record{{"name", "old_letter"}, {"count", 1}}}}});
  StartFreePlay();
  for (const char* item : {"phoenixkey", "feather", "old_letter", "trout"}) GiveItem(item, 0);
  GiveItem("moonstone", 1);
  GiveItem("coach_horn", 1);
  const int essence = CountOf("essence");
  Go(LocationInfo{LocationType::kGetPostOrDust, "essence"});
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  EXPECT_EQ(TextOf("txt_int_inventory_popup_item_name"), engine().strings().Get("str_item_coach_horn"));
  EXPECT_TRUE(PointsAt(kDisenchant));
  TapOutside();
  ASSERT_TRUE(player.Tap(kDisenchant));
  player.Wait(1);
  EXPECT_EQ(CountOf("essence"), essence + 2);

  ASSERT_TRUE(player.Tap("btn_int_button_exit"));
  player.Wait(2);
  Go(LocationInfo{LocationType::kGetPostOrDust, "essence"});
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  EXPECT_FALSE(IsShown("obj_int_inventory_popup_item"));
  EXPECT_FALSE(IsShown("pfx_logic_find"));
  EXPECT_EQ(CountOf("moonstone"), 1);
}

// At the key safe, short of essence and with nothing to spare in the satchel, the safe's Find leads to the scene that
// gives a curio to spare and marks its gate, where it opened the bare satchel.
TEST_F(NavigationTest, WithNothingToSpareEssenceIsSoughtWhereACurioToSpareIsFound) {
  StartFreePlay("rm_keymasterworkshop");
  SetState({"rm_castlegate", "rm_castlesquare", "rm_keymasterworkshop", "zz_keysafe"}, kOwned);
  for (const char* item : {"phoenixkey", "moonstone", "feather", "old_letter", "coach_horn"}) GiveItem(item, 0);
  GiveItem("essence", 5);
  ASSERT_TRUE(player.TapWhenReady("obj_keymasterworkshop_zz_keysafe_gate"));
  ASSERT_TRUE(WaitForWindow("int_dialog_zz"));
  player.Wait(1);
  ASSERT_TRUE(player.Tap("btn_int_dialog_zz_bot_back_2_find"));
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }, 5));
  player.Wait(1);
  EXPECT_TRUE(PointsAt("obj_intersection_ho_carriage_gate"));
}

// The star lamp is made in the laboratory, which is where its way leads once its moonstone and crystal ball are at
// hand; until then it leads to where the one lacking is found.
TEST_F(NavigationTest, ALackingIngredientIsSoughtWhereItIsFound) {
  StartFreePlay();
  SetState({"rm_castlegate"}, kOwned);
  Navigation& navigation = logic().navigation();
  struct Case {
    int moonstones;
    int crystal_balls;
    LocationType type;
    const char* target;
  };
  const Case cases[] = {
      {1, 1, LocationType::kLaboratory, "starlamp"},
      {0, 1, LocationType::kSlot, "zz_cromlech"},          // the standing stones give the moonstone
      {1, 0, LocationType::kSlot, "bld_wanderingtroupe"},  // and the troupe's die the crystal ball
  };
  for (const Case& test : cases) {
    GiveItem("moonstone", test.moonstones);
    GiveItem("crystalball", test.crystal_balls);
    const std::optional<LocationInfo> place = navigation.FindItemLocation("starlamp");
    ASSERT_TRUE(place) << test.target;
    EXPECT_EQ(place->type, test.type) << test.target;
    EXPECT_EQ(place->target, test.target);
  }
  EXPECT_EQ(navigation.FindItemLocation("keyring")->target, "mtg_compass");  // the compass's set hands out the keys

  GiveItem("moonstone", 0);
  Go(navigation.FindItemLocation("starlamp"));
  EXPECT_EQ(CurrentRoom(), "rm_castlegate");
  EXPECT_TRUE(PointsAt("obj_castlegate_zz_cromlech_gate"));
}

// Whatever a recipe takes, and whatever a quest's row with a Find asks for, is found in a place that a Find leads to.
// The hidden quests show no rows, and the map piece that Trina asks for has no Find: the Keeper gives it.
TEST_F(NavigationTest, EveryItemThatARecipeOrAQuestAsksForIsFoundSomewhere) {
  StartFreePlay();
  std::map<std::string, std::string> asked;  // the item, and who asks for it
  for (const Value& recipe : content.Records("recipies").Items()) {
    for (const Value& ingredient : recipe["ingredients"].Items())
      asked[ingredient["name"].Text()] = recipe["name"].Text();
  }
  const auto ask = [&asked](const Value& quest) {
    for (const Value& task : quest["tasks"].Items()) {
      const std::string_view type = task["type"].TextView();
      if (type == "QTT_GetItem" || type == "GQTT_GetItem" || type == "DQTT_GetItem")
        asked[task["target"].Text()] = quest["name"].Text();
    }
  };
  for (const Value& quest : content.Records("quests").Items()) {
    if (!quest["hidden"].Flag() && quest["name"].TextView() != "qst_trina_first") ask(quest);
  }
  for (const Value& errand : content.Records("generated_quest").Items()) ask(errand);
  for (const Value& chain : content.Records("daily_quests").Items()) {
    for (const Value& quest : chain["quests"].Items()) ask(quest);
  }
  ASSERT_GT(asked.size(), 5u);
  const Value map = content.Records("map");
  const auto stands = [&map](const std::string& object) {
    return std::ranges::any_of(
        map.Items(), [&object](const Value& room) { return std::ranges::count(room["links"].Texts(), object) > 0; });
  };
  for (const auto& [item, asker] : asked) {
    GiveItem(item, 0);
    const std::optional<LocationInfo> place = logic().navigation().FindItemLocation(item);
    ASSERT_TRUE(place) << item << ", for " << asker;
    if (place->type == LocationType::kSlot) {
      EXPECT_TRUE(stands(place->target)) << item << " in " << place->target;
    }
  }
}

// No quest's words speak of a curio that the essence Find offers to spare, by the last word of its name: the cat sent
// the player to the carriage for her bell, while the carriage left a bell that nothing needed, to be disenchanted.
TEST_F(NavigationTest, NoQuestSpeaksOfACurioThatIsOfferedToBeSpared) {
  StartFreePlay();
  const Value items = content.Records("items");
  std::vector<std::string> curios;
  for (const Value& item : items.Items()) {
    if (item["disassemble_price"]["count"].Int() > 0) curios.push_back(item["name"].Text());
  }
  const auto words = [](std::string_view text) {
    std::vector<std::string> found(1);
    for (const unsigned char letter : text) {
      if (std::isalpha(letter)) {
        found.back() += static_cast<char>(std::tolower(letter));
      } else if (!found.back().empty()) {
        found.emplace_back();
      }
    }
    if (found.back().empty()) found.pop_back();
    return found;
  };
  int spared = 0;
  for (const std::string& curio : curios) {
    for (const std::string& other : curios) GiveItem(other, other == curio ? 1 : 0);
    if (logic().navigation().SpareItem() != curio) continue;
    ++spared;
    const std::vector<std::string> name = words(engine().strings().Get(Concat("str_item_", curio)));
    ASSERT_FALSE(name.empty()) << curio;
    const std::string& noun = name.back();
    for (const Value& quest : content.Records("quests").Items()) {
      std::vector<std::string> ids;
      for (const char* part : {"header", "description", "completed", "task_return"})
        ids.push_back(Concat("str_quest_", quest["name"].TextView(), "_", part));
      for (const Value& task : quest["tasks"].Items())
        ids.push_back(Concat("str_quest_", quest["name"].TextView(), "_task_", task["name"].TextView()));
      for (const std::string& id : ids) {
        const std::string* text = engine().strings().Find(id);
        if (text == nullptr) continue;
        EXPECT_EQ(std::ranges::count(words(*text), noun), 0) << curio << " in " << id << ": " << *text;
      }
    }
  }
  EXPECT_GT(spared, 0);
}

// Without a pet at their side, the player is shown the pack's pet in the satchel, whatever the pack calls it: the
// satchel turns to its page.
TEST_F(NavigationTest, WithoutAPetAtTheirSideThePlayerIsShownTheirPetInTheSatchel) {
  Value items = List{};
  Value pet;
  for (Value item : content.Records("items").Items()) {
    if (item["name"].TextView() == "snowgriffin") {
      pet = item.Set("name", "emberfox");
    } else {
      items.Append(item);
    }
  }
  items.Append(pet);  // last of all
  content.Replace("items", items);
  StartFreePlay();
  for (const Value& item : items.Items()) GiveItem(item["name"].TextView(), 1);
  const auto pet_in_sight = [&] {
    for (int cell = 1; cell <= 21; ++cell) {
      const Object icon = Find(Concat("spr_int_inventory_mid_cell_", cell, "_icon"));
      if (IsShown(icon.name()) && icon.resource() == "assets/content/items_pets/snowgriffin/icon") return true;
    }
    return false;
  };
  ASSERT_TRUE(player.Tap("btn_int_button_inventory"));
  player.Wait(1.5);
  ASSERT_EQ(CurrentRoom(), "int_inventory");
  ASSERT_FALSE(pet_in_sight()) << "the pet is on the first page";
  ASSERT_TRUE(player.Tap("btn_int_button_exit"));
  player.Wait(2);

  Go(LocationInfo{LocationType::kPet});
  player.Wait(0.5);
  EXPECT_EQ(CurrentRoom(), "int_inventory");
  EXPECT_TRUE(pet_in_sight());
}

TEST_F(NavigationTest, AnEffectGrowsWithItsGatesArea) {
  StartFreePlay();
  const Object gate = Find("obj_intersection_ho_carriage_gate").SetInputRect({0, -100, 400, 400});
  const EffectPlacement placement = Service<GateEffects>().GetParamGate(gate.name());
  EXPECT_EQ(placement.position, gate.position() + Vec2(200, 100));
  EXPECT_EQ(placement.scale, 4);
  EXPECT_EQ(Service<GateEffects>().GetParamGate(gate.SetInputRect({0, 0, 100, 100}).name()).scale, 1);
}

}  // namespace
}  // namespace curio::test
