#include "support/gallery.h"

namespace curio::test {
namespace {

struct CatchableLook {
  const char* season;
  const char* kind;
  const char* tool;
  Seconds into_the_catch;
};

class CatchablesGallery : public Gallery, public testing::WithParamInterface<CatchableLook> {};

// Each season's catchable on show in a room, and its catch on the way.
TEST_P(CatchablesGallery, Catchable) {
  const CatchableLook& look = GetParam();
  UseSeason(look.season);
  StartFreePlay("rm_castlegate");
  GiveItem(look.tool, 1);
  std::string dummy;
  for (const Object& child : Find("rm_castlegate").Children()) {
    if (child.name().starts_with(Concat("obj_", look.kind, "_"))) dummy = child.name() + "_dummy";
  }
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap(dummy); }, 30));
  player.Wait(0.3);
  Snap(Concat("catchable_", look.season));
  ASSERT_TRUE(player.Tap(dummy));
  player.Wait(look.into_the_catch);
  Snap(Concat("catchable_", look.season, "_caught"));
}

// The workshop's snow globe on the key rack, and the toy that it held falling out of it.
TEST_F(Gallery, SnowGlobeOnTheKeyRack) {
  UseSeason("christmas");
  StartFreePlay("rm_keymasterworkshop");
  GiveItem("christmas_magicwand", 1);
  // The group of toys that the globe holds is the luck's to choose.
  std::string dummy;
  ASSERT_TRUE(player.WaitUntil(
      [&] {
        for (const Object& child : Find("rm_keymasterworkshop").Children()) {
          if (child.name().starts_with("obj_christmas_globe_rm_keymasterworkshop_")) dummy = child.name() + "_dummy";
        }
        return !dummy.empty() && player.CanTap(dummy);
      },
      30));
  player.Wait(0.3);
  Snap("catchable_christmas_workshop");
  ASSERT_TRUE(player.Tap(dummy));
  player.Wait(3.6);
  Snap("catchable_christmas_workshop_caught");
}

// The raven's word on the snow globes, and the frost wands that it gives on their way to the satchel.
TEST_F(Gallery, TheRavensWordOnTheSnowGlobes) {
  for (Value quest : content.Records("quests").Items()) {
    if (quest["name"].TextView() != "see_guide_christmas_globe") continue;
    quest.Set("requires_level", 0);
    content.Add("quests", List{quest});
  }
  UseSeason("christmas");
  StartFreePlay("rm_castlegate");
  ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("obj_int_guide_background"); }, 5));
  player.Wait(0.5);
  Snap("raven_christmas_globes");
  ASSERT_TRUE(player.Tap("obj_int_guide_background"));
  ASSERT_TRUE(player.WaitUntil([&] { return !Find("hub_int_reward").Children().empty(); }, 5));
  player.Wait(0.6);
  Snap("raven_christmas_globes_wands");
}

INSTANTIATE_TEST_SUITE_P(Seasons, CatchablesGallery,
                         testing::Values(CatchableLook{"halloween", "halloween_ghost", "ghosttrap", 1.2},
                                         CatchableLook{"christmas", "christmas_globe", "christmas_magicwand", 1.8},
                                         CatchableLook{"spring", "spring_egg", "spring_carrot", 1.0}),
                         [](const auto& info) { return std::string(info.param.season); });

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// The room's flowers with one of them on its way into the counter, on a computer and on a wide phone.
TEST_F(Gallery, MorphingItems) {
  for (const char* device : {"pc", "android"}) {
    if (std::string_view(device) == "android") UseDevice("android", Size{2340, 1080});
    StartFreePlay("rm_castlegate");
    ASSERT_TRUE(player.TapWhenReady("spr_castlegate_morphs_morph_flower_1"));
    ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("spr_castlegate_morphs_morph_flower_2"); }));
    player.Wait(0.4);
    Snap(Concat("morphing_items_", device));
    Quit();
  }
}

}  // namespace
}  // namespace curio::test
