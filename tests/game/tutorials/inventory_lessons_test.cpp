// The satchel's lessons where they leave the road: a missing key, a satchel closed too soon, the arrows' sides.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/documents/db_query.h"
#include "engine/strings.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/tip_devices.h"
#include "game/tutorials/workshop_fixture.h"

namespace curio::test {
namespace {

class InventoryLessonsTest : public Workshop {
 protected:
  // The curios that the satchel shows, in the order of its cells.
  std::vector<std::string> Listed() {
    std::vector<std::pair<int, std::string>> cells;
    const Value held = Query(DbQuery::FindAll("player/items"));
    for (const Value& item : held.Items()) {
      const std::string name(item["name"].TextView());
      const std::string cell = item["count"].Int() > 0 ? CellOf(name.c_str()) : "";
      if (!cell.empty()) cells.emplace_back(std::stoi(cell.substr(cell.rfind('_') + 1)), name);
    }
    std::ranges::sort(cells);
    std::vector<std::string> listed;
    for (auto& [cell, name] : cells) listed.push_back(std::move(name));
    return listed;
  }

  // The moonstone's card, opened by hand in the open satchel, shows no disenchanting tip: the road needs it. The coach
  // horn's, opened after `horns` more are given, does, and its tap spends a horn and keeps the moonstone.
  void TheTipOnlyOnTheSpareCard(int horns) {
    Go(CellOf("moonstone"), 1);
    ASSERT_TRUE(player.CanTap(kDisenchant));
    player.Wait(1);
    EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_button"));
    Go("btn_int_inventory_popup_item_exit", 1);
    if (horns > 0) GiveItem("coach_horn", CountOf("coach_horn") + horns);
    Go(CellOf("coach_horn"), 1);
    ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }));
    Go(kDisenchant, 1);
    EXPECT_EQ(State("see_disenchant_button"), QuestState::kCompleted);
    EXPECT_EQ(CountOf("moonstone"), 1);
  }

  // The curio that the satchel's first lesson offers to spare on the road, the key's lesson.
  static constexpr char kOffered[] = "coach_horn";

  // How many curios stand before the curio offered.
  std::ptrdiff_t KeyPlace() {
    const std::vector<std::string> listed = Listed();
    return std::ranges::find(listed, kOffered) - listed.begin();
  }

  // Takes curios away, the first ones, so that `before` stand before the curio offered in the satchel, and as many
  // after it as stand beyond `after`; then the game starts again and the satchel opens, with the key's lesson.
  void KeepAroundTheKey(std::ptrdiff_t before, std::ptrdiff_t after = 21) {
    const std::vector<std::string> listed = Listed();
    const auto key = std::ranges::find(listed, kOffered);
    ASSERT_NE(key, listed.end());
    std::vector<std::string> gone(listed.begin(), key - std::min(before, key - listed.begin()));
    gone.insert(gone.end(), key + 1 + std::min(after, listed.end() - key - 1), listed.end());
    if (gone.empty()) return;
    for (const std::string& item : gone) GiveItem(item, 0);
    Restart();
    OpenSatchel();
    ASSERT_EQ(KeyPlace(), before);
  }
};

// With nothing in the satchel that the road can spare, the satchel's lesson leads once to the scene that gives a curio
// to spare, and the satchel opens free after that; once a curio to spare is held, the lesson points at it.
TEST_F(InventoryLessonsTest, WithNothingToSpareTheSatchelsLessonLeadsOnceToWhereACurioToSpareIsFound) {
  PlayWorkshop(false, "the curio to spare looked at");
  ASSERT_TRUE(IsShown("obj_int_tutorial_tap_btn_item_key"));
  GiveItem("coach_horn", 0);
  Restart();
  OpenSatchel();
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }, 5)) << CurrentRoom();
  player.Wait(1);
  const std::optional<Rect> gate = Find("obj_intersection_ho_carriage_gate").ScreenBounds();
  ASSERT_TRUE(gate);
  EXPECT_TRUE(IsShown("pfx_logic_find"));
  EXPECT_TRUE(gate->Contains(Find("pfx_logic_find").ScreenPosition()));
  Go("obj_logic_find", 1);
  // The marker has folded the buttons panel.
  const auto open_satchel = [&] {
    if (!player.CanTap(kSatchel)) Go(kPanelButton, 1);
    OpenSatchel();
  };
  for (int opening = 0; opening < 2; ++opening) {
    open_satchel();
    player.Wait(1);
    EXPECT_FALSE(IsShown("obj_int_tutorial_tap_btn_item_key"));
    EXPECT_TRUE(player.CanTap(CellOf("crystalball"))) << "no spotlight swallows the taps";
    CloseSatchel();
    EXPECT_EQ(CurrentRoom(), "rm_intersection");
  }
  EXPECT_EQ(State("tap_btn_item_key"), QuestState::kStarted);
  GiveItem("coach_horn", 1);
  open_satchel();
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_item_key"); }));
  EXPECT_TRUE(player.CanTap(CellOf("coach_horn")));
}

// In a pack whose griffin goes by another name, the pet's lesson finds it in the satchel all the same.
TEST_F(InventoryLessonsTest, ThePetsLessonPointsBesideThePetWhateverThePackCallsIt) {
  Value items = List{};
  for (Value item : content.Records("items").Items()) {
    if (item["name"].TextView() == "snowgriffin") item.Set("name", "emberfox");
    items.Append(item);
  }
  content.Replace("items", items);
  const List gifts{Record{{"action", "give_item"}, {"name", "emberfox"}},
                   Record{{"action", "give_item"}, {"name", "trout"}, {"count", 3}}};
  for (Value quest : content.Records("quests").Items()) {
    if (quest["name"].TextView() == "get_pet") content.Add("quests", List{quest.Set("on_complete", gifts)});
  }
  PlayWorkshop(false, "the pet's tip");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(IsShown("spr_int_tutorial_set_pet_arrow_1"));
  const std::string cell = CellOf("emberfox");
  ASSERT_FALSE(cell.empty());
  EXPECT_THAT(ArrowMisses(engine().scene(), {{"set_pet", {cell.c_str()}}}), testing::IsEmpty());
}

// A player who found keys before the satchel's lesson is offered a curio that the road can spare, and the tip names it:
// the keys that the standing stones take stay, where "A second Phoenix key has turned up" spent one of three.
TEST_F(InventoryLessonsTest, TheSatchelsLessonOffersACurioToSpareAndNamesIt) {
  PlayWorkshop(false, "the satchel opened");
  GiveItem("phoenixkey", 3);
  OpenSatchel();
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_item_key"); }));
  player.Wait(1);
  EXPECT_FALSE(player.CanTap(CellOf("phoenixkey")));
  Go(CellOf("coach_horn"), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_spray_object"); }));
  const std::string tip = TextOf("txt_int_tutorial_tap_btn_spray_object_text_mid_desc");
  EXPECT_THAT(tip, testing::HasSubstr(engine().strings().Get("str_item_coach_horn")));
  EXPECT_THAT(tip, testing::Not(testing::HasSubstr(engine().strings().Get("str_item_phoenixkey"))));
  ExpectNoRawTexts();
  Go(kDisenchant, 1);
  EXPECT_EQ(State("tap_btn_item_key"), QuestState::kCompleted);
  EXPECT_EQ(CountOf("phoenixkey"), 3);
}

// Where no curio stands on that side: the key last in the satchel, first in its row, and in its third cell, as far
// into the row as gets the arrow on its right. On the left a curio always stands, since the satchel fills its cells in
// order.
TEST_F(InventoryLessonsTest, TheKeysArrowStandsOnTheSideAwayFromTheRowsEnd) {
  PlayWorkshop(false, "the curio to spare looked at");
  ASSERT_FALSE(HasFatalFailure());
  for (const int before : {2, 0}) {
    SCOPED_TRACE(Concat(before, " curios before the key"));
    KeepAroundTheKey(before, 0);
    ASSERT_FALSE(HasFatalFailure());
    const Object cell = Find(CellOf(kOffered));
    const Object arrow = Find("spr_int_tutorial_tap_btn_item_key_arrow_1");
    ASSERT_TRUE(player.WaitUntil([&] { return IsShown(arrow.name()); }));
    EXPECT_LE(cell.position().x, 280);
    EXPECT_GT(arrow.ScreenPosition().x, cell.ScreenPosition().x);
    EXPECT_EQ(arrow.position().y, 0) << "level with the cell";
  }
}

TEST_F(InventoryLessonsTest, ASatchelClosedBeforeTheDisenchantButtonIsTappedTakesTheTipAlong) {
  UseDevice("android", Size{2340, 1080});
  PlayWorkshop(false, "a curio disenchanted");
  OpenSatchel();
  // The satchel's lesson has opened it at the card of a curio to spare.
  if (!player.CanTap(kDisenchant)) Go(CellOf("coach_horn"), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }));
  CloseSatchel();
  player.Wait(1);
  EXPECT_EQ(CurrentRoom(), "rm_keymasterworkshop");
  EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_button"));
  EXPECT_EQ(State("see_disenchant_button"), QuestState::kStarted);
  Calm();
  // Out of the satchel, the laboratory's lesson may have come meanwhile, and the raven's word after it.
  if (player.CanTap("obj_int_tutorial_tap_btn_laboratory_transparent")) {
    TapTip("tap_btn_laboratory");
    HearTheRaven();
  }
  player.PressBack();
  player.Wait(2);
  EXPECT_EQ(CurrentRoom(), "rm_castlesquare") << "the back key works again";
  Go("obj_castlesquare_rm_keymasterworkshop_gate", 3);

  OpenSatchel();
  Go(CellOf("coach_horn"), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }));
  Go(kDisenchant, 1);
  EXPECT_EQ(State("see_disenchant_button"), QuestState::kCompleted);
  EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_button"));
}

// A card put away by its cross takes the tip along, and a card opened next by hand, the moonstone's, which the road
// needs, shows none: the tip stood on over the satchel, came onto the moonstone's disenchant button, and its tap spent
// the moonstone. The curio to spare's card brings it back.
TEST_F(InventoryLessonsTest, ACardPutAwayBeforeItsDisenchantButtonIsTappedTakesTheTipAlong) {
  PlayWorkshop(false, "a curio disenchanted");
  GiveItem("moonstone", 1);
  OpenSatchel();
  if (!player.CanTap(kDisenchant)) Go(CellOf("coach_horn"), 1);
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_see_disenchant_button"); }));
  Go("btn_int_inventory_popup_item_exit", 1);
  EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_button"));
  TheTipOnlyOnTheSpareCard(0);
}

// With nothing to spare, the disenchanting lesson stands on no card that the player opens by hand, such as the
// moonstone's, which the road needs: its tip stood there and the tap spent the moonstone. It comes on the card of a
// curio to spare.
TEST_F(InventoryLessonsTest, TheDisenchantLessonStandsOnlyOnTheCardOfACurioToSpare) {
  PlayWorkshop(false, "a curio disenchanted");
  CloseSatchel();
  GiveItem("coach_horn", 0);
  GiveItem("moonstone", 1);
  OpenSatchel();
  TheTipOnlyOnTheSpareCard(1);
}

// With nothing to spare, the lesson of the satchel's button leads to the scene that gives a curio to spare, where it
// asked the player to open the satchel for a curio that they no longer need.
TEST_F(InventoryLessonsTest, WithNothingToSpareTheSatchelButtonsLessonLeadsWhereACurioToSpareIsFound) {
  PlayWorkshop(false, "the satchel again");
  GiveItem("coach_horn", 0);
  Restart();
  ASSERT_TRUE(player.WaitUntil([&] { return CurrentRoom() == "rm_intersection"; }, 8)) << CurrentRoom();
  player.Wait(1);
  EXPECT_FALSE(IsShown("obj_int_tutorial_see_disenchant_tap_btn_inventory"));
  const std::optional<Rect> gate = Find("obj_intersection_ho_carriage_gate").ScreenBounds();
  ASSERT_TRUE(gate);
  EXPECT_TRUE(IsShown("pfx_logic_find"));
  EXPECT_TRUE(gate->Contains(Find("pfx_logic_find").ScreenPosition()));
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

TEST_F(InventoryLessonsTest, TheCandleIsShownWhenItSlidesInAndTheTipWaitsForATap) {
  PlayWorkshop(false, "the satchel opened");
  ASSERT_EQ(State("first_ho_tool_3"), QuestState::kStarted);
  bus().CallInstantEventHandler("int_toolspanel:show_tool_3");
  player.Wait(1);
  EXPECT_TRUE(Find("obj_int_tutorial_first_ho_tool_3").Exists());
  TapTip("first_ho_tool_3");
  EXPECT_EQ(State("first_ho_tool_3"), QuestState::kCompleted);
}

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

class DisenchantTipTest : public Workshop, public testing::WithParamInterface<TipDevice> {};

// The tip stands in the upper half, above the key's card: the satchel's title and the card's own name stay in sight.
TEST_P(DisenchantTipTest, LeavesTheSatchelsTitleAndTheCardsNameInSight) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the curio to spare disenchanted");
  ASSERT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_tap_btn_spray_object"); }));
  player.Wait(1);
  const Object tip = Find("grd_int_tutorial_tap_btn_spray_object_text_mid_bg");
  ASSERT_TRUE(tip.ScreenBounds());
  for (const char* title : {"spr_int_inventory_top_plaque", "spr_int_inventory_popup_item_name_plaque"}) {
    SCOPED_TRACE(title);
    ASSERT_TRUE(IsShown(title));
    EXPECT_FALSE(tip.Intersects(title)) << "the tip's bottom " << tip.ScreenBounds()->Bottom() << ", the title's top "
                                        << Find(title).ScreenBounds()->y;
    EXPECT_TRUE(Find(title).IsOnScreen());
  }
  // The satchel's title hangs between the halves of the top panel.
  for (const char* panel : {"obj_int_panel_top_lft_experience", "btn_int_panel_top_rgt_button",
                            "spr_int_panel_top_rgt_panel_essence_icon"}) {
    EXPECT_FALSE(Find("spr_int_inventory_top_plaque").Intersects(panel)) << panel;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, DisenchantTipTest,
                         testing::Values(TipDevice{"pc", {}}, TipDevice{"pc", Size{1280, 960}},
                                         TipDevice{"ios", Size{2048, 1536}}, TipDevice{"android", Size{2340, 1080}},
                                         TipDevice{"iphonex", {}}),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

constexpr char kSearchField[] = "obj_int_inventory_mid_tab_filter_dummy";

// The satchel's arrows on each device, each at what it points at and over nothing else on the page that a player would
// tap there.
class SatchelArrowTest : public InventoryLessonsTest, public testing::WithParamInterface<TipDevice> {
 protected:
  // What a player would tap on the satchel's page: the curios shown, the tabs and the search field.
  std::vector<std::string> Tappable() const {
    std::vector<std::string> names{kSearchField};
    for (int n = 1; n <= 21; ++n) names.push_back(Concat("obj_int_inventory_mid_cell_", n));
    for (int n = 1; n <= 7; ++n) names.push_back(Concat("btn_int_inventory_filter_", n));
    std::erase_if(names, [this](const std::string& name) { return !IsShown(name); });
    return names;
  }

  // The lesson's one arrow, as it rests and as far as it bobs: its point comes within a few units of the target, or
  // `into` it at the end of its bob, and it stands over nothing else tappable, least of all `beside`.
  void ExpectOnlyOver(const std::string& lesson, const std::string& target, const std::string& beside,
                      bool into = false) {
    const std::string name = Concat("spr_int_tutorial_", lesson, "_arrow_1");
    ASSERT_TRUE(player.WaitUntil([&] { return IsShown(name); })) << lesson;
    player.Wait(1);
    EXPECT_THAT(ArrowMisses(engine().scene(), {{lesson.c_str(), {target.c_str()}}}), testing::IsEmpty());
    const std::optional<TipArrow> reach = TipArrow::AtReach(Find(name));
    ASSERT_TRUE(reach);
    if (into) {
      const Rect box = *Find(target).ScreenBounds();
      const Vec2 point = DrawnPoint(*reach);
      EXPECT_TRUE(box.Contains(point)) << lesson << "'s arrow, its point at " << point.x << "," << point.y
                                       << ", short of " << target << " from " << box.x << "," << box.y << " to "
                                       << box.Right() << "," << box.Bottom();
    }
    const std::vector<std::string> tappable = Tappable();
    ASSERT_THAT(tappable, testing::Contains(beside));
    for (const std::string& other : tappable) {
      if (other == target) continue;
      const Rect box = *Find(other).ScreenBounds();
      EXPECT_FALSE(DrawnOver(*reach, box))
          << lesson << "'s arrow, its point at " << reach->point.x << "," << reach->point.y << ", over " << other
          << (other == beside ? " beside its target" : "") << " from " << box.x << "," << box.y << " to " << box.Right()
          << "," << box.Bottom();
    }
  }

  // Where the arrow's point is drawn, 9 of its picture's 96 units short of the picture's end.
  static Vec2 DrawnPoint(const TipArrow& arrow) { return arrow.point + (arrow.tail - arrow.point) * (9.0 / 96); }

  // Whether the arrow as it is drawn, from where it rests to where it bobs to, stands over any of the box. Its picture
  // is 96 long, its point 9 short of its end; its head widens to 29 on either side over 40, and its shaft is at most
  // 16 on either side, on to its tail 78 from the point. Its outline is 3 wide.
  static bool DrawnOver(const TipArrow& reach, const Rect& box) {
    const double scale = reach.Scale();
    const Vec2 way = reach.point - reach.tail;
    const Vec2 along = way * (1 / std::hypot(way.x, way.y));
    const Vec2 across{along.y, -along.x};
    const Vec2 point = DrawnPoint(reach);
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
      const double behind = 98.0 * i / kSteps;
      const double half_width = 1.5 + (behind < 40 ? 29 * behind / 40 : 16);
      for (int j = 0; j <= kSteps; ++j) {
        const Vec2 at = point - along * (behind * scale) + across * (half_width * (2.0 * j / kSteps - 1) * scale);
        if (box.Contains(at)) return true;
      }
    }
    return false;
  }
};

// The curio offered at the first row's end, where the arrow would stand over the curio before it; then one cell on,
// between two curios; then alone, first in its row under the first tab. The horn is the satchel's last curio.
TEST_P(SatchelArrowTest, TheKeysArrowStandsByTheKeyAndOverNoOtherCurio) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the curio to spare looked at");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(KeyPlace(), 6);
  for (const int before : {6, 5, 0}) {
    SCOPED_TRACE(Concat(before, " curios before the curio offered"));
    KeepAroundTheKey(before);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> listed = Listed();
    // The curio before the one offered, or else the tab above it.
    const std::string beside = before > 0 ? CellOf(listed.at(before - 1).c_str()) : "btn_int_inventory_filter_1";
    ExpectOnlyOver("tap_btn_item_key", CellOf(kOffered), beside, /*into=*/true);
    if (HasFatalFailure()) return;
  }
}

// "A Snow griffin has come to live in your satchel!": the griffin's arrow, where it stopped short of the griffin's cell
// and stood over the trout's after it.
TEST_P(SatchelArrowTest, ThePetsArrowComesIntoThePetsCellAndOverNoOtherCurio) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the pet's tip");
  ASSERT_FALSE(HasFatalFailure());
  ExpectOnlyOver("set_pet", CellOf("snowgriffin"), CellOf("trout"), /*into=*/true);
}

TEST_P(SatchelArrowTest, TheSearchsArrowStandsByTheFieldAndOverNoTab) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the search");
  ASSERT_FALSE(HasFatalFailure());
  ExpectOnlyOver("inventori_search", kSearchField, "btn_int_inventory_filter_6");
}

// A player who holds more than one of the curio that the disenchanting lesson offers keeps some after its tap: the card
// is put away all the same, so that the tabs' lessons and the search's arrow meet the satchel's page and not the card.
TEST_P(SatchelArrowTest, TheSearchsArrowStandsByTheFieldAfterACurioHeldTwiceIsDisenchanted) {
  UseDevice(GetParam().name, GetParam().screen);
  PlayWorkshop(false, "the satchel again");
  ASSERT_FALSE(HasFatalFailure());
  GiveItem("coach_horn", 2);
  const std::vector<Step> road = WorkshopRoad();
  for (auto step = std::ranges::find(road, std::string_view("the satchel again"), &Step::name);
       step != road.end() && std::string_view(step->name) != "the search"; ++step) {
    PlayStep(*step);
    ASSERT_FALSE(HasFatalFailure());
    if (std::string_view(step->name) == "a curio disenchanted") {
      EXPECT_EQ(CountOf("coach_horn"), 1);
      EXPECT_FALSE(IsShown(kDisenchant)) << "the card stands open over the satchel";
    }
  }
  OpenSatchel();
  ExpectOnlyOver("inventori_search", kSearchField, "btn_int_inventory_filter_6");
}

INSTANTIATE_TEST_SUITE_P(Devices, SatchelArrowTest, testing::ValuesIn(kTipDevices),
                         [](const testing::TestParamInfo<TipDevice>& info) { return info.param.Label(); });

}  // namespace
}  // namespace curio::test
