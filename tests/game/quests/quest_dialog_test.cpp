#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/progress.h"
#include "engine/strings.h"
#include "engine/time_events.h"
#include "game/logic/logic.h"
#include "game/logic/quests/quests.h"
#include "game/quests/quests_fixture.h"
#include "game/runtime/cmn.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

constexpr const char* kButton = "btn_int_dialog_quest_bot_close";
constexpr const char* kExit = "btn_int_dialog_quest_top_exit";
constexpr const char* kFind1 = "btn_int_dialog_quest_mid_task_1_find";
constexpr const char* kFind2 = "btn_int_dialog_quest_mid_task_2_find";

using QuestDialogTest = QuestsTest;

TEST_F(QuestDialogTest, AQuestIsAcceptedReadFromThePanelAndHandedInAtItsGiver) {
  StartStoryAt("qst_vampire_1");
  player.TapWhenReady("obj_castlegate_chr_vampire_gate");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  EXPECT_EQ(operations().GetStateDialogQuest(), "QS_Available");
  EXPECT_FALSE(player.CanTap(kExit));
  EXPECT_TRUE(player.CanTap(kFind1));
  EXPECT_FALSE(player.CanTap(kFind2)) << "the return waits for the key";
  EXPECT_FALSE(IsShown("obj_int_dialog_quest_mid_task_3"));
  CloseWith(kButton);
  EXPECT_EQ(quests().State("qst_vampire_1"), QuestState::kStarted);

  GiveItem("phoenixkey", 1);
  player.TapWhenReady("obj_int_panel_quests_quest_qst_vampire_1");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  EXPECT_EQ(TextOf("txt_int_dialog_quest_bot_close"), "OK");
  EXPECT_TRUE(IsShown("spr_int_dialog_quest_mid_task_1_check"));
  EXPECT_TRUE(player.CanTap(kFind2));
  CloseWith(kButton);
  EXPECT_EQ(Sent("Event_Logic_QuestViewed").size(), 1u);
  EXPECT_EQ(quests().State("qst_vampire_1"), QuestState::kReadyToComplete);

  player.TapWhenReady("obj_castlegate_chr_vampire_gate");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  EXPECT_FALSE(player.CanTap(kExit));
  CloseWith(kButton);
  EXPECT_EQ(quests().State("qst_vampire_1"), QuestState::kCompleted);
  EXPECT_EQ(quests().State("qst_vampire_2"), QuestState::kAvailable);
}

TEST_F(QuestDialogTest, FindAcceptsTheQuestAndLeadsTheWay) {
  StartStoryAt("qst_vampire_2", "rm_intersection");
  Own("rm_castlegate");
  OpenQuest("qst_vampire_2", true);
  CloseWith(kFind1);
  EXPECT_EQ(quests().State("qst_vampire_2"), QuestState::kStarted);
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_castlegate"; }));
}

// The rooms list opens any room that the keys pay for. A player who spent the raven's four keys and the tenth level's
// one on the spring parlour before Trina asked for the winter hall gets her keys with the errand, opens the hall by
// its Find, and finds the parlour's errand done already.
TEST_F(QuestDialogTest, TrinasKeysComeWithHerErrandSoThatTheParlourOpenedFirstLeavesTheHallWithinReach) {
  StartBeforeTrinasRooms();
  ASSERT_LE(CountOf("room_key"), 5);
  GiveItem("room_key", 5 - CountOf("room_key"));
  ASSERT_TRUE(Send("Request_Room_UnlockRoom", Record{{"room", "pr4"}})["result"].Flag());
  ASSERT_EQ(CountOf("room_key"), 0);
  CloseAllWindows();

  OpenQuest("qst_trina_hall", true);
  CloseWith(kFind1);
  ASSERT_EQ(quests().State("qst_trina_hall"), QuestState::kStarted);
  EXPECT_EQ(CountOf("room_key"), 5);
  player.Wait(2);
  for (const char* marked : {"btn_int_prm_bot_lft_rooms", "btn_int_prm_panelrooms_room_pr3"}) {
    CloseWith("obj_logic_find");
    CloseWith(marked);
    player.Wait(1);
  }
  player.Wait(1);
  EXPECT_TRUE(IsShown("obj_pr3")) << "the hall opened for the keys in hand";
  EXPECT_EQ(CountOf("room_key"), 1);
  EXPECT_EQ(quests().State("qst_trina_hall"), QuestState::kReadyToComplete);

  OnToTheParlour();
  CloseWith(kButton);
  EXPECT_EQ(quests().State("qst_trina_parlour"), QuestState::kReadyToComplete);
}

// No quest asks for the rooms beyond the parlour, and the list sells them all the same. A player who spends the keys
// of the hall's errand on one of them waits for the keys that the levels bring: the one of the level after the tenth
// (counted from 0 in the save) opens the hall, and each level after it brings one more, until the parlour's five are
// in hand. Meanwhile Trina's row names the parlour, its Find shows it at its price, and nothing else waits for it.
TEST_F(QuestDialogTest, KeysSpentOnARoomThatNoQuestAsksForDelayTheParlourOnlyUntilTheLevelsBringMore) {
  constexpr char kPanel[] = "obj_int_prm_panelrooms";
  const auto press = [this](const std::string& room) {
    CloseWith("obj_logic_find");
    CloseWith("btn_int_prm_panelrooms_room_" + room);
    player.Wait(1);
  };
  BeforeStart([this] { SetLevel(7); });
  StartBeforeTrinasRooms();
  GiveItem("room_key", 4);  // the raven's
  OpenQuest("qst_trina_hall", true);
  CloseWith(kButton);
  ASSERT_EQ(CountOf("room_key"), 9);

  // Led to the hall in the list, the player turns the page and opens the library instead.
  OpenQuest("qst_trina_hall", false);
  FindTheRoomInTheList("pr3");
  CloseWith("obj_logic_find");
  CloseWith("obj_int_prm_panelrooms_mid_rooms_scroll_pages_rgt_arrow");
  CloseWith("btn_int_prm_panelrooms_room_pr5");
  player.Wait(1);
  ASSERT_TRUE(IsShown("obj_pr5"));
  ASSERT_EQ(CountOf("room_key"), 3);

  LeaveTheRooms();
  OpenQuest("qst_trina_hall", false);
  FindTheRoomInTheList("pr3");
  press("pr3");
  EXPECT_TRUE(IsShown(kPanel)) << "three keys of four open nothing";
  EXPECT_EQ(CountOf("room_key"), 3);
  LeaveTheRooms();
  LevelUpTo(10);
  ASSERT_EQ(CountOf("room_key"), 4);
  OpenQuest("qst_trina_hall", false);
  FindTheRoomInTheList("pr3");
  press("pr3");
  EXPECT_TRUE(IsShown("obj_pr3"));
  EXPECT_EQ(CountOf("room_key"), 0);
  EXPECT_EQ(quests().State("qst_trina_hall"), QuestState::kReadyToComplete);

  OnToTheParlour();
  EXPECT_EQ(TextOf("txt_int_dialog_quest_mid_task_1_description"), "Unlock The Spring Parlour from your list of rooms");
  EXPECT_EQ(TextOf("txt_int_dialog_quest_mid_task_1_count"), "0 of 1");
  FindTheRoomInTheList("pr4");
  EXPECT_EQ(quests().State("qst_trina_parlour"), QuestState::kStarted);
  EXPECT_EQ(TextOf("txt_int_prm_panelrooms_room_pr4_price"), "5");
  press("pr4");
  EXPECT_TRUE(IsShown(kPanel)) << "no key opens nothing";
  LeaveTheRooms();

  for (int level = 11; level <= 15; ++level) {
    LevelUpTo(level);
    EXPECT_EQ(CountOf("room_key"), level - 10) << "a key for each level";
  }
  OpenQuest("qst_trina_parlour", false);
  FindTheRoomInTheList("pr4");
  press("pr4");
  EXPECT_TRUE(IsShown("obj_pr4"));
  EXPECT_EQ(CountOf("room_key"), 0);
  LeaveTheRooms();
  OpenQuest("qst_trina_parlour", true);
  CloseWith(kButton);
  EXPECT_EQ(quests().State("qst_trina_parlour"), QuestState::kCompleted);

  // Nor did any quest or errand of the pack wait for it, by its prerequisites or a task.
  for (const char* collection : {"quests", "generated_quest"}) {
    const Value pack = SharedPack().ReadCollection(Concat("assets/content/database/", collection)).value_or(List());
    ASSERT_GT(pack.size(), 0u) << collection;
    for (const Value& quest : pack.Items()) {
      std::vector<std::string> named = quest["requires"].Texts();
      for (const std::string& started : quest["requires_started"].Texts()) named.push_back(started);
      for (const Value& task : quest["tasks"].Items()) named.push_back(task["target"].Text());
      EXPECT_EQ(std::ranges::count(named, "qst_trina_parlour"), 0) << quest["name"].Text();
    }
  }
}

TEST_F(QuestDialogTest, AnItemThatArrivesWhileItIsOpenMakesTheQuestReady) {
  StartStoryAt("qst_vampire_1");
  quests().Accept("qst_vampire_1");
  OpenQuest("qst_vampire_1", true);
  GiveItem("phoenixkey", 1);
  player.Wait(0.4);
  EXPECT_EQ(TextOf("txt_int_dialog_quest_bot_close"), "Complete");
  EXPECT_TRUE(IsShown("spr_int_dialog_quest_mid_task_2_check"));
  CloseWith(kExit);
  EXPECT_EQ(quests().State("qst_vampire_1"), QuestState::kReadyToComplete) << "the cross hands nothing in";
}

// A quest given after a deed of it was done for good: its offer counts the deed, as accepting it does.
struct DoneBefore {
  const char* quest;
  int row;
  const char* deed;
};

class QuestOfferTest : public QuestsTest, public testing::WithParamInterface<DoneBefore> {};

TEST_P(QuestOfferTest, CountsTheDeedsDoneForGoodBeforeIt) {
  const DoneBefore& done = GetParam();
  BeforeStart([&] { Query(DbQuery::Insert("player/zz", Record{{"name", "zz_keysafe"}, {"completed", 1}})); });
  StartFreePlay("rm_keymasterworkshop");
  // Put back on offer, since the raven's own offers open by themselves and are taken up as the windows close.
  Query(DbQuery::DeleteAll("player/quests_completed:name").Like(done.quest));
  Query(DbQuery::Insert("player/quests_available", Record{{"name", done.quest}}));
  ASSERT_EQ(quests().State(done.quest), QuestState::kAvailable);

  OpenQuest(done.quest, false);
  const std::string row = "int_dialog_quest_mid_task_" + std::to_string(done.row);
  EXPECT_EQ(TextOf("txt_" + row + "_count"), "1 of 1") << done.deed;
  EXPECT_FALSE(player.CanTap("btn_" + row + "_find")) << done.deed << ": a row done leads nowhere";
  EXPECT_EQ(quests().State(done.quest), QuestState::kAvailable) << "reading accepts nothing";
}

INSTANTIATE_TEST_SUITE_P(Deeds, QuestOfferTest,
                         testing::Values(DoneBefore{"qst_guide_3", 1, "the lamp given to the keeper"},
                                         DoneBefore{"qst_guide_3", 2, "the key safe opened"},
                                         DoneBefore{"qst_trina_griffin", 1, "the griffin's lesson done"},
                                         DoneBefore{"qst_guide_rooms", 1, "the way home taken"}));

// A quest on offer counts the items that the player holds as many as they are, beyond what it asks, and a deed done for
// good before it as done; either row reads as done and leads nowhere.
struct OfferedTask {
  const char* type;
  const char* target;
  int need;
  const char* held;  // the item counted, or nothing for a deed
};

class OfferedTaskTest : public QuestsTest, public testing::WithParamInterface<OfferedTask> {};

TEST_P(OfferedTaskTest, CountsTheItemsHeldAsTheyAreAndADeedDoneBefore) {
  const OfferedTask& offered = GetParam();
  // The vampire's first errand, asking for that.
  const Value task =
      Record{{"name", "key"}, {"type", offered.type}, {"target", offered.target}, {"count", offered.need}};
  content.Add("quests", List{Record{{"name", "qst_vampire_1"},
                                    {"character", "vampire"},
                                    {"character_res_idx", 1},
                                    {"requires", List{"qst_guide_1"}},
                                    {"tasks", List{task}}}});
  BeforeStart([&] { Query(DbQuery::Insert("player/zz", Record{{"name", "zz_keysafe"}, {"completed", 1}})); });
  StartStoryAt("qst_vampire_1");
  int expected = 1;
  if (offered.held) {
    GiveItem(offered.held, 2 * offered.need);
    expected = CountOf(offered.held);
  }
  ASSERT_EQ(quests().State("qst_vampire_1"), QuestState::kAvailable);

  const QuestInfo quest = LogicOf(context()).quests().GetQuestInfo("qst_vampire_1").value();
  EXPECT_EQ(quest.tasks.at(0).count_current, expected);
  EXPECT_FALSE(quest.tasks.at(0).completed) << "an offer completes nothing";
  OpenQuest("qst_vampire_1", true);
  // What is held beyond the goal is shown held to it.
  EXPECT_EQ(TextOf("txt_int_dialog_quest_mid_task_1_count"),
            Concat(std::min(expected, offered.need), " of ", offered.need));
  EXPECT_FALSE(player.CanTap(kFind1));
}

INSTANTIATE_TEST_SUITE_P(Types, OfferedTaskTest,
                         testing::Values(OfferedTask{"QTT_GetItem", "feather", 2, "feather"},
                                         OfferedTask{"QTT_GetGold", "", 10, "coin"},
                                         OfferedTask{"QTT_GetDiamonds", "", 3, "diamond"},
                                         OfferedTask{"QTT_CompleteZZ", "zz_keysafe", 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.type).substr(4); });

// The raven hands his quests in wherever the player stands, and the player may have gone on ahead of him: his words
// hold then too. He speaks of the Count while the player stands on the Crossroads, far from the gate where the Count
// waits, and of the chamber's keeper after the keeper has taken the lamp for his own errand.
TEST_F(QuestDialogTest, TheRavensWordsAtTheHandingInFitWhereThePlayerIsAndWhatHeHasDone) {
  const struct {
    const char* quest;
    std::vector<const char*> rooms;  // where the player goes once it is accepted: the first entered ends the quest
    const char* said;                // what the words must name, or nothing
    const char* not_said;
  } cases[] = {{"qst_guide_1", {"rm_castlegate", "rm_intersection"}, "at the Castle Gate", "over there"},
               {"qst_guide_3", {"rm_mysterychamber"}, nullptr, "your lamp"}};
  BeforeStart([&] { Query(DbQuery::Insert("player/zz", Record{{"name", "zz_keysafe"}, {"completed", 1}})); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quest);
    StartFreePlay("rm_keymasterworkshop");
    Query(DbQuery::DeleteAll("player/quests_completed:name").Like(c.quest));
    Query(DbQuery::Insert("player/quests_available", Record{{"name", c.quest}}));
    Own("rm_castlegate");
    quests().Accept(c.quest);
    for (const char* room : c.rooms) {
      Service<Cmn>().rooms().GotoRoom(room);
      player.Wait(1);
    }
    ASSERT_EQ(quests().State(c.quest), QuestState::kReadyToComplete);
    ASSERT_EQ(quests().State("qst_keeperwishes_1"), QuestState::kCompleted) << "the keeper has taken the lamp";
    ASSERT_EQ(CountOf("starlamp"), 0);
    OpenQuest(c.quest, true);
    const std::string words = TextOf("txt_int_dialog_quest_mid_description");
    if (c.said) {
      EXPECT_THAT(words, testing::HasSubstr(c.said));
    }
    EXPECT_THAT(words, testing::Not(testing::HasSubstr(c.not_said)));
    CloseAllWindows();
  }
}

TEST_F(QuestDialogTest, WaitsForTheRavenAndTheBackKeyHandsInHisQuest) {
  UseDevice("android");
  StartStoryAt("qst_guide_2");
  CloseAllWindows();
  quests().Accept("qst_guide_2");
  for (const char* scene : {"ho_carriage", "ho_hidingplace"}) {
    Core<core::Progress>().Report({core::DeedKind::kCompleteScene, scene});
  }
  operations().GuideShow("str_checker_quest_guide");
  operations().DialogQuestShow("qst_guide_2", true);
  player.Wait(3);
  EXPECT_EQ(TopWindow(), "");
  player.TapAt({500, 300});
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.PressBack();
  player.Wait(0.5);
  EXPECT_EQ(quests().State("qst_guide_2"), QuestState::kCompleted);
}

TEST_F(QuestDialogTest, TheBackKeyKeepsAStoryQuestOnOfferAndSaysWhy) {
  UseDevice("android");
  StartStoryAt("qst_vampire_1");
  player.TapWhenReady("obj_castlegate_chr_vampire_gate");
  ASSERT_TRUE(WaitForWindow("int_dialog_quest"));
  player.PressBack();
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_EQ(TextOf("txt_int_dialog_common_information_top_header"), "First things first");
  player.PressBack();
  EXPECT_TRUE(WaitForWindow("int_dialog_quest"));
  EXPECT_EQ(quests().State("qst_vampire_1"), QuestState::kAvailable);
}

TEST_F(QuestDialogTest, EveryStoryQuestFitsTheScreenAndItsRewardsCanBeInspected) {
  StartFreePlay();
  for (const char* quest : {"qst_trina_tower", "qst_trina_games", "qst_guide_1", "qst_vampire_1", "qst_vampire_2",
                            "qst_guide_2", "qst_ironknight_1"}) {
    CloseAllWindows();
    OpenQuest(quest, false);
    EXPECT_TRUE(player.CanTap(kButton) && player.CanTap(kExit)) << quest;
  }
  EXPECT_FALSE(IsShown("obj_int_dialog_quest_mid_reward_rgt_arrow"));
  player.Tap("obj_int_dialog_quest_mid_reward_items_wand");
  player.Wait(0.5);
  EXPECT_TRUE(TopWindow().starts_with("int_dialog_item"));
}

// A reward of more than one of an item shows how many, as the satchel does; one alone shows no count.
TEST_F(QuestDialogTest, AQuestsRewardTellsHowManyOfAnItemItGives) {
  const struct {
    const char* quest;
    const char* item;
    const char* count;
  } cases[] = {{"qst_trina_first", "room_key", "3"}, {"qst_trina_games", "trout", ""}};
  StartFreePlay();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quest);
    CloseAllWindows();
    OpenQuest(c.quest, false);
    const std::string cell = Concat("int_dialog_quest_mid_reward_items_", c.item);
    ASSERT_TRUE(IsShown("obj_" + cell));
    EXPECT_EQ(IsShown("txt_" + cell + "_count") ? TextOf("txt_" + cell + "_count") : "", c.count);
  }
}

// A giver has one mark and one tap, so of any two quests of one giver the pack makes one wait for the other. The
// raven's quests are told by himself, not at a mark.
TEST_F(QuestDialogTest, EachGiverButTheRavenHasOneQuestOfThePackAtATime) {
  std::map<std::string, std::vector<std::string>> prior;
  std::map<std::string, std::vector<std::string>> by_giver;
  const Value quests = SharedPack().ReadCollection("assets/content/database/quests").value_or(List());
  for (const Value& quest : quests.Items()) {
    const std::string name = quest["name"].Text();
    for (const Value& before : quest["requires"].Items()) prior[name].push_back(before.Text());
    if (quest.Has("character") && quest["character"].Text() != "guide") {
      by_giver[quest["character"].Text()].push_back(name);
    }
  }
  const auto waits = [&](const std::string& later, const std::string& earlier) {
    std::set<std::string> seen;
    std::vector<std::string> open = prior[later];
    while (!open.empty()) {
      const std::string before = open.back();
      open.pop_back();
      if (before == earlier) return true;
      if (!seen.insert(before).second) continue;
      open.insert(open.end(), prior[before].begin(), prior[before].end());
    }
    return false;
  };
  for (const auto& [giver, quests] : by_giver) {
    for (std::size_t one = 0; one < quests.size(); ++one) {
      for (std::size_t other = one + 1; other < quests.size(); ++other) {
        EXPECT_TRUE(waits(quests[one], quests[other]) || waits(quests[other], quests[one]))
            << giver << ": " << quests[one] << " and " << quests[other];
      }
    }
  }
  EXPECT_GE(by_giver["trina"].size(), 3u);
}

struct SeasonOnScreen {
  const char* season;
  const char* device;
  std::optional<Size> screen;
};

void PrintTo(const SeasonOnScreen& place, std::ostream* out) { *out << place.season << " on " << place.device; }

class QuestDialogSeasonTest : public QuestsTest, public testing::WithParamInterface<SeasonOnScreen> {};

// The tallest of the story's dialogs fills the screen from top to bottom; the ornament that a season hangs on its
// corner must not rise above the screen.
TEST_P(QuestDialogSeasonTest, TheTallestDialogsCornerOrnamentStaysOnTheScreen) {
  UseDevice(GetParam().device, GetParam().screen);
  UseSeason(GetParam().season);
  StartStoryAt("qst_vampire_1");
  OpenQuest("qst_ironknight_1", false);
  const std::optional<Rect> ornament = Find("anm_int_dialog_quest_top_decor_events").ScreenBounds();
  ASSERT_TRUE(ornament && IsShown("anm_int_dialog_quest_top_decor_events"));
  EXPECT_GE(ornament->y, 0);
  EXPECT_TRUE(player.CanTap(kButton) && player.CanTap(kExit));
}

INSTANTIATE_TEST_SUITE_P(Seasons, QuestDialogSeasonTest,
                         testing::Values(SeasonOnScreen{"christmas", "pc", {}}, SeasonOnScreen{"halloween", "pc", {}},
                                         SeasonOnScreen{"spring", "pc", {}},
                                         SeasonOnScreen{"christmas", "android", Size{2340, 1080}},
                                         SeasonOnScreen{"halloween", "android", Size{2340, 1080}},
                                         SeasonOnScreen{"spring", "iphonex", {}}, SeasonOnScreen{"birthday", "pc", {}},
                                         SeasonOnScreen{"birthday", "android", Size{2340, 1080}}),
                         [](const testing::TestParamInfo<SeasonOnScreen>& info) {
                           return Concat(info.param.season, "On", info.param.device, info.param.screen ? "Wide" : "");
                         });

TEST_F(QuestDialogTest, AGeneratedQuestMayBeDeclinedAndItsFirstStartBringsATip) {
  StartWithGeneratedQuest();
  GiveItem("old_letter", 1);
  OpenQuest("gen_qst_vampire", true);
  EXPECT_EQ(operations().GetStateDialogQuest(), "GQS_Available");
  EXPECT_EQ(TextOf("txt_int_dialog_quest_mid_task_1_count"), "1 of 2");
  EXPECT_EQ(TextOf("txt_int_dialog_quest_mid_task_3_description"), "Bring the post to Count Vesper");
  CloseWith(kExit);
  EXPECT_EQ(operations().PanelQuestsGetGenQuest(), std::nullopt);

  OpenQuest("gen_qst_vampire", true);
  CloseWith(kButton);
  EXPECT_EQ(operations().PanelQuestsGetGenQuest(), "gen_qst_vampire");
  ASSERT_TRUE(operations().IsGuideShow());
  player.TapWhenReady("obj_int_guide_background");
  EXPECT_FALSE(operations().IsGuideShow());
  EXPECT_EQ(quests().State("see_guide_gen_quest"), QuestState::kCompleted);
}

// A task that waits for a lesson met at a place of its own: its Find leads there, and marks what to tap next.
struct LessonWay {
  const char* quest;
  int task;
  const char* lesson;
  bool resting;       // the tournament's stage rests, and joining would cost
  const char* place;  // a screen, or a window over the map
  // The control marked there; of the month's tasks, the first locked on the test clock's day, the eleventh: task 12.
  const char* marked = nullptr;
  // Where the marked control leads, and what is marked there.
  const char* then_place = nullptr;
  const char* then_marked = nullptr;
  bool one_amulet = false;  // with no second amulet of the kind, whose charge button the lesson would show
};

// On a computer, and on a wide phone whose screen stretches the field.
class LessonWayTest : public QuestDialogTest, public testing::WithParamInterface<std::tuple<bool, LessonWay>> {
 protected:
  bool At(std::string_view place) const { return CurrentRoom() == place || TopWindow() == place; }
  // The marker pulses over the control.
  void ExpectMarked(const std::string& control) {
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_logic_find"); }, 3)) << control;
    const Vec2 off = Find("pfx_logic_find").ScreenPosition() - Find(control).ScreenPosition();
    EXPECT_LT(std::hypot(off.x, off.y), 30) << control;
  }
};

INSTANTIATE_TEST_SUITE_P(
    Lessons, LessonWayTest,
    testing::Combine(
        testing::Bool(),
        testing::Values(
            LessonWay{"qst_guide_tourney", 1, "win_all_doors_tourney", false, "int_tourney_top",
                      "btn_int_tourney_top_details_join", "int_tourney", "btn_int_tourney_mid_door_1"},
            LessonWay{"qst_guide_tourney", 2, "spin_wheel_tourney", false, "int_tourney_top",
                      "btn_int_tourney_top_details_join", "int_tourney", "btn_int_tourney_mid_wheel"},
            LessonWay{"qst_guide_tourney", 2, "spin_wheel_tourney", true, "int_tourney", "btn_int_tourney_mid_wheel"},
            LessonWay{"qst_guide_tourney", 3, "play_diamonds_tourney", true, "int_tourney_top"},
            LessonWay{"qst_guide_amulets", 1, "see_amulet_timer", false, "int_dialog_amulets",
                      "btn_int_amulet_charge_2"},
            LessonWay{.quest = "qst_guide_amulets",
                      .task = 1,
                      .lesson = "see_amulet_timer",
                      .resting = false,
                      .place = "int_dialog_amulets",
                      .marked = "btn_int_amulet_charge_1",
                      .one_amulet = true},
            LessonWay{"qst_guide_amulets", 2, "opn_puzzle_first", false, "int_puzzle_collection"},
            LessonWay{"qst_guide_monthly", 1, "see_monthly_tasks_swap_reward", false, "int_dialog_monthly_tasks"},
            LessonWay{"qst_guide_monthly", 2, "tap_monthly_tasks_locked_task1", false, "int_dialog_monthly_tasks",
                      "obj_int_dialog_monthly_tasks_mid_task_4_2"})),
    [](const testing::TestParamInfo<std::tuple<bool, LessonWay>>& info) {
      const LessonWay& way = std::get<1>(info.param);
      return Concat(way.lesson, way.resting ? "WhileTheStageRests" : "", way.one_amulet ? "WithOneAmulet" : "",
                    std::get<0>(info.param) ? "OnAWidePhone" : "");
    });

TEST_P(LessonWayTest, TheTasksFindLeadsWhereTheLessonShows) {
  const auto& [phone, way] = GetParam();
  if (phone) UseDevice("android", Size{2340, 1080});
  setup.catalog.Remove("tutorial");
  BeforeStart([this] { SetLevel(20); });
  StartWithLessons({way.quest, way.lesson});
  GiveItem("amulet_ho_cooldown_dec", 1);
  if (!way.one_amulet) GiveItem("amulet_ho_cooldown_greater", 1);
  GiveItem("magicenergy", 10);
  if (way.resting) {
    engine().time_events().Schedule("tournament_stage_cooldown", TimeBase::kGlobal, 300,
                                    "Event_Tournament_CooldownEnd");
  }
  quests().Accept(way.quest);
  OpenQuest(way.quest, false);
  CloseWith(Concat("btn_int_dialog_quest_mid_task_", way.task, "_find"));
  ASSERT_TRUE(player.WaitUntil([&] { return At(way.place); }, 5)) << CurrentRoom() << " " << TopWindow();
  if (!way.marked) {
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("obj_logic_find")) << "nothing marked";
    return;
  }
  ExpectMarked(way.marked);
  if (!way.then_place) return;
  // One press where the marker stands works what it marks.
  player.TapAt(Find(way.marked).ScreenBounds()->Center());
  ASSERT_TRUE(player.WaitUntil([&] { return At(way.then_place); }, 5)) << CurrentRoom() << " " << TopWindow();
  ExpectMarked(way.then_marked);
}

// Where a lesson is met is the pack's word, on the lesson's record: a task that waits for it leads there, with the
// lesson's icon, or the map's for a place of the map. A lesson that says nothing gives its task no Find.
TEST_F(QuestDialogTest, TheFindOfATaskThatWaitsForALessonGoesWhereTheLessonsRecordSays) {
  const auto lesson = [](const char* name, const Value& find) {
    Value record = Record{{"name", name}, {"hidden", true}};
    if (find.IsSet()) record.Set("find", find);
    return record;
  };
  const auto wait = [](const char* name, const char* target) {
    return Record{{"name", name}, {"type", "QTT_CompleteQuest"}, {"target", target}};
  };
  // The raven's quest on the tournament, with its texts, waits for these lessons instead.
  const Value tasks =
      List{wait("scene", "lesson_pieces"), wait("wheel", "lesson_dice"), wait("hall", "lesson_nowhere")};
  content.Add(
      "quests",
      List{lesson("lesson_pieces", Record{{"place", "puzzles"}, {"icon", "assets/content/icons_quests/avatars"}}),
           lesson("lesson_dice", Record{{"place", "slot"}, {"target", "bld_wanderingtroupe"}}),
           lesson("lesson_nowhere", Value()),
           Record{{"name", "qst_guide_tourney"}, {"character", "guide"}, {"character_res_idx", 1}, {"tasks", tasks}}});
  setup.catalog.Remove("tutorial");
  BeforeStart([this] { SetLevel(20); });
  StartWithLessons({"qst_guide_tourney", "lesson_pieces", "lesson_dice", "lesson_nowhere"});
  quests().Accept("qst_guide_tourney");
  OpenQuest("qst_guide_tourney", false);
  EXPECT_EQ(Find("spr_int_dialog_quest_mid_task_1_icon").resource(), "assets/content/icons_quests/avatars");
  EXPECT_EQ(Find("spr_int_dialog_quest_mid_task_2_icon").resource(), "assets/content/map_icons/bld_wanderingtroupe");
  EXPECT_TRUE(player.CanTap(kFind2));
  EXPECT_FALSE(player.CanTap("btn_int_dialog_quest_mid_task_3_find"));
  CloseWith(kFind1);
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "int_puzzle_collection"; }, 5)) << CurrentRoom();
}

// A Find whose way the player leaves marks nothing at a later visit of its place.
TEST_F(QuestDialogTest, AFindThatThePlayerLeavesOnTheWayMarksNothingLater) {
  setup.catalog.Remove("tutorial");
  BeforeStart([this] { SetLevel(20); });
  StartWithLessons({"qst_guide_tourney", "spin_wheel_tourney"});
  quests().Accept("qst_guide_tourney");
  OpenQuest("qst_guide_tourney", false);
  CloseWith(kFind2);
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "int_tourney_top" && player.CanTap("obj_logic_find"); }));
  player.Tap("obj_logic_find");
  player.TapWhenReady("btn_int_button_exit");
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom().starts_with("rm_"); }));

  player.TapWhenReady("btn_int_panel_buttons");
  player.TapWhenReady("btn_int_button_tourney");
  player.TapWhenReady("btn_int_tourney_top_details_join");
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "int_tourney"; }));
  player.Wait(2);
  EXPECT_FALSE(player.CanTap("obj_logic_find"));
}

// With nothing in the satchel to spare, the Find of Trina's disenchanting leads to the scene that gives a curio to
// spare and marks its gate, where it did nothing and the row waited for good.
TEST_F(QuestDialogTest, WithNothingToSpareTheDisenchantingLeadsWhereACurioToSpareIsFound) {
  setup.catalog.Remove("tutorial");
  StartWithLessons({"qst_trina_griffin", "see_disenchant_button"}, "rm_keymasterworkshop");
  for (const char* item : {"phoenixkey", "moonstone", "feather", "old_letter", "coach_horn"}) GiveItem(item, 0);
  quests().Accept("qst_trina_griffin");
  OpenQuest("qst_trina_griffin", false);
  ASSERT_TRUE(player.CanTap(kFind2));
  CloseWith(kFind2);
  EXPECT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }, 5)) << CurrentRoom();
  ExpectMarked("obj_intersection_ho_carriage_gate");
}

// Where every raven quest that comes next waits for quests of other givers, the raven's words as a quest is handed in
// name each of them: after "Who Goes There?" nothing said what came next, and a player who followed only the raven saw
// no quest of his for six minutes.
TEST_F(QuestDialogTest, TheRavenSaysWhoTheNextOfHisQuestsWaitsFor) {
  StartFreePlay();
  std::map<std::string, Value> quests;
  for (const Value& quest : content.Records("quests").Items()) quests[quest["name"].Text()] = quest;
  const auto before = [&quests](const std::string& quest) {
    std::set<std::string> found;
    std::vector<std::string> open{quest};
    while (!open.empty()) {
      const std::string next = open.back();
      open.pop_back();
      if (!quests.contains(next)) continue;
      for (const char* key : {"requires", "requires_started"}) {
        for (const std::string& earlier : quests[next][key].Texts()) {
          if (found.insert(earlier).second) open.push_back(earlier);
        }
      }
    }
    return found;
  };
  const auto is_ravens = [&quests](const std::string& quest) {
    return quests.contains(quest) && quests[quest]["character"].TextView() == "guide";
  };
  int told = 0;
  for (const auto& [quest, record] : quests) {
    if (!is_ravens(quest)) continue;
    std::set<std::string> behind = before(quest);
    behind.insert(quest);
    std::set<std::string> awaited;  // the givers that each next raven quest waits for
    bool in_sight = false;
    for (const auto& [next, next_record] : quests) {
      if (!is_ravens(next) || std::ranges::count(next_record["requires"].Texts(), quest) == 0) continue;
      std::set<std::string> givers;
      for (const std::string& earlier : before(next)) {
        const std::string_view giver = quests.contains(earlier) ? quests[earlier]["character"].TextView() : "";
        if (!behind.contains(earlier) && !giver.empty() && giver != "guide") givers.emplace(giver);
      }
      in_sight = in_sight || givers.empty();
      awaited.insert(givers.begin(), givers.end());
    }
    if (in_sight || awaited.empty()) continue;
    ++told;
    const std::string words = engine().strings().Get(Concat("str_quest_", quest, "_completed"));
    for (const std::string& giver : awaited) {
      EXPECT_THAT(words, testing::HasSubstr(Concat("#chr_", giver, "#"))) << quest << " of " << giver;
    }
  }
  EXPECT_GT(told, 0);
}

// The marker leaves the heads-up display free: a press on the errand's entry in the quests panel, beside the carriage,
// opens the errand and puts the marker away, where the marker's catcher took the press and only hid the marker.
TEST_F(QuestDialogTest, APressOnTheQuestsPanelWhileAMarkerShowsOpensTheQuest) {
  setup.catalog.Remove("tutorial");
  StartWithLessons({"qst_trina_griffin", "see_disenchant_button"}, "rm_keymasterworkshop");
  for (const char* item : {"phoenixkey", "moonstone", "feather", "coach_horn"}) GiveItem(item, 0);
  GiveItem("old_letter", 1);
  quests().Accept("qst_trina_griffin");
  OpenQuest("qst_trina_griffin", false);
  CloseWith(kFind2);
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }, 5)) << CurrentRoom();
  ExpectMarked("obj_intersection_ho_carriage_gate");
  const std::optional<Rect> entry = Find("obj_int_panel_quests_quest_qst_trina_griffin").ScreenBounds();
  ASSERT_TRUE(entry);
  player.TapAt(entry->Center());
  EXPECT_TRUE(WaitForWindow("int_dialog_quest", 3));
  EXPECT_FALSE(IsShown("pfx_logic_find"));
  EXPECT_EQ(CurrentRoom(), "rm_intersection");
}

}  // namespace
}  // namespace curio::test
