/*
 * Zooms a ghost from its cell to a card and back. Info_Show copies the pictures from the cell as
 * it stands, so the page must have drawn that cell first. It keeps the cell's place in start_,
 * which Info_Hide uses as the way back. Info_Init comes before both, once screen, field and scale
 * are set, and wires the layer and the exit button to the same closing.
 */
#include "game/collections/ghost_info_card.h"

#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr char kLayer[] = "obj_int_dialog_albumghosts_info";
constexpr char kItem[] = "obj_int_dialog_albumghosts_info_item";
constexpr char kHeader[] = "txt_int_dialog_albumghosts_info_header";
constexpr char kDescription[] = "txt_int_dialog_albumghosts_info_description";
constexpr char kScreen[] = "obj_int_dialog_albumghosts_scr";
constexpr Seconds kOpen = 0.3;
constexpr Seconds kText = 0.1;
constexpr Seconds kReturn = 0.15;

// Where the card ends, by the glow behind the ghost.
Vec2 EndPoint(std::string_view background) {
  if (background == "green_dragons" || background == "blue_dragons" || background == "red_dragons") return {0, -40};
  if (background == "yellow_dragons") return {0, -20};
  if (background == "azure_dragons" || background == "violet_dragons") return {0, 20};
  return {0, -50};
}

// The groups numbered 25 to 30 stay at their own size, the others grow to 1.2. An empty group,
// passed when the ghost has no record, also gives 1.2.
double FinalScale(std::string_view group) {
  for (std::string_view plain : {"broom", "tombstone", "voodoodoll", "scarecrow", "corndish", "halloweendog"}) {
    if (group == plain) return 1;
  }
  return 1.2;
}

}  // namespace

GhostInfoCard::GhostInfoCard(Context& context, GhostAlbumState& state) : GameComponent(context), state_(state) {}

void GhostInfoCard::Info_Init() {
  const Size s = state_.screen;
  const Size f = state_.field;
  const double k = state_.scale;
  // Gives an instant Info_Hide a defined place to put the item even if no card has been shown yet.
  start_ = {};
  Find(kLayer).SetInput(false).SetAlpha(0).SetInputRect({-s.w / 2 / k, -s.h / 2 / k, s.w / k, s.h / k});
  Find("spr_obj_int_dialog_albumghosts_info_blackback").SetScale(21 * (s.w / f.w) / k, 12 * (s.h / f.h) / k);
  taps().Wire(kLayer, {.anim_type = TapAnimation::kPlain, .hover = false});
  for (const char* closer : {kLayer, "btn_int_dialog_albumghosts_info_exit"}) {
    taps().SetTapTrigger(closer, [this] { Info_Hide(/*instant=*/false); });
  }
}

void GhostInfoCard::Info_Show(const std::string& ghost, int cell) {
  const std::string suffix = std::to_string(cell);
  const Object cell_bg = Find("anm_int_dialog_albumghosts_item_bg_" + suffix);
  const Object cell_icon = Find("spr_int_dialog_albumghosts_item_icon_" + suffix);
  Find("anm_int_dialog_albumghosts_info_item_bg")
      .SetResource(cell_bg.resource())
      .SetClip(cell_bg.clip())
      .SetPlaying(true);
  Find("spr_int_dialog_albumghosts_info_item_icon")
      .SetResource(cell_icon.resource())
      .SetClip(cell_icon.clip())
      .SetPlaying(true);
  Find("spr_obj_int_dialog_albumghosts_info_blackback").SetAlpha(0.9);
  Find(kLayer).SetShown(true).Animate(Channel::kAlpha, {{0, 0.0}, {kOpen, 1.0}});

  // Measured in the screen object's coordinates, not the cell's own, because the item is moved to
  // this point at both ends of its flight.
  start_ = Find(GhostAlbumState::CellName(cell)).PositionIn(kScreen);
  const GhostRecord* record = state_.Find(ghost);
  const double scale = FinalScale(record ? record->group : "");
  Find(kItem)
      .Animate(Channel::kPosition, {{0, start_}, {kOpen, EndPoint(cell_bg.clip())}},
               [this] {
                 // The texts wait for the item to arrive: they start to fade in at 0.3 s and are
                 // full at 0.4 s. Until then the zero alpha set below keeps them hidden.
                 for (const char* text : {kHeader, kDescription}) {
                   Find(text).Animate(Channel::kAlpha, {{0, 0.0}, {kText, 1.0}});
                 }
               })
      .Animate(Channel::kScale, {{0, 0.0}, {kOpen, scale}});
  Find(kHeader).SetText(Concat("str_item_", ghost)).SetAlpha(0);
  Find(kDescription).SetText(markup().GetColoredString(Concat("str_item_", ghost, "_description"), "item")).SetAlpha(0);
}

void GhostInfoCard::Info_Hide(bool instant) {
  for (const char* text : {kHeader, kDescription}) {
    // Stopping first keeps a fade-in still under way from working against the fade-out when the
    // card is closed early.
    const Object shown = Find(text).Stop(Channel::kAlpha);
    shown.AnimateTo(Channel::kAlpha, 0.0, kText);
  }
  const Object layer = Find(kLayer).Stop(Channel::kAlpha).SetInput(false);
  const Object item = Find(kItem).Stop(Channel::kPosition).Stop(Channel::kScale);
  // Sets at once the values that the animated way reaches in the end, so the next opening starts
  // from the same state. The texts fade in both cases.
  if (instant) {
    layer.SetAlpha(0);
    item.SetPosition(start_).SetScale(0);
    return;
  }
  layer.AnimateTo(Channel::kAlpha, 0.0, kOpen);
  // The item is back in its cell after 0.15 s, halfway through the layer's fade of 0.3 s.
  item.AnimateTo(Channel::kPosition, start_, kReturn).AnimateTo(Channel::kScale, 0.0, kReturn);
}

}  // namespace curio::collections
