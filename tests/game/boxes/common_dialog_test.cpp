/*
 * Drives the common boxes in a running game and checks their buttons, texts, actions and what one
 * box leaves behind for the next. After free play starts, a box is opened through BoxOperations or
 * by a message, and the player taps its objects by name. Open() remembers the dialog's name, from
 * which Part(), Tap() and Description() build the names of objects, so they address the box opened
 * last and need an Open() before them. Actions made with Note() write into ran, which grows
 * through a test unless it is cleared.
 */
#include "game/boxes/box_cases.h"
#include "game/boxes/boxes_test.h"
#include "game/ports/screens.h"
#include "game/ports/shop.h"

namespace curio::test {
namespace {

using enum BoxKind;
using testing::HasSubstr;

// TryEveryButton() goes through the buttons in this order and joins what it sees, so the outcome
// strings of the box cases must list them in the same order.
constexpr const char* kButtons[] = {"bot_close",  "top_exit",     "bot_tryagain",    "bot_yes",   "bot_no",
                                    "bot_cancel", "bot_withdraw", "bot_sendrequest", "bot_remove"};

class CommonDialogTest : public BoxesTest {
 protected:
  // A failed wait ends only this helper, not the test that called it. The name is stored before
  // the request, so Part() already points at the new box even when the request is ignored or opens
  // nothing.
  void Open(BoxKind kind, const std::string& subtype, const CommonDialogParams& params = {}) {
    dialog_ = DialogOf(kind);
    boxes().DialogCommonShow(kind, subtype, params);
    ASSERT_TRUE(WaitForWindow("wnd_" + dialog_));
  }

  // Of the box that was opened last.
  std::string Part(std::string_view prefix, std::string_view part) const {
    return Concat(prefix, '_', dialog_, '_', part);
  }
  void Tap(std::string_view button) { player.Tap(Part("btn", button)); }
  std::string Description() const { return TextOf(Part("txt", "mid_description")); }

  // Each action notes a name of its own, so ran tells which of them a button ran, in what order
  // and how often.
  CommonDialogParams WithEveryAction(const std::string& subtype) {
    CommonDialogParams params = SampleBoxParams(subtype);
    params.trg_accept = Note("accept");
    params.trg_reject = Note("reject");
    params.trigger = Note("trigger");
    params.trg_withdraw = Note("withdraw");
    params.trg_sendrequest = Note("sendrequest");
    params.trg_remove = Note("remove");
    return params;
  }

  // Opens the box anew for each button that it has, and tells what the tap did.
  std::string TryEveryButton(const BoxCase& box) {
    std::string outcomes;
    for (const char* button : kButtons) {
      // After a tap all windows are closed and the box must be opened anew. A button that the box
      // lacks leaves it open, and the next one is looked up in the same box.
      if (TopWindow().empty()) Open(box.kind, box.subtype, WithEveryAction(box.subtype));
      if (!player.CanTap(Part("btn", button))) continue;
      // Opening or closing a box can run actions too. Clearing here leaves in ran just what the
      // tap does.
      ran.clear();
      Tap(button);
      // A bot_close that runs the accept action and shuts the box adds "bot_close: accept closes;
      // ". This is read before CloseAllWindows(), whose back key may run further actions.
      outcomes += Concat(button, ':', ran, TopWindow().empty() ? " closes" : "", "; ");
      if (box.subtype == "giftsenderror") PlayThroughLoading();
      CloseAllWindows();
    }
    CloseAllWindows();
    // Its exit button starts the game again, and so does the back key with which the box was closed.
    if (box.subtype == "giftsenderror") PlayThroughLoading();
    return outcomes;
  }

 private:
  std::string dialog_;
};
RUN_ON_PC_AND_ANDROID(CommonDialogTest);

// One after another in one game, so that whatever a box leaves behind shows in the next.
TEST_P(CommonDialogTest, EverySubtypeHasItsButtonsAndRunsItsActions) {
  StartFreePlay();
  const std::vector<BoxCase> cases = AllBoxCases();
  // Keeps a shortened table from passing unnoticed. A new box case has to raise this number.
  ASSERT_EQ(cases.size(), 69u);
  for (const BoxCase& box : cases) {
    // Phone outcomes replace the common ones as a whole when a case has them; otherwise both
    // devices must give the same string.
    EXPECT_EQ(TryEveryButton(box), IsPhone() ? box.phone_outcomes.value_or(box.outcomes) : box.outcomes) << box.subtype;
  }
}

// Parameters without actions must still leave a way out, so closing may not depend on a callback
// being set.
TEST_P(CommonDialogTest, WithoutActionsNoBoxThatHasButtonsTrapsThePlayer) {
  StartFreePlay();
  for (const BoxCase& box : AllBoxCases()) {
    // The exit of this box asks for a restart of the game, which would disturb the cases after it.
    if (box.subtype == "giftsenderror") continue;
    Open(box.kind, box.subtype, SampleBoxParams(box.subtype));
    // Takes the first of these that can be tapped and then stops, so the order is one of
    // preference. A box with none of the four is opened and closed without a check.
    for (const char* button : {"top_exit", "bot_close", "bot_tryagain", "bot_no"}) {
      if (!player.CanTap(Part("btn", button))) continue;
      Tap(button);
      EXPECT_EQ(TopWindow(), "") << box.subtype;
      break;
    }
    CloseAllWindows();
  }
}

// Each case needs just a piece of the shown text, so the wording around it can change without
// breaking the test.
TEST_P(CommonDialogTest, TheParametersChooseAndFillTheDescription) {
  struct Case {
    BoxKind kind;
    std::string subtype;
    CommonDialogParams params;
    std::string expected;
  };
  // The sizes in bytes are rounded up to whole megabytes: 1,000,000 gives 1 MB and 1,000,001 gives
  // 2 MB. The type of state matters as well as its value: for change_name the number 0 means
  // success while false means refusal. Names and error texts that contain "<b>" have to appear as
  // they were given, not as markup.
  std::vector<Case> cases{
      {kConfirmation, "buy", {.comp_name = "Salt", .comp_price = 7}, "Buy Salt for 7 "},
      {kConfirmation, "contentsaveerror", {}, " 0 MB"},
      {kConfirmation, "contentsaveerror", {.packet_size = 1'000'000}, " 1 MB"},
      {kConfirmation, "contentsaveerror", {.packet_size = 1'000'001}, " 2 MB"},
      {kConfirmation, "content_update", {}, "next part"},
      {kConfirmation, "content_update", {.state = "all", .size = 31}, " 31 MB"},
      {kConfirmation, "content_update", {.state = "already_downloaded"}, "already"},
      {kConfirmation, "exitho", {.ho_name = "ho_carriage2"}, "leave Abandoned Carriage?"},
      {kConfirmation, "exitho", {.ho_tourney = true}, "tournament"},
      {kConfirmation, "delfriend", {.name = "<b>Bo"}, "Remove <b>Bo from"},
      {kConfirmation, "empty", {}, "_empty_"},
      {kImpossible, "noitem", {.item = "room_key"}, "Room key"},
      {kInformation, "downloaderror", {.state = "<b>404"}, "downloaded.   <b>404"},
      {kInformation, "empty", {.id_description = "str_int_dialog_item_lft_count", .param0 = 3}, "×3"},
      {kInformation, "empty", {.id_description = "As it is.", .param0 = 3}, "As it is."},
      {kInformation, "purchase", {.state = true}, "Thank you"},
      {kInformation, "purchase", {}, "did not go through"},
      {kInformation, "change_name", {.state = 0}, "has been changed"},
      {kInformation, "change_name", {.state = false}, "cannot be used"},
      {kInformation, "eventsupdated", {.data = Record{{"started", true}}}, "is beginning"},
      {kInformation, "eventsupdated", {}, "is over"},
      {kInformation, "newserverversion", {.state_version = "new"}, IsPhone() ? "close the game" : "Please come back"},
      {kInformation, "noquests", {.character = "ironknight"}, "The Iron Knight salutes"},
      {kInformation, "noquests", {.character = "keeper"}, "The Keeper trims a new candle"},
      {kInformation, "noquests", {.character = "fairycat"}, "Whisker curls up"},
      {kChoose, "content_download", {}, " 0 MB"},
  };
  for (const std::string& from :
       Split(" amulets laboratory minievent monthlytasks playerroom puzzle social tournament dailyquest", ' ')) {
    // The text names the level after the one passed in, so 9 reads as level 10, whatever place the
    // player came from.
    cases.push_back({kInformation, "nolevel", {.from = from, .level = 9}, "level 10"});
  }
  StartFreePlay();
  for (const auto& [kind, subtype, params, expected] : cases) {
    Open(kind, subtype, params);
    EXPECT_THAT(Description(), HasSubstr(expected)) << subtype;
    CloseAllWindows();
  }
}

TEST_P(CommonDialogTest, AnOpenBoxIgnoresARequestOfItsKindButAQueuedOneWaits) {
  StartFreePlay();
  // Watch() returns a reference to a list that goes on growing, so the same variable gives 1 here
  // and 2 after the queued box has opened.
  const std::vector<Value>& shows = Watch("interface:dialog_common_show");
  const std::vector<Value>& hides = Watch("interface:dialog_common_hide");
  Open(kInformation, "noaudio");
  boxes().DialogCommonShow(kInformation, "locked");
  // Unlike the request before it, this one is queued and has to outlast the open box.
  boxes().DialogCommonShow(kInformation, "savecorrupt", {}, Vec2{10, 10}, {}, /*queue=*/true);
  EXPECT_THAT(Description(), HasSubstr("No sound"));
  EXPECT_EQ(shows.size(), 1u);

  // Hiding goes by the kind alone: a subtype that does not match the open box closes it all the
  // same, and the callback runs once.
  boxes().DialogCommonHide(kInformation, "any other subtype", Note("gone"));
  ASSERT_TRUE(WaitForWindow("wnd_int_dialog_common_information"));
  EXPECT_THAT(Description(), HasSubstr("saved game"));
  EXPECT_GT(Find("wnd_int_dialog_common_information").x(), 500);
  EXPECT_EQ(ran, " gone");
  // Two shows for three requests: the first box and the queued one. The unqueued request is
  // dropped for good instead of appearing late.
  EXPECT_EQ(shows.size(), 2u);
  EXPECT_EQ(hides.size(), 1u);
}

TEST_P(CommonDialogTest, ANoticeLeavesAnOpenConfirmationAsItIs) {
  StartFreePlay();
  Open(kConfirmation, "netexit", {.trg_show = Note("show")});
  // The notice opens over the confirmation, but its trg_show is not run, so "unread" must not turn
  // up in ran.
  Open(kInformation, "locked", {.trg_show = Note("unread")});
  // The names are written out because Part() now refers to the information box, while these checks
  // concern the confirmation beneath it.
  EXPECT_EQ(TextOf("txt_int_dialog_common_confirmation_bot_close"), "Quit");
  EXPECT_EQ(ran, " show");
  EXPECT_FALSE(IsShown("txt_int_dialog_common_confirmation_mid_server"));
}

TEST_P(CommonDialogTest, DevelopersSeeTheErrorOfALostConnection) {
  // Device settings are read from setup, so they are changed before the game starts.
  setup.engine.device.developer = true;
  StartFreePlay();
  Open(kConfirmation, "netexit", {.error_type = "dns"});
  EXPECT_THAT(TextOf(Part("txt", "mid_server")), testing::EndsWith("  (Error: dns)"));
  CloseAllWindows();
  // The row with the error belongs to the lost connection; the next confirmation uses the same
  // objects and must hide it again.
  Open(kConfirmation, "exitgame");
  EXPECT_FALSE(IsShown(Part("txt", "mid_server")));
}

TEST_P(CommonDialogTest, TheBackKeyDoesWhatTheExitButtonDoesAndLeavesNothingForTheNextBox) {
  StartFreePlay();
  // The puzzle box changes the shared objects in several ways: a smaller caption, a count beside
  // it and a second button. The checks on the next box show that each of these is undone.
  Open(kConfirmation, "puzzle", WithEveryAction("puzzle"));
  EXPECT_EQ(Find(Part("txt", "bot_close")).style().size, 20);
  EXPECT_EQ(TextOf(Part("txt", "bot_close_count")), "12");
  CloseAllWindows();
  // The back key ran the reject action and nothing else, although every action was set.
  EXPECT_EQ(ran, " reject");

  Open(kConfirmation, "exitgame");
  EXPECT_FALSE(Find(Part("btn", "bot_cancel")).Exists());
  EXPECT_FALSE(IsShown(Part("txt", "bot_close_count")));
  // A button that stands alone is centred at 0; beside another one it is moved aside.
  EXPECT_EQ(Find(Part("btn", "bot_close")).x(), 0);
  EXPECT_EQ(Find(Part("txt", "bot_close")).style().size, 24);
  EXPECT_EQ(TextOf(Part("txt", "bot_close")), "OK");
}

TEST_P(CommonDialogTest, ThePriceRowIsLiveAtOnceForAHintAndAfterATapForACooldown) {
  StartFreePlay();
  GiveItem("diamond", 9);
  // GiveItem() sets a count and does not add to it, so the balances below are the numbers given
  // last. Coins are changed while the box is open to see whether its row follows.
  Open(kConfirmation, "hohintreload", {.price = 3});
  const std::string coins = Part("txt", "mid_price_gold_count");
  GiveItem("coin", 1200);
  EXPECT_EQ(TextOf(coins), "1,200");
  EXPECT_EQ(TextOf(Part("txt", "mid_price_diamonds_count")), "9");
  Tap("top_exit");

  Open(kConfirmation, "cooldown", {.price = 3, .trg_accept = Note("accept")});
  GiveItem("coin", 5);
  // The player holds 5 coins now, but the row still shows the balance from when the box opened. It
  // starts to follow after the tap on bot_close, and the next change, to 6, is shown at once.
  EXPECT_EQ(TextOf(coins), "1,200");
  Tap("bot_close");
  GiveItem("coin", 6);
  EXPECT_EQ(TextOf(coins), "6");
  Tap("top_exit");

  Open(kConfirmation, "exitgame");
  // The price row is shared by the confirmations, so a box without a price has to hide what the
  // one before it showed.
  EXPECT_FALSE(IsShown(coins));
}

TEST_P(CommonDialogTest, ARemovalButtonWorksOnceAndLeavesOneButtonToClose) {
  StartFreePlay();
  Open(kInformation, "nodelinvited", WithEveryAction("nodelinvited"));
  // With two buttons each stands to one side. Once the removal button is gone, the other moves
  // back to 0 and takes the plain caption.
  EXPECT_GT(Find(Part("btn", "bot_remove")).x(), 0);
  Tap("bot_remove");
  EXPECT_FALSE(Find(Part("btn", "bot_remove")).Exists());
  EXPECT_EQ(Find(Part("btn", "bot_close")).x(), 0);
  EXPECT_EQ(TextOf(Part("txt", "bot_close")), "OK");
  Tap("bot_close");
  EXPECT_EQ(TopWindow(), "");
  // Every action was set, yet bot_close adds none of them here; the removal is noted once.
  EXPECT_EQ(ran, " remove");
}

TEST_P(CommonDialogTest, OnlyALackOfEssenceIsToldAndItLeadsToTheInventory) {
  StartFreePlay();
  // An empty currency, coins and diamonds are passed over in silence: no window opens, and the
  // loop needs no closing between the requests.
  for (const char* currency : {"", "coins", "diamonds"}) {
    boxes().DialogCommonShow(kImpossible, "nomoney", {.currency = currency});
  }
  EXPECT_EQ(TopWindow(), "");

  // Stands in for an open bundle dialog. It has to be closed before the player is led to the
  // inventory, which the noted action proves.
  Int<ShopOperations>().DialogBundleSalesOpened = [] { return true; };
  Int<ShopOperations>().DialogBundleSalesHide = Note("bundles closed");
  Open(kImpossible, "nomoney", {.currency = "essence"});
  Tap("bot_close");
  EXPECT_EQ(ran, " bundles closed");
  EXPECT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_inventory"; }));
}

TEST_P(CommonDialogTest, AMissingItemLeadsToWhereItIsFound) {
  StartFreePlay("rm_castlegate");
  // The item decides the destination: the old letter leads from the castle gate to the
  // intersection. Changing rooms takes time, hence the wait.
  Open(kImpossible, "noitem", {.item = "old_letter"});
  Tap("bot_close");
  EXPECT_EQ(TopWindow(), "");
  EXPECT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_intersection"; }));
}

TEST_P(CommonDialogTest, ALackOfEnergyLeadsToTheElixir) {
  StartFreePlay();
  // Both hooks write into ran, so the order shows too. The item comes first as "iceelixir" and 2,
  // the tab follows as " tab" and 2, which together read "iceelixir2 tab2".
  Int<ScreenHooks>().LaboratorySetCurrentItem = [this](int tab, const std::string& item) { ran += Concat(item, tab); };
  Int<ScreenHooks>().LaboratoryTabSelect = [this](int tab) { ran += Concat(" tab", tab); };
  Open(kImpossible, "noenergy");
  Tap("bot_close");
  EXPECT_EQ(ran, "iceelixir2 tab2");
  EXPECT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_laboratory"; }));
}

TEST_P(CommonDialogTest, TheSocialBoxesHaveTheirOwnFollowUps) {
  StartFreePlay();
  Int<ShopOperations>().DialogBankShow = Note("bank");
  Open(kImpossible, "alreadycontact");
  Tap("bot_close");
  EXPECT_EQ(ran, " bank");

  Open(kInformation, "nofacebookconnect");
  Tap("top_exit");
  EXPECT_EQ(Sent("Event_Social_FacebookLoggingStopped").size(), 1u);

  // Comes last in the test because its exit asks the application to restart.
  Open(kInformation, "giftsenderror");
  Tap("top_exit");
  EXPECT_EQ(Sent("Command_Application_Restart").size(), 1u);
}

TEST_P(CommonDialogTest, ALostConnectionIsRetriedThroughTheRealBox) {
  StartFreePlay();
  // Starts from the message about the lost connection, so the box opens with the game's own
  // parameters and the button runs the game's own action.
  Send("Event_Application_InternetError");
  player.TapWhenReady("btn_int_dialog_common_confirmation_bot_tryagain");
  player.Wait(1);
  // One tap sends one reconnect. Both the box and the waiting sign must be gone afterwards, or the
  // player could not go on.
  EXPECT_EQ(Sent("Command_Application_InternetReconnect").size(), 1u);
  EXPECT_EQ(TopWindow(), "");
  EXPECT_FALSE(IsShown("obj_common_waiting"));
}

TEST_P(CommonDialogTest, AnUnknownSubtypeIsAMissAndOpensNothing) {
  StartFreePlay();
  // This is no subtype of an information box. The request must be recorded as one miss, without an
  // empty window being left open.
  boxes().DialogCommonShow(kInformation, "neterror");
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(TakeMisses().size(), 1u);
}

}  // namespace
}  // namespace curio::test
