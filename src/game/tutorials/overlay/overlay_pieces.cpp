#include "game/tutorials/overlay/overlay_pieces.h"

#include <algorithm>
#include <cmath>

#include "game/runtime/cmn.h"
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
constexpr double kBoxWidth = 340;
// How far the top and bottom edges stand out of the box.
constexpr double kBoxEdge = 8;

constexpr double kBobReach = 20;
constexpr Seconds kBobTime = 0.7;

constexpr std::string_view kBack = "obj_int_tutorial_back";
constexpr std::string_view kSpotlightPieces[] = {"spr_int_tutorial_back_hole", "spr_int_tutorial_back_lft",
                                                 "spr_int_tutorial_back_rgt", "spr_int_tutorial_back_top",
                                                 "spr_int_tutorial_back_bot"};
constexpr double kDimAlpha = 0.7;
constexpr Vec2 kFullDimPosition{512, 384};

}  // namespace

// A box whose place runs past an edge of the screen stands against that edge, whole, as near its place as it can.
Vec2 OverlayPieces::OnScreen(Vec2 centre, Size box) const {
  const double s = cmn().GetInterfaceScale();
  const Size screen = cmn().GetScreenSize();
  const Vec2 half{box.w * s / 2, box.h * s / 2};
  return {std::clamp(centre.x, half.x, std::max(half.x, screen.w - half.x)),
          std::clamp(centre.y, half.y, std::max(half.y, screen.h - half.y))};
}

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
  box.description.SetText(markup().GetColoredString(text.text));

  const double height = std::max(box.description.DrawnHeight() + kBoxPadding, kLeastBoxHeight);
  for (int column = 0; column < kBoxColumns; ++column) {
    box.background.SetVertexY(column, -height / 2).SetVertexY(kBoxColumns + column, height / 2);
    box.background.SetVertexV(kBoxColumns + column, height / kBoxTileHeight);
  }
  box.top.SetY(-height / 2);
  box.bottom.SetY(height / 2);
  box.hub.SetPosition(OnScreen(text.pos, {kBoxWidth, height + 2 * kBoxEdge}));

  box.button.SetShown(!button.IsEmpty());
  taps().SetTapTrigger(box.button, button);
  layout().FitButton(box.button);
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
  const Vec2 rest = arrow.position();
  const Vec2 near = rest + Vec2{std::sin(ang), std::cos(ang)} * kBobReach;
  arrow.Loop(Channel::kPosition, {{0, rest}, {kBobTime, Ease::kInOut, near}, {2 * kBobTime, Ease::kInOut, rest}});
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
