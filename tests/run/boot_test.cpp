#include "game/runtime/cmn.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

class Boot : public GameTest {};

TEST_F(Boot, ReachesTheGameLevelOnEveryKindOfDevice) {
  for (const char* device : {"pc", "android", "iphonex"}) {
    SCOPED_TRACE(device);
    UseDevice(device);
    StartFreePlay();
    EXPECT_EQ(Sent("Event_Level_LoadingComplete").size(), 1u);
  }
}

TEST_F(Boot, ARestartKeepsThePlayersState) {
  StartFreePlay();
  GiveItem("coin", 1234);
  Service<Cmn>().levels().RestartApplication();
  PlayThroughLoading();
  EXPECT_EQ(CountOf("coin"), 1234);
  EXPECT_EQ(Sent("Event_FirstInstall").size(), 1u);
}

}  // namespace
}  // namespace curio::test
