/*
 * Checks how named objects are found, renamed, copied, deleted, placed and drawn. An Object is a
 * handle that looks its target up by name, so a call on a missing one must either stay silent or
 * leave a miss. The drawing tests read the draw list from back to front and check what children
 * inherit from their ancestors. Expected sizes come from the round measures of the bare scene.
 */
#include "engine/scene/scene_fixture.h"

namespace curio::test {
namespace {

using ObjectTest = SceneFixture;

TEST_F(ObjectTest, HandlesFollowTheName) {
  const Object early = scene.Find("a");
  Make("a").SetX(5);
  EXPECT_EQ(early.x(), 5);
  // Creating under a name in use returns the object that has it: the kind and the parent asked for
  // are ignored.
  EXPECT_EQ(scene.Create(Kind::kText, "a", scene.storage()).kind(), Kind::kPlain);
  EXPECT_EQ(early.Parent(), scene.interface_layer());

  EXPECT_EQ(early.Rename("b").x(), 5);
  // The handle keeps the name "a", so it loses the object that now goes by "b".
  EXPECT_FALSE(early.Exists());
  Make("a").Rename("b");
  EXPECT_EQ(scene.Find("b").x(), 5);
  EXPECT_EQ(TakeMisses(), "a (cannot take the name of b)");
}

TEST_F(ObjectTest, OnlyChangingAMissingObjectIsAMiss) {
  const Object ghost = scene.Find("ghost");
  // Calls that only stop or take away ask for a state that a missing object is already in, so they
  // record nothing.
  ghost.Detach().Stop(Channel::kX).StopTimer().StopParticlesAtOnce().Delete();
  ghost.IfPresent().SetX(1).SetAlpha(1);
  EXPECT_FALSE(ghost.visible());
  EXPECT_EQ(TakeMisses(), "");

  ghost.SetAlpha(1).AnimateTo(Channel::kX, 1, 0, Ease::kLinear, Note("end"));
  Make("a").AttachTo("ghost");
  // Long enough for an animation of no length to end, had one been started.
  Wait(0.1);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(TakeMisses(), "ghost (SetAlpha); ghost (Animate); ghost (as a parent)");
}

TEST_F(ObjectTest, MissingPicturesAndStringsAreMissesUnlessMendedBeforeTheTick) {
  // A picture is checked at the tick, so the first resource, replaced at once, goes unreported.
  // "lost" is reported even though its object was renamed meanwhile.
  Box("mended").SetResource("gone").SetResource("box");
  Box("broken").SetResource("lost").Rename("renamed");
  Make("raw", Kind::kText).SetRawText("str_raw");
  Make("id", Kind::kText).SetText("str_lost");
  Wait(kFrame);
  EXPECT_EQ(TakeMisses(), "lost; str_lost");
}

TEST_F(ObjectTest, CloneCopiesTheSubtreeAndDeleteFreesIt) {
  const Object row = Make("row");
  Box("top").SetZ(2).SetHandler(Trigger::kPress, Note("press")).AttachTo(row);
  Box("under").AttachTo(row);
  const Object copy = row.Clone("_1");
  // The suffix goes on the names of the whole subtree. Children are listed in the order they were
  // attached, not by z.
  EXPECT_THAT(copy.Children(), testing::ElementsAre(scene.Find("top_1"), scene.Find("under_1")));
  EXPECT_FALSE(copy.Parent().Exists());

  row.Delete();
  EXPECT_FALSE(scene.Exists("top"));
  // What is left is row_1, top_1 and under_1; the copied handler outlives the original.
  EXPECT_EQ(scene.object_count(), 3u);
  scene.Find("top_1").Fire(Trigger::kPress);
  EXPECT_EQ(TakeLog(), "press");

  copy.AttachTo("top_1");
  EXPECT_EQ(TakeMisses(), "row_1 (cannot hang from its own top_1)");
}

TEST_F(ObjectTest, PositionsConvertBetweenSpaces) {
  const Object turned = Make("turned").SetPosition(100, 100).SetScale(2).SetAngle(kPi / 2);
  const Object child = Box("child", {10, 0}).AttachTo(turned);
  const Object mirror = Make("mirror").SetPosition(200, 0).SetScale(-1, 1);
  // Scaling takes 10, 0 to 20, 0, the quarter turn makes that 0, 20, and the parent's position is
  // added.
  EXPECT_THAT(child.ScreenPosition(), IsAt(100, 120));
  EXPECT_THAT(child.PositionIn(mirror), IsAt(100, 120));
  EXPECT_THAT(mirror.PositionIn(turned), IsAt(-50, -50));

  // Doubled and turned, the child is 120 wide and spans x 40 to 160. "near" begins at 155, "far"
  // at 165. Being hidden does not matter.
  EXPECT_TRUE(child.Intersects(Box("near", {205, 120}).SetShown(false)));
  EXPECT_FALSE(child.Intersects(Box("far", {215, 120})));
  EXPECT_TRUE(child.Intersects(turned));
  turned.SetScale(0);
  // DrawnSize leaves out the scale of ancestors.
  EXPECT_EQ(child.DrawnSize(), (Size{100, 60}));
}

TEST_F(ObjectTest, DrawsBackToFrontWithWhatAncestorsHandDown) {
  const Object window =
      Make("window").SetPosition(100, 100).SetAlpha(0.5).SetColor({1, 0.5, 1}).SetCrop({0, 0, 50, 40});
  const Object first = Box("first", {1, 0}).SetAlpha(0.5).AttachTo(window);
  Box("second", {2, 0}).SetActive(false).AttachTo(window);
  Box("behind", {3, 0}).SetZ(-1).AttachTo(window);
  Box("cropped", {300, 0}).AttachTo(window);
  Box("hidden").SetVisible(false);
  Box("stored").AttachTo(scene.storage());
  Box("detached").Detach();
  // Attaching again moves "first" behind its siblings in attach order, so it is drawn last.
  // "behind" comes first by its z, and "second" is drawn although inactive.
  first.AttachTo(window);

  const std::vector<DrawItem>& items = Drawn();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].transform.tx, 103);
  EXPECT_EQ(items[1].transform.tx, 102);
  // The alphas of window and child multiply: 0.5 * 0.5.
  EXPECT_EQ(items[2].alpha, 0.25);
  EXPECT_EQ(items[2].color, (Color{1, 0.5, 1}));
  EXPECT_EQ(items[2].clip, (Rect{100, 100, 50, 40}));
  EXPECT_EQ(std::get<PictureDraw>(items[2].content).rect, (Rect{-50, -30, 100, 60}));
}

TEST_F(ObjectTest, AClipWithAPictureOfItsOwnShowsItWhileItIsTheClipOfThatResource) {
  const Object box = Box("lid");
  const auto shown = [&] {
    const auto& picture = std::get<PictureDraw>(Drawn().back().content);
    return Concat(picture.resource, " ", picture.rect.w, "x", picture.rect.h);
  };
  EXPECT_EQ(shown(), "box 100x60");
  box.SetClip("shut");
  EXPECT_EQ(shown(), "box/shut 80x50");
  EXPECT_EQ(box.DrawnSize(), (Size{80, 50}));
  box.SetClip("open");
  EXPECT_EQ(shown(), "box 100x60");
  box.SetClip("shut");
  box.SetResource("tall_box");
  // "tall_box" has no picture for "shut", so its own is shown; the clip's name is kept and counts
  // again once "box" is back.
  EXPECT_EQ(shown(), "tall_box 100x120");
  box.SetResource("box");
  EXPECT_EQ(shown(), "box/shut 80x50");
}

}  // namespace
}  // namespace curio::test
