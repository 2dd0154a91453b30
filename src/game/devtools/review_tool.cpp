/*
 * Lays a marking field over the inactive level and takes it down once a screenshot is saved. Key
 * messages drive Switch and the resizing, while presses on the field drive MarkAdd, which creates
 * a mark, plate, note, link and timer with one shared number in their names. Later steps find
 * these objects by that number instead of keeping handles. One note is open at a time: while
 * text_editing_ is set after MarkAdd, the note in hand is that of mark_count_, and further presses
 * on the field add nothing until TextEditingDone.
 */
#include "game/devtools/review_tool.h"

#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/devtools/key_codes.h"
#include "game/runtime/cmn.h"
#include "game/ui/templates.h"

namespace curio::devtools {
namespace {

constexpr char kField[] = "obj_review_field";
constexpr char kLabel[] = "txt_review_field";
constexpr double kFieldMiddle = kFieldSize.w / 2;
constexpr double kPlateOffset = 186;  // the plate's half width and a gap
constexpr double kPlateHalfWidth = 150;
constexpr double kHalfMark = 32;
constexpr double kLinkHalfWidth = 9;
constexpr double kQuarterTurn = 1.57;
constexpr double kScaleStep = 0.1;
constexpr Seconds kGrowStep = 0.01;
constexpr Color kRed{1, 0, 0};
constexpr Color kWhite{1, 1, 1};

std::string Numbered(std::string_view prefix, int mark) { return Concat(prefix, mark); }

}  // namespace

void ReviewTool::Init() {
  const auto read = [this](const char* name) {
    return templates().GetObjParamsForSet(name).value_or(ObjectProperties{});
  };
  field_ = read("obj_review_default_field");
  // Handlers go into the stored properties, so objects created from them later start out with
  // these handlers. A template that isn't found leaves empty properties.
  field_.handlers[Trigger::kPress] = [this] { MarkAdd(); };
  mark_ = read("spr_review_default_field_mark");
  number_ = read("txt_review_default_field_mark_number");
  note_ = read("ted_review_default_field_text");
  note_.handlers[Trigger::kSubmit] = [this] { TextEditingDone(); };
  plate_ = read("spr_review_default_field_bcgr");
  link_ = read("grd_review_default_field_link");
  enabled_ = false;
  mark_count_ = 0;
  dragged_mark_.reset();
  SubscribeCheatKeyPressed();
}

void ReviewTool::SubscribeCheatKeyPressed() {
  SubscribeDirectly("Event_Logic_CheatKeyPressed", &ReviewTool::CheatKeyPressed);
}

void ReviewTool::UnsubscribeCheatKeyPressed() {
  UnsubscribeFromMessage("Event_Logic_CheatKeyPressed", &ReviewTool::CheatKeyPressed);
}

void ReviewTool::CheatKeyPressed(const Value& params) {
  switch (params["key"].Int()) {
    case key::kPause:
    case key::kF12:
      return Switch();
    case key::kPadPlus:
    case key::kPlus:
      return MarkUp();
    case key::kPadMinus:
    case key::kMinus:
      return MarkDown();
    default:
      return;
  }
}

void ReviewTool::Switch() {
  if (enabled_) {
    if (text_editing_) TextEditingDone();
    // Subscribed before the request goes out, so the answer can't be missed. The field stays up
    // until Release hears that the screenshot is saved, because taking it down here could leave
    // the marks out of the picture.
    SubscribeDirectly("Event_Level_ScreenshotSaved", &ReviewTool::Release);
    MessageSend("Command_Application_SaveScreenshot");
    return;
  }
  enabled_ = true;
  scene().level_root().SetActive(false);
  const Size screen = scene().screen_size();
  const Object field = scene().Create(Kind::kPlain, kField, field_, scene().root());
  field.SetPosition(0, 0).SetScale(screen.w / kFieldSize.w, screen.h / kFieldSize.h);
  Find(kLabel).AttachTo(field).Loop(Channel::kAlpha, {{0, 0.5}, {1.5, 1.0}, {3.0, 0.5}});
}

void ReviewTool::Release() {
  UnsubscribeFromMessage("Event_Level_ScreenshotSaved", &ReviewTool::Release);
  enabled_ = false;
  // Switch looks this label up by name and uses it again, so it leaves the field before the field
  // is deleted.
  Find(kLabel).StopAnimations().Detach();
  Find(kField).Delete();
  scene().level_root().SetActive(true);
  text_editing_ = false;
}

void ReviewTool::MarkAdd() {
  if (text_editing_) return;
  // Numbers only go up until Init resets them. If mark 3 is removed for want of text, the next one
  // is still 4, so object names aren't reused.
  const int n = ++mark_count_;
  const Vec2 p = CursorPosition();
  const Object field = Find(kField);

  const Object mark = scene().Create(Kind::kSprite, Numbered("spr_review_field_mark_", n), mark_, field);
  mark.SetPosition(p)
      .SetHandler(Trigger::kPress, [this, mark] { scene().input().StartDrag(mark); })
      .SetHandler(Trigger::kDragStart, [this, n] { MarkDragStart(n); })
      .SetHandler(Trigger::kDrag, [this, n] { MarkDrag(n); })
      .SetHandler(Trigger::kDrop, [this] { MarkDrop(); });
  mark.Loop(Channel::kColor, {{0, kRed}, {0.3, kWhite}, {0.6, kRed}});
  scene().Create(Kind::kText, Numbered("txt_review_field_mark_", n), number_, mark).SetRawText(std::to_string(n));

  // The plate goes on the side that faces the field's middle. A mark at x = 100, left of the
  // middle, gets its plate at 286; the plate's left edge is then 136, 4 units past the mark's
  // right edge of 132 at scale 1.
  const Vec2 plate_at{p.x > kFieldMiddle ? p.x - kPlateOffset : p.x + kPlateOffset, p.y};
  const Object plate = scene().Create(Kind::kSprite, Numbered("spr_review_field_bcgr_", n), plate_, field);
  plate.SetPosition(plate_at)
      .SetHandler(Trigger::kPress, [this, plate] { scene().input().StartDrag(plate); })
      .SetHandler(Trigger::kDragStart, [this] { BackgroundDragStart(); })
      .SetHandler(Trigger::kDrag, [this, n] { BackgroundDrag(n); })
      .SetHandler(Trigger::kDrop, [this] { BackgroundDrop(); });

  scene().Create(Kind::kEditableText, Numbered("ted_review_field_text_", n), note_, field).SetPosition(plate_at);
  scene().Create(Kind::kGrid, Numbered("grd_review_field_link_", n), link_, field);
  // Finds the mark, plate and link by name, so all three must exist by now.
  LinkUpdatePos(n);
  text_editing_ = true;
  scene().Create(Kind::kTimer, Numbered("tmr_review_field_text_", n), field).StartTimer(kGrowStep, [this] {
    BackgroundUpdate();
  });
}

// Fits the plate's height to the note while it is typed, arming the timer again after each run. A
// drawn height of 128 over the plate's unscaled 64 gives a vertical scale of 2.
void ReviewTool::BackgroundUpdate() {
  if (!text_editing_) return;
  const int n = mark_count_;
  const double height = Find(Numbered("ted_review_field_text_", n)).DrawnHeight();
  Find(Numbered("spr_review_field_bcgr_", n)).SetScaleY(height / (2 * kHalfMark));
  Find(Numbered("tmr_review_field_text_", n)).StartTimer(kGrowStep);
}

void ReviewTool::TextEditingDone() {
  text_editing_ = false;
  const int n = mark_count_;
  Find(Numbered("tmr_review_field_text_", n)).Delete();
  const Object note = Find(Numbered("ted_review_field_text_", n));
  // Taken before the note is deleted, as the plain text that replaces it is created from these
  // properties.
  ObjectProperties written = note.properties();
  note.Delete();
  const Object mark = Find(Numbered("spr_review_field_mark_", n));
  const Object plate = Find(Numbered("spr_review_field_bcgr_", n));
  if (written.text.empty()) {
    mark.Delete();
    plate.Delete();
    Find(Numbered("grd_review_field_link_", n)).Delete();
    return;
  }
  mark.AnimateTo(Channel::kColor, kRed, 0.3);
  // Input goes on only once the note is finished: BackgroundDrag moves the plain text created
  // below, which doesn't exist before that.
  mark.SetInput(true);
  plate.SetInput(true);
  // Shown as typed: never looked up as a display string.
  written.raw = true;
  // The submit handler belongs to the editable note and must not pass to the plain text.
  written.handlers = {};
  scene().Create(Kind::kText, Numbered("txt_review_field_text_", n), written, Find(kField)).SetInput(false);
}

void ReviewTool::MarkDragStart(int n) {
  SetCursor(true);
  dragged_mark_ = n;
}

void ReviewTool::MarkDrop() {
  SetCursor(false);
  dragged_mark_.reset();
}

void ReviewTool::BackgroundDragStart() { SetCursor(true); }
void ReviewTool::BackgroundDrop() { SetCursor(false); }

void ReviewTool::MarkDrag(int n) {
  Find(Numbered("spr_review_field_mark_", n)).SetPosition(CursorPosition());
  LinkUpdatePos(n);
}

void ReviewTool::BackgroundDrag(int n) {
  const Vec2 p = CursorPosition();
  Find(Numbered("spr_review_field_bcgr_", n)).SetPosition(p);
  Find(Numbered("txt_review_field_text_", n)).SetPosition(p);
  LinkUpdatePos(n);
}

void ReviewTool::MarkUp() { MarkResize(kScaleStep); }
void ReviewTool::MarkDown() { MarkResize(-kScaleStep); }

// Works only during a drag, as MarkDragStart sets dragged_mark_ and MarkDrop clears it. Both axes
// take the x scale plus the step, so the mark keeps equal scales.
void ReviewTool::MarkResize(double step) {
  if (!dragged_mark_) return;
  const Object mark = Find(Numbered("spr_review_field_mark_", *dragged_mark_));
  const double scale = mark.scale().x + step;
  mark.SetScale(scale, scale);
}

// Joins the facing edges of mark and plate with a four-cornered strip. The angle from mark to
// plate, split at about 45 and 135 degrees, picks the edges. The plate's half width is used
// unscaled because only its height is stretched. With the mark at (100, 100), scale 1, and the
// plate at (286, 100), the angle is 0, so the strip runs from (132, 100) to (136, 100).
void ReviewTool::LinkUpdatePos(int n) {
  const Object mark = Find(Numbered("spr_review_field_mark_", n));
  const Object plate = Find(Numbered("spr_review_field_bcgr_", n));
  const Vec2 m = mark.position();
  const Vec2 q = plate.position();
  const Vec2 ms = mark.scale();
  const Vec2 qs = plate.scale();
  const double a = std::atan2(q.y - m.y, q.x - m.x);
  Vec2 from;
  Vec2 to;
  if (a >= -0.785 && a < 0.785) {
    from = {m.x + kHalfMark * ms.x, m.y};
    to = {q.x - kPlateHalfWidth, q.y};
  } else if (a >= -2.355 && a < -0.785) {
    from = {m.x, m.y - kHalfMark * ms.y};
    to = {q.x, q.y + kHalfMark * qs.y};
  } else if (a >= 0.785 && a < 2.355) {
    from = {m.x, m.y + kHalfMark * ms.y};
    to = {q.x, q.y - kHalfMark * qs.y};
  } else {
    from = {m.x - kHalfMark * ms.x, m.y};
    to = {q.x + kPlateHalfWidth, q.y};
  }
  // The strip's own direction, turned a quarter each way, gives the offsets to its two sides. In
  // the example above they are about (0, -9) and (0, 9), so the strip is 18 wide.
  const double b = std::atan2(to.y - from.y, to.x - from.x);
  const Vec2 left{kLinkHalfWidth * std::cos(b - kQuarterTurn), kLinkHalfWidth * std::sin(b - kQuarterTurn)};
  const Vec2 right{kLinkHalfWidth * std::cos(b + kQuarterTurn), kLinkHalfWidth * std::sin(b + kQuarterTurn)};
  const Object link = Find(Numbered("grd_review_field_link_", n));
  link.SetVertex(0, from + left).SetVertex(2, from + right).SetVertex(1, to + left).SetVertex(3, to + right);
}

// Undoes the scale that Switch gives the field. A pointer halfway across the screen comes out as
// half of kFieldSize.w, whatever the screen's width.
Vec2 ReviewTool::CursorPosition() const {
  const Vec2 pointer = scene().input().pointer();
  const Size screen = scene().screen_size();
  return {pointer.x * kFieldSize.w / screen.w, pointer.y * kFieldSize.h / screen.h};
}

void ReviewTool::SetCursor(bool dragging) { cmn().SetCursorType(dragging ? CursorType::kNull : CursorType::kDefault); }

}  // namespace curio::devtools
