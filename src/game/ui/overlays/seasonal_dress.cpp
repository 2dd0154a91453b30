/*
 * Puts the running event's pictures on decoration objects whose names are built from the name of
 * the dialog, panel or screen that asks. SeasonalDress installs its handlers in OverlayOperations
 * and looks the event up again at each request, while SeasonalCorners looks it up once in Init and
 * keeps it for later fades. Both start their decorations through Start, so objects and clips have
 * to follow one naming pattern. Without an event nothing is dressed, except for the tubes of a
 * dialog.
 */
#include "game/ui/overlays/seasonal_dress.h"

#include <utility>

#include "game/ports/logic.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

constexpr std::string_view kChristmas = "christmas";
constexpr std::string_view kChristmasParchment =
    "assets/content/interface/int_common_new/grd_dialog_mid_background_cristmas_t";
constexpr std::string_view kChristmasTile = "assets/content/interface/int_common_new/grd_back_tile_christmas_t";
constexpr double kTaskPanelAlpha = 0.7;
constexpr Seconds kFadeTime = 0.3;

// Each name is both a piece of the object's name and the clip's part: "bot_lft" for the owner
// "int_events" gives the object "anm_int_events_corner_bot_lft_events". The points are in game
// field coordinates, so they go through CorrectCoords before use.
constexpr std::pair<std::string_view, Vec2> kCorners[] = {
    {"bot_lft", {0, kGameField.h}},
    {"bot_rgt", {kGameField.w, kGameField.h}},
    {"top_lft", {0, 0}},
    {"top_rgt", {kGameField.w, 0}},
};

}  // namespace

std::optional<std::string> SeasonalModule::CurrentEvent() const {
  auto* logic = modules().Find<LogicPort>("logic");
  return logic ? logic->GetCurrentEvent() : std::nullopt;
}

// IfPresent lets a layout leave a decoration out. Input is off so that the picture takes no
// presses meant for the controls around it.
Object SeasonalModule::Start(std::string_view object, std::string_view event, std::string_view part) const {
  return Find(object).IfPresent().SetActive(true).SetInput(false).LoopClip(Concat(event, '_', part));
}

void SeasonalModule::StartCorners(std::string_view owner, std::string_view event, std::optional<Vec2> scale) const {
  for (const auto& [corner, point] : kCorners) {
    const Object decor = Start(Concat("anm_", owner, "_corner_", corner, "_events"), event, corner);
    // A screen is a room, which is stretched already.
    decor.SetPosition(decor.Parent().FromScreen(cmn().CorrectCoords(point)));
    if (scale) decor.SetScale(*scale);
  }
}

void SeasonalDress::Init() {
  OverlayOperations& operations = Int<OverlayOperations>();
  operations.EventChangeDialog = [this](const std::string& dialog) { EventChangeDialog(dialog); };
  operations.EventDialogAnimTube = [this](const std::string& dialog) { EventDialogAnimTube(dialog); };
  operations.EventChangePanel = [this](const std::string& panel) { EventChangePanel(panel); };
  operations.EventChangeScreen = [this](const std::string& screen) { EventChangeScreen(screen); };
}

void SeasonalDress::EventChangeDialog(const std::string& dialog) const {
  const std::optional<std::string> event = CurrentEvent();
  if (!event) return;
  for (const char* part : {"mid", "top", "lft"}) {
    Start(Concat("anm_", dialog, '_', part, "_decor_events"), *event, part).SetVisible(true);
  }
  // A zone's dialog has its picture there.
  if (event == kChristmas && dialog != "int_dialog_zz") {
    Find(Concat("grd_", dialog, "_mid_bg")).IfPresent().SetResource(kChristmasParchment);
  }
}

void SeasonalDress::EventDialogAnimTube(const std::string& dialog) const {
  // With no event the clip is "none_tube", so the tubes still get a picture.
  Start(Concat("anm_", dialog, "_mid_tubes_events"), CurrentEvent().value_or("none"), "tube").SetVisible(true);
}

void SeasonalDress::EventChangePanel(const std::string& panel) const {
  const std::optional<std::string> event = CurrentEvent();
  if (!event) return;
  if (panel == "int_taskpanel") {
    for (const char* part : {"hint", "tool"}) {
      Start(Concat("anm_", panel, '_', part, "_decor_events"), *event, part).SetVisible(true).SetAlpha(kTaskPanelAlpha);
    }
  } else if (panel == "int_panel_top" || panel == "int_panel_topleft_tourney") {
    for (const char* part : {"lft_decor", "lft_bg", "rgt_decor", "rgt_bg"}) {
      Start(Concat("anm_", panel, '_', part, "_events"), *event, part).SetVisible(true).SetAlpha(1);
    }
  }
}

void SeasonalDress::EventChangeScreen(const std::string& screen) const {
  const std::optional<std::string> event = CurrentEvent();
  if (!event) return;
  if (event == kChristmas) Find(Concat("grd_", screen, "_back")).IfPresent().SetResource(kChristmasTile);
  // Only a screen's corners are given a scale here; SeasonalCorners passes none, which leaves its
  // corners at the scale they have.
  StartCorners(screen, *event, cmn().screen().CorrectInterfaceScale());
}

// The handlers are installed even when no event runs, and FadeTo then does nothing. An event that
// begins later is not noticed until Init runs again.
void SeasonalCorners::Init() {
  event_ = CurrentEvent();
  Int<OverlayOperations>().DecorEventShow = [this] { FadeTo(1); };
  Int<OverlayOperations>().DecorEventHide = [this] { FadeTo(0); };
  if (event_) StartCorners("int_events", *event_);
}

void SeasonalCorners::FadeTo(double alpha) const {
  if (event_) Find("obj_int_events_corner").AnimateTo(Channel::kAlpha, alpha, kFadeTime, Ease::kInOut);
}

}  // namespace curio
