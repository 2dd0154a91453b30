/*
 * Stages the HUD in its busier states and takes pictures of them on each device. The tests check
 * nothing themselves: they bring the game to a state through events, taps and HUD calls, let the
 * animations run for a set time and call SnapAfter.
 */
#include "engine/documents/db_query.h"
#include "game/hud/hud_fixture.h"
#include "game/ports/qm.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class FeaturesGallery : public WithHud<Gallery>, public testing::WithParamInterface<std::string> {
 protected:
  // The device is chosen in the constructor, so it is set before a test body starts the game.
  FeaturesGallery() { UseDevice(GetParam(), Size{2436, 1125}); }
  // The device ends the name, as in hud_pet_hungry_iphonex, which keeps one device's picture from
  // taking the other's name.
  void SnapAfter(Seconds time, const std::string& page) {
    player.Wait(time);
    Snap(Concat("hud_", page, "_", GetParam()));
  }
};

TEST_P(FeaturesGallery, Pet) {
  const Value task = Record{{"name", "find"}, {"type", "QTT_GetItem"}, {"target", "feather"}};
  // The quest goes into the content before the start, so that the events below name one that
  // exists.
  content.Add(
      "quests",
      List{Record{{"name", "qst_fetch"}, {"character", "vampire"}, {"character_res_idx", 1}, {"tasks", List{task}}}});
  StartFreePlay();
  AdoptPet(1);
  for (int i = 0; i < 5; ++i) Send("Event_Logic_QuestStartConfirmed", Record{{"name", "qst_fetch"}});
  SnapAfter(0.5, "pet_hungry");
  TapAndWait("obj_int_pet_active_food_price");
  player.Tap("btn_int_pet_active");
  SnapAfter(4.5, "pet_chest");
  player.Tap("spr_int_pet_chest");
  SnapAfter(3.5, "pet_asleep");
}

TEST_P(FeaturesGallery, Buttons) {
  // Season, features, amulet, mail, notifications and an offer are all set up in one game so that
  // their buttons share a single picture.
  BeforeStart([this] { Store("player/events:name", "halloween", Record{{"isActive", true}}); });
  StartAtLevel(24, {"puzzle", "tournaments", "amulets", "minievent", "monthly_quest"});
  AdoptPet(5);
  context().qm().Get<QmModifier>().Start("MET_HoCooldown");
  Send("Event_Zevrin_Messages_HaveUnread", Record{{"count", 3}});
  bus().CallInstantEventHandler("notificationgame:change_count_messages", Record{{"messages_count", 2}});
  Send("Event_BundleSales_Updated", Record{{"bundles", List{Record{{"id", 1}, {"name", "starter"}, {"time", 3600}}}}});
  player.Wait(5);
  RunTournament(90);
  hud().PanelTimerTourneyShow();
  OpenDrawer();
  SnapAfter(0.5, "features");
}

TEST_P(FeaturesGallery, Banners) {
  StartFreePlay();
  player.Wait(5);
  hud().PanelMorphsShow();
  hud().PanelMorphsUpdateCount(7);
  Find("obj_int_panel_top_lft").SetVisible(false);
  hud().PanelTourneyTopShow(PanelEffect::kSlide);
  bus().CallInstantEventHandler("tourney:update_score", Record{{"chips", 7}, {"score", 12500}});
  hud().ShowBBT("The #item_phoenixkey# fits a lock among the standing stones.");
  SnapAfter(1, "banners");
}

TEST_P(FeaturesGallery, Windows) {
  StartFreePlay();
  hud().BuildShow("wyverntower");
  SnapAfter(0.5, "building");
  CloseAllWindows();
  // The button's handler is fetched and called directly, without a tap; the feature button tests
  // expect that this button can't be tapped.
  Service<Taps>().GetTapTrigger("btn_int_button_invite_friend_facebook")();
  SnapAfter(0.5, "login");
}

// Seven pages on two devices make fourteen pictures.
INSTANTIATE_TEST_SUITE_P(Devices, FeaturesGallery, testing::Values("pc", "iphonex"));

}  // namespace

}  // namespace curio::test
