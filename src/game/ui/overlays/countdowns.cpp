/*
 * Builds countdowns from the int_timer templates, one to a parent, and changes them when an owner
 * calls in through OverlayOperations. A show runs Build, then adds the buy button, the price and a
 * first value where given. Later values enter at TimerSet, which picks the shape with or without
 * hours, settles or slides into it and lets Roll turn the digits. Objects are found again by names
 * made from the parent's name, while shape, last value and home position stay in widgets_ until
 * the next Init.
 */
#include "game/ui/overlays/countdowns.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/runtime/time_parts.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/widgets/digit_strips.h"

namespace curio {
namespace {

constexpr Seconds kHour = 3600;
constexpr Seconds kSlideTime = 0.25;
constexpr Seconds kFadeTime = 0.3;
// What the background loses on its left when the hours go.
constexpr double kHoursWidth = 44;
constexpr std::size_t kPrefixLength = 4;

// Drops a type prefix, so "obj_door" becomes "door". The min keeps substr from throwing on a name
// shorter than four characters; the result is then empty.
std::string BaseName(const std::string& parent) { return parent.substr(std::min(kPrefixLength, parent.size())); }

}  // namespace

// Needs home, which Build sets. The step is multiplied by the hub's scale: with home at 100 and
// scale 0.5, a centred countdown without hours rests at 100 - 22 * 0.5 = 89, a left-aligned one at
// 78.
double Countdowns::TimerWidget::RestX(Shape shape) const {
  if (shape == Shape::kHours) return home->x;
  double step = kHoursWidth / 2;
  if (align == TimerPlacement::Align::kLeft) step = kHoursWidth;
  if (align == TimerPlacement::Align::kRight) step = -kHoursWidth;
  return home->x - step * home->scale;
}

void Countdowns::Init() {
  widgets_.clear();
  for (const char* digit : {"_h1", "_h2", "_m1", "_m2", "_s1", "_s2"})
    SpaceGlyphs(Find(Concat("txt_int_timer", digit)));

  OverlayOperations& operations = Int<OverlayOperations>();
  operations.TimerShow = [this](const std::string& parent, const TimerPlacement& placement,
                                std::optional<Seconds> start_time) {
    // A countdown that already stands under the parent keeps its value; the start time counts for
    // a fresh one only.
    if (Build(parent, placement) && start_time) TimerSet(parent, *start_time, /*instant=*/true);
  };
  operations.TimerWithBustShow = [this](const std::string& parent, const TimerPlacement& placement,
                                        std::optional<Seconds> start_time, const Value& price,
                                        const std::string& currency, Action on_buy) {
    if (!Build(parent, placement)) return;
    if (!price.IsNothing()) BuildButton(parent, currency, std::move(on_buy));
    SetPrice(parent, price);
    if (start_time) TimerSet(parent, *start_time, /*instant=*/true);
  };
  operations.TimerHide = [this](const std::string& parent, bool with_anim) { TimerHide(parent, with_anim); };
  operations.TimerSet = [this](const std::string& parent, Seconds seconds, bool instant) {
    TimerSet(parent, seconds, instant);
  };
  operations.TimerWithBustSet = [this](const std::string& parent, Seconds seconds, bool instant, const Value& price) {
    TimerSet(parent, seconds, instant);
    SetPrice(parent, price);
  };
}

// The rolls count on glyphs one font size apart, with the second at the origin, whatever the font's own line height.
void Countdowns::SpaceGlyphs(const Object& column) const {
  TextStyle style = column.style();
  // Measuring at spacing 1 gives the font's own line height and lets a second Init reach the same
  // result. With size 40 and line height 50, the spacing becomes 0.8 and y becomes -40 - 25 = -65.
  style.line_spacing = 1;
  const auto lines = static_cast<double>(Split(column.text(), '\n').size());
  const double line_height = column.SetStyle(style).DrawnHeight() / lines;
  style.line_spacing = style.size / line_height;
  column.SetStyle(style).SetY(-style.size - line_height / 2);
}

bool Countdowns::Build(const std::string& parent, const TimerPlacement& placement) {
  if (Part("tmr", parent).Exists()) return false;
  const Object hub = templates().CreateFrom("obj_int_timer", Part("obj", parent).name(), parent);
  hub.SetPosition(placement.x.value_or(hub.x()), placement.y.value_or(hub.y())).SetZ(placement.z.value_or(hub.z()));
  if (placement.scale) hub.SetScale(*placement.scale);
  // This object is the one that the check at the top looks for.
  templates().CreateFrom("tmr_int_timer_delay", Part("tmr", parent).name(), hub);
  templates().CreateObjClone("grd_int_timer", Concat(BaseName(parent), "_timer"), hub);

  TimerWidget& widget = WidgetOf(parent);
  widget.align = placement.align;
  // Read after the placement and scale are applied. A later build under the same parent keeps the
  // first home.
  if (!widget.home) widget.home = {hub.x(), hub.scale().x};
  return true;
}

void Countdowns::BuildButton(const std::string& parent, const std::string& currency, Action on_buy) {
  const Object hub = Part("obj", parent).SetInput(true);
  const Object button = templates().CreateObjClone("btn_int_timer_buy", Concat(BaseName(parent), "_timer_bust"), hub);
  templates().CreateObjClone("obj_int_timer_price", Concat(BaseName(parent), "_timer_price"), button);
  Part("spr", parent, "_price_icon").LoopClip("icon_" + currency);
  taps().SetTapTrigger(button, std::move(on_buy));
}

void Countdowns::SetPrice(const std::string& parent, const Value& price) {
  const Object count = Part("txt", parent, "_price_count");
  // A countdown built without a price has no count text, so a price set on it later changes
  // nothing.
  if (price.IsNothing() || !count.Exists()) return;
  const double content = count.SetText(price.Text()).DrawnWidth() + Part("spr", parent, "_price_icon").DrawnWidth();
  layout().SetButtonBuyWidth(Part("grd", parent, "_price_bg"), content);
}

void Countdowns::TimerSet(const std::string& parent, Seconds seconds, bool instant) {
  // Comes before WidgetOf, which would otherwise add an entry for a parent that has no countdown.
  if (!Part("obj", parent).Exists()) return;
  TimerWidget& widget = WidgetOf(parent);
  const std::optional<Seconds> last = std::exchange(widget.last_value, seconds);
  // A repeated value or a jump up by more than a second is set without rolling. After 100, both 99
  // and 101 roll, while 100 and 102 are set at once.
  if (last && (seconds == *last || seconds > *last + 1)) instant = true;

  // Rounds up first, so 3599.2 still shows hours and 3599 does not.
  const Shape shape = std::ceil(seconds) >= kHour ? Shape::kHours : Shape::kMinutes;
  for (const char* hour : {"_h1", "_h2"}) Part("txt", parent, hour).SetVisible(shape == Shape::kHours);
  if (instant) {
    Rest(parent, shape);
  } else if (widget.state != shape) {
    ChangeShape(parent, shape);
  }
  // Stored after ChangeShape, which reads the old state to know where the hub's slide begins.
  widget.state = shape;
  Roll(parent, seconds, instant);
}

void Countdowns::TimerHide(const std::string& parent, bool with_anim) {
  const Object hub = Part("obj", parent);
  if (!with_anim) return hub.Delete();
  // The hub stays until the fade ends, so for 0.3 seconds the countdown still exists for Build and
  // TimerSet.
  hub.IfPresent().Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, 0.0}}, [hub] { hub.Delete(); });
}

// Each sequence begins in the shape that the other ends in.
void Countdowns::Rest(const std::string& parent, Shape shape) {
  // Frame 0 of the sequence that leads away from a shape shows that shape at rest, so the opposite
  // sequence is loaded and held there.
  LoadSequence(parent, shape == Shape::kHours ? Shape::kMinutes : Shape::kHours).SetPlaying(false).SetFrame(0);
  // Stopping the channel first keeps a slide still under way from moving the hub off its resting
  // place.
  Part("obj", parent).Stop(Channel::kX).SetX(WidgetOf(parent).RestX(shape));
}

void Countdowns::ChangeShape(const std::string& parent, Shape shape) {
  const TimerWidget& widget = WidgetOf(parent);
  const auto slide = [](const Object& object, double from, double to) {
    object.Animate(Channel::kX, {{0, from}, {kSlideTime, Ease::kInOut, to}});
  };
  LoadSequence(parent, shape).PlayClip("reshape", [this, parent, shape] { Rest(parent, shape); });
  // A countdown that has had no value yet counts as showing hours, the shape in which its home was
  // taken.
  slide(Part("obj", parent), widget.RestX(widget.state.value_or(Shape::kHours)), widget.RestX(shape));

  // The digits that stay leftmost seem to travel: on the way to minutes, "_m1" starts at the place
  // of "_h1" and slides to its own; on the way to hours, "_h1" starts at the place of "_m1". The
  // places are read from the template, whose digits these slides don't move.
  for (const auto& [hour, minute] : {std::pair{"_h1", "_m1"}, std::pair{"_h2", "_m2"}}) {
    const auto [moving, other] = shape == Shape::kHours ? std::pair{hour, minute} : std::pair{minute, hour};
    slide(Part("txt", parent, moving), Find(Concat("txt_int_timer", other)).x(),
          Find(Concat("txt_int_timer", moving)).x());
  }
}

Object Countdowns::LoadSequence(const std::string& parent, Shape ending_in) {
  const Object sequence = Find(ending_in == Shape::kHours ? "grd_int_timer_hour" : "grd_int_timer");
  return Part("grd", parent).SetProperties(sequence.properties());
}

void Countdowns::Roll(const std::string& parent, Seconds seconds, bool instant) {
  const auto strip = [&](std::string_view digit) { return Part("obj", parent, Concat('_', digit)); };
  // A negative time counts as zero. The font size is the distance of one roll, which holds because
  // SpaceGlyphs set the glyphs that far apart.
  DigitStrips{strip, Part("txt", parent, "_h1").style().size}.CountDown(GetTimeFromSec(std::max(seconds, 0.0)),
                                                                        instant);
}

// Part("txt", "obj_door", "_h1") finds "txt_door_timer_h1". Build also uses it to get names for
// objects that are yet to be created.
Object Countdowns::Part(std::string_view prefix, const std::string& parent, std::string_view suffix) const {
  return Find(Concat(prefix, '_', BaseName(parent), "_timer", suffix));
}

// Adds an empty entry on first use. References stay valid as others are added, since a std::map
// doesn't move its elements.
Countdowns::TimerWidget& Countdowns::WidgetOf(const std::string& parent) { return widgets_[BaseName(parent)]; }

}  // namespace curio
