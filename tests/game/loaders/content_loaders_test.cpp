/*
 * Checks how often the loaders start modules for rooms, scenes, zones and buildings, and where the
 * objects end up. Probe modules in the catalog count their own Init calls, and each test asks a
 * loader for one by name and compares the count.
 */
#include "game/loaders/content_loaders.h"

#include "engine/scene/scene.h"
#include "game/runtime/modules.h"
#include "support/game_test.h"
#include "support/probe_module.h"

namespace curio::test {
namespace {

class LoadersTest : public GameTest {
 protected:
  LoadersTest() {
    // The map names two rooms but the catalog has a module for rm_old_mill only, so rm_gone must
    // be passed over without stopping the boot. All this is registered before StartFreePlay, which
    // loads the rooms.
    content.Add("map",
                List{Record{{"name", "rm_old_mill"}, {"type", "room"}}, Record{{"name", "rm_gone"}, {"type", "room"}}});
    setup.catalog.Add<ProbeModule>("assets/content/rm_old_mill/mod_old_mill", "rm_old_mill");
    setup.catalog.Add<ProbeModule>("assets/content/ho_attic/mod_attic", "ho_attic");
    setup.catalog.Add<ProbeModule>("assets/content/zz_well/mod_zz_well", "zz_well");
    setup.catalog.Add<ProbeModule>("assets/content/bld_forge/mod_forge", "bld_forge");
    StartFreePlay();
  }

  template <class T>
  T& Get(std::string_view name) const {
    return *context().modules().Find<T>(name);
  }
  int Inits(std::string_view module) const { return Get<ProbeModule>(module).inits; }
  // A room is recognised by hanging directly under the rooms hub.
  bool IsRoom(std::string_view name) const { return Find(name).Parent() == engine().scene().rooms_hub(); }
};

TEST_F(LoadersTest, RoomsLoadAtBootAndAgainOnRequest) {
  EXPECT_EQ(Inits("rm_old_mill"), 1);
  EXPECT_TRUE(IsRoom("rm_old_mill"));
  EXPECT_FALSE(context().modules().IsLoaded("rm_gone"));
  Get<RoomLoader>("rooms").LoadModRoom("rm_old_mill");
  EXPECT_EQ(Inits("rm_old_mill"), 2);
}

TEST_F(LoadersTest, ScenesAndZonesStartOnceALevel) {
  for (int level = 1; level <= 2; ++level) {
    for (int request = 0; request < 2; ++request) {
      Get<HoLoader>("hos").Load("ho_attic");
      Get<ZzLoader>("zzs").Load("zz_well");
    }
    // Two requests in one level give one Init. After the level switch the first request counts
    // again, so the totals are 1 and then 2.
    EXPECT_EQ(Inits("ho_attic"), level);
    EXPECT_EQ(Inits("zz_well"), level);
    EXPECT_TRUE(IsRoom("ho_attic") && IsRoom("zz_well"));
    context().RequestLevelSwitch({"level1", std::nullopt});
    PlayThroughLoading();
  }
}

TEST_F(LoadersTest, OnlyABuildingThatExistsReportsBack) {
  int reports = 0;
  for (const char* building : {"forge", "forge", "ruin", "ruin"}) {
    Get<BuildingLoader>("builds").Load(building, [&] { ++reports; });
  }
  // Both requests for the forge report back, though its module starts once; the two for the ruin
  // never do.
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(Inits("bld_forge"), 1);
  EXPECT_FALSE(IsRoom("bld_forge"));
}

}  // namespace
}  // namespace curio::test
