/*
 * Runs the logic services inside a started free play session and checks what comes out: messages
 * sent, records changed, scene objects moved and calls made on ports. A test changes content or
 * device settings before the start, since the session is built from them, and replaces port
 * operations with recording lambdas after it. It then raises a bus event, sends a message or calls
 * a service, and compares what was recorded. The test of names needs no session and calls plain
 * functions.
 */
#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/packets.h"
#include "engine/scene/scene.h"
#include "engine/time_events.h"
#include "game/logic/features/features.h"
#include "game/logic/logic_test.h"
#include "game/logic/services/bundles.h"
#include "game/logic/services/drag_offset.h"
#include "game/logic/services/friend_name.h"
#include "game/logic/services/items.h"
#include "game/logic/services/popups.h"
#include "game/logic/services/skins.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/ports/qm.h"
#include "game/ports/quests.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio::test {
namespace {

class LogicServicesTest : public LogicTest {
 protected:
  struct Box {
    std::string subtype;
    CommonDialogParams params;
  };

  // Show keeps a copy of the parameters and opens nothing, so a test answers a box by calling
  // trg_accept or trg_reject on the stored entry. Hide is emptied too, because there is no real
  // dialog to close.
  void SpyOnBoxes() {
    Int<BoxOperations>().DialogCommonShow = [this](BoxKind, const std::string& subtype,
                                                   const CommonDialogParams& params, auto...) {
      boxes.push_back({subtype, params});
    };
    Int<BoxOperations>().DialogCommonHide = [] {};
  }
  // A feature set on the packets is taken up with a heartbeat, so one is sent at once and the
  // effects can be checked on the next line.
  void Switch(const char* feature, bool on) {
    engine().packets().SetFeature(feature, on);
    Send("Event_HeartBeat", Record{{"message", Record{}}});
  }

  std::vector<Box> boxes;
};

TEST(LogicNamesTest, SkinsAndFriends) {
  EXPECT_EQ(GetSlotNoSkin("ho_carriage"), "ho_carriage");
  // One trailing digit is cut, not the whole number: 12 leaves 1.
  EXPECT_EQ(GetSlotNoSkin("ho_carriage12"), "ho_carriage1");

  Value profile = Record{{"name", "Ann"}, {"from", "facebook"}, {"facebookName", "-"}};
  EXPECT_EQ(GetNameFriend(profile), "Ann");
  EXPECT_EQ(GetNameFriend(profile.Set("facebookName", "Ann Lee")), "Ann Lee");
  // Set changes the profile in place, so the facebook name is still "Ann Lee" here. The plain name
  // comes back because of the source, not because the other name is missing. In the first case it
  // came back because "-" counts as no name.
  EXPECT_EQ(GetNameFriend(profile.Set("from", "game")), "Ann");
}

TEST_F(LogicServicesTest, OnTheMapOnlyLossesPopUpAndAtTheSavedPosition) {
  UseDevice("android", Size{2048, 1536});
  StartFreePlay();
  std::vector<std::pair<Vec2, int>> shown;
  Int<OverlayOperations>().ExtendedShow = [&](std::optional<Vec2> at, const PopupItem& item) {
    // value() throws when no position is passed, so a popup without a place fails the test.
    shown.emplace_back(at.value(), item.count);
  };
  const int coins = CountOf("coin");
  // The gain of five shows nothing; the loss that follows is the -5 expected below, placed at 512,
  // 384 before the test has saved any position.
  GiveItem("coin", coins + 5);
  GiveItem("coin", coins);
  logic().popups().SavePopupPosition(Vec2{512, 384});
  // The object does not exist, so the saved position is used. On this 2048 by 1536 device the
  // saved 512, 384 comes out halved, as 256, 192.
  logic().popups().PopupShow("no_such_object", {.name = "wand", .count = 1});
  // Silences the coin popup for the loss on the next line, which would otherwise add a third
  // entry.
  logic().popups().PopupNotShow({.name = "coin"});
  GiveItem("coin", 0);
  EXPECT_EQ(shown, (std::vector<std::pair<Vec2, int>>{{{512, 384}, -5}, {{256, 192}, 1}}));
  EXPECT_EQ(logic().items().GetPlayerCoins(), 0);
}

TEST_F(LogicServicesTest, AnOffsetDragMovesThePictureAndItsTouchAreaAndPutsThemBack) {
  StartFreePlay();
  const Object holder = engine().scene().Create(Kind::kPlain, "obj_key");
  const Object icon = engine().scene().Create(Kind::kSprite, "spr_key_icon", holder);
  icon.SetResource("assets/content/items/feather").SetSize(81, 80).SetScale(1, 2);

  logic().drag_offset().OffsetDragStart("obj_key");
  // The picture moves by half its unscaled size, with 81 / 2 cut to 40. The touch area uses the
  // scaled size instead: 81 * 1 by 80 * 2, which gives 81 and 160.
  EXPECT_EQ(icon.properties().draw_offset, (Vec2{-40, -40}));
  EXPECT_EQ(holder.input_rect(), (Rect{-81, -160, 81, 160}));
  logic().drag_offset().OffsetDragStop("obj_key");
  EXPECT_EQ(icon.properties().draw_offset, Vec2{});
  // After the stop the holder has no touch area of its own at all, rather than an empty one.
  EXPECT_FALSE(holder.input_rect());
}

TEST_F(LogicServicesTest, ASleepTimerRunsOnceAndRemovesItself) {
  StartFreePlay();
  int runs = 0;
  const std::string timer = logic().Timer_Sleep(2, [&] { ++runs; });
  player.Wait(1.9);
  EXPECT_EQ(runs, 0);
  // This brings the total to 4.9 seconds, past a second period of two, so a repeating timer would
  // have counted 2.
  player.Wait(3);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Find(timer).Exists());
  // With no action to run, no timer is made and the returned name is empty.
  EXPECT_EQ(logic().Timer_Sleep(1, {}), "");
}

TEST_F(LogicServicesTest, TheRatingIsAskedForAtLevelThreeAndTheOddOnesFromSeven) {
  StartFreePlay();
  std::vector<int> asked;
  for (int level = 0; level <= 10; ++level) {
    SetLevel(level);
    bus().CallInstantEventHandler("dialog_levelup:hide");
    // Sent gives the messages of the whole session, so a total above the number of levels noted
    // means this level asked. Level 5 is odd but lies below seven, so it is absent from the
    // result.
    if (Sent("Event_IOS_TryRateGame").size() > asked.size()) asked.push_back(level);
  }
  EXPECT_EQ(asked, (std::vector<int>{3, 7, 9}));
}

TEST_F(LogicServicesTest, NoticesPassBetweenTheCoreAndTheInterface) {
  StartFreePlay();
  for (const char* window : {"int_dialog_item", "int_dialog_bank"})
    bus().CallInstantEventHandler("interface:window_showed", window);
  // Both windows are reported as shown, but the bank alone gives a message.
  EXPECT_EQ(Sent("Event_Logic_BankOpened").size(), 1u);

  // Watch hands back a list that goes on filling, so it is taken by reference before the message
  // is sent.
  const auto& turns = Watch("interface:orientation");
  Send("Event_IOS_OrientationChanged", Record{{"orientation", "LandscapeRight"}});
  EXPECT_EQ(turns.at(0)["orientation"], "LandscapeRight");

  std::vector<int> counts;
  Int<HudOperations>().PanelMorphsUpdateCount = [&](int count, bool) { counts.push_back(count); };
  // The maximum is 10, so 9 is passed over while 10 and the overfull 11 are refreshed when a room
  // opens.
  for (const int count : {9, 10, 11}) {
    engine().documents().Upsert("player/morph:name", "morph_flower", Record{{"count", count}, {"count_max", 10}});
    bus().CallInstantEventHandler("logic:room_opened");
  }
  EXPECT_EQ(counts, (std::vector<int>{10, 11})) << "only a full counter is refreshed";
}

TEST_F(LogicServicesTest, TheEditorShowsAModifiersTimeWhileItRuns) {
  setup.engine.device.editor = true;
  StartFreePlay();
  // The modifier lasts three seconds; the checks at 1.1 and 4.2 seconds fall on either side of its
  // end.
  engine().time_events().Schedule("modifier_MET_HoCooldownPrice", TimeBase::kSession, 3, "");
  player.Wait(1.1);
  EXPECT_TRUE(IsShown("txt_logic_modifier"));
  player.Wait(3.1);
  EXPECT_FALSE(IsShown("txt_logic_modifier"));
}

TEST_F(LogicServicesTest, AcceptingTheComebackBoxDropsTheWaitingRewards) {
  StartFreePlay();
  SpyOnBoxes();
  const std::string sprite = Grant("coin", 10);
  Send("Event_Logic_PlayerRewardForVisitAdded");
  ASSERT_EQ(boxes.at(0).subtype, "comeback");
  // Grant has already returned the sprite's name, but the sprite enters the scene when the box is
  // accepted.
  EXPECT_FALSE(Find(sprite).Exists());
  boxes[0].params.trg_accept();
  EXPECT_TRUE(Find(sprite).Exists());
}

TEST_F(LogicServicesTest, ASeasonIsKeptForTheRunAndItsChangeWaitsForAQuietMomentToRestart) {
  StartFreePlay();
  SpyOnBoxes();
  EXPECT_FALSE(logic().GetCurrentEvent());
  Query(DbQuery::Insert("player/events", Record{{"name", "spring"}, {"isActive", true}}));
  EXPECT_EQ(logic().GetCurrentEvent(), "spring");
  Query(DbQuery::DeleteAll("player/events"));
  // The first lookup found nothing and was not kept, whereas the found season stays after its
  // record is gone.
  EXPECT_EQ(logic().GetCurrentEvent(), "spring");

  bool guide_open = true;
  // Reads the flag by reference at each call, so the test can close the guide later by changing
  // the flag.
  Int<QuestOperations>().IsGuideShow = [&] { return guide_open; };
  Drop("feather", 1);
  Send("Event_Events_StateUpdated", Record{{"event_name", "spring"}, {"started", false}});
  EXPECT_TRUE(boxes.empty());
  guide_open = false;
  // Closing the guide is the signal that lets the held box appear; the state message is not sent
  // again.
  bus().CallInstantEventHandler("int_guide:hide");
  ASSERT_EQ(boxes.at(0).params.data["event_name"], "spring");
  // The feather dropped before the change has reached the player by the time the box is up, so the
  // restart does not lose it.
  EXPECT_EQ(CountOf("feather"), 1);

  // Rejecting the box leads to the restart as well.
  boxes[0].params.trg_reject();
  EXPECT_EQ(Sent("Command_Application_RestartFromEvent").size(), 1u);
}

TEST_F(LogicServicesTest, NewContentWaitsForAnOpenConfirmationAndRestartsWhenAccepted) {
  StartFreePlay();
  const char* confirmation = "wnd_int_dialog_common_confirmation";
  Send("Event_XRQ_Version_Check_Update_Available");
  ASSERT_TRUE(WaitForWindow(confirmation));
  Send("Event_Content_Changes", Record{{"update", true}});
  // The second gives the content change time to act, so the missing window shows that it is held
  // back by the open confirmation.
  player.Wait(1);
  EXPECT_FALSE(Service<Cmn>().waiting().IsShown());

  player.Tap("btn_int_dialog_common_confirmation_top_exit");
  player.Wait(1);
  EXPECT_TRUE(Service<Cmn>().waiting().IsShown());
  // The window alone does not restart the game; the command follows the tap on its lower button.
  EXPECT_TRUE(Sent("Command_Application_Restart").empty());
  player.Tap("btn_int_dialog_common_confirmation_bot_close");
  EXPECT_TRUE(player.WaitUntil([this] { return !Sent("Command_Application_Restart").empty(); }));
}

TEST_F(LogicServicesTest, EachBundleListReplacesTheLast) {
  StartFreePlay();
  // The start may already have sent some of these, so the test counts from here: one more for the
  // full list and one for the empty.
  const std::size_t earlier = Sent("Event_BundleSales_Updated_Zevrin").size();
  const Value bundle = Record{{"id", 7}, {"items", List{Record{{"name", "wand"}, {"count", 3}}}}, {"time", 60}};
  Send("Event_BundleSales_Updated", Record{{"bundles", List{bundle}}});
  ASSERT_EQ(logic().bundles().GetBundles().size(), 1u);
  EXPECT_EQ(logic().bundles().GetBundles()[0].time, 60);
  // A message without bundles empties the list instead of leaving the old one.
  Send("Event_BundleSales_Updated");
  EXPECT_TRUE(logic().bundles().GetBundles().empty());
  EXPECT_EQ(Sent("Event_BundleSales_Updated_Zevrin").size(), earlier + 2);
}

TEST_F(LogicServicesTest, SwitchingAFeatureLocksItsItemsAndClosesItsDialog) {
  // Without the pack's features, those in play are the ones switched on below.
  content.Replace("features", List{});
  StartFreePlay();
  Value unlocked;
  // Set overwrites by item name, so the record holds the last state given to each item.
  context().qm().Get<QmItem>().SetUnlocked = [&](const std::string& item, bool on) { unlocked.Set(item, on); };
  int letters_closed = 0;
  // The letter dialog is reported as open throughout, so the count depends on the switch alone:
  // turning the feature on leaves it, turning it off closes it once.
  Int<SocialOperations>().IsDialogLetterShowed = [] { return true; };
  Int<SocialOperations>().DialogLetterHide = [&] { ++letters_closed; };

  Switch("puzzle", true);
  Switch("amulets", true);
  EXPECT_EQ(unlocked["star_dust"], true);
  EXPECT_EQ(unlocked["magicenergy"], false) << "below the amulets' level";
  EXPECT_FALSE(logic().features().IsCanShowPuzzle());
  Switch("puzzle", false);
  EXPECT_EQ(unlocked["star_dust"], false);

  Switch("send_letter", true);
  EXPECT_EQ(letters_closed, 0);
  Switch("send_letter", false);
  EXPECT_EQ(letters_closed, 1);

  EXPECT_FALSE(context().modules().IsLoaded("tourney_notifications"));
  Switch("tournaments", true);
  EXPECT_TRUE(context().modules().IsLoaded("tourney_notifications"));
}

TEST_F(LogicServicesTest, TheAmuletsGuideWaitsForItsFeature) {
  content.Replace("features", List{});
  content.Add("quests", List{Record{{"name", "see_guide_amulets"}, {"requires_level", 99}}});
  StartFreePlay();
  SetLevel(14);
  Action tap;
  Int<QuestOperations>().GuideShow = [&](const std::string&, Action on_tap, auto...) { tap = on_tap; };
  // Calls back at once, so the tap below runs straight through to the completion command.
  Int<QuestOperations>().GuideHide = [](Action done) { done(); };
  bus().CallEventHandler("qs:see_guide_amulets");
  // The quest event arrives while the feature is off. Switching it on later shows the guide
  // without a second quest event.
  EXPECT_FALSE(tap);

  Switch("amulets", true);
  ASSERT_TRUE(tap);
  tap();
  EXPECT_EQ(Sent("Command_Logic_TryCompleteQuest").back()["name"], "see_guide_amulets");
}

TEST_F(LogicServicesTest, ASecondBootInOneRunHearsEachMessageOnce) {
  StartFreePlay();
  Service<Cmn>().levels().RestartGame("menu");
  PlayThroughLoading();
  int refreshes = 0;
  Int<QuestOperations>().PanelQuestsUpdate = [&] { ++refreshes; };
  Send("Event_Logic_QuestTaskCompleted", Record{{"name", "any"}});
  // Handlers left over from the first boot would make this 2, and would report the reward below
  // twice.
  EXPECT_EQ(refreshes, 1);
  Drop("feather", 1);
  logic().rewards().AutoLoot();
  EXPECT_EQ(Sent("Event_Logic_RewardAddComplete").size(), 1u);
}

}  // namespace
}  // namespace curio::test
