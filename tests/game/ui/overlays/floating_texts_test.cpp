/*
 * Checks three kinds of passing text: system messages and counts, the ticker of other players'
 * achievements, and a single info text. A test asks for a text through the overlay operations, a
 * server event or the module itself, then runs the clock and looks up the generated objects by
 * name. Positions, numbers of children and existence at chosen moments show the pace, the movement
 * and the clearing away.
 */
#include "engine/packets.h"
#include "engine/strings.h"
#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/ui/overlays/info_texts.h"
#include "game/ui/overlays/overlay_fixture.h"

namespace curio::test {
namespace {

class SystemMessageTest : public OverlayOnDevice {
 protected:
  // The ending is the item's third field behind "anim_" or "spr_": here the coins use "anim_a",
  // while the compass and the empty item use "spr_b" and "spr_c".
  Object Count(std::string_view prefix, std::string_view ending) const {
    return Find(Concat(prefix, "_int_system_message_default_extended_", ending));
  }
};
INSTANTIATE_TEST_SUITE_P(Overlays, SystemMessageTest, Devices());

TEST_P(SystemMessageTest, GainsRiseAndLossesSink) {
  overlays().ExtendedShow(Vec2{300, 400}, {"coin", 12500, "a"});
  // Placed right on the screen's edge, so its text has to be pulled back inside to pass the bounds
  // check below.
  overlays().ExtendedShow(Vec2{screen().w, 400}, {"compass", -3, "b"});
  // No position, no item and a zero amount still give a text. Zero takes the minus sign, hence "-
  // 0".
  overlays().ExtendedShow({}, {"", 0, "c"});
  overlays().ExtendedShow(Vec2{1, 1}, {"gift_PostCard", 1, "d"});
  player.Wait(1.5);
  EXPECT_EQ(Count("txt", "anim_a").text(), "<color r='0.960700' g='0.505800' b='0.329400'>+ 12,500</color>");
  EXPECT_EQ(Count("spr", "anim_a").clip(), "icon_coins");
  // Both counts start at a height of 400. After 1.5 s the gain has risen by 75 to 325 and the loss
  // has sunk by 75 to 475.
  EXPECT_NEAR(Count("obj", "anim_a").y(), 325, 2);
  EXPECT_EQ(Count("txt", "spr_b").DisplayedText(), "- 3 x " + engine().strings().Get("str_item_compass"));
  EXPECT_NEAR(Count("obj", "spr_b").y(), 475, 2);
  EXPECT_LE(Count("txt", "spr_b").ScreenBounds()->Right(), screen().w);
  EXPECT_EQ(Count("txt", "spr_c").text(), "- 0");
  EXPECT_FALSE(Count("obj", "spr_d").Exists());
}

TEST_P(SystemMessageTest, EachQueueKeepsItsOwnPaceAndLeavesNothingBehind) {
  player.Wait(5);
  const Object layer = Find("int_system_message");
  // The layer has children of its own at rest, so the floating messages are counted as the surplus
  // over this number.
  const std::size_t at_rest = layer.Children().size();
  for (int i = 0; i < 3; ++i) {
    overlays().SystemMessageShow("Dusk falls");
    // The three rounds cover the first part alone, all three parts, and the first two without the
    // third.
    overlays().SystemMessageCompositeShow("Found", i == 0 ? "" : "a coin", i == 1 ? "coins" : "");
    overlays().ExtendedShow(Vec2{100, 400}, {"coin", 1, {}});
    overlays().ExtendedShow(Vec2{200, 400}, {"coin", 1, {}});
  }
  // Three rounds of four calls make twelve messages. Four float at once and four more join after
  // each 0.37 s. The last count stays at twelve: nothing is left to start, and the first ones have
  // not gone yet.
  for (const std::size_t floating : {4, 8, 12, 12}) {
    EXPECT_EQ(layer.Children().size() - at_rest, floating);
    player.Wait(0.37);
  }
  player.Wait(3);
  EXPECT_EQ(layer.Children().size(), at_rest);
  // The timers that paced the queues must go as well, not only the texts.
  EXPECT_TRUE(Find("tmr_int_system_message_extended").Children().empty());
}

// A slot's notice rises at the top of the screen's middle, where no control of the heads-up display stands in its way:
// that of the longest name of the pack's rooms and buildings.
TEST_P(SystemMessageTest, ASlotsNoticeRisesAtTheTopCentreClearOfTheDailyRing) {
  const Object ring = Find("obj_int_daily_quests");
  // The ring has to be on screen first, since its bounds are dereferenced for every part in the
  // loop below.
  ASSERT_TRUE(player.WaitUntil([&] { return ring.IsOnScreen(); }));
  const Object layer = Find("int_system_message");
  const Strings& strings = engine().strings();
  overlays().SystemMessageCompositeShow(
      strings.Get("str_system_message_slot_owned_part1"),
      strings.Get("str_system_message_slot_owned_part2", {strings.Get("str_rm_keymasterworkshop")}), "");
  int seen = 0;
  // Samples the notice every 0.1 s over its whole life. The loop ends only when no child with the
  // composite prefix is left.
  for (;; ++seen) {
    player.Wait(0.1);
    const std::vector<Object> floating = layer.Children();
    const auto notice = std::ranges::find_if(
        floating, [](const Object& o) { return o.name().starts_with("obj_int_system_message_default_composite_"); });
    if (notice == floating.end()) break;
    // Starting from the opposite edges lets the first visible part set both values. If no part is
    // visible they average to half the width, so the centre check holds for that sample too.
    double left = screen().w;
    double right = 0;
    for (const Object& part : notice->Children()) {
      const std::optional<Rect> bounds = part.IsOnScreen() ? part.ScreenBounds() : std::nullopt;
      if (!bounds) continue;
      left = std::min(left, bounds->x);
      right = std::max(right, bounds->Right());
      EXPECT_FALSE(bounds->Intersects(*ring.ScreenBounds())) << part.name() << " at " << seen * 0.1 << " s";
    }
    EXPECT_NEAR((left + right) / 2, screen().w / 2.0, 2);
  }
  // At least 25 samples, about 2.5 s of life. Without this a notice that never appeared would end
  // the loop at once and pass.
  EXPECT_GE(seen, 25);
}

class TickerTest : public OverlayTest {
 protected:
  void Start(bool enabled, const char* device = "pc") {
    UseDevice(device);
    // The feature is set before the start, so the game already finds it when it comes up.
    BeforeStart([this, enabled] { engine().packets().SetFeature("motivation_messages", enabled); });
    StartFreePlay();
  }
  void Announce(const char* type, Value value, const char* user = "Ada") {
    Send("Event_Server_Achievement",
         Record{{"userName", user}, {"eventType", type}, {"eventData", Record{{"value", value}, {"name", "compass"}}}});
  }
  Object Line(std::string_view number) const { return Find(Concat("txt_int_motivation_messages_", number)); }
};

TEST_F(TickerTest, DropsMessagesWhileTheFeatureIsOff) {
  Start(false);
  Announce("level_up", 7);
  EXPECT_FALSE(Line("1").Exists());
}

TEST_F(TickerTest, ShowsALineASecondAndStartsEachBurstAtTheTop) {
  Start(true);
  // The name carries a tag on purpose: it must be displayed letter by letter and not be read as
  // markup.
  Announce("level_up", 7, "<b>Ada");
  // An unknown type is not dropped: its line is the user's name followed by the bare value.
  Announce("never_heard_of", "something");
  EXPECT_EQ(Line("1").DisplayedText(), "<b>Ada  has reached level 7!");
  EXPECT_EQ(Line("1").y(), 160);
  // The second message came in the same instant but waits its turn. It follows about a second
  // later, 40 units lower, at 200 instead of 160.
  EXPECT_FALSE(Line("2").Exists());
  ASSERT_TRUE(player.WaitUntil([this] { return Line("2").Exists(); }, 1.1));
  EXPECT_EQ(Line("2").DisplayedText(), "Ada  something");
  EXPECT_EQ(Line("2").y(), 200);

  // Long enough for the burst to be over, so the next line starts at the top again. The first line
  // still exists, which is why the new one is named with "_2".
  player.Wait(1.1);
  Announce("level_up", 8);
  EXPECT_EQ(Line("1_2").y(), 160);
  // By now the first line is about five seconds old and gone, while the newer one, three seconds
  // old, still stands.
  player.Wait(3);
  EXPECT_FALSE(Line("1").Exists());
  EXPECT_TRUE(Line("1_2").Exists());
}

TEST_F(TickerTest, ATapLeadsToTheMilestone) {
  Start(true, "android");
  int visits = 0;
  // Replaces the port's operation with a counter, so the tap is seen without opening the real
  // dialog.
  Int<ShopOperations>().DialogBankShow = [&] { ++visits; };
  Announce("bankwheel_reward", 5);
  EXPECT_THAT(Line("1").DisplayedText(), testing::HasSubstr(engine().strings().Get("str_item_compass") + " 5"));
  player.Wait(1);
  player.Tap(Line("1").name());
  player.Wait(0.35);
  EXPECT_EQ(visits, 1);
  EXPECT_FALSE(Line("1").Exists());
}

TEST_F(TickerTest, WaitsForQueuedWindowsAndForTheMap) {
  Start(true);
  scene().Create(Kind::kPlain, "int_dialog_blank");
  // The queued window holds the line back until it is hidden.
  Service<WindowQueue>().AddWindowToQueue("int_dialog_blank", {});
  Announce("level_up", 7);
  player.Wait(2);
  EXPECT_FALSE(Line("1").Exists());
  Service<Windows>().WindowHide("int_dialog_blank");
  EXPECT_TRUE(player.WaitUntil([this] { return Line("1").Exists(); }));

  Announce("completed_quests", 100);
  player.Wait(2);
  player.Tap(Line("2").name());
  player.Wait(5);
  ASSERT_EQ(CurrentRoom(), "int_player");
  Announce("level_up", 8);
  EXPECT_FALSE(Line("1").Exists());
  // Only the event is raised, and the line that was held back appears within the same call, with
  // no wait.
  bus().CallInstantEventHandler("logic:room_opened");
  EXPECT_TRUE(Line("1").Exists());
}

TEST_F(OverlayTest, AnInfoTextDriftsUpAndReportsItsEnd) {
  StartFreePlay();
  context().modules().LoadAndInit("assets/content/interface/mod_int_popup_info", "int_popup_info");
  bool ended = false;
  context().modules().Find<InfoTexts>("int_popup_info")->ShowText({"Locked", Host("obj_door", {200, 300}).name(), [&] {
                                                                     ended = true;
                                                                   }});
  player.Wait(1);
  EXPECT_TRUE(IsShown("txt_int_popup_info_1"));
  EXPECT_NEAR(Find("txt_int_popup_info_1").y(), 300, 1);
  // 2.1 s after the start the text is deleted and its end has been reported. One second in, it was
  // still level with its host at 300.
  player.Wait(1.1);
  EXPECT_TRUE(ended && !Find("txt_int_popup_info_1").Exists());
}

}  // namespace
}  // namespace curio::test
