/*
 * Checks how a scene's mode is chosen, stored, played and lifted. The mode is kept in the player's
 * record of the scene: "empty" asks for a new draw, while another value is applied as it stands or
 * falls back to "default" when it cannot be played. The tests write that record through the
 * fixture or SetModificationHoMode, let ChooseAndApply act on it, and read back the record, the
 * objects' positions and what a tap hits. ModificationReset undoes the applied mode.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/scenes/play/play_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;

class ModificationsTest : public InScene<GameTest> {
 protected:
  // The first lets modes be drawn, the second lets a phone zoom.
  ModificationsTest() {
    for (const char* quest : {"get_level_1", "win_ho_carriage"}) {
      content.Add("quests", List{Record{{"name", quest}, {"hidden", true}}});
      // The callback runs after the loop has moved on, so it takes its own copy of the quest's
      // name.
      BeforeStart([this, quest] { Store("player/quests_completed:name", quest, Record{{"name", quest}}); });
    }
  }

  std::string StoredMode() const { return Query(DbQuery::Find("player/ho:name").Like("ho_carriage"))["mode"].Text(); }

  std::set<std::string> ModesDrawnAt(int level) {
    std::set<std::string> drawn;
    // A draw is random, so one run proves little. If four modes were equally likely, 40 draws
    // would miss a given one about once in 100,000 times. The record is emptied each time, as a
    // stored mode would be reused instead of drawn.
    for (int draw = 0; draw < 40; ++draw) {
      play().SetModificationHoMode("ho_carriage", "empty");
      play().modifications().ChooseAndApply(level);
      drawn.insert(StoredMode());
      play().modifications().ModificationReset(false);
    }
    return drawn;
  }
};

class EachModeTest : public ModificationsTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachModeTest, CanBePlayedToTheEndAndLeavesTheItemsAsTheyLay) {
  StartIn("ho_carriage", GetParam());
  DismissPopup();
  const Object item = Find(FirstListed());
  // A copy of the values, since finding the item moves the object itself.
  const ObjectProperties before = item.properties();

  FindAll();

  EXPECT_EQ(Sent("Request_Logic_TryCompleteHo").at(0)["mode"].Text(), GetParam());
  EXPECT_EQ(StoredMode(), "empty");
  EXPECT_EQ(item.position(), before.position);
  EXPECT_EQ(item.scale(), before.scale);
  EXPECT_EQ(item.angle(), before.angle);
}

TEST_P(EachModeTest, IsLiftedByTheModifierTool) {
  StartIn("ho_carriage", GetParam());
  DismissPopup();
  // One find first, so the tool is used in a play that is already under way.
  FindItem(FirstListed());
  const auto& changes = Watch("int_ho:modifications");
  player.TapWhenReady("obj_int_toolspanel_tool_3");
  player.Wait(5.1);

  EXPECT_THAT(changes, ElementsAre(Value(false)));
  // The record says "default" and not "empty", so the lifted mode is not followed by a new draw.
  EXPECT_EQ(StoredMode(), "default");
  EXPECT_FALSE(IsShown("obj_int_toolspanel_tool_3"));
  EXPECT_TRUE(IsShown("txt_int_taskpanel_task_1"));
  for (const std::string& item : play().GetAvailableItemsList()) {
    // Under the mirror the two differ: on a screen 1024 wide, an item at x 300 is seen at 724.
    EXPECT_EQ(Find(item).ScreenPosition(), Find(item).position());
    EXPECT_TRUE(player.CanTap(item));
  }
}

INSTANTIATE_TEST_SUITE_P(, EachModeTest, testing::Values("silhouette", "mirror", "flashlight"));

TEST_F(ModificationsTest, DrawsRespectTheSceneLevelAndThePlayersSwitch) {
  StartIn();
  // The set is sorted, so the expected modes stand in alphabetical order.
  EXPECT_THAT(ModesDrawnAt(0), ElementsAre("default"));
  EXPECT_THAT(ModesDrawnAt(2), ElementsAre("default", "mirror", "silhouette"));
  EXPECT_THAT(ModesDrawnAt(3), ElementsAre("default", "flashlight", "mirror", "silhouette"));
  Store("local/other:name", "disable_flashlight_ho", Record{{"value", true}});
  EXPECT_THAT(ModesDrawnAt(3), ElementsAre("default", "mirror", "silhouette"));

  // The flashlight has just been switched off by the player and the other name is no known mode;
  // stored, both must end as "default".
  for (const char* unplayable : {"flashlight", "upside_down"}) {
    play().SetModificationHoMode("ho_carriage", unplayable);
    play().modifications().ChooseAndApply(3);
    EXPECT_EQ(StoredMode(), "default");
  }
  EXPECT_EQ(play().GetModificationModeFromLevel(2), "mirror");
  EXPECT_EQ(play().GetModificationModeFromLevel(5), std::nullopt);
}

TEST_F(ModificationsTest, TheMirrorWorksInASceneWithoutZoom) {
  StartIn();
  // The scene is moved out from under its zoom object before that object is deleted, so it is no
  // longer a child of it by then.
  Find("obj_ho_carriage").AttachTo("ho_carriage");
  Find("zoom_ho_carriage").Delete();
  play().SetModificationHoMode("ho_carriage", "mirror");
  // Level 0 draws nothing but "default", so the mirror can only come from the stored mode.
  play().modifications().ChooseAndApply(0);
  player.Wait(1);

  const Object item = Find(FirstListed());
  const double width = item.scale().y;
  EXPECT_DOUBLE_EQ(item.ScreenPosition().x, 1024 - item.x());
  player.Tap(item.name());
  // Once tapped, the item carries the flip in its own scale: the x turns negative while the size
  // stays the same.
  EXPECT_EQ(item.scale(), (Vec2{-width, width}));
  play().modifications().ModificationReset(false);
  EXPECT_EQ(Find("obj_ho_carriage").Parent().name(), "ho_carriage");
}

TEST_F(ModificationsTest, TheDarkTakesTheTapsThatMissTheLight) {
  StartIn("ho_carriage", "flashlight");
  DismissPopup();
  Input& input = engine().scene().input();
  const Vec2 item = Find(FirstListed()).ScreenPosition();
  // The light follows the pointer. With it 200 to the right, the item lies under the left part of
  // the dark, which takes the tap; at 60 the item is inside the light.
  input.PointerMove(item + Vec2{200, 0});
  EXPECT_EQ(input.HitTest(item).name(), "spr_int_ho_flashlight_lft");
  input.PointerMove(item + Vec2{60, 0});
  EXPECT_EQ(input.HitTest(item).name(), FirstListed());
}

TEST_F(ModificationsTest, OnAPhoneTheLightIsDraggedToEachItem) {
  UseDevice("iphonex");
  StartIn("ho_hidingplace", "flashlight");
  DismissPopup();
  const Object lamp = Find("obj_int_ho_flashlight");
  const Object hole = Find("spr_int_ho_flashlight_hole_noblur");
  // An item that is not found would keep the list from emptying, so a failure also ends the loop.
  while (!play().GetAvailableItemsList().empty() && !HasFailure()) {
    const std::string item = FirstListed();
    // The finger holds the lamp, not the lit hole. With the hole at (400, 300) and the lamp at
    // (450, 380), lighting an item at (200, 200) takes the finger to (250, 280).
    const Vec2 finger = Find(item).ScreenPosition() + (lamp.ScreenPosition() - hole.ScreenPosition());
    player.DragAlong(player.PointOn("obj_int_ho_flashlight_transparent").value_or(hole.ScreenPosition()), finger);
    player.Wait(0.2);
    if (item == FirstListed()) player.Tap(item);
    player.Wait(kFlight);
  }
  EXPECT_EQ(Sent("Request_Logic_TryCompleteHo").size(), 1);
}

TEST_F(ModificationsTest, APhoneZoomsTheSceneUntilAHintResetsIt) {
  UseDevice("ios");
  StartIn();
  engine().scene().input().Pinch({700, 200}, 2);
  EXPECT_EQ(Find("zoom_ho_carriage").scale().x, 2);
  player.Tap("btn_int_toolspanel_hint");
  EXPECT_EQ(Find("zoom_ho_carriage").scale().x, 1);
}

}  // namespace
}  // namespace curio::test
