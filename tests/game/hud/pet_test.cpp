/*
 * Takes the pet through its cycle: food bought or given, a feed, the chest that holds the screen,
 * and a sleep that ends with time or for diamonds. Start begins free play and adopts the pet with
 * some food; a meal takes three pieces, so that number decides whether a test can feed at once.
 * FeedAndOpenTheChest goes on to the sleep, and tests that need the loot straight away collect it
 * with AutoLoot. Results are read from the screen's texts, the item counts, the watched events and
 * the window queue.
 */
#include "game/hud/pet/pet.h"
#include "engine/documents/db_query.h"
#include "engine/time_events.h"
#include "game/hud/hud_fixture.h"
#include "game/logic/logic.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/qm.h"
#include "game/runtime/modules.h"
#include "game/ui/heads_up.h"
#include "game/ui/window_queue.h"

namespace curio::test {
namespace {

constexpr const char* kToken = "pet_snowgriffin_token";
constexpr const char* kBuyButton = "obj_int_pet_active_food_price";
constexpr const char* kWakeButton = "btn_int_pet_cooldown_timer_bust";

class PetTest : public WithHud<GameTest> {
 protected:
  void Start(int food) {
    StartFreePlay();
    AdoptPet(food);
  }
  // Needs a pet that is awake and a full meal in stock. The last wait covers the chest's end and
  // the change to sleep.
  void FeedAndOpenTheChest() {
    player.Tap("btn_int_pet_active");
    player.TapWhenReady("spr_int_pet_chest");
    player.Wait(3.5);
  }
  void Accept(std::string_view quest, int times = 1) {
    for (int i = 0; i < times; ++i) Send("Event_Logic_QuestStartConfirmed", Record{{"name", quest}});
    player.Wait(0.3);
  }
  // The sleeping picture must have come and the active one gone; while both are on the screen this
  // is false.
  bool IsAsleep() const { return IsShown("anm_int_pet_cooldown") && !IsShown("anm_int_pet_active"); }
};

TEST_F(PetTest, OnlyAPetThatThePlayerHoldsCanBeChosen) {
  StartFreePlay();
  // Even the pack's own pet is refused, as nothing has given it to the player yet.
  for (const char* name : {"snowgriffin", "coin", "dragon"}) {
    EXPECT_FALSE(Send("Request_Logic_SetPet", Record{{"name", name}})["result"].Flag()) << name;
  }
  // The name "nil" is accepted and means no pet, so the show that follows brings nothing up.
  EXPECT_TRUE(Send("Request_Logic_SetPet", Record{{"name", "nil"}})["result"].Flag());
  hud().ButtonPetShow();
  player.Wait(kAfterSlide);
  EXPECT_FALSE(IsShown("spr_int_pet_bg"));
}

TEST_F(PetTest, MissingFoodIsBoughtInOneTap) {
  Start(1);
  EXPECT_EQ(TextOf("txt_int_pet_active_food_count"), "1/3");
  // Two of the three pieces are missing, so 60 coins make 30 for each. Of the 100 coins given
  // below, 40 remain.
  EXPECT_EQ(TextOf("txt_int_pet_active_food_price_count"), "60");
  EXPECT_FALSE(player.CanTap("btn_int_pet_active"));
  EXPECT_FALSE(Send("Request_Logic_TryFeedPet", Record{{"name", "snowgriffin"}})["result"].Flag());

  GiveItem("coin", 100);
  player.Tap(kBuyButton);
  EXPECT_EQ(CountOf("coin"), 40);
  EXPECT_EQ(TextOf("txt_int_pet_active_food_count"), "3/3");
  EXPECT_FALSE(IsShown(kBuyButton));
  EXPECT_TRUE(player.CanTap("btn_int_pet_active"));
}

TEST_F(PetTest, AFedPetBringsAChestThatHoldsTheWholeScreenAndThenSleeps) {
  Start(4);
  const int coins = CountOf("coin");
  // The watches must be set before the tap, because the use is reported at once, with no wait
  // between.
  const auto& used = Watch("pet:used");
  const auto& showed = Watch("interface:chest_showed");
  player.Tap("btn_int_pet_active");
  EXPECT_EQ(used.size(), 1u);
  EXPECT_EQ(CountOf("trout"), 1);
  // The stock has already dropped to 1, but the text keeps the count from before the meal.
  EXPECT_EQ(TextOf("txt_int_pet_active_food_count"), "4/3");
  player.Wait(3.6);
  EXPECT_FALSE(player.CanTap("spr_int_pet_chest"));
  player.Wait(0.6);
  EXPECT_EQ(showed.size(), 1u);
  EXPECT_FALSE(player.CanTap("btn_int_button_map"));
  EXPECT_FALSE(LogicOf(context()).rewards().IsRewardDropped());

  // The press lands near the screen's edge, away from the chest, and still opens it.
  player.TapAt({5, 300});
  EXPECT_TRUE(LogicOf(context()).rewards().IsRewardDropped());
  player.Wait(3.5);
  EXPECT_TRUE(IsAsleep());
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());
  EXPECT_TRUE(player.CanTap("btn_int_button_inventory"));
  LogicOf(context()).rewards().AutoLoot();
  EXPECT_GT(CountOf("coin"), coins);

  // With a meal in stock again, the refusal can come only from the sleep.
  GiveItem("trout", 3);
  EXPECT_FALSE(Send("Request_Logic_TryFeedPet", Record{{"name", "snowgriffin"}})["result"].Flag());
  SkipTime(900);
  player.Wait(kAfterSlide);
  EXPECT_FALSE(Find(kWakeButton).Exists());
  FeedAndOpenTheChest();
  EXPECT_EQ(showed.size(), 2u);
}

TEST_F(PetTest, WakingCostsADiamondForEachMinuteBegun) {
  Start(3);
  FeedAndOpenTheChest();
  LogicOf(context()).rewards().AutoLoot();
  // The wait lets the countdown redraw and leaves about 69 seconds: one full minute and a second
  // one begun, hence a price of 2.
  context().qm().Get<QmCooldowns>().ChangePetCooldownTimer("snowgriffin", 70);
  player.Wait(1.1);
  EXPECT_EQ(TextOf("txt_int_pet_cooldown_timer_price_count"), "2");

  // One diamond is short of the price, so the pet sleeps on, and the windows that the tap may open
  // are closed before the next try.
  GiveItem("diamond", 1);
  player.Tap(kWakeButton);
  player.Wait(kAfterSlide);
  CloseAllWindows();
  EXPECT_TRUE(IsAsleep());

  GiveItem("diamond", 5);
  player.TapWhenReady(kWakeButton);
  player.Wait(kAfterSlide);
  EXPECT_EQ(CountOf("diamond"), 3);
  EXPECT_FALSE(engine().time_events().Exists(kToken));
  // The meal took all three pieces, so the woken pet offers food for sale again.
  EXPECT_TRUE(player.CanTap(kBuyButton));
}

TEST_F(PetTest, TheSleepOutlastsHidesAndRunsOnWhileTheGameIsClosed) {
  Start(6);
  FeedAndOpenTheChest();
  // The show follows with no wait, while the hide is still under way.
  hud().ButtonPetHide();
  hud().ButtonPetShow();
  player.Wait(1);
  EXPECT_TRUE(player.CanTap(kWakeButton)) << "the new countdown must not fade with the old";

  // 300 seconds closed and 600 with the buttons hidden make the 900 that another test skips in one
  // go, so both kinds of absence count towards the sleep.
  Quit(300);
  StartFreePlay();
  EXPECT_TRUE(IsAsleep());
  Service<HeadsUp>().ButtonsHide();
  SkipTime(600);
  Service<HeadsUp>().ButtonsShow();
  player.Wait(kAfterSlide);
  EXPECT_TRUE(player.CanTap("btn_int_pet_active"));
}

TEST_F(PetTest, ARefusedFeedReleasesEverything) {
  Start(3);
  // Three pieces are in stock, so the refusal is the answer's alone, and the pet must not try to
  // buy food because of it.
  AnswerOnce("Request_Logic_TryFeedPet", Record{{"result", false}});
  player.Tap("btn_int_pet_active");
  EXPECT_FALSE(Service<WindowQueue>().IsWindowQueueFreezed());
  EXPECT_TRUE(player.CanTap("btn_int_button_inventory"));
  EXPECT_TRUE(Sent("Request_Logic_TryBuyItem").empty());
}

TEST_F(PetTest, EveryFifthItemQuestMakesTheNextFeedFetchTheItem) {
  const Value task = Record{{"name", "find"}, {"type", "QTT_GetItem"}, {"target", "feather"}};
  content.Add(
      "quests",
      List{Record{{"name", "qst_fetch"}, {"character", "vampire"}, {"character_res_idx", 1}, {"tasks", List{task}}}});
  Start(6);
  // Four item quests and one other make five starts, but not five that count. The popup comes only
  // with the fifth start of "qst_fetch".
  Accept("qst_fetch", 4);
  Accept("tap_chest");
  EXPECT_FALSE(IsShown("txt_int_pet_popup"));
  Accept("qst_fetch");
  EXPECT_TRUE(IsShown("txt_int_pet_popup"));
  player.Wait(5.3);
  EXPECT_FALSE(IsShown("txt_int_pet_popup"));

  const auto& helped = Watch("pet:used_helper");
  FeedAndOpenTheChest();
  LogicOf(context()).rewards().AutoLoot();
  EXPECT_EQ(helped.size(), 1u);
  EXPECT_EQ(CountOf("feather"), 1);

  Accept("qst_fetch", 5);
  EXPECT_FALSE(IsShown("txt_int_pet_popup")) << "a sleeping pet counts nothing";
}

TEST_F(PetTest, AnotherPetCanHelpOnlyWithEnoughFood) {
  Start(2);
  const hud::PetHelper& helper = context().modules().Find<hud::Pet>("int_pet")->helper();
  // Two pieces are less than a meal. The helper is held by reference, so the same object sees the
  // food given next.
  EXPECT_EQ(helper.CanAnotherPetHelp(), std::nullopt);
  GiveItem("trout", 3);
  EXPECT_EQ(helper.CanAnotherPetHelp(), "snowgriffin");
}

TEST_F(PetTest, TheEssencesLessonAtTheSixthLevelEndsWithThePetAndItsFirstMealInTheSatchel) {
  LeaveUnfinished("see_essence");
  BeforeStart([this] {
    // Free play would count this quest as done. Its row is removed so that completing the lesson
    // can lead on to the pet.
    Query(DbQuery::Delete("player/quests_completed:name").Like("get_pet"));
    // Levels count from zero, so 5 is the sixth.
    SetLevel(5);
  });
  StartFreePlay();
  Send("Command_Logic_TryCompleteQuest", Record{{"name", "see_essence"}});
  EXPECT_EQ(CountOf("snowgriffin"), 1);
  EXPECT_EQ(CountOf("trout"), 3);
  Service<HeadsUp>().ButtonsShow();
  player.Wait(kAfterSlide);
  EXPECT_FALSE(IsShown("spr_int_pet_bg")) << "it waits in the satchel to be taken along";
}

}  // namespace

}  // namespace curio::test
