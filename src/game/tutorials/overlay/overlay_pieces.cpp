#include "game/tutorials/overlay/overlay_pieces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/tutorials/overlay/tip_place.h"
#include "game/ui/dialogs.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::tutorials {
namespace {

constexpr double kBoxPadding = 50;
constexpr double kLeastBoxHeight = 150;
constexpr double kBoxTileHeight = 64;
constexpr int kBoxColumns = 4;

constexpr Seconds kBobTime = 0.7;

constexpr std::string_view kRoot = "int_tutorial";
constexpr std::string_view kBack = "obj_int_tutorial_back";
constexpr std::string_view kSpotlightPieces[] = {"spr_int_tutorial_back_hole", "spr_int_tutorial_back_lft",
                                                 "spr_int_tutorial_back_rgt", "spr_int_tutorial_back_top",
                                                 "spr_int_tutorial_back_bot"};
constexpr double kDimAlpha = 0.7;
constexpr Vec2 kFullDimPosition{512, 384};

// The face of the close buttons' template.
constexpr std::string_view kCloseFace = "assets/content/interface/common/close";
// What an arrow points at lies past its point, by these shares of its length.
constexpr double kPastThePoint[] = {0.1, 0.25, 0.5};
// How far across a box may stand over what it leaves in sight, at the interface's own size: a sliver.
constexpr double kSliver = 8;

std::optional<Rect> Union(const std::optional<Rect>& one, const std::optional<Rect>& other) {
  if (!one || !other) return one ? one : other;
  const double x = std::min(one->x, other->x);
  const double y = std::min(one->y, other->y);
  return Rect{x, y, std::max(one->Right(), other->Right()) - x, std::max(one->Bottom(), other->Bottom()) - y};
}

bool Drawn(Object object) { return object.Exists() && object.active() && object.visible() && object.alpha() > 0; }

// The box of all that the object draws; or, by `ReachBounds`, as far as its parts' own moves take them while they run.
std::optional<Rect> DrawnBox(Object object, std::optional<Rect> (Object::*bounds)() const = &Object::ScreenBounds) {
  if (!Drawn(object)) return std::nullopt;
  std::optional<Rect> box = (object.*bounds)();
  for (const Object part : object.Children()) box = Union(box, DrawnBox(part, bounds));
  return box;
}
std::optional<Rect> ReachBox(Object object) { return DrawnBox(object, &Object::ReachBounds); }

// Those that a press would reach.
void CloseButtons(Object from, Input& input, std::vector<InSight>& found) {
  if (!Drawn(from)) return;
  if (from.resource() == kCloseFace) {
    const std::optional<Rect> box = from.ScreenBounds();
    if (box && input.HitTest(box->Center()).IsInside(from.Parent()))
      found.push_back({from.Parent().name(), *from.ReachBounds()});
  }
  for (const Object part : from.Children()) CloseButtons(part, input, found);
}

// The texts and the buttons that it holds, each as far as its own moves take it, and the pictures that frame them, as a
// panel or a plate does; but for any that is the ground of the rest, larger than `most`.
void TextsAndButtons(Object from, double most, std::vector<InSight>& found) {
  std::vector<Object> pictures;
  const std::function<void(Object)> walk = [&](Object object) {
    if (!Drawn(object)) return;
    const Kind kind = object.kind();
    const bool text = (kind == Kind::kText || kind == Kind::kAdaptiveText || kind == Kind::kEditableText) &&
                      !object.DisplayedText().empty();
    const bool button = object.input() && object.handler(Trigger::kPress);
    if (text || button) {
      const std::optional<Rect> box = button ? ReachBox(object) : object.ReachBounds();
      if (box && box->w * box->h <= most) found.push_back({object.name(), *box});
    } else if (kind == Kind::kSprite || kind == Kind::kGrid) {
      pictures.push_back(object);
    }
    for (const Object part : object.Children()) walk(part);
  };
  walk(from);
  const std::size_t framed = found.size();
  for (const Object picture : pictures) {
    const std::optional<Rect> box = picture.ReachBounds();
    if (!box || box->w * box->h > most) continue;
    const auto frames = [&](std::size_t n) { return box->Contains(found[n].box.Center()); };
    if (std::ranges::any_of(std::views::iota(std::size_t{0}, framed), frames)) found.push_back({picture.name(), *box});
  }
}

}  // namespace

OverlayPieces::TextBox OverlayPieces::PatternBox() const {
  return {Find("obj_int_tutorial"),     Find("grd_int_tutorial_mid_tile"), Find("txt_int_tutorial_mid_description"),
          Find("obj_int_tutorial_top"), Find("obj_int_tutorial_bot"),      Find("btn_int_tutorial_bot_close")};
}

OverlayPieces::TextBox OverlayPieces::CopyBox(std::string_view name_part, Object parent) const {
  const auto name = [name_part](const char* prefix, const char* ending) { return Concat(prefix, name_part, ending); };
  return {.hub = templates().CreateObjClone(PatternBox().hub, name_part, parent),
          .background = Find(name("grd_", "_mid_tile")).Rename(name("grd_", "_mid_bg")),
          .description = Find(name("txt_", "_mid_description")).Rename(name("txt_", "_mid_desc")),
          .top = Find(name("obj_", "_top")),
          .bottom = Find(name("obj_", "_bot")),
          .button = Find(name("btn_", "_bot_close"))};
}

void OverlayPieces::FillBox(const TextBox& box, const TutorialOverlay::Text& text, const Action& button) const {
  box.hub.SetShown(true).SetPosition(text.pos).SetScale(cmn().GetInterfaceScale());
  box.description.SetText(markup().GetColoredString(text.text, "item", text.argument));

  const double height = std::max(box.description.DrawnHeight() + kBoxPadding, kLeastBoxHeight);
  for (int column = 0; column < kBoxColumns; ++column) {
    box.background.SetVertexY(column, -height / 2).SetVertexY(kBoxColumns + column, height / 2);
    box.background.SetVertexV(kBoxColumns + column, height / kBoxTileHeight);
  }
  box.top.SetY(-height / 2);
  box.bottom.SetY(height / 2);

  box.button.SetShown(!button.IsEmpty());
  taps().SetTapTrigger(box.button, button);
  layout().FitButton(box.button);
}

std::vector<std::string> OverlayPieces::PlaceBox(const TextBox& box, const TutorialOverlay& overlay,
                                                 const std::vector<Object>& arrows) const {
  box.hub.SetPosition(overlay.text->pos);
  // Measured as the layout draws it, its button with it. What it may cover is its middle and its button: the edges'
  // ornaments, rods that stand a little above, below and past its sides, cover nothing that matters; but the whole
  // stays on the screen.
  const std::optional<Rect> body = Union(DrawnBox(box.background), DrawnBox(box.button));
  if (!body) return {};
  const std::optional<Rect> whole = Union(body, Union(DrawnBox(box.top), DrawnBox(box.bottom)));
  const double s = cmn().GetInterfaceScale();
  const std::vector<InSight> in_sight = ToLeaveInSight(overlay, arrows);
  TipPlace place = PlaceTip(*whole, *body, cmn().GetScreenSize(), in_sight, kSliver * s);
  // Only a box that moves looks for the texts and buttons about them, to stand clear of those too.
  if (!place.why.empty())
    place = PlaceTip(*whole, *body, cmn().GetScreenSize(), in_sight, kSliver * s, AboutThem(in_sight));
  box.hub.SetPosition(box.hub.Parent().FromScreen(box.hub.ScreenPosition() + place.shift));
  return place.why;
}

std::vector<InSight> OverlayPieces::ToLeaveInSight(const TutorialOverlay& overlay,
                                                   const std::vector<Object>& arrows) const {
  std::vector<InSight> in_sight;
  const Size screen = cmn().GetScreenSize();
  // Anything larger is the ground that the thing pointed at stands on.
  const double most = screen.w * screen.h / 4;
  // What the player would press there, were the overlays not over it, nor the blocker that holds presses back while
  // an overlay comes in.
  const Object overlays = Find(kRoot);
  const Object blocker = Find(Dialogs::kUniversalBlocker);
  const bool input = overlays.input();
  const bool blocking = blocker.Exists() && blocker.input();
  overlays.SetInput(false);
  if (blocking) blocker.SetInput(false);
  for (std::size_t n = 0; n < arrows.size() && n < overlay.arrows.size(); ++n) {
    const Object arrow = arrows[n];
    const Object picture = arrow.Children().empty() ? arrow : arrow.Children().front();
    const std::optional<Rect> drawn = picture.ScreenBounds();
    if (!arrow.Exists() || !drawn) continue;
    // Where it rests, and as far as it bobs from there.
    const Vec2 rest = arrow.Parent().ToScreen(overlay.arrows[n].pos) - arrow.ScreenPosition();
    const double point = picture.DrawnSize().h / 2;
    const Vec2 bob = picture.ToScreen({0, point + kArrowBobReach}) - picture.ToScreen({0, point});
    // One that stands on the overlay is drawn over the box; one on its target, beneath it, where the box would hide
    // it.
    if (!arrow.IsInside(overlays)) {
      in_sight.push_back({Concat("its arrow ", n + 1),
                          *Union(Rect{drawn->x + rest.x, drawn->y + rest.y, drawn->w, drawn->h},
                                 Rect{drawn->x + rest.x + bob.x, drawn->y + rest.y + bob.y, drawn->w, drawn->h})});
    }
    // Whatever lies a little past its point, as it rests and as it bobs.
    for (const double past : kPastThePoint) {
      for (const Vec2 reach : {Vec2{}, bob}) {
        const Vec2 at = picture.ToScreen({0, point * (1 + 2 * past)}) + rest + reach;
        const Object pointed = scene().input().HitTest(at);
        const std::optional<Rect> box = ReachBox(pointed);
        if (box && box->w * box->h <= most) in_sight.push_back({pointed.name(), *box});
      }
    }
  }
  CloseButtons(scene().root(), scene().input(), in_sight);
  overlays.SetInput(input);
  if (blocking) blocker.SetInput(true);
  // What the text names, and each of its parts by itself, as the rows of a list, so that the box may stand between
  // them.
  for (const std::string& named : overlay.text->in_sight) {
    const Object object = Find(named);
    if (!Drawn(object)) continue;
    if (const std::optional<Rect> drawn = object.ReachBounds()) in_sight.push_back({named, *drawn});
    for (const Object part : object.Children()) {
      if (const std::optional<Rect> drawn = ReachBox(part)) in_sight.push_back({named, *drawn});
    }
  }
  return in_sight;
}

std::vector<InSight> OverlayPieces::AboutThem(const std::vector<InSight>& in_sight) const {
  const Size screen = cmn().GetScreenSize();
  // The screens and windows that they stand on, each the object of its own module.
  std::vector<Object> screens;
  for (const InSight& thing : in_sight) {
    Object on = Find(thing.name);
    while (on.Exists() && !modules().IsLoaded(on.name())) on = on.Parent();
    if (on.Exists() && std::ranges::find(screens, on) == screens.end()) screens.push_back(on);
  }
  std::vector<InSight> about;
  for (const Object on : screens) TextsAndButtons(on, screen.w * screen.h / 4, about);
  return about;
}

Object OverlayPieces::AddArrow(std::string_view name, const OverlayArrow& arrow, Object parent) const {
  const Object object = templates().CreateFrom("spr_int_tutorial_default_arrow", name,
                                               arrow.target.empty() ? parent : Find(arrow.target));
  const Vec2 scale = arrow.scale.value_or(object.scale());
  object.SetPosition(arrow.pos).SetScale(arrow.level_space ? cmn().screen().CorrectInterfaceScale(scale) : scale);
  // The picture turns inside the arrow: turned itself, the arrow would be sheared in a stretched room.
  templates()
      .CreateFrom("spr_int_tutorial_default_arrow_picture", Concat(name, "_picture"), object)
      .SetAngle(-arrow.ang);
  ArrowAnim(object, arrow.ang);
  return object;
}

void OverlayPieces::ArrowAnim(Object arrow, double ang) const {
  // Over where it rests, which stays its position.
  const Vec2 near = Vec2{std::sin(ang), std::cos(ang)} * kArrowBobReach;
  arrow.AnimateWith(Channel::kPosition,
                    {{0, Vec2{}}, {kBobTime, Ease::kInOut, near}, {2 * kBobTime, Ease::kInOut, Vec2{}}},
                    {.loop = true, .relative = true});
}

void OverlayPieces::ArmCatcher(Object catcher, const Action& on_press) const {
  const Size screen = cmn().GetScreenSize();
  catcher.SetShown(!on_press.IsEmpty()).SetInputRect({0, 0, screen.w, screen.h}).SetHandler(Trigger::kPress, on_press);
}

void OverlayPieces::ShowBack(const TutorialOverlay& overlay, double hole_scale) const {
  const Object back = Find(kBack).SetShown(overlay.hole || overlay.dim);
  Find("spr_int_tutorial_back_mid").SetShown(!overlay.hole);
  Find("spr_int_tutorial_back_hole").SetShown(overlay.hole.has_value());
  if (overlay.hole) {
    // The dark shows only to a player who presses beside the mark.
    back.SetPosition(overlay.hole->pos).SetScale(overlay.hole->scale * hole_scale).Stop(Channel::kAlpha).SetAlpha(0);
    SetDimPress([this, back] {
      SetDimPress({});
      back.AnimateTo(Channel::kAlpha, kDimAlpha, kShowAnimTime);
    });
  } else if (overlay.dim) {
    back.SetPosition(kFullDimPosition).SetScale(1);
  }
}

void OverlayPieces::HideBack() const { Find(kBack).SetShown(false); }

void OverlayPieces::SetDimPress(const Handler& handler) const {
  for (const std::string_view piece : kSpotlightPieces) Find(piece).SetHandler(Trigger::kPress, handler);
}

}  // namespace curio::tutorials
