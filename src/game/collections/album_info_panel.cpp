/*
 * Shows one caught item enlarged over the dimmed album and sends it back on a tap. Init wires the
 * taps once. Info_Show copies the picture from the cell, picks the texts and starts the flight,
 * whose end calls Info_ShowTxt. Info_Hide reverses this, and relies on start_, the cell's position
 * that the last Info_Show stored. The globe and egg albums share this code and differ in the
 * branches on look_->globe.
 */
#include "game/collections/album_info_panel.h"

#include "engine/sound.h"
#include "game/collections/album_catalogue.h"
#include "game/runtime/cmn.h"
#include "game/runtime/cmn/screen_geometry.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr Seconds kOpen = 0.3;
constexpr Seconds kTexts = 0.1;
constexpr Seconds kBack = 0.15;
constexpr double kDimmed = 0.9;
constexpr Vec2 kGlobeMiddle{0, -50};
constexpr Vec2 kEggMiddle{0, 0};
// The tile that dims the album is this many times the field across and down.
constexpr double kDimmingAcross = 21;
constexpr double kDimmingDown = 12;
// The panel under the texts, and the smaller one under a title without a description.
constexpr Size kPanelSize{720, 150};
constexpr double kPanelY = 190;
constexpr Size kTitlePanelSize{720, 90};
constexpr double kTitlePanelY = 150;

constexpr char kSnow[] = "assets/content/int_dialog_albumballs/anims/snow_in_globe";
constexpr char kConfetti[] = "assets/content/int_dialog_albumballs/anims/ghosts_christmas_slot";
constexpr char kTapSound[] = "assets/content/int_dialog_albumballs/audio/aud_tap_christmas_globe";

}  // namespace

// Builds the object's full name around the module: Part("btn", "info_exit") in the egg album finds
// "btn_int_dialog_albumeggs_info_exit".
Object AlbumInfoPanel::Part(std::string_view kind, std::string_view role) const {
  return Find(Concat(kind, "_", look_->module, "_", role));
}

void AlbumInfoPanel::Init(const AlbumLook& look, const AlbumCatalogue& catalogue) {
  look_ = &look;
  catalogue_ = &catalogue;
  start_ = {};
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  const Vec2 stretch = cmn().screen().Factors();
  const Object root = Part("obj", "info");
  // The input area is centred on the origin and covers the whole screen: for 1000 by 600 it starts
  // at (-500, -300). Input stays off until Info_Show, so the transparent panel does not take the
  // album's taps.
  root.SetInput(false).SetAlpha(0).SetInputRect({-screen.w / 2, -screen.h / 2, screen.w, screen.h});
  Find(Concat("spr_obj_", look.module, "_info_blackback"))
      .SetScale(kDimmingAcross * stretch.x / scale, kDimmingDown * stretch.y / scale);
  taps().SetTapTrigger(root.name(), [this] { Info_Hide(); });
  taps().SetTapTrigger(Part("btn", "info_exit").name(), [this] { Info_Hide(); });
  const Object item = Part("obj", "info_item");
  // Only a globe answers a tap of its own, by playing its snow clip and a sound.
  if (look.globe) {
    taps().SetTapTrigger(item.name(), [this] {
      Part("anm", "info_item_snow").PlayClip("globe_click");
      sound().PlayEffect(kTapSound);
    });
  } else {
    item.SetInput(false);
  }
}

void AlbumInfoPanel::Info_Show(const std::string& item, int cell, int group) {
  const Object cell_icon = Find(Concat("spr_", look_->module, "_item_icon_", cell));
  const Object icon = Part("spr", "info_item_icon");
  icon.SetResource(cell_icon.resource()).SetClip(cell_icon.clip());
  // The height is set per group, since the one icon object serves all of them: group 5 of the eggs
  // puts it at 40, group 1 at 0.
  if (!look_->globe) icon.SetY(look_->Egg(group).caught_y).SetPlaying(true);
  const Object snow = Part("anm", "info_item_snow");
  snow.SetFrame(0).SetPlaying(false);
  Find(Concat("spr_obj_", look_->module, "_info_blackback")).SetAlpha(kDimmed);
  const Object root = Part("obj", "info");
  root.SetInput(true);

  const Object moving = Part("obj", "info_item");
  if (look_->globe) {
    // Globe groups 1 to 3 hold snow that rests on frame 0 until tapped. The other groups loop
    // their effect and take no tap, so input is switched on each show.
    const bool snows = group <= 3;
    icon.SetAnimationTag(snows ? "tag_globe" : "");
    moving.SetInput(snows);
    snow.SetResource(snows ? kSnow : kConfetti);
    if (snows) {
      snow.SetClip("globe_click").SetFrame(0).SetPlaying(false);
    } else {
      snow.LoopClip("func_2353");
    }
  }
  SetTexts(item, group);
  root.Animate(Channel::kAlpha, {{0, 0.0}, {kOpen, 1.0}});
  // Measured in the space of the "scr" object, not in the cell's parent, and kept so that
  // Info_Hide can fly the item back to the same cell.
  start_ = Find(Concat("obj_", look_->module, "_item_", cell)).PositionIn(Part("obj", "scr"));
  const Vec2 middle = look_->globe ? kGlobeMiddle : kEggMiddle;
  // The texts begin to fade in only when the flight ends, 0.3 seconds after the start.
  moving.Animate(Channel::kPosition, {{0, start_}, {kOpen, middle}}, [this] { Info_ShowTxt(); });
  moving.Animate(Channel::kScale, {{0, 0.0}, {kOpen, 1.0}});
}

void AlbumInfoPanel::SetTexts(const std::string& item, int index) {
  const std::string& group = catalogue_->GroupAt(index);
  const Object header = Part("txt", "info_header").SetAlpha(0);
  const Object description = Part("txt", "info_description").SetAlpha(0);
  if (look_->globe) {
    // Globe groups 4 to 9 share one header and description across all their items: group 4,
    // "tree", gives "str_item_xmastree_header". The other groups name their texts by the item.
    const bool by_group = index >= 4 && index <= 9;
    header.SetText(by_group ? Concat("str_item_xmas", group, "_header") : Concat("str_item_", item));
    const std::string text =
        by_group ? Concat("str_item_xmas", group, "_description") : Concat("str_item_", item, "_description");
    description.SetRaw(false).SetText(markup().GetColoredString(text, "item")).SetVisible(true);
    return;
  }
  // Egg groups 4 to 6 take a header by group, so group 5 gives "str_int_albumeggs_info_chics".
  // Only groups from 7 on have a description; groups 1 to 6 hide it and get the smaller panel.
  const bool by_group = index >= 4 && index <= 6;
  header.SetText(by_group ? Concat("str_int_albumeggs_info_", group) : Concat("str_item_ghost_spring_", item));
  const bool described = index >= 7;
  description.SetText(described ? Concat("str_item_ghost_spring_", item, "_description") : " ").SetVisible(described);
  Part("spr", "info_panel").SetSize(described ? kPanelSize : kTitlePanelSize).SetY(described ? kPanelY : kTitlePanelY);
}

void AlbumInfoPanel::Info_ShowTxt() {
  Part("txt", "info_header").AnimateTo(Channel::kAlpha, 1, kTexts);
  Part("txt", "info_description").AnimateTo(Channel::kAlpha, 1, kTexts);
}

void AlbumInfoPanel::Info_HideTxt() {
  Part("txt", "info_header").Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 0, kTexts);
  Part("txt", "info_description").Stop(Channel::kAlpha).AnimateTo(Channel::kAlpha, 0, kTexts);
}

void AlbumInfoPanel::Info_Hide() {
  Info_HideTxt();
  const Object root = Part("obj", "info");
  const Object moving = Part("obj", "info_item");
  // The opening animations are stopped first, because a tap may come while the item is still in
  // flight and the way back uses the same channels.
  root.Stop(Channel::kAlpha).SetInput(false);
  moving.Stop(Channel::kPosition).Stop(Channel::kScale);
  root.AnimateTo(Channel::kAlpha, 0, kOpen);
  // The way back takes 0.15 seconds against 0.3 for the fade of the panel, so the item reaches its
  // cell while the panel is still partly visible.
  moving.AnimateTo(Channel::kPosition, start_, kBack);
  moving.AnimateTo(Channel::kScale, 0, kBack);
}

}  // namespace curio::collections
