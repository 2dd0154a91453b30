#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/messages.h"
#include "game/runtime/event_bus.h"
#include "game/scenes/play/play_fixture.h"

namespace curio::test {
namespace {

constexpr char kLeaveYes[] = "btn_int_dialog_common_confirmation_bot_close";
constexpr int kFirstRounds = 10;
constexpr int kAllRounds = 100;

// What a long session could pile up.
struct Census {
  std::size_t objects = 0;
  std::map<std::string, std::size_t, std::less<>> subscriptions;    // by message
  std::map<std::string, std::size_t, std::less<>> bus_subscribers;  // by event
};

class Steadiness : public InScene<GameTest> {
 protected:
  Census Take() const {
    return {engine().scene().object_count(), engine().messages().SubscriptionCounts(), bus().SubscriberCounts()};
  }

  // From the map, with one item found and, every other time, a look at the scene's own dialog; out before the end.
  void PlayScene(bool with_dialog) {
    ASSERT_TRUE(player.TapWhenReady("obj_intersection_ho_carriage_gate"));
    player.Wait(2);
    FindItem(FirstListed());
    player.Wait(kFlight);
    if (with_dialog) OpenAndClose("btn_int_ho_timer_info", "int_ho_dialog_info");
    ASSERT_TRUE(player.TapWhenReady("btn_int_ho_timer_exit"));
    ASSERT_TRUE(player.TapWhenReady(kLeaveYes));
    player.Wait(2);
    ASSERT_EQ(CurrentRoom(), "rm_intersection");
  }

  void OpenAndClose(std::string_view button, std::string_view window) {
    ASSERT_TRUE(player.TapWhenReady(button));
    ASSERT_TRUE(WaitForWindow(window));
    ASSERT_TRUE(player.TapWhenReady(Concat("btn_", window, "_top_exit")));
    player.Wait(1);
    ASSERT_EQ(TopWindow(), "");
  }

  // Each round plays the scene once and opens one dialog.
  void PlayRounds(int count) {
    for (int round = 0; round < count && !HasFatalFailure(); ++round) {
      const bool in_scene = round % 2 == 1;
      PlayScene(in_scene);
      if (!in_scene && !HasFatalFailure()) OpenAndClose("btn_int_panel_top_rgt_settings", "int_dialog_settings");
    }
  }
};

TEST_F(Steadiness, AHundredPlaysAndDialogsLeaveWhatTenLeft) {
  StartFreePlay();
  PlayRounds(kFirstRounds);
  const Census after_ten = Take();
  PlayRounds(kAllRounds - kFirstRounds);
  const Census after_hundred = Take();

  EXPECT_EQ(after_hundred.objects, after_ten.objects);
  EXPECT_EQ(after_hundred.subscriptions, after_ten.subscriptions);
  EXPECT_EQ(after_hundred.bus_subscribers, after_ten.bus_subscribers);
}

}  // namespace
}  // namespace curio::test
