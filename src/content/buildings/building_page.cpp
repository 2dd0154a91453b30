/*
 * Gives the windows of buildings their common parts: the exit and info buttons, placing objects
 * over points of the field, and requests answered with a sound. Object and text names are put
 * together from `id_` and `building_`, so these must match the names in the assets. Both placing
 * methods turn a field point into window coordinates through InWindow.
 */
#include "content/buildings/building_page.h"

#include <utility>

#include "engine/sound.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/runtime/cmn.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"

namespace curio::content {

// A face outside 1 to 6, such as 0, gets the picture without a number.
std::string DiePicture(int face) {
  return face >= 1 && face <= 6 ? Concat("assets/content/bld_wanderingtroupe/die_", face)
                                : "assets/content/bld_wanderingtroupe/die";
}

BuildingPage::BuildingPage(Context& context, std::string building, std::string id)
    : UiComponent(context), building_(std::move(building)), id_(std::move(id)) {}

void BuildingPage::Init() {
  // The triggers hold a bare `this`, so they must not run once the page is gone.
  taps().SetTapTrigger(Concat("btn_", id_, "_top_exit"), [this] { Close(); });
  taps().SetTapTrigger(Concat("btn_", id_, "_top_info"), [this] { ShowInfo(); });
}

void BuildingPage::Close() const { Int<HudOperations>().BuildHide(GetObjectName(building_), {}); }

// The window may still be zooming in: the place is worked out for the window at rest, centred at the interface scale.
Vec2 BuildingPage::InWindow(Vec2 field) const {
  // With the centre at (960, 540) and a scale of 2, the screen point (1160, 540) becomes (100, 0).
  return (cmn().CorrectCoords(field) - cmn().GetScreenSize().Center()) * (1 / cmn().GetInterfaceScale());
}

void BuildingPage::PlaceOnField(std::string_view object, Vec2 field, Vec2 beside) const {
  const Object placed = Find(object);
  // The parent's own place is taken off: for a target of (100, 0) and a parent at (10, 0), the
  // object is set to (90, 0).
  placed.SetPosition(InWindow(field) + beside - placed.Parent().PositionIn(building_));
}

void BuildingPage::HoldOnField(std::string_view frame, std::string_view object, Vec2 field, Vec2 beside) const {
  const Object moved = Find(frame);
  // Moves the frame by what `object` lacks to its target: with the object at (40, 40) and the
  // target at (100, 40), the frame shifts by (60, 0).
  moved.SetPosition(moved.position() + InWindow(field) + beside - Find(object).PositionIn(building_));
}

Value BuildingPage::Ask(std::string_view request, const Value& params) const {
  const Value answer = MessageSend(request, params);
  // Only a true flag counts as success; an answer without "result", or with a number there, plays
  // the refusal sound.
  sound().PlayEffect(answer["result"].Flag() ? "assets/content/audio/aud_click" : "assets/content/audio/aud_no_buy");
  return answer;
}

void BuildingPage::ShowInfo() const {
  CommonDialogParams box;
  box.id_header = Concat("str_", building_, "_info_header");
  box.id_description = Concat("str_", building_, "_info");
  box.trigger = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "empty", {}); };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", box, {}, {}, false);
}

}  // namespace curio::content
