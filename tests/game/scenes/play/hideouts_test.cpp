/*
 * Checks that hidden objects can be tapped wherever a scene may put them. One parameterized test
 * lays an object on each place of a scene, makes them all tappable together and hit-tests the
 * middle and four outer points of each. The other starts an ordinary play and checks that no two
 * items lying in the scene share a name or a place.
 */
#include <map>
#include <set>

#include "game/runtime/names.h"
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/play/task_draw.h"

namespace curio::test {
namespace {

struct SceneCase {
  std::string scene;
  const char* mode;
};

class HideoutsTest : public InScene<GameTest>, public testing::WithParamInterface<SceneCase> {
 protected:
  // One object of every place, tappable all at once: no play is more crowded.
  std::vector<Object> FillEveryPlace(const std::string& scene) {
    // Items that share a place overwrite one another here, so the last one in task order stands
    // for it. Input is switched off on the overwritten ones too, and only the kept objects get it
    // back below.
    std::map<int, Object> by_place;
    for (const auto& [item, places] : play().scene_module().GetTasks()) {
      EXPECT_GE(places.size(), 2) << item;
      Find("txt_int_taskpanel_task_1").SetText("tsk_" + item).DrawnWidth();
      for (const int place : places)
        by_place[place] = Find(scenes::ItemObjectName(scene, {item, place})).SetInput(false);
    }
    std::vector<Object> objects;
    for (const auto& [place, object] : by_place) objects.push_back(object);
    for (const int place : play().scene_module().GetChips()) {
      objects.push_back(Find(scenes::ItemObjectName(scene, {"tourneychip", place})));
    }
    for (const Object& object : objects)
      object.SetInput(true).SetHandler(Trigger::kPress, [] {}).AttachTo("obj_" + scene);
    return objects;
  }
};

TEST_P(HideoutsTest, EveryPlaceIsClearOfTheInterfaceAndOfItsNeighbours) {
  const auto& [scene, mode] = GetParam();
  if (scene == kTourneyScene) {
    StartFreePlay();
    EnterTourney();
  } else {
    StartIn(scene, mode);
    // The popup of a mode would take the hit tests meant for the objects under it.
    if (play().modifications().IsModificationUsed()) DismissPopup();
  }
  EXPECT_GE(play().scene_module().GetTasks().size(), 30);

  for (const Object& object : FillEveryPlace(scene)) {
    // The points are in the object's own coordinates: a drawn width of 50 gives a reach of 20 and
    // corners at 20 to each side of the middle.
    const double reach = 0.4 * object.DrawnWidth();
    for (const Vec2 point : {Vec2{0, 0}, {-reach, -reach}, {reach, -reach}, {-reach, reach}, {reach, reach}}) {
      EXPECT_EQ(engine().scene().input().HitTest(object.ToScreen(point)).name(), object.name());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, HideoutsTest,
                         testing::Values(SceneCase{"ho_carriage", "default"}, SceneCase{"ho_carriage", "mirror"},
                                         SceneCase{"ho_hidingplace", "default"}, SceneCase{"ho_hidingplace", "mirror"},
                                         SceneCase{"tho_moonlitroad", "default"}),
                         [](const auto& test) { return Concat(test.param.scene, '_', test.param.mode); });

using DecoysTest = InScene<GameTest>;

TEST_F(DecoysTest, FillTheSceneWithoutTwinsOrPiles) {
  StartIn();
  std::set<std::string> items;
  std::set<std::string> places;
  for (const Object& object : Find("obj_ho_carriage").Children()) {
    if (!object.name().starts_with("itm_")) continue;
    const ObjectEnding parts = *GetObjectEnding(object.name());
    // The second of the pair is false when the value was already in the set, that is, for a twin.
    EXPECT_TRUE(items.insert(parts.rest).second) << object.name();
    EXPECT_TRUE(places.insert(parts.ending).second) << object.name();
  }
  EXPECT_GE(items.size(), 30);
}

}  // namespace
}  // namespace curio::test
