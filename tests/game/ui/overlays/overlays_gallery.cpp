/*
 * Poses the overlays in a running game and takes named pictures of them. The waits before a
 * picture choose the moment of the animations it catches, and the longer waits after it clear the
 * scene for the next one. Whatever must be known at launch, such as a feature, an event or the
 * level, is set before `StartFreePlay`.
 */
#include "core/economy/profile.h"
#include "core/quests/daily_quests.h"
#include "engine/packets.h"
#include "game/ui/overlays/overlay_fixture.h"
#include "game/ui/overlays/tabs.h"
#include "game/ui/screens.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

using OverlayGallery = WithOverlays<Gallery>;

TEST_F(OverlayGallery, Widgets) {
  BeforeStart([this] { engine().packets().SetFeature("motivation_messages", true); });
  StartFreePlay();
  Host("obj_menu_TEST", {512, 480});
  context().modules().Find<Tabs>(Tabs::kName)->Test();
  // The times give distinct digits to look at: 45296 s is 12:34:56, 1980 s is 33:00 and 28739 s is
  // 7:58:59.
  overlays().TimerShow(Host("obj_long", {250, 580}).name(), {}, 45296);
  overlays().TimerShow(Host("obj_short", {450, 580}).name(), {}, 1980);
  overlays().TimerWithBustShow(Host("obj_paid", {650, 580}).name(), {}, 28739, 12, "diamond");
  overlays().SystemMessageCompositeShow("You have found", "a purse", "coins");
  // Staggers the texts: in the picture the composite message is a second old and the counts 0.7 s.
  player.Wait(0.3);
  overlays().ExtendedShow(Vec2{250, 380}, {"coin", 12500, {}});
  overlays().ExtendedShow(Vec2{760, 320}, {"compass", -1, {}});
  overlays().PopupShow("A brass lamp that never goes out", {.params = {}, .pos = Vec2{512, 400}});
  player.Wait(0.7);
  Snap("overlay_widgets");

  overlays().PopupHide();
  Find("obj_menu_TEST").Delete();
  for (const char* host : {"obj_long", "obj_short", "obj_paid"}) overlays().TimerHide(host);
  // Lets the messages float away, so the next two pictures show only the note and the ticker.
  player.Wait(3);
  for (const auto& [user, type] : {std::pair{"Ada", "level_up"}, {"Morwenna", "completed_quests"}}) {
    Send("Event_Server_Achievement",
         Record{{"userName", user}, {"eventType", type}, {"eventData", Record{{"value", 25}}}});
  }
  overlays().NoteShow("raven");
  player.Wait(0.6);
  Snap("overlay_note");
  overlays().NoteHide();
  // Two seconds after the announcements. The ticker shows a line a second, so both lines are up by
  // then.
  player.Wait(1.4);
  Snap("overlay_ticker");
}

// Counts told together: two rewards' coins side by side over the map, then what the satchel gives over its cells and
// a curio spent by the season's trim in its corner, each count on its plate.
TEST_F(OverlayGallery, CountsToldTogether) {
  UseSeason("christmas");
  StartFreePlay();
  player.Wait(2);
  // Counts are placed in the message layer's own coordinates, so a screen point is converted
  // first.
  const auto tell_at = [this](Vec2 screen, const PopupItem& item) {
    overlays().ExtendedShow(Find("int_system_message").FromScreen(screen), item);
  };
  // Only 30 units apart, and the pair below only 20, so the counts have to share the space.
  tell_at({500, 400}, {"coin", 200, {}});
  tell_at({530, 404}, {"coin", 150, {}});
  tell_at({700, 420}, {"coin", 100, {}});
  tell_at({720, 420}, {"greatbook", 1, {}});
  player.Wait(0.9);
  Snap("overlay_counts_map");
  // The map's counts must be gone before the satchel is opened and pictured.
  player.Wait(3);
  player.TapWhenReady("btn_int_button_inventory");
  player.Wait(2);
  const Vec2 cell = Find("obj_int_inventory_mid_cell_2").ScreenPosition();
  // Three gains at the very same point, the hardest case for keeping them apart.
  for (const int essence : {15, 120, 50}) tell_at(cell, {"essence", essence, {}});
  tell_at({90, 700}, {"moonstone", -1, {}});
  player.Wait(1.2);
  Snap("overlay_counts_satchel");
}

// Counts told on the map under the heads-up display rise beside the daily quest's countdown and the top panel's texts.
TEST_F(OverlayGallery, CountsBesideTheHeadsUpDisplay) {
  BeforeStart([this] { SetLevel(5); });
  StartFreePlay("rm_castlegate");
  // Dealt before the wait, so the quest's countdown has its place by the time its position is
  // read.
  Core<core::DailyQuests>().Deal("dq_three");
  player.Wait(2);
  // Starts a count below a named part of the display. Gains rise, so from 120 to 140 units lower
  // they climb towards that part and stand near it when the picture is taken.
  const auto tell_below = [this](std::string_view part, Vec2 by, const PopupItem& item) {
    overlays().ExtendedShow(Find("int_system_message").FromScreen(Find(part).ScreenPosition() + by), item);
  };
  tell_below("grd_int_daily_quests_timer", {0, 120}, {"coin", 130, {}});
  tell_below("txt_int_panel_top_lft_name", {0, 130}, {"essence", 2, {}});
  tell_below("txt_int_panel_top_rgt_gold", {20, 140}, {"diamond", 3, {}});
  tell_below("btn_int_panel_top_rgt_settings", {0, 120}, {"experience", 40, {}});
  player.Wait(1.8);
  Snap("overlay_counts_hud");
}

TEST_F(OverlayGallery, Keyboard) {
  UseDevice("android", Size{1366, 768});
  // With the feature on, a phone would use the platform's keyboard and the game's own keys would
  // not be drawn.
  BeforeStart([this] { engine().packets().SetFeature("system_keyboard", false); });
  StartFreePlay();
  scene().Create(Kind::kEditableText, "txt_name", Host("obj_form", {683, 250})).SetFontSize(40);
  overlays().KeyboardShow("txt_name", "Morwenna");
  player.Wait(0.4);
  Snap("overlay_keyboard");
}

TEST_F(OverlayGallery, Video) {
  StartFreePlay();
  // A still sprite is enough here, since the picture is of the dialog and its subtitle.
  scene().Create(Kind::kSprite, "spr_film").SetResource("assets/content/interface/screens/backdrop");
  overlays().DialogVideoShow("spr_film", true, [] {});
  Send("Command_ShowSubtitles", Record{{"show", 1}, {"text_id", "Dusk fell, and the raven led the way."}});
  player.Wait(0.7);
  Snap("overlay_video");
}

// The parameter is a `std::string` and not a `const char*`, so that it can be joined to a literal
// with `+` for the picture's name.
class SeasonGallery : public OverlayGallery, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(Overlay, SeasonGallery, testing::Values("halloween", "christmas", "spring", "birthday"));

TEST_P(SeasonGallery, DialogAndScreen) {
  RunEvent(GetParam());
  StartFreePlay();
  overlays().DecorEventShow();
  // Enough experience for a new level, which brings up the dialog that the season dresses.
  Core<core::Profile>().AddExperience(80);
  ASSERT_TRUE(WaitForWindow("int_dialog_levelup"));
  player.Wait(0.5);
  Snap("season_" + GetParam());
  // The dialog must be out of the way before the player's screen is opened for the second picture.
  CloseAllWindows();
  Service<Screens>().PlayerOpen();
  player.Wait(1.5);
  Snap(Concat("season_", GetParam(), "_screen"));
}

}  // namespace
}  // namespace curio::test
