/*
 * Ties the running amulets, the type strip, the cards and the energy count into one queued dialog.
 * Fill shows the parts and subscribes to the player's changes; Close begins the hiding, and
 * AfterClose takes the parts down and unsubscribes. The strip reports its settled type to the card
 * list, and a successful charge there comes back to ActiveList_Update, which rebuilds the running
 * list and then refreshes the cards. The map of cooldown timers is owned here, filled by the card
 * list and emptied by Close.
 */
#include "game/collections/amulets_dialog.h"

#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/logic/services/items.h"
#include "game/ports/boxes.h"
#include "game/ports/collections.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/time_parts.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr char kDialog[] = "int_dialog_amulets";
constexpr char kActiveFrame[] = "obj_int_dialog_amulets_active_list";
constexpr char kActiveContainer[] = "scc_int_dialog_amulets_active_list";
constexpr char kNoneActive[] = "txt_int_dialog_amulets_active_list_nohave";
constexpr char kActiveTimer[] = "tmr_int_dialog_amulets_active";
constexpr char kActiveCell[] = "obj_int_active_amulet";
constexpr char kEnergy[] = "magicenergy";
constexpr char kEnergyBlock[] = "obj_int_dialog_amulets_resources_energy";

constexpr Seconds kFade = 0.3;
constexpr Seconds kTick = 1;
constexpr double kMiddleHeight = 580;
constexpr double kBlockMargin = 40;

// Each part is padded to two digits: 3725 seconds give "01:02:05".
std::string Utils_TimeToText(Seconds seconds) {
  const TimeParts time = GetTimeFromSec(seconds);
  return Concat(ZeroPadded(time.h, 2), ':', ZeroPadded(time.m, 2), ':', ZeroPadded(time.s, 2));
}

}  // namespace

void AmuletsDialog::Init() {
  shown_ = false;
  cooldown_timers_.clear();
  active_created_ = false;
  active_cells_.clear();
  catalog_.Load();
  wheel_.Init();
  list_.Init();

  CollectionOperations& operations = Int<CollectionOperations>();
  // The dialog counts as shown only once Fill has run, so while it waits in the queue
  // DialogAmuletIsShow still answers false.
  operations.DialogAmuletsShow = [this] { window_.Queue([this] { Fill(); }); };
  operations.DialogAmuletsHide = [this] { Close(); };
  operations.DialogAmuletIsShow = [this] { return shown_; };

  window_.Init([this] { Close(); });
  taps().SetTapTrigger("btn_int_dialog_amulets_info", [this] {
    CommonDialogParams params;
    params.id_header = strings().Get("str_int_dialog_amulets_info_header");
    params.id_description = strings().Get("str_int_dialog_amulets_info_desc");
    Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params, {}, {}, false);
  });
}

void AmuletsDialog::Fill() {
  ActiveList_Show();
  // This brings the cards too: 0.3 s later the strip settles and calls AmuletList_Show with its
  // type, so list_ is not called here.
  wheel_.TypeList_Show();
  Resources_Update();
  // Both subscriptions are undone in AfterClose; the pairs must match, as Fill runs again at each
  // opening.
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &AmuletsDialog::OnItemCountChanged);
  SubscribeToMessage("Event_Logic_PlayerStatsChanged", &AmuletsDialog::OnStatsChanged);
  window_.FormTop({{"mid", kMiddleHeight}});
  shown_ = true;
}

void AmuletsDialog::Close() {
  window_.Hide([this] { AfterClose(); });
  bus().CallInstantEventHandler("int_dialog_amulets:hide");
  // No countdown of a card is refreshed once the close has begun.
  for (const auto& [amulet, stem] : cooldown_timers_) Find("tmr_" + stem).Delete();
  // An empty map also stops AmuletList_DropCooldown at its first check, so a cooldown that ends
  // while the window fades leaves the card alone.
  cooldown_timers_.clear();
}

void AmuletsDialog::AfterClose() {
  ActiveList_Hide();
  // No fade is needed, as the window is already hidden. It also marks the cards as unbuilt, so the
  // next opening builds them from the model's current state.
  list_.AmuletList_Hide({}, /*with_fade=*/false);
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &AmuletsDialog::OnItemCountChanged);
  UnsubscribeFromMessage("Event_Logic_PlayerStatsChanged", &AmuletsDialog::OnStatsChanged);
  shown_ = false;
}

void AmuletsDialog::ActiveList_Show() {
  // A standing list is faded out first. ActiveList_Hide clears active_created_ before
  // ActiveList_Show is called again, so the second call builds instead of looping.
  if (active_created_) return ActiveList_Update();
  // The fade-in starts first: the first tick of the build may already start the fade-out of a rebuild, which must
  // not be replaced.
  const Object container = Find(kActiveContainer);
  container.Animate(Channel::kAlpha, {{0, Find(kActiveFrame).alpha()}, {kFade, 1.0}}, [this, container] {
    if (!container.Children().empty()) bus().CallInstantEventHandler("interface:panel_amulet_active_show");
  });
  ActiveList_Create();
}

void AmuletsDialog::ActiveList_Create() {
  active_cells_.clear();
  const std::vector<AmuletInfo> active = catalog_.Data_GetActiveAmulets();
  const Object none = Find(kNoneActive);
  // Unbuilt, the list tries again at every show.
  if (active.empty()) return static_cast<void>(none.SetActive(true).SetVisible(true));

  none.SetActive(false).SetVisible(false);
  for (int i = 1; i <= std::ssize(active); ++i) {
    // This refers into the local vector. The tap action below captures the string by value, so it
    // stays valid after `active` is gone.
    const std::string& amulet = active[i - 1].name;
    const Object cell = Find(kActiveCell).Clone(Concat("_", i)).AttachTo(kActiveContainer).SetShown(true);
    Find(Concat("spr_int_active_amulet_icon_", i)).SetResource(database().items().GetItemRes(amulet).value_or(""));
    taps().SetTapTrigger(
        cell, [this, amulet] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, amulet, {}, {}); });
    // Kept in step with the numbering: entry 0 belongs to cell 1 and to
    // "txt_int_active_amulet_timer_1".
    active_cells_.push_back({cell.name(), amulet});
  }
  active_created_ = true;
  ActiveList_TimerStart();
}

// Runs once at the build and then once a second, each run starting the next. As soon as one amulet
// has less than a second left, the whole list is rebuilt and this chain ends; the rebuild starts
// its own.
void AmuletsDialog::ActiveList_TimerStart() {
  if (active_cells_.empty()) return;
  for (int i = 1; i <= std::ssize(active_cells_); ++i) {
    const Seconds left = catalog_.model().GetAmuletActiveTime(active_cells_[i - 1].amulet);
    // Nothing left is counted as no time.
    if (left < 1) return ActiveList_Update();
    Find(Concat("txt_int_active_amulet_timer_", i)).SetText(Utils_TimeToText(left));
  }
  Find(kActiveTimer).SetActive(true).StartTimer(kTick, [this] { ActiveList_TimerStart(); });
  // Sent on every tick that gets this far, not just when the list appears.
  bus().CallInstantEventHandler("interface:active_amulet_show");
}

void AmuletsDialog::ActiveList_Update() {
  ActiveList_Hide([this] {
    // The running list comes first and the cards after it, both once the fade-out is over. The
    // cards need it because a charge or an ended effect changes what their buttons may offer.
    ActiveList_Show();
    list_.AmuletList_Update();
  });
}

void AmuletsDialog::ActiveList_Hide(Action then) {
  // Stopped before the fade, so no tick can update the texts or begin another rebuild while the
  // cells disappear.
  Find(kActiveTimer).StopTimer().SetActive(false);
  Find(kActiveContainer)
      .Animate(Channel::kAlpha, {{0, Find(kActiveFrame).alpha()}, {kFade, 0.0}}, [this, then = std::move(then)] {
        // An empty list was never marked as built, so there is nothing to delete, but `then` must
        // still run: this is how the first charged amulet gets into the list.
        if (active_created_) {
          Find(kActiveContainer).DeleteChildren();
          active_cells_.clear();
          active_created_ = false;
        }
        if (then) then();
      });
}

void AmuletsDialog::Resources_Update() {
  const std::optional<ItemInfo> energy = logic().items().GetItemInfo(kEnergy);
  const Object count = Find("txt_int_dialog_amulets_resources_energy_count");
  // A missing item or an unset count is shown as 0.
  count.SetRawText(FormattingNumber(energy && energy->count ? *energy->count : 0));
  const Object icon = Find("spr_int_dialog_amulets_resources_energy_icon");
  const double width = layout().IconTextForm(
      {{"txt_int_dialog_amulets_resources_header"}, {icon, icon.DrawnWidth() * icon.scale().x}, {count}});
  // The block is placed by its contents plus a margin: a row 200 wide gives 240.
  layout().IconTextForm({{kEnergyBlock, width + kBlockMargin}});
}

void AmuletsDialog::OnItemCountChanged(const Value& params) {
  // Changes of other items are ignored, since energy is the only count shown here.
  if (params["name"].TextView() == kEnergy) Resources_Update();
}

void AmuletsDialog::OnStatsChanged() { Resources_Update(); }

}  // namespace curio::collections
