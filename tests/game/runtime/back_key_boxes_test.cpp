// The boxes and tips of the pack that the player closes by a tap on them or by their button, brought up as the game
// brings them up, against the phone's back key: over the raven's texts the key does what a tap on the text does,
// wherever the player stands; over a lesson's tip it rests.

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "core/map/map_objects.h"
#include "core/quests/quests.h"
#include "engine/documents/db_query.h"
#include "engine/packets.h"
#include "engine/strings.h"
#include "game/events/tourney_fixture.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"
#include "storage/content_pack.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr char kText[] = "txt_int_guide_text_mid_description";
constexpr char kCatcher[] = "obj_int_guide_background";

class BackKeyBoxesTest;

struct Box {
  // Where the player stands when it comes, and still stands after the key.
  std::string room;
  std::string season = "none";
  std::function<void(BackKeyBoxesTest&)> before_start = [](BackKeyBoxesTest&) {};
  // What brings it up once the game runs; by default it comes by itself.
  std::function<void(BackKeyBoxesTest&)> bring_up = [](BackKeyBoxesTest&) {};
  // The quest that the tap completes, where it has one.
  std::string quest;
};

class BackKeyBoxesTest : public GameTest, public testing::WithParamInterface<std::string> {
 public:
  void Unsee(std::string_view quest) { Query(DbQuery::DeleteAll("player/quests_completed:name").Like(quest)); }

  // A tip of the pack, which comes once to a player who has not seen it.
  static Box Tip(std::string room, std::string quest, std::string season = "none", int level = 3) {
    return {room, std::move(season),
            [quest, level](BackKeyBoxesTest& t) {
              t.SetLevel(level);
              t.Unsee(quest);
            },
            [](BackKeyBoxesTest&) {}, quest};
  }

  // Each box, keyed by its text.
  static std::map<std::string, Box, std::less<>> Boxes() {
    std::map<std::string, Box, std::less<>> boxes;
    // The Crossroads has no room behind it, where the key would quit the game.
    boxes["str_see_guide_hidden_anims"] = Tip("rm_intersection", "see_guide_hidden_anims");
    boxes["str_see_guide_ghost"] = Tip("rm_castlesquare", "see_guide_ghost", "halloween");
    boxes["str_see_guide_christmas_globe"] = Tip("rm_castlegate", "see_guide_christmas_globe", "christmas");
    boxes["str_see_guide_spring_eggs"] = Tip("rm_keymasterworkshop", "see_guide_spring_eggs", "spring");
    boxes["str_see_guide_birthday20"] = Tip("rm_intersection", "see_guide_birthday20", "birthday");
    boxes["str_see_guide_birthday20"].before_start = [](BackKeyBoxesTest& t) {
      t.SetLevel(3);
      for (const char* quest : {"see_guide_birthday20", "see_guide_birthday"}) t.Unsee(quest);
    };
    boxes["str_see_guide_tourney"] = Tip("rm_castlesquare", "see_guide_tourney", "none", 8);
    boxes["str_see_guide_amulets"] = Tip("rm_castlegate", "see_guide_amulets");
    boxes["str_see_guide_amulets"].before_start = [](BackKeyBoxesTest& t) {
      t.SetLevel(20);
      t.engine().packets().SetFeature("amulets", true);
      t.Unsee("see_guide_amulets");
    };
    boxes["str_see_guide_gen_quest"] = {"rm_castlegate", "none",
                                        [](BackKeyBoxesTest& t) {
                                          t.SetLevel(21);
                                          t.Unsee("see_guide_gen_quest");
                                        },
                                        [](BackKeyBoxesTest& t) {
                                          t.GiveItem("old_letter", 1);
                                          t.Int<QuestOperations>().DialogQuestShow("gen_qst_vampire", true);
                                          ASSERT_TRUE(t.WaitForWindow("int_dialog_quest"));
                                          ASSERT_TRUE(t.player.TapWhenReady("btn_int_dialog_quest_bot_close", 2));
                                        },
                                        "see_guide_gen_quest"};
    // The place of a set that has been used.
    boxes["str_see_guide_mtg_compass"] = {"rm_castlesquare", "none", [](BackKeyBoxesTest&) {},
                                          [](BackKeyBoxesTest& t) {
                                            t.Core<core::MapObjects>().SetState("mtg_compass", MapObjectState::kOwned);
                                            ASSERT_TRUE(t.player.TapWhenReady("obj_castlesquare_mtg_compass_gate", 2));
                                          }};
    // The hint at a main quest that stands still.
    boxes["str_checker_quest_guide"] = {"rm_intersection", "none",
                                        [](BackKeyBoxesTest& t) {
                                          for (const char* quest : {"qst_guide_1", "qst_vampire_1", "qst_vampire_2",
                                                                    "qst_ironknight_1", "qst_guide_2"}) {
                                            t.Unsee(quest);
                                          }
                                        },
                                        [](BackKeyBoxesTest& t) {
                                          t.Core<core::Quests>().Accept("qst_guide_1");
                                          t.CloseAllWindows();
                                        }};
    return boxes;
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, box] : Boxes()) names.push_back(name);
    return names;
  }

 protected:
  void SetUp() override {
    box_ = Boxes().at(GetParam());
    UseDevice("android", Size{2340, 1080});
    UseSeason(box_.season);
    BeforeStart([this] { box_.before_start(*this); });
    StartFreePlay(box_.room);
  }

  bool Speaks() const {
    return Int<QuestOperations>().IsGuideShow() && TextOf(kText) == engine().strings().Get(GetParam()) &&
           player.CanTap(kCatcher);
  }

  Box box_;
};

TEST_P(BackKeyBoxesTest, TheBackKeyDoesWhatATapOnTheBoxDoes) {
  ASSERT_NO_FATAL_FAILURE(box_.bring_up(*this));
  ASSERT_TRUE(player.WaitUntil([this] { return Speaks(); }, 80, 0.1)) << "the box does not come up";
  ASSERT_EQ(CurrentRoom(), box_.room);
  const std::vector<Value>& hidden = Watch("int_guide:hide");
  player.PressBack();
  player.Wait(1);
  EXPECT_FALSE(game().IsQuitRequested());
  EXPECT_EQ(CurrentRoom(), box_.room);
  EXPECT_EQ(hidden.size(), 1u) << "the box is still up";
  EXPECT_FALSE(Speaks());
  if (!box_.quest.empty()) {
    EXPECT_EQ(Core<core::Quests>().State(box_.quest), QuestState::kCompleted);
  }
}

INSTANTIATE_TEST_SUITE_P(, BackKeyBoxesTest, testing::ValuesIn(BackKeyBoxesTest::Names()),
                         [](const auto& info) { return info.param; });

// With no box and no window up, the key walks back room by room as before, and at the Crossroads ends the game.
using BackKeyWithoutABoxTest = GameTest;

TEST_F(BackKeyWithoutABoxTest, WalksBackToTheCrossroadsAndQuitsThere) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay("rm_castlesquare");
  for (const char* room : {"rm_castlegate", "rm_intersection"}) {
    player.PressBack();
    ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == room; }, 5)) << room;
    player.Wait(1);
    EXPECT_FALSE(game().IsQuitRequested());
  }
  player.PressBack();
  player.Wait(0.5);
  EXPECT_TRUE(game().IsQuitRequested());
}

// The lessons' tips that close by their OK button. While a tip is on show the key rests, as it does over every tip,
// and leaves the player where they are; the button still closes the tip.
class BackKeyTipsTest : public WithTournament<GameTest>, public testing::WithParamInterface<std::string> {
 public:
  // How the game brings each up, keyed by its lesson.
  static std::map<std::string, std::function<void(BackKeyTipsTest&)>, std::less<>> Reaches() {
    return {
        {"first_go_to_room",
         [](BackKeyTipsTest& t) {
           t.BeforeStart([&t] {
             t.Query(
                 DbQuery::Insert("player/rooms_own", Record{{"name", "pr1"}, {"current", true}, {"slots", List{}}}));
           });
           t.StartWithLessons({"first_go_to_room"}, "rm_keymasterworkshop");
           t.OpenDrawer();
           ASSERT_TRUE(t.player.TapWhenReady("btn_int_button_playerroom", 8));
         }},
        {"win_all_doors_tourney",
         [](BackKeyTipsTest& t) {
           t.BeforeStart([&t] { t.SetLevel(20); });
           t.StartWithLessons({"win_all_doors_tourney"});
           t.OpenDrawer();
           ASSERT_TRUE(t.player.TapWhenReady("btn_int_button_tourney", 8));
           ASSERT_TRUE(t.WaitForRoom("int_tourney_top"));
           ASSERT_TRUE(t.player.TapWhenReady("btn_int_tourney_top_details_join", 8));
           ASSERT_TRUE(t.WaitForRoom("int_tourney"));
           t.player.Wait(1.5);
           // As the scene's result closes over the doors.
           t.bus().CallInstantEventHandler("interface:dialog_ho_tourney_closed");
         }},
    };
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, reach] : Reaches()) names.push_back(name);
    return names;
  }
};

TEST_P(BackKeyTipsTest, TheBackKeyRestsAndTheButtonClosesTheTip) {
  const std::string tip = Concat("obj_int_tutorial_", GetParam());
  const std::string button = Concat("btn_int_tutorial_", GetParam(), "_text_bot_close");
  UseDevice("android", Size{2340, 1080});
  ASSERT_NO_FATAL_FAILURE(Reaches().at(GetParam())(*this));
  const auto stands = [&] { return IsShown(button) && Find(tip).input(); };
  ASSERT_TRUE(player.WaitUntil(stands, 10)) << "the tip does not come up";
  const std::string room = CurrentRoom();
  player.PressBack();
  player.Wait(1);
  EXPECT_FALSE(game().IsQuitRequested());
  EXPECT_EQ(CurrentRoom(), room);
  ASSERT_TRUE(stands());
  // Where a finger goes on the button; a tip that also closes on a tap anywhere takes it there.
  player.TapAt(Find(button).ScreenBounds()->Center());
  player.Wait(1);
  EXPECT_FALSE(Find(tip).Exists());
  EXPECT_EQ(Core<core::Quests>().State(GetParam()), QuestState::kCompleted);
}

INSTANTIATE_TEST_SUITE_P(, BackKeyTipsTest, testing::ValuesIn(BackKeyTipsTest::Names()),
                         [](const auto& info) { return info.param; });

// A text that the pack gives the raven is added to the table above.
TEST(BackKeyBoxes, TheTableHoldsEveryBoxOfThePack) {
  std::set<std::string> covered;
  for (const std::string& name : BackKeyBoxesTest::Names()) covered.insert(name);
  const std::filesystem::path strings =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/content/strings";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(strings)) {
    const std::string table = Concat("assets/content/strings/", entry.path().stem().string());
    for (const auto& [id, text] : SharedPack().ReadStringTable(table).value_or(StringTable{})) {
      if (!id.starts_with("str_see_guide_") && id != "str_checker_quest_guide") continue;
      ++seen;
      EXPECT_TRUE(covered.contains(id)) << id << " of " << table;
    }
  }
  EXPECT_GE(seen, 1);
}

}  // namespace
}  // namespace curio::test
