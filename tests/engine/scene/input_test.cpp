/*
 * Feeds pointer, wheel, pinch and key events to the scene's Input and checks which object reacts.
 * Most reactions are read from the fixture's log, where handlers write a word each, so the order
 * of triggers is checked along with their targets. Box gives a picture of 100 by 60 centred on its
 * position, which decides what a point hits. Scroll positions are counted in cells, not in units
 * of the screen.
 */
#include "engine/scene/scene_fixture.h"

namespace curio::test {
namespace {

class InputTest : public SceneFixture {
 protected:
  // The three handlers make the box willing to be hit and log words such as "press:a"; a Box
  // without handlers lets the pointer through.
  Object Button(const std::string& name, Vec2 position) {
    const Object button = Box(name, position);
    for (const auto& [trigger, sign] :
         {std::pair{Trigger::kPress, "press"}, {Trigger::kRelease, "release"}, {Trigger::kLeave, "leave"}}) {
      button.SetHandler(trigger, Note(Concat(sign, ":", name)));
    }
    return button;
  }

  // A horizontal list in a window from x 100 to 500, with its cells' centres at y 100.
  Object List(int cells, double cell_size) {
    const Object list = Make("list", Kind::kScroll).SetPosition(100, 100).SetCrop({0, -50, 400, 100});
    list.SetCellSize(cell_size).SetDraggable(true).SetHandler(Trigger::kDrop, Note("drop"));
    // The cells are given no position, since the list places them along its axis when they are
    // attached.
    for (int i = 0; i < cells; ++i) Button(Concat("cell", i), {}).AttachTo(list);
    return list;
  }

  // The pointer leaves the screen at the end, as a lifted finger does, so an object under the
  // release also gets its leave trigger.
  void Drag(Vec2 from, Vec2 to) {
    input.PointerDown(from);
    input.PointerMove(to);
    input.PointerUp(to);
    input.PointerGone();
  }
};

// An alpha of 0 does not keep an object from being hit, and "decoration", though topmost, is
// passed over as it handles nothing.
TEST_F(InputTest, TheHitIsTheTopmostWillingObject) {
  const Object under = Button("under", {100, 100});
  const Object parent = Make("parent").SetInputRect({0, 0, 1, 1});
  const Object over = Button("over", {100, 100}).SetAlpha(0).AttachTo(parent);
  Box("decoration", {100, 100});
  EXPECT_EQ(input.HitTest({100, 100}), over);
  // Each setter is called on the parent only, yet takes the child out of the hit test as well.
  for (const auto set : {&Object::SetActive, &Object::SetVisible, &Object::SetInput}) {
    (parent.*set)(false);
    EXPECT_EQ(input.HitTest({100, 100}), under);
    (parent.*set)(true);
  }
  // The parent stands at 0, so its crop ends at x 100 and cuts the child's area there: 99 still
  // hits the child, 101 falls through to the object below.
  parent.SetCrop({0, 0, 100, 200});
  EXPECT_EQ(input.HitTest({99, 100}), over);
  EXPECT_EQ(input.HitTest({101, 100}), under);

  // Negative sizes reach left and up from the object: a point 90 units to the left and above is
  // hit, one a unit to the right is not.
  under.SetInputWidth(-300).SetInputHeight(-300);
  EXPECT_EQ(input.HitTest({10, 10}), under);
  EXPECT_FALSE(input.HitTest({101, 100}).Exists());
}

TEST_F(InputTest, ReleaseGoesToWhatIsUnderThePointer) {
  Button("a", {100, 100});
  Button("b", {300, 100});
  Drag({100, 100}, {300, 100});
  EXPECT_EQ(TakeLog(), "press:a leave:a release:b leave:b");
}

TEST_F(InputTest, WaitsEndAtTheNextReleaseAndRunUnlessTheirObjectWasHit) {
  const Object a = Box("a", {100, 100});
  a.SetHandler(Trigger::kRelease, [&] { input.WaitForReleaseOutside(a, Note("later")); });
  const Object gone = Make("gone");
  // One wait is kept per object, so "replaced" gives way to "gone", which runs although its object
  // is deleted by then. The release lands on a, which silences "hit". The wait that a's own
  // release handler adds is left for the next release, where it runs as "later".
  input.WaitForReleaseOutside(a, Note("hit"));
  input.WaitForReleaseOutside(gone, Note("replaced"));
  input.WaitForReleaseOutside(gone, Note("gone"));
  gone.Delete();
  Drag({100, 100}, {100, 100});
  EXPECT_EQ(TakeLog(), "gone");
  input.WaitForRelease(Note("any"));
  Drag({500, 500}, {500, 500});
  EXPECT_EQ(TakeLog(), "later any");
}

TEST_F(InputTest, AFlaggedObjectFollowsThePointerAndGoesHome) {
  const Object parent = Make("parent").SetScale(2);
  const Object item = Box("item", {50, 50}).SetDraggable(true).AttachTo(parent);
  Vec2 dropped_at;
  item.SetHandler(Trigger::kDragStart, [&] { parent.SetInput(false); });
  item.SetHandler(Trigger::kDrop, [&] { dropped_at = item.ScreenPosition(); });
  // The parent's scale puts the item at 100, 100 on the screen. It is grabbed 10 units right of
  // its centre and keeps that distance, so a release at 410 drops it at 400. The drop handler runs
  // before the item goes home, and losing input at the start of the drag does not end it.
  Drag({110, 100}, {410, 300});
  EXPECT_THAT(dropped_at, IsAt(400, 300));
  EXPECT_THAT(item.position(), IsAt(50, 50));
}

TEST_F(InputTest, ADragFromAPressHandlerMovesNothingAndSurvivesDeletion) {
  const Object handle = Box("handle", {100, 100}).SetHandler(Trigger::kDrag, Note("drag"));
  // StartDrag on an object without the draggable flag sends it drag triggers but leaves its
  // position alone.
  handle.SetHandler(Trigger::kPress, [&] { input.StartDrag(handle); });
  input.PointerDown({100, 100});
  input.PointerMove({300, 300});
  EXPECT_THAT(handle.position(), IsAt(100, 100));
  handle.Delete();
  input.PointerUp({400, 400});
  EXPECT_EQ(TakeLog(), "drag");
  EXPECT_EQ(input.dragged(), Object());
}

TEST_F(InputTest, CellsStandByZThenAttachOrder) {
  const Object list = List(3, 100);
  scene.Find("cell0").SetZ(1).SetPosition(999, 7);
  list.SetScrollPosition(0.25);
  // A cell's centre is at (place - scroll + 0.5) * size. With z 1, cell0 comes last of three: (2 -
  // 0.25 + 0.5) * 100 = 225. The x of 999 is overruled, the y of 7 is kept. Deleting cell1 moves
  // cell2 to place 0, at 25.
  EXPECT_THAT(scene.Find("cell0").position(), IsAt(225, 7));
  scene.Find("cell1").Delete();
  EXPECT_THAT(scene.Find("cell2").position(), IsAt(25, 0));
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(InputTest, DraggingAListIsNoTapOnItsCell) {
  const Object list = List(10, 100);
  input.PointerDown({450, 100});
  input.PointerMove({320, 100});
  // The list moved 130 units over cells of 100. cell3 is still under the pointer at 320, but its
  // press has turned into a drag: it gets no release, and a wait for a release outside it runs.
  EXPECT_DOUBLE_EQ(list.scroll_position(), 1.3);
  input.WaitForReleaseOutside(scene.Find("cell3"), Note("outside"));
  input.PointerUp({320, 100});
  EXPECT_EQ(TakeLog(), "press:cell3 leave:cell3 drop outside");
  // The release let the list rest at 1, and the wheel adds two cells.
  input.Wheel(-2);
  EXPECT_EQ(list.scroll_position(), 3);
}

TEST_F(InputTest, AListComesToRestOnACellOrAtItsEnd) {
  // Ten cells of 100 in a window of 400 can scroll to 6. A travel of -160 gives 1.6, which rests
  // at 2. Four cells of 160 end at (640 - 400) / 160 = 1.5, and 220 / 160 = 1.375 is nearer to
  // that end than to cell 1. Where one cell fills the window, a drag turns one page, be it as
  // short as 20 or as long as 900.
  const struct {
    int cells;
    double cell_size, travel, rest;
  } cases[] = {{10, 100, -160, 2},  {10, 100, 200, 0}, {10, 100, -900, 6}, {3, 100, -200, 0},
               {4, 160, -220, 1.5}, {3, 400, -20, 1},  {3, 400, -900, 1}};
  for (const auto& c : cases) {
    const Object list = List(c.cells, c.cell_size);
    Drag({300, 100}, {300 + c.travel, 100});
    EXPECT_EQ(list.scroll_position(), c.rest) << c.cell_size << " " << c.travel;
    list.Delete();
  }
}

TEST_F(InputTest, ADraggableCellLeavesItsListWhenPulledAcross) {
  const Object list = List(10, 100);
  scene.Find("cell3").SetDraggable(true).SetHandler(Trigger::kDrop, Note("carried"));
  // This pull goes 100 along the list and 300 across it, so the cell is carried; the next goes 100
  // along and 10 across, so the list scrolls by a cell.
  Drag({450, 100}, {350, 400});
  EXPECT_THAT(TakeLog(), testing::HasSubstr("carried"));
  Drag({450, 100}, {350, 110});
  EXPECT_EQ(list.scroll_position(), 1);
}

TEST_F(InputTest, AZoomedViewKeepsThePinchedPointAndCoversTheField) {
  const Object view = Make("view").SetDraggable(true).SetZoomable(true).SetInputRect({0, 0, 1024, 768});
  input.SetMultitouch(true);
  input.Pinch({400, 300}, 2);
  EXPECT_THAT(view.ToScreen({400, 300}), IsAt(400, 300));
  Drag({100, 500}, {900, 400});
  // The pinch leaves the view at -400, -300. The drag adds 800 and -100; x would be 400 and bare
  // the left edge, so it stops at 0.
  EXPECT_THAT(view.position(), IsAt(0, -400));
}

TEST_F(InputTest, TypingGoesToTheLiveFieldAndIsCutBetweenCharacters) {
  const Object field = Make("field", Kind::kEditableText).SetMaxChars(5).SetHandler(Trigger::kSubmit, Note("submit"));
  Make("hidden", Kind::kEditableText).SetVisible(false);
  // The line break is dropped and the markup counts as plain characters, so five characters end at
  // "ü". Backspace then removes one whole character, not one byte.
  input.TypeText("<b>\néüx");
  EXPECT_EQ(field.DisplayedText(), "<b>éü");
  input.PressKey(EditKey::kBackspace);
  input.PressKey(EditKey::kEnter);
  EXPECT_EQ(field.text(), "<b>é");
  EXPECT_EQ(TakeLog(), "submit");
  field.SetInput(false);
  EXPECT_FALSE(input.TypeText("x"));
}

TEST_F(InputTest, TypingGoesToTheFieldPressedLastWhileItTakesInputElseToTheTopmost) {
  EXPECT_FALSE(input.editing().Exists());
  const Object panel = Make("panel");
  const auto field = [&](const std::string& name, double x) {
    return Make(name, Kind::kEditableText).SetPosition(x, 100).SetInputRect({-50, -10, 100, 20}).AttachTo(panel);
  };
  const Object first = field("first", 100);
  const Object second = field("second", 300);
  EXPECT_EQ(input.editing(), second);
  input.PointerDown({100, 100});
  input.PointerUp({100, 100});
  EXPECT_EQ(input.editing(), first);
  panel.SetVisible(false);
  EXPECT_FALSE(input.editing().Exists());
  panel.SetVisible(true);
  // Hiding the panel does not forget which field was pressed last.
  EXPECT_EQ(input.editing(), first);
  first.SetInput(false);
  EXPECT_EQ(input.editing(), second);
  first.SetInput(true).Detach();
  EXPECT_EQ(input.editing(), second);
  first.Delete();
  // A new object that takes the name of the pressed field must not take the typing too, as it is
  // no text field.
  Make("first", Kind::kSprite).AttachTo(panel);
  EXPECT_EQ(input.editing(), second);
  panel.Delete();
  EXPECT_FALSE(input.editing().Exists());
  const Object third = Make("third", Kind::kEditableText);
  EXPECT_EQ(input.editing(), third);
}

}  // namespace
}  // namespace curio::test
