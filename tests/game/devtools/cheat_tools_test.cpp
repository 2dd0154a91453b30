/*
 * Covers the panel's tools beyond the plain grants: the text entries for time and items, crafting,
 * mail, video, the level-up driver, unlock buttons, the log, the draw call counter and the list of
 * catchable groups. The text parsers and the driver's quest rule are plain functions and are
 * tested without a game. The other tests start a developer run, open the panel and compare what
 * the controls do with the clock, the item counts, the scene or the requests sent. Content, season
 * and device have to be set before StartAs.
 */
#include <gmock/gmock.h>

#include "core/economy/profile.h"
#include "core/quests/quests.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/documents/documents.h"
#include "engine/messages.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/devtools/cheat_entries.h"
#include "game/devtools/cheat_panel_fixture.h"
#include "game/devtools/level_up_driver.h"
#include "game/models/mail_model.h"
#include "game/ports/collections.h"
#include "game/ports/devtools.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

using devtools::ParseItemGrant;
using devtools::ParseMinutes;

// A gold task is one the panel may not do for the player, and the count keeps it from being met by
// chance. The feather task below is of a kind the panel can do.
Value GoldTask() { return Record{{"name", "t"}, {"type", "QTT_GetGold"}, {"count", 999999}}; }
Value FeatherTask() { return Record{{"name", "t"}, {"type", "QTT_GetItem"}, {"target", "feather"}}; }

class CheatToolsTest : public CheatPanelTest {
 protected:
  CheaterPort& cheater() { return *context().modules().Find<CheaterPort>("cheater"); }
  // Pressing the label opens the entry, which may already hold text, such as the current clock
  // offset. It is cleared first, or the typed text would mix with it. Any label other than the
  // timer's is taken for the item entry.
  void TypeInto(const char* label, std::string_view text, const char* apply) {
    Press(label);
    Find(label == std::string_view("obj_cheater_timer") ? "ted_cheater_timer" : "ted_cheater_items_name").SetText("");
    player.Type(text);
    Press(apply);
  }
  // The level-up driver switches this input off while it works, so it doubles as the sign that the
  // driver has finished.
  bool LevelTakesInput() { return engine().scene().level_root().input(); }
};

TEST(CheatEntryTexts, ItemNamesStopAtADigitAndCountsAreWholeNumbersAtTheEnd) {
  // The name ends at the first digit while the count is read from the end, so "ho_item1 5" gives
  // ho_item and 5. A trailing space, a missing name, or a minus sign without digits refuses the
  // whole text.
  const std::pair<const char*, std::optional<std::pair<std::string, int>>> cases[] = {
      {"coin 500", {{"coin", 500}}},    {"coin500", {{"coin", 500}}}, {"gift -3", {{"gift", -3}}},
      {"ho_item1 5", {{"ho_item", 5}}}, {"coin", std::nullopt},       {"coin 5 ", std::nullopt},
      {"coin 5-3", std::nullopt},       {"500", std::nullopt},        {"coin -", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto grant = ParseItemGrant(text);
    // The ASSERT ends the test on a mismatch, so the expected pair is dereferenced only when it
    // holds a value.
    ASSERT_EQ(grant.has_value(), expected.has_value()) << text;
    if (grant) {
      EXPECT_EQ(std::pair(grant->item, grant->count), *expected) << text;
    }
  }
}

TEST(CheatEntryTexts, MinutesAreFiniteNumbersWithNothingBehindThem) {
  EXPECT_EQ(ParseMinutes(" 1.5 "), 1.5);
  EXPECT_EQ(ParseMinutes("-10"), -10);
  // "nan" and "inf" are spellings that standard number parsing accepts, and 1e999 overflows a
  // double, so each needs refusing explicitly.
  for (const char* junk : {"nan", "inf", "-inf", "1e999", "5min", "", "1.5.2"})
    EXPECT_FALSE(ParseMinutes(junk)) << junk;
}

TEST_F(CheatToolsTest, TheTimeEntryMovesTheClockInMinutes) {
  StartAs(true);
  OpenPanel();
  // Minutes become seconds, so 1.5 gives 90. Each entry replaces the offset instead of adding to
  // it: after 90, -10 gives -600. Blank text resets it to 0, and values too large are clamped to
  // 2147483647 either way.
  const std::pair<const char*, Timestamp> cases[] = {
      {"1.5", 90}, {"-10", -600}, {"   ", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647}};
  for (const auto& [text, seconds] : cases) {
    TypeInto("obj_cheater_timer", text, "btn_cheater_settime");
    EXPECT_EQ(engine().clock().debug_offset(), seconds) << text;
  }
  TypeInto("obj_cheater_timer", "soon", "btn_cheater_settime");  // refused: the entry stays open
  EXPECT_EQ(engine().clock().debug_offset(), -2147483647);
  // After the refusal the field shows the offset in force again: -2147483647 / 60 is about
  // -35791394.1, shown without its fraction.
  EXPECT_EQ(TextOf("ted_cheater_timer"), "-35791394");

  // The minutes shown are rounded up: 61 seconds is 1.02 and shows 2, -61 is -1.02 and shows -1,
  // and -30 shows a plain 0 without a minus sign.
  const std::pair<Timestamp, const char*> shown[] = {{61, "2"}, {-61, "-1"}, {-30, "0"}};
  for (const auto& [offset, text] : shown) {
    engine().clock().SetDebugOffset(offset);
    // The offset was changed behind the panel's back, so the panel is folded and opened again to
    // make it refresh the text.
    Press("btn_cheater");
    Press("btn_cheater");
    EXPECT_EQ(TextOf("ted_cheater_timer"), text);
  }
}

TEST_F(CheatToolsTest, CraftingAsksForTheOfferedItemOnlyWhereTheCoreCraftsIt) {
  StartAs(true);
  OpenPanel();
  // The panel learns from this event which item is on offer; without it there would be no name to
  // craft.
  bus().CallEventHandler("interface:btn_craft_show", Record{{"name_item", "wand"}});
  const int wands = CountOf("wand");
  Press("btn_cheater_craft");
  player.Wait(4);
  EXPECT_EQ(Sent("Request_Logic_CheatCraft").size(), 1u);
  EXPECT_EQ(CountOf("wand"), wands + 1);

  // A core that crafts nothing is not asked.
  engine().messages().SetResponder("Request_Logic_CheatCraft", {});
  // The earlier request is still the only one, so this press sent nothing.
  Press("btn_cheater_craft");
  EXPECT_EQ(Sent("Request_Logic_CheatCraft").size(), 1u);
}

TEST_F(CheatToolsTest, TheTestLetterAndTheVideoTestRunThroughTheGame) {
  StartAs(true);
  OpenPanel();
  auto& mail = *context().modules().Find<MailModel>("model_mail");
  const std::size_t letters = mail.GetMessages().size();
  Key(85);  // U
  ASSERT_EQ(mail.GetMessages().size(), letters + 1);
  // Only the start of the sender's name is fixed. The name is optional, and value_or turns a
  // missing one into text that fails the match instead of an invalid access.
  EXPECT_THAT(mail.GetMessages().back().from.name.value_or(""), testing::StartsWith("John_"));

  Press("btn_cheater_video");
  EXPECT_EQ(Sent("Command_RewardedVideo_PlayAd").size(), 1u);
  player.Wait(2);

  EXPECT_FALSE(IsShown("btn_cheater_orientation")) << "only a phone with a notch turns it";
}

TEST_F(CheatToolsTest, OnAPhoneWithANotchTheScreenTurnsEitherWay) {
  UseDevice("iphonex");
  StartAs(true);
  OpenPanel();
  const auto& turned = Watch("interface:orientation");
  Press("btn_cheater_orientation");
  ASSERT_EQ(turned.size(), 1u);
  // The press may turn the screen to either side, so both answers pass.
  EXPECT_THAT(turned.front()["orientation"].Text(), testing::AnyOf("LandscapeLeft", "LandscapeRight"));
}

TEST_F(CheatToolsTest, TheItemEntryGrantsAndHoldsTheHotKeysWhileOpen) {
  StartAs(true);
  OpenPanel();
  TypeInto("obj_cheater_items_name", "feather 7", "btn_cheater_items");
  EXPECT_EQ(CountOf("feather"), 7);

  const int coins = CountOf("coin");
  // With the entry open, a C belongs to the text being typed. If the hot key still worked, typing
  // a name such as "coin" would also grant coins.
  Press("obj_cheater_items_name");
  Key(kKeyC);
  EXPECT_EQ(CountOf("coin"), coins);
  Press("btn_cheater");  // closing the panel ends the entry
  Key(kKeyC);
  EXPECT_EQ(CountOf("coin"), coins + 1000);
  Press("btn_cheater");
  Press("obj_cheater_items_name");
  // The entry was cut off by the folding of the panel, so its button has to come back fully opaque
  // when the entry is opened again.
  EXPECT_FLOAT_EQ(Find("btn_cheater_items").alpha(), 1);
}

// The longest names of the pack fit in the entry.
TEST_F(CheatToolsTest, TheItemEntryTakesTheLongestItemNames) {
  StartAs(true);
  OpenPanel();
  for (const char* item : {"amulet_ho_cooldown_greater", "amulet_ho_cooldown_cancel"}) {
    const int held = CountOf(item);
    // The longer name has 26 characters, 28 with the count. A field that cut the text short would
    // lose the count or part of the name, and the item's number would not rise.
    TypeInto("obj_cheater_items_name", Concat(item, " 1"), "btn_cheater_items");
    EXPECT_EQ(CountOf(item), held + 1) << item << ": \"" << TextOf("ted_cheater_items_name") << "\"";
  }
}

TEST_F(CheatToolsTest, TheLevelUpDriverPlaysTheQuestsUpToTheNextLevel) {
  // The reward of 200 experience is what lifts the player from level 0 to 1, and its single task
  // is of a kind the driver may complete.
  content.Add(
      "quests",
      List{Record{{"name", "dev_feather"}, {"tasks", List{FeatherTask()}}, {"reward", Record{{"experience", 200}}}}});
  StartAs(true);
  OpenPanel();
  Press("btn_cheater_exp");
  // The input must be off right after the press; otherwise the wait below would succeed at once,
  // before the driver had done anything.
  EXPECT_FALSE(LevelTakesInput());
  ASSERT_TRUE(player.WaitUntil([this] { return LevelTakesInput(); }));
  EXPECT_EQ(Core<core::Quests>().State("dev_feather"), QuestState::kCompleted);
  EXPECT_EQ(Core<core::Profile>().Level(), 1);
}

// A quest that the core will not complete must not keep the level without input.
TEST_F(CheatToolsTest, TheDriverStopsAtAPassThatChangesNothing) {
  content.Add("quests", List{Record{{"name", "dev_feather"}, {"tasks", List{FeatherTask()}}},
                             Record{{"name", "dev_gold"}, {"tasks", List{GoldTask()}}}});
  StartAs(true);
  Send("Event_Logic_QuestStartConfirmed", Record{{"name", "dev_feather"}});
  Send("Event_Logic_QuestStartConfirmed", Record{{"name", "dev_gold"}});
  // The core refuses the one completion the driver can ask for, so its pass changes nothing. The
  // driver must then stop and give the input back rather than try again.
  AnswerOnce("Request_Logic_CheatCompleteQuest", Record{{"result", false}});
  OpenPanel();
  Press("btn_cheater_exp");
  player.Wait(0.3);
  EXPECT_TRUE(LevelTakesInput());
  EXPECT_EQ(Core<core::Quests>().State("dev_gold"), QuestState::kStarted);
  EXPECT_EQ(Core<core::Profile>().Level(), 0);
  EXPECT_EQ(Sent("Request_Logic_CheatCompleteQuest").size(), 1u);  // dev_gold is the player's own to do
}

TEST(CheatQuestRules, OnlyQuestsOfTasksThatThePanelCanDoAreCompleted) {
  using devtools::LevelUpDriver;
  const auto quest = [](QuestState state, std::vector<std::string> types) {
    QuestInfo info{.state = state};
    for (std::string& type : types) info.tasks.push_back({.type = std::move(type)});
    return info;
  };
  // A quest without tasks is allowed only when hidden, as the same quest with false shows below.
  // One that is ready to complete passes whatever its tasks are, while in a started one a single
  // gold task among others is enough to refuse it.
  EXPECT_TRUE(LevelUpDriver::AllowCheatQuest(quest(QuestState::kStarted, {}), /*hidden=*/true));
  EXPECT_TRUE(LevelUpDriver::AllowCheatQuest(quest(QuestState::kReadyToComplete, {"QTT_GetGold"}), false));
  EXPECT_FALSE(LevelUpDriver::AllowCheatQuest(quest(QuestState::kStarted, {}), false));
  EXPECT_FALSE(LevelUpDriver::AllowCheatQuest(quest(QuestState::kStarted, {"QTT_GetItem", "QTT_GetGold"}), false));
  EXPECT_TRUE(LevelUpDriver::AllowCheatQuest(
      quest(QuestState::kStarted,
            {"QTT_GetItem", "QTT_CompleteHO", "QTT_CompleteZZ", "QTT_EnterLocation", "QTT_MapObjectClick"}),
      false));
}

TEST_F(CheatToolsTest, IncreaseButtonsKeepTheFirstOfANameAndPlaceholdersUnlockForGood) {
  StartAs(true);
  // The two handlers add different amounts, so the total tells which ran: 1 means only the first,
  // 10 only the second and 11 both.
  int taps = 0;
  cheater().AddBtnIncrease(
      "one", "", [&taps] { ++taps; }, {30, 0}, 1);
  cheater().AddBtnIncrease(
      "one", "", [&taps] { taps += 10; }, {30, 0}, 1);
  OpenPanel();
  player.Tap("btn_cheater_increase_one");
  EXPECT_EQ(taps, 1);
  // Removing a name that was never added must do nothing and leave the button "one" in place.
  cheater().DelBtnIncrease("never_added");
  cheater().DelBtnIncrease("one");
  EXPECT_FALSE(Find("btn_cheater_increase_one").Exists());

  // The label follows the beginning of the slot's name: ho_ gives UH, zz_ UZ, rm_ UR and anything
  // else a plain U. "zz_ho_both" contains ho_ as well, and its beginning decides.
  const std::pair<const char*, const char*> labels[] = {
      {"ho_crypt", "UH"}, {"zz_lamppost", "UZ"}, {"rm_castlegate", "UR"}, {"chr_smith", "U"}, {"zz_ho_both", "UZ"}};
  double x = 300;
  for (const auto& [slot, label] : labels) {
    // The button is attached to objects named after the slot, so these are created first. The x
    // grows before it is used, which puts the gates at 400, 500 and so on.
    engine().scene().Create(Kind::kPlain, Concat("obj_", slot, "_gate"), "rm_intersection").SetPosition(x += 100, 400);
    engine().scene().Create(Kind::kPlain, Concat("rep_", slot), "rm_intersection");
    cheater().AddCheatUnlockMapObj(slot, slot);
    EXPECT_EQ(TextOf(Concat("rep_", slot, "_cheat_unlock_text")), label);
    // The label is ready at once, but the button stays hidden until the panel's map object switch
    // is pressed.
    EXPECT_FALSE(Find(Concat("rep_", slot, "_cheat_unlock")).visible());
  }
  Press("btn_cheater_map_obj");
  EXPECT_TRUE(IsShown("rep_rm_castlegate_cheat_unlock"));
  Press("rep_rm_castlegate_cheat_unlock");
  // The press removes the button itself and sends a single request, so the unlock cannot be asked
  // for twice from here.
  EXPECT_FALSE(Find("rep_rm_castlegate_cheat_unlock").Exists());
  EXPECT_THAT(Sent("Request_Logic_CheatOwnMapObject"), testing::ElementsAre(Record{{"name", "rm_castlegate"}}));
}

TEST_F(CheatToolsTest, TheLogPagesBySixteenLinesAndTheCounterKeepsItsLargest) {
  StartAs(true);
  // Seventeen lines are one more than a page holds, so the last one has to open the second page.
  for (int line = 1; line <= 17; ++line) cheater().LogTrace(Concat("line ", line));
  EXPECT_EQ(Find("scc_cheater_log").scroll_position(), 1);
  // Sixteen lines from -240 to 240 leave 15 gaps, 32 units each.
  EXPECT_EQ(Find("txt_cheater_log_line_1").y(), -240);
  EXPECT_EQ(Find("txt_cheater_log_line_16").y(), 240);
  EXPECT_TRUE(Find("txt_cheater_log_line_17").IsInside(Find("obj_cheater_log_msg_2")));
  // Each entry is prefixed with its running number.
  EXPECT_EQ(TextOf("txt_cheater_log_line_17"), "17 | line 17");

  OpenPanel();
  Press("btn_cheater_log");
  Press("btn_cheater_log");
  EXPECT_THAT(TextOf("txt_cheater_log_line_18"), testing::HasSubstr("platform =  pc w =  1024 h =  768"));
  Press("btn_cheater_sendlog");

  // The smaller second report lowers the current value while the maximum stays at 40. The waits
  // give the counter time to refresh its text.
  engine().device().ReportDrawCalls(40);
  player.Wait(0.4);
  engine().device().ReportDrawCalls(25);
  player.Wait(0.4);
  EXPECT_EQ(TextOf("txt_cheater_draw_call"), "DC:25  DC max:40");
  Press("btn_cheater_draw_call_clean");
  player.Wait(0.4);
  // Cleaning restarts the maximum from the current 25, not from 0.
  EXPECT_EQ(TextOf("txt_cheater_draw_call"), "DC:25  DC max:25");
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// With an album open the panel lists the season's catchable groups, once each, and its ticks narrow the filter.
TEST_F(CheatToolsTest, TheGroupListShowsEachGroupOnceAndItsTicksNarrowTheFilter) {
  UseSeason("christmas");
  StartAs(true, "rm_castlegate");
  OpenPanel();
  EXPECT_FALSE(IsShown("btn_cheater_ghost")) << "no album open";
  ASSERT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
  player.Wait(0.5);
  ASSERT_TRUE(player.TapWhenReady("btn_int_button_album"));
  ASSERT_TRUE(WaitForWindow("int_dialog_albumballs"));
  player.Wait(0.4);
  EXPECT_FALSE(IsShown("btn_cheater_ghost_groupe")) << "the catchable switch is off";
  Press("btn_cheater_ghost");
  Press("btn_cheater_ghost_groupe");
  EXPECT_TRUE(IsShown("hub_cheater_ghost_groupe"));

  // This is a reference to the live state, so the later checks see what the presses change without
  // fetching it again.
  const CatchableCheatState& cheat = Int<CollectionOperations>().christmas_ghost_cheat;
  EXPECT_TRUE(cheat.on);
  const std::vector<Object> rows = Find("hub_cheater_ghost_groupe").Children();
  EXPECT_EQ(rows.size(), cheat.groups.size());
  EXPECT_GT(rows.size(), 3U);
  // Every group starts ticked, so opening the list does not narrow anything by itself.
  EXPECT_TRUE(std::ranges::all_of(cheat.groups, [](const auto& group) { return group.second; }));
  // The rows come in alphabetical order here, bronze before gold, and stand 21 units apart.
  EXPECT_EQ(rows.at(0).name(), "obj_cheater_ghost_groupe_bronze");
  EXPECT_EQ(rows.at(1).name(), "obj_cheater_ghost_groupe_gold");
  EXPECT_DOUBLE_EQ(rows.at(1).position().y - rows.at(0).position().y, 21);
  EXPECT_EQ(TextOf("txt_cheater_ghost_groupe_text_gold"), engine().strings().Get("str_int_albumghosts_tab_gold"));

  Press("obj_cheater_ghost_groupe_gold");
  EXPECT_FALSE(cheat.groups.at("gold"));
  // An unticked row turns white while a ticked one stays green, so the colour has to follow the
  // filter.
  EXPECT_EQ(Find("spr_cheater_ghost_groupe_gold").color(), (Color{1, 1, 1}));
  EXPECT_EQ(Find("spr_cheater_ghost_groupe_bronze").color(), (Color{0, 1, 0}));

  Press("btn_cheater_ghost_groupe");
  EXPECT_FALSE(IsShown("hub_cheater_ghost_groupe"));
  Press("btn_cheater_ghost_groupe");
  // The rows from the first opening must be reused or cleared; adding them again would double the
  // count.
  EXPECT_EQ(Find("hub_cheater_ghost_groupe").Children().size(), rows.size()) << "no row twice";
  EXPECT_FALSE(cheat.groups.at("gold")) << "a tick outlives the closing of the list";

  // The list is still open here, so switching the cheat off has to hide both the list and the
  // button that opens it.
  Press("btn_cheater_ghost");
  EXPECT_FALSE(cheat.on);
  EXPECT_FALSE(IsShown("hub_cheater_ghost_groupe"));
  EXPECT_FALSE(IsShown("btn_cheater_ghost_groupe"));
}

}  // namespace
}  // namespace curio::test
