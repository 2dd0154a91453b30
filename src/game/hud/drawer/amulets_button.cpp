/*
 * Shows on a drawer button which amulet is active and how long it has left. Refresh does the work:
 * it runs from Show and Update, from the drawer's opening, from the dialog and modifier messages,
 * and from the timer that ShowAmulet starts. StartFollowing and StopFollowing move amulets_state_
 * between kHide and kShow and hold the dialog subscription in between. A hide with freeze set to
 * true leaves kFreeze, which blocks StartFollowing until a show with freeze set to false.
 */
#include "game/hud/drawer/amulets_button.h"

#include "game/database/item_queries.h"
#include "game/logic/features/features.h"
#include "game/logic/rewards/rewards.h"
#include "game/models/amulet_model.h"
#include "game/ports/collections.h"
#include "game/runtime/cmn.h"

namespace curio::hud {
namespace {

constexpr double kParkedAt = -50;
constexpr Seconds kTick = 1;
constexpr std::string_view kEmptyIcon = "assets/content/items_amulets/amulet_empty";
constexpr std::string_view kLockedIcon = "assets/content/items_amulets/amulet_empty_notactive";

std::string TimeText(Seconds left) {
  // Anything under one tick reads as zero: 0.4 gives 00:00:00, while 3725 gives 01:02:05.
  const TimeParts time = GetTimeFromSec(left < kTick ? 0 : left);
  return Concat(ZeroPadded(time.h, 2), ':', ZeroPadded(time.m, 2), ':', ZeroPadded(time.s, 2));
}

}  // namespace

void AmuletsButton::Init() {
  InitButton([this] { Tap(); });
  Place({.hidden = kParkedAt}, kParkedAt);
  amulets_state_ = ButtonState::kHide;
  shows_amulet_ = false;
  amulets_.clear();
  if (const AmuletModel* model = FindModel<AmuletModel>(modules())) {
    for (const AmuletInfo& amulet : model->GetAllAmulets()) amulets_.push_back(amulet.name);
  }

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonAmuletsShow = [this](std::optional<bool> freeze) {
    // Only an explicit false lifts a freeze; a show without a value leaves the button frozen.
    if (freeze == false) amulets_state_ = ButtonState::kHide;
    StartFollowing();
  };
  hud.ButtonAmuletsHide = [this](std::optional<bool> freeze) {
    // Following stops before the freeze is set, because StopFollowing acts only in kShow and would
    // otherwise leave the timer and the subscription in place.
    StopFollowing();
    if (freeze == true) amulets_state_ = ButtonState::kFreeze;
  };
  hud.IsShowButtonAmulets = [this] { return amulets_state_; };

  SubscribeToMessage("Event_Logic_PlayerLevelUp", &AmuletsButton::StartFollowing);
  // Of two amulets, the one that runs out leaves the other to be counted down, which no countdown runs for yet.
  SubscribeToMessage("Event_Logic_ModifierEnd", [this] {
    if (amulets_state_ == ButtonState::kShow) Refresh();
  });
  bus().AddSubscriber("interface:panel_buttons_preopen", [this] { Refresh(); });
  bus().AddSubscriber("interface:panel_buttons_closed", [this] { StopFollowing(); });
}

void AmuletsButton::Show() {
  // Update comes first, so the lock and the icon are right even when StartFollowing returns early.
  Update();
  StartFollowing();
}

void AmuletsButton::Update() {
  SetPresent(Part("spr", "lock"), !logic().features().IsCanShowAmulets());
  Refresh();
}

void AmuletsButton::StartFollowing() {
  if (amulets_state_ != ButtonState::kHide || !logic().features().IsCanShowAmulets()) return;
  amulets_state_ = ButtonState::kShow;
  Refresh();
  ShowAtOnce();
  bus().CallInstantEventHandler("interface:button_amulet_show");
  // A show with freeze set to false resets the state without StopFollowing, so an earlier
  // subscription may still stand. Removing it first keeps a single one.
  bus().RemoveSubscriber("interface:active_amulet_show", dialog_token_);
  dialog_token_ = bus().AddSubscriber("interface:active_amulet_show", [this] { Refresh(); });
}

void AmuletsButton::StopFollowing() {
  if (amulets_state_ != ButtonState::kShow) return;
  root().Stop(Channel::kX);
  if (shows_amulet_) ClearAmulet();
  bus().RemoveSubscriber("interface:active_amulet_show", dialog_token_);
  amulets_state_ = ButtonState::kHide;
}

void AmuletsButton::Refresh() {
  const AmuletModel* model = FindModel<AmuletModel>(modules());
  std::vector<std::string> active = amulets_;
  // If Init found no model, amulets_ is empty, so this test never runs and the next line returns
  // before the model is used.
  std::erase_if(active, [model](const std::string& amulet) { return !model->IsAmuletActive(amulet); });
  // With none active, or with two, there is no single time to count down, so the button goes back
  // to its empty look.
  if (active.size() != 1) return ClearAmulet();
  ShowAmulet(active.front(), model->GetAmuletActiveTime(active.front()));
}

void AmuletsButton::ShowAmulet(const std::string& amulet, Seconds left) {
  shows_amulet_ = true;
  SetPresent(Part("txt", "timer"), true).SetText(TimeText(left));
  // Each tick runs Refresh, which asks the model for the time again instead of subtracting here.
  // The countdown ends when ClearAmulet stops the timer.
  Find("tmr_int_button_amulets").SetActive(true).StartTimer(kTick, [this] { Refresh(); });
  SetIcon(database().items().GetItemRes(amulet).value_or(std::string(kEmptyIcon)));
}

void AmuletsButton::ClearAmulet() {
  shows_amulet_ = false;
  Find("tmr_int_button_amulets").StopTimer().SetActive(false);
  SetPresent(Part("txt", "timer"), false);
  SetIcon(kEmptyIcon);
}

void AmuletsButton::SetIcon(std::string_view resource) {
  // While amulets may not be shown, the locked icon replaces whatever the caller asked for.
  icon().SetResource(logic().features().IsCanShowAmulets() ? resource : kLockedIcon);
}

void AmuletsButton::Tap() {
  // The level is tested before the feature switch, so a player below the level is told about the
  // level even when amulets are disabled.
  if (!logic().features().IsAmuletsUnlockLevel())
    return QueueNoLevelBox("amulets", UnlockLevel("amulets_unlock_level"));
  if (!logic().features().IsAmuletsEnabled()) return QueueComingSoonBox();
  logic().rewards().AutoLoot();
  Int<CollectionOperations>().DialogAmuletsShow();
}

}  // namespace curio::hud
