/*
 * Throws the die in two buildings and compares its picture with the number shown beside it. Each
 * case walks from the room through the gate into the building, then repeats its taps until all six
 * faces were seen or 40 throws are done.
 */
#include <set>
#include <vector>

#include "core/map/map_objects.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

struct DieCase {
  const char* room;
  const char* building;
  const char* gate;
  std::vector<const char*> taps;  // the throw, after what it asks for first
};

class DieTest : public GameTest, public testing::WithParamInterface<DieCase> {};

// Both buildings use the same die pictures, while object names are built from the building's own
// name.
const DieCase kDice[] = {
    {"rm_castlesquare",
     "wanderingtroupe",
     "obj_castlesquare_bld_wanderingtroupe_gate",
     {"btn_bld_wanderingtroupe_bot_close"}},
    {"rm_keymasterworkshop",
     "personaltable",
     "obj_keymasterworkshop_bld_personaltable_gate",
     {"obj_bld_personaltable_mid_prize_2", "btn_bld_personaltable_bot_roll"}},
};
INSTANTIATE_TEST_SUITE_P(Buildings, DieTest, testing::ValuesIn(kDice),
                         [](const auto& info) { return std::string(info.param.building); });

// The die shows the face that its number beside it tells, throw after throw, and no face before the first throw.
TEST_P(DieTest, TheDieShowsTheFaceOfTheThrow) {
  const DieCase& die = GetParam();
  const std::string building = Concat("bld_", die.building);
  StartFreePlay(die.room);
  Core<core::MapObjects>().SetState(building, MapObjectState::kOwned);
  GiveItem("coin", 5000);
  player.Wait(2);
  ASSERT_TRUE(player.TapWhenReady(die.gate));
  player.Wait(2);
  const std::string sprite = Concat("spr_", building, "_die");
  const std::string number = Concat("txt_", building, "_face");
  // Before a throw the resource has no face at its end; afterwards a 4 must give "die_4".
  EXPECT_EQ(Find(sprite).resource(), "assets/content/bld_wanderingtroupe/die");
  std::set<std::string> faces;
  for (int throw_ = 0; throw_ < 40 && faces.size() < 6; ++throw_) {
    // The whole list is tapped again for each throw, so the personal table has its prize chosen
    // anew every time.
    for (const char* tap : die.taps) ASSERT_TRUE(player.TapWhenReady(tap)) << tap;
    player.Wait(0.5);
    const std::string face = TextOf(number);
    ASSERT_FALSE(face.empty());
    EXPECT_EQ(Find(sprite).resource(), Concat("assets/content/bld_wanderingtroupe/die_", face));
    faces.insert(face);
  }
  // With a fair die, 40 throws miss some face in about 0.4% of runs.
  EXPECT_EQ(faces.size(), 6u) << "every face comes up";
}

}  // namespace
}  // namespace curio::test
