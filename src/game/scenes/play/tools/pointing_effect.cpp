#include "game/scenes/play/tools/pointing_effect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/scene.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {
namespace {
constexpr Seconds kTailHeadStart = 0.5;
constexpr Seconds kTailLinger = 0.5;
constexpr Seconds kHighlightTime = 3.0;
constexpr std::string_view kRing = "assets/content/interface/play/hint_ring";
constexpr double kRingPerItemSize = 2.6;
// The ring comes up as the sparks land and stands for as long as the highlight does, going as it ends.
const Keys kRingAlpha{{0, 0.0}, {0.3, 1.0}, {kHighlightTime - 0.5, 1.0}, {kHighlightTime, 0.0}};

std::string HighlightOf(std::string_view tail) { return Concat(tail, "_end"); }

// How much one unit of the object's space measures on the screen, across and down. On a phone the scene is stretched to
// the screen on each axis, and the controls are not.
Vec2 ScaleOnScreen(const Object& space) {
  const Vec2 origin = space.ToScreen({0, 0});
  const Vec2 across = space.ToScreen({1, 0}) - origin;
  const Vec2 down = space.ToScreen({0, 1}) - origin;
  return {std::hypot(across.x, across.y), std::hypot(down.x, down.y)};
}
}  // namespace

void PointingEffect::Init() {
  hint_flier_template_ = hint_flier().properties();
  tails_.clear();
  highlights_.clear();
}

void PointingEffect::PointWithHint(const std::string& item, Action landed) {
  const Object from = Find("spr_int_toolspanel_hint_back");
  const Object flier = hint_flier().AttachTo(scene().interface_layer()).SetProperties(hint_flier_template_);
  flier.SetPosition(from.ScreenPosition()).SetScale(cmn().GetInterfaceScale()).SetShown(true).SetPlaying(true);
  flights_.ToItem(flier, Find(item), 0, [flier] { flier.Detach(); });
  PointAt({item}, from, "hint", std::move(landed));
}

void PointingEffect::PointAt(const std::vector<std::string>& items, const Object& from, std::string_view tag,
                             Action landed) {
  Find("obj_int_toolspanel_tool").SetInput(false);
  play().zoom().EnableHoZoom(false);
  const auto flying = std::make_shared<std::size_t>(items.size());
  if (items.empty() && landed) landed();
  for (const std::string& name : items) {
    const Object item = Find(name);
    const std::string stem = Concat(GetObjectName(name), '_', tag, "_fly");
    const Object tail = flights_.MakeTrail(Concat("fx_", stem), from.ScreenPosition());
    tail.SetScale(cmn().GetInterfaceScale());
    tails_.insert(tail.name());
    const Object copy = MakeCopy(item, Concat("spr_", stem));
    flights_.ToItem(tail, item, kTailHeadStart, [=, this] {
      Highlight(item, tail, copy);
      if (--*flying == 0 && landed) landed();
    });
  }
}

Object PointingEffect::MakeCopy(const Object& item, std::string_view name) const {
  Find(name).Delete();
  const Object copy = scene().Create(Kind::kSprite, name, item.properties());
  copy.SetPosition(0, 0).SetAlpha(0).SetInput(false).SetColor({1, 1, 1});
  if (play().modifications().IsMirrorMode()) MirrorItem(copy);
  return copy;
}

void PointingEffect::Highlight(const Object& item, const Object& tail, const Object& copy) {
  Find("btn_int_toolspanel_hint").SetInput(true);
  logic().Timer_Sleep(kTailLinger, [tail] { tail.Delete(); });

  const Object highlight = Find(HighlightOf(tail.name()));
  highlight.Delete();
  highlights_[item.name()].insert(highlight.name());
  const double scale = cmn().GetInterfaceScale();
  scene()
      .Create(Kind::kParticles, highlight.name(), scene().interface_layer())
      .SetResource("assets/content/interface/int_common/anims/pfx_hint_objtarget")
      .SetPosition(item.ScreenPosition())
      .SetScale(scale)
      .StartParticles();

  // The copy takes the scene's stretch, so that it lies over the item as the item is drawn, on every screen.
  const Vec2 stretch = ScaleOnScreen(item.Parent());
  const Object fit = scene().Create(Kind::kPlain, Concat(copy.name(), "_fit"), highlight);
  fit.SetScale(stretch.x / scale, stretch.y / scale);
  copy.AttachTo(fit).Animate(Channel::kAlpha, {{0, 0.0}, {0.5, 0.0}, {0.8, 1.0}, {1.5, 1.0}, {2.0, 0.0}},
                             [copy] { copy.Delete(); });
  const double ring =
      kRingPerItemSize * item.DrawnWidth() * std::abs(item.scale().x) * std::min(stretch.x, stretch.y) / scale;
  scene()
      .Create(Kind::kSprite, Concat(copy.name(), "_ring"), highlight)
      .SetResource(kRing)
      .SetSize(ring, ring)
      .Animate(Channel::kAlpha, kRingAlpha, [highlight] { highlight.StopParticles(); });

  Find("tmr_int_toolspanel_hint").StartTimer(kHighlightTime, [this, highlight, number = play().play_number()] {
    highlight.Delete();
    // The end of the play has put the zoom and the tools away, and the next play's start gives them back.
    if (!play().IsUnderWay(number)) return;
    play().zoom().EnableHoZoom(true);
    Find("obj_int_toolspanel_tool").SetInput(true);
  });
}

void PointingEffect::Unmark(const std::string& item) {
  const auto marked = highlights_.find(item);
  if (marked == highlights_.end()) return;
  for (const std::string& highlight : marked->second) Find(highlight).Delete();
  highlights_.erase(marked);
}

void PointingEffect::RemoveEffects() {
  highlights_.clear();
  hint_flier().Detach();
  for (const std::string& tail : std::exchange(tails_, {})) {
    Find(tail).Delete();
    Find(HighlightOf(tail)).Delete();
  }
}

}  // namespace curio::scenes
