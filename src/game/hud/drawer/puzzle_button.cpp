/*
 * Shows the puzzle button and decides for itself whether it belongs to the panel. Update asks the
 * panel to add or remove it as the feature is on or off, and picks the icon and the lock. The
 * first Show waits for loading to complete. After that the panel uses ShowStep and HideStep, which
 * leave membership alone, and a level-up heard in between runs Update again.
 */
#include "game/hud/drawer/puzzle_button.h"

#include "game/logic/features/features.h"
#include "game/logic/rewards/rewards.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/screens.h"

namespace curio::hud {
namespace {

// A wish rather than a fixed cell: DrawerCells clamps it, so in a still empty third column row 2
// becomes row 1.
constexpr int kColumn = 3;
constexpr int kRow = 2;
// Where it waits until the panel gives it a cell.
constexpr double kWaitingOffset = 50;
constexpr double kWaitingY = 100;

}  // namespace

void PuzzleButton::Init() {
  InitButton([this] { Tap(); });
  // The offset grows with the interface scale: a screen 1000 wide at scale 2 hides the button at
  // 1100, past the right edge.
  Place({.hidden = cmn().GetScreenSize().w + kWaitingOffset * cmn().GetInterfaceScale()}, kWaitingY);
  root().SetShown(false);
  MarkHidden();

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonPuzzleShow = [this] { ShowStep(); };
  hud.ButtonPuzzleHide = [this] { HideStep(); };
  hud.GetButtonPuzzleState = [this] { return state(); };
  bus().AddSubscriber(
      "loading:complete", [this] { Show(); }, Once::kYes);
}

void PuzzleButton::Show() {
  // Joins the panel before it appears, so that it is not shown at its waiting place.
  Update();
  ShowStep();
}

void PuzzleButton::Update() {
  const bool enabled = logic().features().IsPuzzleEnabled();
  // Being usable needs both the feature and the level, but membership needs just the feature. A
  // player below the level therefore sees the button with its lock.
  const bool usable = enabled && logic().features().IsPuzzleUnlockLevel();
  icon().SetResource(usable ? "assets/content/puzzles/btn_puzzle" : "assets/content/puzzles/btn_puzzle_notactive");
  SetPresent(Find("spr_int_button_puzzle_lock"), !usable);
  if (enabled) {
    Int<HudOperations>().PanelButtonsAddButton(name(), kColumn, kRow);
  } else {
    Int<HudOperations>().PanelButtonsDelButton(name());
  }
}

void PuzzleButton::ShowStep() {
  // The module check comes first, so that logic() is not reached before its module is loaded.
  if (!modules().IsLoaded("logic") || !logic().features().IsPuzzleEnabled()) return;
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &PuzzleButton::OnLevelUp);
  ShowAtOnce();
  bus().CallInstantEventHandler("interface:button_puzzle_show");
}

void PuzzleButton::HideStep() {
  UnsubscribeFromMessage("Event_Logic_PlayerLevelUp", &PuzzleButton::OnLevelUp);
  // Nothing slides or turns invisible here; only the state changes.
  MarkHidden();
}

void PuzzleButton::Tap() {
  // The level is checked first, so a player below it is told of the level even while the feature
  // is off.
  if (!logic().features().IsPuzzleUnlockLevel()) {
    QueueNoLevelBox("puzzle", UnlockLevel("puzzle_unlock_level"));
  } else if (!logic().features().IsPuzzleEnabled()) {
    QueueComingSoonBox();
  } else {
    // Loot is collected before the screen changes.
    logic().rewards().AutoLoot();
    screens().PuzzleCollectionOpen();
  }
}

}  // namespace curio::hud
