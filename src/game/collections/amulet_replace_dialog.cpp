/*
 * Fills a window with a row of tappable amulet cells and sends the number of the tapped one as an
 * event. Init publishes the show and hide calls through CollectionOperations; showing leads to
 * Fill, which builds the cells, and a tap leads through Pick to Hide. Each way of closing ends in
 * PlainClose, which deletes the cells, so the next Fill can create the same names again.
 */
#include "game/collections/amulet_replace_dialog.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/ports/collections.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/windows.h"

namespace curio::collections {
namespace {

constexpr char kWindow[] = "int_dialog_amreplace";
constexpr char kRow[] = "obj_int_dialog_amreplace_mid_amulets";
constexpr int kMostCells = 5;
constexpr double kFirstX = -190;
// Five cells stand at -190, -95, 0, 95 and 190, which centres a full row on 0.
constexpr double kStep = 95;
constexpr double kRowHeight = 110;
constexpr Vec2 kCentre{512, 384};

std::string Cell(int number) { return Concat("obj_int_dialog_amreplace_mid_", number); }
std::string CellPart(int number, std::string_view part) {
  return Concat("spr_int_dialog_amreplace_mid_", number, '_', part);
}

}  // namespace

void AmuletReplaceDialog::Init() {
  // The two buttons that only close: a caller that hides the dialog itself hears "interface:dialog_amreplace_hide".
  for (const char* button : {"btn_int_dialog_amreplace_top_exit", "btn_int_dialog_amreplace_bot_cancel"}) {
    taps().SetTapTrigger(button, [this] { PlainClose(); });
  }
  // The looks are read once and used for each cell. A template that is not found leaves its
  // optional empty, and AddCell then falls back to default properties.
  hub_ = templates().GetObjParamsForSet("obj_int_dialog_amreplace_default_hub");
  back_ = templates().GetObjParamsForSet("spr_int_dialog_amreplace_default_back");
  icon_ = templates().GetObjParamsForSet("spr_int_dialog_amreplace_default_icon");

  CollectionOperations& operations = Int<CollectionOperations>();
  // These actions hold `this`, so the dialog must live as long as they can be called.
  operations.DialogAmreplaceShow = [this](const std::vector<std::string>& amulets) { Show(amulets); };
  operations.DialogAmreplaceHide = [this] { Hide(); };
}

void AmuletReplaceDialog::Show(const std::vector<std::string>& amulets) {
  const Vec2 centre = cmn().CorrectCoords(kCentre);
  // The list is copied into the action, so filling does not depend on the caller's vector. The
  // window gets PlainClose rather than Hide, so that path sends no hide event.
  windows().WindowShow(kWindow, {[this, amulets] { Fill(amulets); }, [this] { PlainClose(); }}, centre, centre);
}

void AmuletReplaceDialog::Fill(const std::vector<std::string>& amulets) {
  // The choice is made by tapping an amulet; the button only answers the tap.
  taps().SetTapTrigger("btn_int_dialog_amreplace_bot_ok", [] {});
  // Seven amulets give five cells and the last two are left out; an empty list gives none.
  const int count = std::min(static_cast<int>(amulets.size()), kMostCells);
  for (int i = 1; i <= count; ++i) AddCell(amulets[i - 1], i);
  window_.FormTop({{"amulets", kRowHeight}});
  layout().FitButton("btn_int_dialog_amreplace_bot_cancel");
}

void AmuletReplaceDialog::AddCell(const std::string& amulet, int number) {
  // The cell holds the back and the back holds the icon, so moving or deleting the cell takes both
  // along.
  const Object cell = scene().Create(Kind::kPlain, Cell(number), hub_.value_or(ObjectProperties{}), kRow);
  const Object back =
      scene().Create(Kind::kAnimation, CellPart(number, "back"), back_.value_or(ObjectProperties{}), cell);
  scene()
      .Create(Kind::kSprite, CellPart(number, "icon"), icon_.value_or(ObjectProperties{}), back)
      .SetResource(Concat("assets/content/items_cmn/amulets/", amulet));
  cell.SetX(kFirstX + (number - 1) * kStep);
  taps().Wire(cell, {.anim_type = TapAnimation::kPlain});
  taps().SetTapTrigger(cell, [this, number] { Pick(number); });
}

void AmuletReplaceDialog::Pick(int number) {
  // The index counts from 1 and is the amulet's place in the list passed to Show. It is sent
  // before Hide, so listeners learn of the pick before they hear that the dialog closes.
  bus().CallInstantEventHandler("dialog_amreplace:try_replace_amulet", Record{{"index", number}});
  Hide();
}

void AmuletReplaceDialog::Hide() {
  bus().CallInstantEventHandler("interface:dialog_amreplace_hide");
  PlainClose();
}

void AmuletReplaceDialog::PlainClose() {
  windows().WindowHide(kWindow, [this] { DeleteCells(); });
}

void AmuletReplaceDialog::DeleteCells() {
  // The number of cells built is not kept, so all five possible names are tried.
  for (int i = 1; i <= kMostCells; ++i) Find(Cell(i)).Delete();
}

}  // namespace curio::collections
