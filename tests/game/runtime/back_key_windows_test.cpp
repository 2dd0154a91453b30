// Every window that the pack can open, brought up as the game brings it up, against the phone's back key.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "core/collections/sets.h"
#include "core/economy/economy.h"
#include "core/economy/profile.h"
#include "core/map/map_objects.h"
#include "core/quests/daily_quests.h"
#include "core/server/post_office.h"
#include "engine/calendar.h"
#include "engine/documents/db_query.h"
#include "engine/packets.h"
#include "game/logic/map/map_rooms.h"
#include "game/ports/boxes.h"
#include "game/ports/collections.h"
#include "game/ports/events.h"
#include "game/ports/hud.h"
#include "game/ports/quests.h"
#include "game/ports/scenes.h"
#include "game/ports/settings.h"
#include "game/ports/shop.h"
#include "game/ports/social.h"
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/results/sample_results.h"
#include "game/ui/dialogs.h"
#include "game/ui/windows.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

// Windows of the pack that the key leaves open, and why.
const std::map<std::string, std::string, std::less<>> kKeptOpen = {
    {"int_dialog_content_download", "a download is seen through to its end"},
    {"int_dialog_puzzle_end", "a finished puzzle is seen through to its end"},
    {"int_dialog_puzzle_settings_reward", "a puzzle's reward is seen through to its end"},
    {"int_dialog_app_maintenance", "the game waits under it, and the key waits with it"},
    {"int_dialog_video", "a film, no window"},
};

// The parameter is a key of the table in Openings(). SetUp() takes that row and starts the game as
// the row asks; the test body then opens the window and presses the key.
class BackKeyWindowsTest : public InScene<GameTest>, public testing::WithParamInterface<std::string> {
 public:
  // The rows fill this struct by position, so the order of the fields matters: a row that needs a
  // season must also write out the window and before_start ahead of it.
  struct Opening {
    // Runs in the test body, once SetUp() has the game running.
    std::function<void()> open;
    // The window that comes up, when it is not the layout's own name.
    std::string window;
    // Handed to BeforeStart() for what must be in place at launch, such as the player's level or a
    // feature flag.
    std::function<void()> before_start = [] {};
    // Goes to UseSeason() before the start; the albums of ghosts, balls and eggs and the trade
    // window name one.
    std::string season = "none";
    // How the game is started; by default in free play at the crossroads.
    std::function<void()> start;
  };

  // The test names are needed before any fixture exists, hence static and the null argument.
  // Building the table only stores the pointer in the lambdas, and none of them is called here.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, opening] : Openings(nullptr)) names.push_back(name);
    return names;
  }

  // Each window, keyed by its layout's name, as the game brings it up. `t` is null only for the names.
  static std::map<std::string, Opening, std::less<>> Openings(BackKeyWindowsTest* t) {
    // Wraps a call on the fixture into a function without arguments. The pointer is dereferenced
    // only when that function runs, so a null `t` does no harm while the table is built. Because
    // `call` takes its argument as auto&, the rows have to write t.template before Int and Core.
    const auto op = [t](auto call) { return [t, call] { call(*t); }; };
    // Taps the buttons in the given order, so a later one may belong to a window that an earlier
    // one opened. The list is copied into the function, which outlives this call.
    const auto tap = [t](std::vector<std::string> buttons) {
      return [t, buttons] {
        for (const std::string& button : buttons) {
          // A failed assertion leaves only this lambda and skips the remaining buttons; the test
          // body has to check for it separately.
          ASSERT_TRUE(t->player.TapWhenReady(button, 8)) << button;
          t->player.Wait(0.5);
        }
      };
    };
    std::map<std::string, Opening, std::less<>> openings;
    openings["int_dialog_mail"] = {[t] {
      // The letter has to be delivered before the mail is opened, since the last tap below is on
      // its sender.
      t->Core<core::PostOffice>().Deliver(Record{{"subject", "News"}, {"text", "Read me."}, {"attach", List{}}});
      ASSERT_TRUE(t->player.TapWhenReady("btn_int_button_mail", 8));
      ASSERT_TRUE(t->WaitForWindow("int_dialog_mail"));
      // The inbox waits for the mailbox; then a letter is opened, as the player would.
      ASSERT_TRUE(t->player.TapWhenReady("obj_int_dialog_mail_mid_post_sender_server1", 8));
    }};
    // The settings, additional settings and credits rows all begin with this button.
    constexpr char kSettings[] = "btn_int_panel_top_rgt_settings";
    // The inbox again, with no letter open.
    openings["int_dialog_mail_list"] = {
        [t] {
          // The key of this row is no window's name, so the row names int_dialog_mail as the
          // window to watch.
          t->Core<core::PostOffice>().Deliver(Record{{"subject", "News"}, {"text", "Read me."}, {"attach", List{}}});
          ASSERT_TRUE(t->player.TapWhenReady("btn_int_button_mail", 8));
        },
        "int_dialog_mail"};
    openings["int_dialog_settings"] = {tap({kSettings})};
    // The settings window comes first because the second button is one of its own.
    openings["int_dialog_additional_settings"] = {
        tap({kSettings, "btn_int_dialog_settings_mid_buttons_additional_setting"})};
    openings["int_dialog_credits"] = {tap({kSettings, "btn_int_dialog_settings_mid_buttons_credits2"})};
    openings["int_dialog_help"] = {op([](auto& t) { t.template Int<SettingsOperations>().DialogHelpShow(); })};
    openings["int_dialog_bank"] = {tap({"btn_int_panel_top_rgt_bank"})};
    openings["int_dialog_bank_info"] = {tap({"btn_int_panel_top_rgt_bank", "btn_int_dialog_bank_mid_button_odds"})};
    openings["int_dialog_bankwheel"] = {op([](auto& t) { t.template Int<ShopOperations>().DialogBankwheelShow(); })};
    // The level is raised before the start, so the game comes up with it and the button can be
    // tapped.
    openings["int_dialog_bundle_sales"] = {tap({"btn_int_button_bundle_sales"}), "", [t] { t->SetLevel(4); }};
    openings["int_dialog_sales"] = {op([](auto& t) {
      t.template Int<ShopOperations>().DialogSalesShow();
      LogicOf(t.context()).map_rooms().GotoRm("rm_intersection");
    })};
    // No dialog is asked for here: the refused payment itself brings the window up. The player
    // must therefore own fewer than a million diamonds, which the expectation checks.
    openings["int_dialog_nomoney"] = {op([](auto& t) {
      EXPECT_FALSE(t.template Core<core::Economy>().Spend({{"diamond", 1'000'000}}));
    })};
    // The window follows from the rise in level, so 80 points must be enough to leave the level at
    // which the game starts.
    openings["int_dialog_levelup"] = {op([](auto& t) { t.template Core<core::Profile>().AddExperience(80); })};
    openings["int_dialog_daily_bonus"] = {op([](auto& t) {
      t.template Int<ShopOperations>().DialogDailyBonusShow(2);
      LogicOf(t.context()).map_rooms().GotoRm("rm_intersection");
    })};
    // The remaining time is a constant 4000 seconds, that is 1:06:40, so it cannot run out while
    // the test waits.
    openings["int_dialog_cooldown_reset"] = {op([](auto& t) {
      t.template Int<ShopOperations>().DialogCooldownResetShow(
          {.id_header = "str_int_dialog_puzzle_cooldown_reset_header",
           .id_description = "str_int_dialog_puzzle_cooldown_reset_desc",
           .price = {"diamond", 1500},
           .func_gettime = [] { return Seconds{4000}; },
           .func_accept = [] {}});
    })};
    openings["int_dialog_buy_slotitem"] = {
        op([](auto& t) { t.template Int<ShopOperations>().DialogBuySlotItemShow("pr+_table_globe", {}, {}); })};
    openings["int_dialog_chest_unlock"] = {op([](auto& t) {
      t.template Int<ShopOperations>().DialogChestUnlockShow({"coin", 250}, {}, {});
    })};
    openings["int_dialog_item"] = {
        op([](auto& t) { t.template Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, "keyring"); })};
    openings["int_dialog_character"] = {op([](auto& t) {
      t.template Int<BoxOperations>().DialogCharacterShow("vampire", "Would you look for the key?");
    })};
    // The layout's name and the window's name differ here. This key covers the layout in the check
    // against the pack, while the window field tells IsOpen() what to look for.
    openings["int_dialog_common"] = {
        op([](auto& t) { t.template Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", {}); }),
        "wnd_int_dialog_common_information"};
    // The common box's other kinds, keyed by their windows.
    for (const auto& [kind, subtype, window] :
         {std::tuple{BoxKind::kConfirmation, "exitgame", "wnd_int_dialog_common_confirmation"},
          std::tuple{BoxKind::kImpossible, "noenergy", "wnd_int_dialog_common_impossible"},
          std::tuple{BoxKind::kChoose, "delete_account1", "wnd_int_dialog_common_choose"}}) {
      // The key is already the window's name, so the window field stays empty and SetUp() fills it
      // in. Kind and subtype are captured by copy because the loop's list is gone when the
      // function runs.
      openings[window] = {[t, kind, subtype] { t->Int<BoxOperations>().DialogCommonShow(kind, subtype, {}); }};
    }
    openings["int_dialog_amulets"] = {op([](auto& t) { t.template Int<CollectionOperations>().DialogAmuletsShow(); })};
    openings["int_dialog_amreplace"] = {op([](auto& t) {
      t.template Int<CollectionOperations>().DialogAmreplaceShow(
          {"amulet_ho_cooldown_dec", "amulet_ho_cooldown_greater", "amulet_ho_cooldown_cancel"});
    })};
    // The season is the fourth field, so the empty window and the idle before_start are written
    // out only to reach it.
    openings["int_dialog_albumghosts"] = {
        op([](auto& t) { t.template Int<CollectionOperations>().DialogAlbumghostsShow({}); }), "", [] {}, "halloween"};
    openings["int_dialog_albumballs"] = {
        op([](auto& t) { t.template Int<CollectionOperations>().DialogAlbumBallsShow({}); }), "", [] {}, "christmas"};
    openings["int_dialog_albumeggs"] = {
        op([](auto& t) { t.template Int<CollectionOperations>().DialogAlbumEggsShow({}); }), "", [] {}, "easter"};
    openings["int_dialog_player_avatars"] = {tap({"btn_int_panel_top_lft_player", "btn_int_player_avatar_edit"})};
    openings["int_dialog_notification"] = {op([](auto& t) {
      t.template Int<SocialOperations>().DialogNotificationShow(Record{{"header", "News"}});
    })};
    // The login event with its save flag set brings this window up, not a call to a port.
    openings["int_dialog_cross_save"] = {op([](auto& t) {
      t.Send("Event_Social_FacebookLogin", Record{{"isPossibleUseSaveFromFacebook", true}, {"name", "Mira"}});
    })};
    openings["int_dialog_letter"] = {op([](auto& t) {
      t.template Int<SocialOperations>().DialogLetterShow(Record{{"to_userId", 20417}, {"to_userName", "Annabel"}});
    })};
    openings["int_dialog_friend"] = {op([](auto& t) { t.template Int<SocialOperations>().DialogFriendShow(); })};
    openings["int_dialog_invite_friend_facebook"] = {
        op([](auto& t) { t.template Int<SocialOperations>().DialogInviteFriendFacebookShow(); })};
    // The gifts are handed out first, so the player holds more than the one that the call names.
    openings["int_dialog_send_gift"] = {op([](auto& t) {
      t.GiveItem("gift", 4);
      t.template Int<SocialOperations>().DialogSendGiftShow({"gift", 1}, {}, {});
    })};
    // The feature is switched on before the start, so it is already set when the game launches.
    openings["int_dialog_send_item"] = {
        op([](auto& t) { t.template Int<SocialOperations>().DialogSendItemShow("crystalball", {}, {}); }), "",
        [t] { t->engine().packets().SetFeature("send_item_for_coin", true); }};
    // The season is set before the launch and the ghosts are given after it; both belong to the
    // same event that the call names.
    openings["int_dialog_trade"] = {op([](auto& t) {
                                      t.GiveItem("ghosthalloween", 7);
                                      t.template Int<SocialOperations>().DialogTradeShow("halloween");
                                    }),
                                    "", [] {}, "halloween"};
    openings["int_dialog_minievent"] = {
        op([](auto& t) { t.template Int<EventOperations>().DialogMiniEventShow(true); })};
    openings["int_dialog_monthly_tasks"] = {
        op([](auto& t) { t.template Int<EventOperations>().DialogMonthlyTasksShow(); })};
    openings["int_dialog_tourney_info"] = {op([](auto& t) {
      t.template Int<EventOperations>().DialogTourneyInfoShow({"Rules", "Short."});
    })};
    // The wheel has no close button: the key leaves it as its leave button does.
    openings["int_dialog_tourneywheel"] = {
        op([](auto& t) { t.template Int<EventOperations>().DialogTourneywheelShow(); }), "", [t] {
          t->SetLevel(20);
          t->engine().packets().SetFeature("tournaments", true);
        }};
    // The object is made the player's own before the room is entered, and the gate tapped last is
    // in that room.
    openings["int_dialog_zz"] = {[t] {
      t->Core<core::MapObjects>().SetState("zz_cromlech", MapObjectState::kOwned);
      LogicOf(t->context()).map_rooms().GotoRm("rm_castlegate");
      ASSERT_TRUE(t->player.TapWhenReady("obj_castlegate_zz_cromlech_gate", 8));
    }};
    // The set has to be begun before its button is sought, and the wait gives the button time to
    // come up.
    openings["int_dialog_mtg"] = {[t] {
      t->Core<core::Sets>().Begin("mtg_compass");
      t->player.Wait(2);
      ASSERT_TRUE(t->player.TapWhenReady("btn_int_button_mtg", 8));
    }};
    // The scene is entered but not played: the result is handed to the win dialog directly. With
    // SameLevelResult() the plain win window comes up; the next row makes the same call with
    // LevelRiseResult() and gets the window for a new level.
    openings["int_dialog_ho"] = {[t] {
      t->Enter();
      t->Int<SceneOperations>().DialogHoWinShow("ho_carriage", SameLevelResult());
    }};
    openings["int_dialog_levelup_ho"] = {[t] {
      t->Enter();
      // Stored ahead of the call, so the statistic is in place when the window is built.
      t->Store("player/statistics:name", "ho_carriage", Record{{"value", 1'350}});
      t->Int<SceneOperations>().DialogHoWinShow("ho_carriage", LevelRiseResult());
    }};
    // Two windows that have no layout of their own name: a building of the map, and the scene's info.
    openings["int_build"] = {op([](auto& t) { t.template Int<HudOperations>().BuildShow("wyverntower"); })};
    openings["int_ho_dialog_info"] = {[t] {
      t->Enter();
      ASSERT_TRUE(t->player.TapWhenReady("btn_int_ho_timer_info", 8));
    }};
    openings["int_dialog_ho_tourney"] = {[t] {
      t->EnterTourney();
      t->Int<SceneOperations>().DialogHoTourneyWinShow(kTourneyScene, TourneyResult());
    }};
    openings["int_dialog_quest"] = {
        op([](auto& t) { t.template Int<QuestOperations>().DialogQuestShow("qst_guide_1", false); })};
    // The quest is dealt first and announced by the event second; only then is its object on the
    // screen sought.
    openings["int_dialog_daily_quest"] = {[t] {
                                            t->Core<core::DailyQuests>().Deal("dq_three");
                                            t->Send("Event_Logic_DailyQuestAvailable");
                                            ASSERT_TRUE(t->player.TapWhenReady("obj_int_daily_quests", 8));
                                          },
                                          "", [t] { t->SetLevel(5); }};
    // This row uses the last field as well: it starts free play at the castle gate instead of the
    // default room.
    openings["int_dialog_generation_quest"] = {
        [t] {
          t->GiveItem("old_letter", 1);
          DialogsOf(t->context()).DialogAdd("generation_quest");
          t->Int<QuestOperations>().DialogGenerationQuestShow();
        },
        "",
        [t] {
          t->SetLevel(21);
          // With the record deleted, the guide quest does not count as completed when the game
          // starts.
          t->Query(DbQuery::DeleteAll("player/quests_completed:name").Like("see_guide_gen_quest"));
        },
        "none", [t] { t->StartFreePlay("rm_castlegate"); }};
    // Builds a row for a button of the puzzle collection. The braces in third place make
    // before_start an empty function, not the idle default, so it must be set before use, as the
    // loop below does.
    const auto puzzles = [tap](const char* button) {
      return Opening{tap({"btn_int_panel_buttons", "btn_int_button_puzzle", button}), "", {}, "none", {}};
    };
    openings["int_dialog_puzzle_list"] = puzzles("btn_int_puzzle_collection_list");
    openings["int_dialog_puzzle_packs"] = puzzles("btn_int_puzzle_collection_packs");
    for (const char* name : {"int_dialog_puzzle_list", "int_dialog_puzzle_packs"}) {
      // The name must match a row above exactly, because operator[] would quietly add a new row
      // for a misspelt one.
      openings[name].before_start = [t] { t->SetLevel(2); };
    }
    // The level and both features are set before the start, and the content is replaced in the
    // row's own start function, just ahead of the launch.
    openings["int_dialog_avatars"] = {
        tap({"btn_int_panel_buttons", "btn_int_button_monthly_tasks",
             "btn_int_dialog_monthly_tasks_mid_reward_editing_3"}),
        "",
        [t] {
          t->SetLevel(20);
          for (const char* feature : {"monthly_quest", "change_monthly_avatars"}) {
            t->engine().packets().SetFeature(feature, true);
          }
        },
        "none",
        [t] {
          // A programme begun two days ago.
          Value programme = SharedPack().ReadCollection("assets/content/database/monthly_quest").value().At(0);
          // Dividing and multiplying by whole days drops the time of day: 90000 seconds become
          // 86400.
          const Timestamp midnight = t->setup.engine.start_time / kSecondsPerDay * kSecondsPerDay;
          programme.Set("date_start", FormatDateTime(midnight - 2 * Timestamp{kSecondsPerDay}));
          // The collection now holds this one programme alone. It is replaced before
          // StartFreePlay(), so the game launches with it.
          t->content.Replace("monthly_quest", List{programme});
          t->StartFreePlay();
        }};
    return openings;
  }

 protected:
  // The order matters: device, season and before_start shape the launch, so they all come before
  // the game is started.
  void SetUp() override {
    // The table is built anew with this fixture, since the one behind the test names captured a
    // null pointer.
    auto openings = Openings(this);
    // The row is copied out of the table, which ends with this function while open() runs later in
    // the test body. The name is always found, as the parameters come from the same table.
    opening_ = openings.at(GetParam());
    if (opening_.window.empty()) opening_.window = GetParam();
    UseDevice("android", Size{2340, 1080});
    UseSeason(opening_.season);
    // An empty function must not be called, and a row may carry one in this field or in start.
    if (opening_.before_start) BeforeStart(opening_.before_start);
    if (opening_.start) {
      opening_.start();
    } else {
      StartFreePlay();
    }
    player.Wait(1);
  }

  // Asks for the row's own window and not for the top one, since others may be open along with it,
  // such as the settings under the credits.
  bool IsOpen() const { return Service<Windows>().IsWindowShown(opening_.window); }

  // After SetUp() its window field is never empty.
  Opening opening_;
};

TEST_P(BackKeyWindowsTest, TheBackKeyClosesTheWindowAndTheGameGoesOn) {
  // The assertions inside open() end only that function; this one ends the test when one of them
  // has failed.
  ASSERT_NO_FATAL_FAILURE(opening_.open());
  ASSERT_TRUE(player.WaitUntil([this] { return IsOpen(); }, 10)) << "the window does not come up";
  // The key acts on the top window, which need not be the row's own, so that one must have come up
  // as well before the press.
  ASSERT_TRUE(WaitForWindow(TopWindow()));
  player.Wait(1);
  player.PressBack();
  player.Wait(1.5);
  // Over a window that it cannot close the key asks to quit, so this tells a missing way to close
  // apart from a slow one.
  EXPECT_FALSE(game().IsQuitRequested());
  EXPECT_FALSE(IsOpen()) << "on top: " << TopWindow();
}

// The last argument uses the window's name as the test's name. GoogleTest accepts only letters,
// digits and underscores there and wants no name twice; the keys of the map are unique by nature.
INSTANTIATE_TEST_SUITE_P(, BackKeyWindowsTest, testing::ValuesIn(BackKeyWindowsTest::Names()),
                         [](const auto& info) { return info.param; });

// A window that the pack adds is added to the table above, or to those that the key leaves open.
TEST(BackKeyWindows, TheTableHoldsEveryWindowOfThePack) {
  std::set<std::string> covered;
  for (const std::string& name : BackKeyWindowsTest::Names()) covered.insert(name);
  for (const auto& [name, why] : kKeptOpen) covered.insert(name);
  // The layouts are looked up beside the running test program, through the link that Linux keeps
  // to it, so the working directory does not matter.
  const std::filesystem::path layouts =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/content/interface";
  for (const auto& file : std::filesystem::directory_iterator(layouts)) {
    const std::string stem = file.path().stem().string();
    // Files of another type and layouts that are no dialogs are passed over.
    if (!file.path().extension().string().ends_with("xml") || !stem.starts_with("mod_int_dialog_")) continue;
    // Cutting four characters removes the mod_ prefix: mod_int_dialog_mail is looked up as
    // int_dialog_mail. An expectation and not an assertion, so one run lists every layout that is
    // missing.
    EXPECT_TRUE(covered.contains(stem.substr(4))) << stem;
  }
}

}  // namespace
}  // namespace curio::test
