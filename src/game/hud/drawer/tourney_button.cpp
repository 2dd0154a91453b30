/*
 * Follows two things at once: whether tournaments are open to the player, and whether one is
 * running. Update sets the lock from the live features, while level_reached_ remembers what Init
 * found and turns true when OnLevelReached hears the unlocking level-up. That flag chooses what
 * Appear listens for. Every change of the glow passes through SetMarkState, which can veto it.
 */
#include "game/hud/drawer/tourney_button.h"

#include "game/database/settings_queries.h"
#include "game/database/tournament_queries.h"
#include "game/logic/features/features.h"
#include "game/ui/screens.h"

namespace curio::hud {

void TourneyButton::Init() {
  InitButton([this] { Tap(); });
  PlaceOnBottomEdge(0);
  level_reached_ = logic().features().IsTournamentsNeedLevelReached();
  if (!logic().features().IsTournamentsEnabled()) icon().LoopClip("int_button_tourney_inactive");
  Int<HudOperations>().ButtonTourneyShow = [this] { Appear(); };
  Int<HudOperations>().ButtonTourneyHide = [this] { Hide(); };
}

void TourneyButton::Show() {
  // Update goes first so that WatchLevel is subscribed ahead of OnLevelReached, the order in which
  // they have to hear the level-up.
  Update();
  Appear();
}

void TourneyButton::Update() {
  const bool enabled = logic().features().IsTournamentsEnabled();
  const bool reached = logic().features().IsTournamentsNeedLevelReached();
  SetLocked(!enabled || !reached);
  if (enabled && !reached) SubscribeDirectly("Event_Logic_PlayerLevelUp", &TourneyButton::WatchLevel);
  TournamentState();
}

void TourneyButton::Appear() {
  // A player past the level waits for news of the tournament, and one below it waits for the
  // level-up.
  if (level_reached_) {
    SubscribeToMessage("Event_Tournament_InfoUpdated", &TourneyButton::TournamentState);
  } else {
    SubscribeToMessage("Event_Logic_PlayerLevelUp", &TourneyButton::OnLevelReached);
  }
  ShowAtOnce();
  TournamentState();
}

void TourneyButton::Hide() {
  if (IsHidden()) return;
  SetMarkState(false);
  UnsubscribeFromMessage("Event_Logic_PlayerLevelUp", &TourneyButton::OnLevelReached);
  SlideOut();
}

void TourneyButton::WatchLevel() {
  // Other level-ups leave the subscription in place; the one that reaches the level ends it.
  if (!logic().features().IsTournamentsNeedLevelReached()) return;
  UnsubscribeFromMessage("Event_Logic_PlayerLevelUp", &TourneyButton::WatchLevel);
  // This subscription outlives the level, and the button does not.
  if (root().Exists()) Update();
}

// Lights the glow whether or not a tournament runs, to announce the unlocking. WatchLevel must
// have run by then: its Update ends in TournamentState, which would put the glow out if none were
// running.
void TourneyButton::OnLevelReached() {
  if (level_reached_ || !logic().features().IsTournamentsNeedLevelReached()) return;
  SetMarkState(true);
  level_reached_ = true;
}

void TourneyButton::TournamentState() {
  // Before level_reached_ is set this turns the glow off, even during a tournament.
  SetMarkState(level_reached_ && database().tournament().GetSocialCurrentTournamentValue("state").Text() == "current");
}

// `wanted` is a request: the player's mute setting or a disabled feature keeps the glow off.
void TourneyButton::SetMarkState(bool wanted) const {
  const bool muted = database().settings().GetLocalOther("disable_tourney_notification").IsSet();
  SetAndReportGlow(wanted && !muted && logic().features().IsTournamentsEnabled());
}

void TourneyButton::Tap() {
  if (!logic().features().IsTournamentsNeedLevelReached()) {
    QueueNoLevelBox("tournament", UnlockLevel("tournament_unlock_level"));
  } else if (!logic().features().IsTournamentsEnabled()) {
    QueueComingSoonBox();
  } else {
    screens().TourneyTopOpen();
  }
}

}  // namespace curio::hud
