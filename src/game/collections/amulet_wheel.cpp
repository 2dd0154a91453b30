/*
 * Builds a scrolling strip of type cells, styles them by their distance from the centre and
 * reports the type that comes to rest there. Drags and scroll updates start a short timer that
 * restyles the cells again and again. A drop starts a second timer, whose Settle stops the
 * restyling and passes the centred type on. The cells are numbered from 1 in the order of the
 * catalog's types, and styling relies on that order to match a cell with its type.
 */
#include "game/collections/amulet_wheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/ui/scrolls.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr char kList[] = "int_dialog_amulets_types_list";
constexpr char kSettings[] = "scc_int_dialog_amulets_type_list_default";
constexpr char kTypeCell[] = "obj_int_type_item";
constexpr char kEmptyCell[] = "obj_int_amulet_dummy";
constexpr char kBackArrow[] = "obj_int_dialog_amulets_type_list_arrows_left";
constexpr char kForwardArrow[] = "obj_int_dialog_amulets_type_list_arrows_right";
constexpr char kDragTimer[] = "tmr_int_dialog_amulets_type_list_drag";
constexpr char kDropTimer[] = "tmr_int_dialog_amulets_type_list_drop";

constexpr Seconds kRestylePeriod = 0.01;
constexpr Seconds kSettleTime = 0.3;
// Distances from the centre line, in the strip's units.
constexpr double kFade = 384;
// 384 * 1.4 = 537.6: cells at this distance or farther are not restyled and keep their last look.
constexpr double kStyledReach = kFade * 1.4;
constexpr double kShrink = 1.5;
constexpr double kLeanReach = 100;
constexpr double kLean = 0.2;
constexpr double kDimmest = 0.2;
constexpr double kCentred = 15;

std::string Numbered(std::string_view original, int number) { return Concat(original, '_', number); }

}  // namespace

AmuletWheel::AmuletWheel(Context& context, const AmuletCatalog& catalog,
                         Callback<void(const std::string& type)> settled)
    : UiComponent(context), catalog_(catalog), settled_(std::move(settled)) {}

void AmuletWheel::Init() {
  // The settings are kept as read from the scene. TypeList_Create adds its handlers to a copy, so
  // this set stays as it was.
  container_settings_ = Find(kSettings).properties();
  created_ = false;
  current_type_.clear();
  container_drag_ = false;
  container_draging_ = false;
}

void AmuletWheel::TypeList_Show() {
  if (!created_) return TypeList_Create();
  scrolls().ContainerUpdate(kList);
  TypeList_ContainerUpdate(true);
  // Nothing was dragged, but the drop leads to Settle, so the current type is reported at every
  // show. The owner relies on this to have its cards built again after a close.
  TypeList_ContainerDrop();
}

void AmuletWheel::TypeList_Create() {
  ObjectProperties settings = container_settings_;
  settings.handlers[Trigger::kDragStart] = [this](const std::string&) { TypeList_ContainerDrag(); };
  settings.handlers[Trigger::kDrop] = [this](const std::string&) { TypeList_ContainerDrop(); };
  const Object container = scrolls().ContainerCreate(kList, settings).SetShown(true).SetScrollPosition(0);

  const std::vector<std::string>& types = catalog_.Data_GetAllTypes();
  AddCell(kEmptyCell, 1, container);
  for (int i = 1; i <= std::ssize(types); ++i) {
    const std::string& type = types[i - 1];
    AddCell(kTypeCell, i, container);
    const std::string cell = Numbered(kTypeCell, i);
    Find(Numbered("spr_int_type_item_icon", i)).SetResource(catalog_.Data_GetEffectIcon(type).value_or(""));
    taps().SetTooltip(cell, Concat("str_int_amulet_type_", type));
    // Only the strip's position chooses a type.
    taps().SetTapTrigger(cell, [] {});
  }
  AddCell(kEmptyCell, 2, container);

  scrolls().SetUpdateHandler(kList, [this](const ScrollState& state) { OnUpdate(state); });
  scrolls().SetCustomArrows(kList, kBackArrow, kForwardArrow);
  // The two empty cells count as well: six types make eight cells.
  scrolls().ContainerSet(kList, static_cast<int>(types.size()) + 2);
  TypeList_ContainerUpdate(true);
  TypeList_ContainerDrop();
  created_ = true;
}

void AmuletWheel::AddCell(ObjectName original, int number, ObjectName container) const {
  Find(original).Clone(Concat("_", number)).AttachTo(container.view()).SetShown(true);
}

void AmuletWheel::OnUpdate(const ScrollState& state) {
  const auto set_arrow = [this](std::string_view arrow, bool usable) {
    Find(arrow).SetVisible(true).SetInput(usable).SetAlpha(usable ? 1 : 0);
  };
  set_arrow(kBackArrow, state.can_decrease);
  set_arrow(kForwardArrow, state.can_increase);
  // Any scroll update turns restyling on, not just a drag, so the cells also follow the strip
  // while it glides.
  container_drag_ = true;
  TypeList_ContainerUpdate(false);
}

void AmuletWheel::TypeList_ContainerUpdate(bool end) {
  const std::vector<std::string>& types = catalog_.Data_GetAllTypes();
  for (int i = 1; i <= std::ssize(types); ++i) TypeList_ContainerUpdateCell(Find(Numbered(kTypeCell, i)), types[i - 1]);
  // With `end` set the timer is started even at rest. Its tick calls back with false, so the cells
  // get one more pass 0.01 s later and the ticking then stops, unless container_drag_ is set.
  if (container_drag_ || end)
    Find(kDragTimer).SetActive(true).StartTimer(kRestylePeriod, [this] { TypeList_ContainerUpdate(false); });
}

void AmuletWheel::TypeList_ContainerUpdateCell(const Object& cell, const std::string& type) {
  const double distance = std::abs(cell.y());
  if (distance >= kStyledReach) return;
  // At distance 96, d is 0.25: the scale is 1 - 1.5 * 0.25 = 0.625, x is 0.2 * (100 - 96) = 0.8
  // and the grey is 0.2 + 0.8 * 0.75 = 0.8. At the centre they are 1, 20 and 1.
  const double d = distance / kFade;
  cell.SetScale(std::min(1.0, 1 - kShrink * d));
  cell.SetX(distance < kLeanReach ? kLean * (kLeanReach - distance) : 0);
  const double tint = kDimmest + (1 - kDimmest) * (1 - d);
  cell.SetColor(Color::Grey(tint));
  // A distance of 14 counts as centred and 14.2 does not, as it rounds up to 15. When no cell is
  // near enough, the last centred type stays chosen.
  if (std::ceil(distance) < kCentred) current_type_ = type;
}

void AmuletWheel::TypeList_ContainerDrag() {
  scrolls().ContainerDrag(kList);
  container_drag_ = true;
  // container_draging_ holds only until the release, while container_drag_ stays set until Settle,
  // so that restyling goes on after the drop.
  container_draging_ = true;
  TypeList_ContainerUpdate(false);
}

void AmuletWheel::TypeList_ContainerDrop() {
  container_draging_ = false;
  Find(kDropTimer).SetActive(true).StartTimer(kSettleTime, [this] { Settle(); });
  scrolls().ContainerDrop(kList);
}

void AmuletWheel::Settle() {
  // The strip was caught again within the 0.3 s. Nothing is reported now, since the next drop
  // starts the wait anew.
  if (container_draging_) return;
  // Cleared before the update, or the restyling timer would keep starting itself again.
  container_drag_ = false;
  TypeList_ContainerUpdate(true);
  settled_(current_type_);
}

}  // namespace curio::collections
