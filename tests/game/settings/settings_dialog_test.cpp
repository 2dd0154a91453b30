/*
 * Plays the settings window and the dialogs behind it, and compares what they show with what the
 * engine, the game's services and the save then hold. Sound is checked on the window's own scale
 * of 0 to 150. Tests of what is kept call Quit and start again, some on a save in a real folder,
 * whose files they replace while no game is running. Devices, configuration and the save store are
 * set up before the start.
 */
#include <filesystem>

#include "core/account.h"
#include "engine/clock.h"
#include "engine/sound.h"
#include "game/ports/settings.h"
#include "game/runtime/cmn.h"
#include "game/settings/settings_fixture.h"
#include "run/save_folder.h"
#include "storage/json.h"
#include "storage/save/save_file.h"
#include "storage/scratch_folder.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

constexpr char kEffectsFill[] = "spr_int_dialog_settings_mid_audio_1_scroll_active";
constexpr char kFullScreenBox[] = "spr_int_dialog_settings_mid_fullscreen_check";
constexpr char kCreditsPage[] = "obj_int_dialog_credits_mid_text_page";

class SettingsTest : public WithSettings<GameTest> {
 protected:
  void Start(std::string_view device = "pc") {
    UseDevice(device);
    StartFreePlay();
    OpenSettings();
  }

  // Turns the engine's volume, where 1 is full, into the slider's 0 to 150; a step of 10 is a
  // fifteenth of full volume.
  double ValueOf(SoundChannel channel) const { return engine().sound().Volume(channel) * 150; }
  // The point is counted from the fill's left edge, while the sprite's own x starts at its middle,
  // hence the half width: with a width of 150, 104 becomes 29.
  Vec2 OnTrack(double from_left) const {
    return Find(kEffectsFill).ToScreen({from_left - Find(kEffectsFill).DrawnWidth() / 2, 0});
  }
  void TapAudio(std::string_view button) {
    player.Tap(Concat("btn_int_dialog_settings_mid_audio_", button));
    player.Wait(0.25);
  }
  bool IsTicked(std::string_view box) const { return Find(Concat(box, "_icon")).alpha() == 1; }
};

TEST_F(SettingsTest, ATapOnTheTrackSetsEffectsAndAmbienceToTheNearestStep) {
  Start();
  const double music = ValueOf(SoundChannel::kSoundtrack);
  // Positions go to the nearest ten and stop at the ends: 104 gives 100, 105 gives 110, 156 stops
  // at 150 and -4 at 0.
  for (const auto& [from_left, value] : {std::pair{104, 100}, {105, 110}, {156, 150}, {-4, 0}}) {
    player.TapAt(OnTrack(from_left));
    player.Wait(0.25);
    EXPECT_DOUBLE_EQ(ValueOf(SoundChannel::kEffects), value);
    EXPECT_DOUBLE_EQ(ValueOf(SoundChannel::kAmbience), value);
    // The fill keeps one more unit of width than the value, so at 0 a strip of 1 remains.
    EXPECT_EQ(Find(kEffectsFill).crop()->w, value + 1);
    EXPECT_EQ(IsShown("spr_int_dialog_settings_mid_audio_1_buttons_switch_active"), value == 0);
  }
  EXPECT_EQ(ValueOf(SoundChannel::kSoundtrack), music);
}

TEST_F(SettingsTest, StepsStopAtTheEndsAndUnmutingHasOneLevel) {
  BeforeStart([this] { engine().sound().SetVolume(SoundChannel::kSoundtrack, 1); });
  Start();
  // From 150, increase changes nothing and lessening gives 140. The switch mutes to 0, where
  // lessening has no effect, and the second switch goes to 110 rather than back to 140.
  const std::pair<const char*, int> kTaps[] = {{"increase", 150}, {"lessening", 140}, {"switch", 0},
                                               {"lessening", 0},  {"switch", 110},    {"increase", 120}};
  for (const auto& [button, value] : kTaps) {
    TapAudio(Concat("2_buttons_", button));
    EXPECT_DOUBLE_EQ(ValueOf(SoundChannel::kSoundtrack), value) << button;
  }
}

TEST_F(SettingsTest, OnAPhoneTheSliderFollowsTheFingerUntilItLifts) {
  Start("iphone");
  player.DragAlong(OnTrack(120), OnTrack(30));
  player.Wait(0.1);
  const double value = ValueOf(SoundChannel::kEffects);
  EXPECT_NEAR(value, 30, 20);
  // The second touch is level with mark 60 but 60 above the track. A slider that still followed
  // the finger would move, so an unchanged value shows that lifting ended the drag.
  player.TapAt(OnTrack(60) + Vec2{0, -60});
  player.Wait(0.1);
  EXPECT_EQ(ValueOf(SoundChannel::kEffects), value);
}

TEST_F(SettingsTest, EveryChoiceIsKeptBetweenRuns) {
  constexpr char kFlashlightBox[] = "spr_int_dialog_additional_settings_checkbox_disable_flashlight_ho";
  constexpr char kTourneyBox[] = "spr_int_dialog_additional_settings_checkbox_disable_tourney_notification";
  Start();
  RecordAnalytics("setting.");
  player.TapAt(OnTrack(40));
  player.Tap(kFullScreenBox);
  player.Tap("spr_int_dialog_settings_mid_cursor_check");
  OpenBehind("additional_setting", "int_dialog_additional_settings");
  // Two taps leave the flashlight box as it was but report 1 and then 0; the single tap on the
  // tourney box adds no entry under this prefix.
  for (const char* box : {kFlashlightBox, kFlashlightBox, kTourneyBox}) player.Tap(box);
  EXPECT_THAT(analytics, ElementsAre("ho.disableflashlightmode1", "ho.disableflashlightmode0"));
  Quit();

  Start();
  EXPECT_EQ(Find(kEffectsFill).crop()->w, 41);
  EXPECT_TRUE(engine().device().full_screen());
  EXPECT_TRUE(IsTicked(kFullScreenBox));
  // Tick and flag are opposites: with the system cursor on, the box is empty.
  EXPECT_TRUE(Int<SettingsOperations>().GetSysCursor());
  EXPECT_FALSE(IsTicked("spr_int_dialog_settings_mid_cursor_check"));
  OpenBehind("additional_setting", "int_dialog_additional_settings");
  EXPECT_FALSE(IsTicked(kFlashlightBox));
  EXPECT_TRUE(IsTicked(kTourneyBox));
}

TEST_F(SettingsTest, TheFullScreenTickFollowsAChangeMadeElsewhere) {
  Start();
  engine().device().SetFullScreen(true);
  player.Wait(0.25);
  EXPECT_TRUE(IsTicked(kFullScreenBox));
}

TEST_F(SettingsTest, QuitsOnlyWhenConfirmed) {
  Start();
  TapButton("exit");
  // In this box top_exit is the no and bot_close, despite its name, the yes.
  AnswerBox("confirmation", "top_exit");
  EXPECT_FALSE(game().IsQuitRequested());
  TapButton("exit");
  AnswerBox("confirmation", "bot_close");
  EXPECT_TRUE(game().IsQuitRequested());
}

// The game plays offline, on a server of no known type, and a player's build hides the address: the line shows no empty
// field for either.
TEST_F(SettingsTest, TheServerLineShowsTheServersTypeOnlyWhereItIsKnown) {
  for (const auto& [host, line] :
       {std::pair{"", "server:   offline"}, {"https://play.example.com/curio/", "server:   PROD   |   offline"}}) {
    SCOPED_TRACE(host);
    setup.engine.device.configuration["server.host"] = host;
    Start();
    EXPECT_EQ(TextOf("txt_int_dialog_settings_mid_version_game_client"), line);
    EXPECT_EQ(TextOf("txt_int_dialog_settings_mid_version_server"), "");
  }
}

TEST_F(SettingsTest, APhonesPagesOpenAtTheirAddressOrElseInABox) {
  UseDevice("android");
  setup.engine.device.configuration = {{"support.url", "mailto:help@example.org"}, {"terms.url", "file:///etc/passwd"}};
  StartFreePlay();
  OpenSettings();
  // The first two have no address in the configuration and the third has one of a kind that is not
  // opened, so each ends in a box.
  for (const char* button : {"rategame", "privacypolicy", "termsofservice"}) {
    TapButton(button);
    AnswerBox("information", "bot_close");
  }
  TapButton("support");
  player.Wait(0.5);
  EXPECT_EQ(TopWindow(), kSettings);
  EXPECT_THAT(browser.opened, ElementsAre("mailto:help@example.org"));
}

TEST_F(SettingsTest, DeletingTheAccountTakesTwoYesesAndKeepsOnlyTheDevicesSettings) {
  Start("ios");
  const std::string user = Service<Cmn>().info().GetUserId();
  GiveItem("wand", 77);
  TapAudio("2_buttons_switch");
  TapButton("deleteaccount");
  AnswerBox("choose", "bot_yes");
  AnswerBox("choose", "bot_no");
  ASSERT_TRUE(game().Save());
  EXPECT_FALSE((*save.Load().state)["collections"].IsNothing());

  TapButton("deleteaccount");
  AnswerBox("choose", "bot_yes");
  AnswerBox("choose", "bot_yes");
  AnswerBox("information", "bot_close");
  PlayThroughLoading();
  EXPECT_TRUE(game().core().IsNewPlayer());
  EXPECT_NE(Service<Cmn>().info().GetUserId(), user);
  EXPECT_NE(CountOf("wand"), 77);
  // The muted soundtrack is a setting of the device and survives, unlike the user id and the 77
  // wands.
  EXPECT_EQ(ValueOf(SoundChannel::kSoundtrack), 0);
}

// A save on disk, as the program keeps it, which must outlive the game: hence a base of its own, made first.
struct DiskSave {
  // Members are destroyed in reverse order, so the store goes before the folder it lies in.
  storage::ScratchFolder folder;
  std::unique_ptr<storage::SqliteSaveStore> store;
};

class SettingsOnDiskTest : protected DiskSave, public WithSettings<GameTest> {
 protected:
  // As the program opens its save at each start.
  void OpenSave() {
    // The old store is let go before another opens the same folder. The setup holds a bare pointer
    // to it, so the game that used it must have quit by then.
    store.reset();
    store = OpenSaveFolder(folder.path());
    setup.save_store = store.get();
  }
  void DeleteTheAccount() {
    OpenSettings();
    TapButton("deleteaccount");
    AnswerBox("choose", "bot_yes");
    AnswerBox("choose", "bot_yes");
    ASSERT_TRUE(WaitForWindow(kInformation));
  }
  std::vector<std::string> FilesSetAside() const {
    std::vector<std::string> aside;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      if (file.path().filename().string().find(".damaged-") != std::string::npos) aside.push_back(file.path());
    }
    return aside;
  }
};

// The game is closed while the box that tells of the deletion stands, and started again.
TEST_F(SettingsOnDiskTest, AfterTheAccountIsDeletedTheNextStartIsANewGameAndTheAccountStillOffersItsSave) {
  OpenSave();
  UseDevice("ios");
  StartFreePlay();
  GiveItem("wand", 77);
  // The login comes before the deletion, so that the account has a copy to offer later.
  Send("Request_Social_LoginFacebook");
  player.Wait(0.5);
  DeleteTheAccount();
  Quit();
  ASSERT_FALSE(core::Account::HoldsPlayer(store->Load().state.value())) << "what the deletion wrote";

  // The first start finds no player and is a new game; that game is saved when it quits, so the
  // second start finds its player. Closing the offer each time keeps the account's copy from being
  // taken.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the first start after the deletion" : "the next, with the new game saved");
    OpenSave();
    StartGame();
    EXPECT_EQ(game().core().IsNewPlayer(), start == 0);
    EXPECT_FALSE(game().core().WasSaveDamaged());
    EXPECT_EQ(game().core().LostSaveKeptIn(), "");
    EXPECT_THAT(FilesSetAside(), testing::IsEmpty());
    EXPECT_NE(CountOf("wand"), 77);
    Send("Request_Social_LoginFacebook");
    ASSERT_TRUE(WaitForWindow("int_dialog_cross_save")) << "the account offers its copy";
    player.Tap("btn_int_dialog_cross_save_bot_close");
    player.Wait(0.5);
    if (start == 0) Quit();
  }
}

// With no account to keep a copy, and killed between the writes of the save and of its backup, which still holds the
// player.
TEST_F(SettingsOnDiskTest, WhatADeletionWritesStartsANewGameBesideABackupThatHoldsThePlayer) {
  OpenSave();
  UseDevice("ios");
  StartFreePlay();
  GiveItem("wand", 77);
  ASSERT_TRUE(game().Save());
  const std::filesystem::path player_backup = folder / "player-backup";
  std::filesystem::copy_file(folder / "backup.db", player_backup);
  DeleteTheAccount();
  Quit();
  // Puts the player's backup beside the save that the deletion wrote. This waits for Quit, so that
  // no later write replaces it, and needs overwrite_existing, since copy_file fails when the
  // target exists.
  std::filesystem::copy_file(player_backup, folder / "backup.db", std::filesystem::copy_options::overwrite_existing);

  OpenSave();
  StartGame();
  EXPECT_TRUE(game().core().IsNewPlayer());
  EXPECT_FALSE(game().core().WasSaveDamaged());
  EXPECT_THAT(FilesSetAside(), testing::IsEmpty());
  EXPECT_NE(CountOf("wand"), 77);
}

// A save that holds neither a player nor the account's copy is not what a deletion leaves, but a damaged one.
TEST_F(SettingsOnDiskTest, ASaveOfNothingButEmptyCollectionsIsDamagedAndTheBackupsPlayerPlays) {
  OpenSave();
  StartFreePlay();
  GiveItem("wand", 77);
  Quit();
  storage::SaveFile(folder / "save.db").Write(storage::EncodeValue(Record{{"collections", Record{}}}));

  OpenSave();
  StartGame();
  EXPECT_FALSE(game().core().IsNewPlayer());
  EXPECT_TRUE(game().core().WasSaveDamaged());
  EXPECT_THAT(FilesSetAside(), testing::SizeIs(1));
  EXPECT_EQ(CountOf("wand"), 77);
}

TEST_F(SettingsTest, CreditsRollAtOneSpeedAndWrapAroundUnderADrag) {
  Start();
  OpenBehind("credits", "int_dialog_credits");
  EXPECT_TRUE(Contains(TextOf("txt_int_dialog_credits_mid_text_1"), Concat(engine().clock().Gmt().year)));
  const Object page = Find(kCreditsPage);
  const auto rise_in = [&](Seconds time) {
    const double from = page.y();
    player.Wait(time);
    return from - page.y();
  };
  // The page's y falls as it rises: 59 in 0.7 seconds, about 84 a second, and the same again after
  // the drag.
  EXPECT_NEAR(rise_in(0.7), 59, 1);

  player.DragAlong({512, 300}, {512, 600});
  // Pulling the page down past its start wraps it to its end, far above the screen; it then rolls
  // out and comes round again from below 300.
  EXPECT_LT(page.y(), -1000);
  EXPECT_NEAR(rise_in(0.7), 59, 1);
  EXPECT_TRUE(player.WaitUntil([&] { return page.y() > 300; }, 3));

  player.Tap("btn_int_dialog_credits_top_exit");
  EXPECT_TRUE(page.Children().empty());
  EXPECT_TRUE(WaitForWindow(kSettings));
}

}  // namespace
}  // namespace curio::test
