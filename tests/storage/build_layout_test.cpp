/*
 * Builds one small layout twice in a real scene and checks where each object hangs and which names
 * are handed over for tap wiring. The second build runs after a panel was detached, and must
 * neither attach it again nor wire its button again.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/engine_setup.h"
#include "engine/fixed_metrics.h"
#include "engine/misses.h"
#include "engine/scene/scene.h"
#include "storage/content_pack.h"
#include "storage/scratch_folder.h"

namespace curio::storage {
namespace {

TEST(BuildLayoutTest, BuildsAttachesAndWiresOnce) {
  const ScratchFolder folder;
  // The badge is written before the panel that it names as its parent, so parents must resolve
  // whatever the order.
  folder.Write("content/mod_a.xml", R"(<layout>
    <object name="badge" parent="panel"/>
    <object name="panel" parent="interface"><object name="btn_a" tap="glow" x="5"/></object>
    <timer name="tmr_a" parent="storage"/>
    <object name="rm_a" parent="rooms"/>
    <object name="dialog"/>
  </layout>)");
  ContentPack pack(folder.path());
  FixedMetrics metrics(pack.pictures());
  // The engine is given pointers to the pack and the metrics, so both are declared before it and
  // outlive it.
  const Engine engine({.content = &pack, .metrics = &metrics});
  Scene& scene = engine.scene();
  std::vector<std::string> wired;
  const auto build = [&] {
    BuildLayout(scene, *pack.Find("assets/content/mod_a"),
                [&](const std::string& name, const TapWiring&) { wired.push_back(name); });
  };

  build();
  EXPECT_EQ(scene.Find("btn_a").x(), 5);
  EXPECT_EQ(scene.Find("btn_a").Parent().name(), "panel");
  EXPECT_EQ(scene.Find("badge").Parent().name(), "panel");
  EXPECT_EQ(scene.Find("panel").Parent(), scene.interface_layer());
  EXPECT_EQ(scene.Find("tmr_a").Parent(), scene.storage());
  EXPECT_EQ(scene.Find("rm_a").Parent(), scene.rooms_hub());
  EXPECT_TRUE(scene.Exists("dialog"));
  // Without a parent, the dialog exists but hangs outside the tree.
  EXPECT_FALSE(scene.Find("dialog").IsInside(scene.root()));

  scene.Find("panel").Detach();
  build();
  EXPECT_FALSE(scene.Find("panel").IsInside(scene.root()));
  EXPECT_THAT(wired, testing::ElementsAre("btn_a"));
  EXPECT_THAT(engine.misses().all(), testing::IsEmpty());
}

}  // namespace
}  // namespace curio::storage
