/*
 * Moves the tournament screens' player panel in and out with the effect that the caller picks, and
 * fills it from the player record and from bus news. Init publishes the operations that lead to
 * Show and Hide; both hand the motion to Move together with what is to happen at its end. Input on
 * the group comes on when the panel has arrived and goes off before it leaves.
 */
#include "game/hud/tourney/tourney_panel.h"

#include "game/database/player_queries.h"
#include "game/hud/hud_button.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::hud {
namespace {

constexpr double kHiddenX = -330;

}  // namespace

void TourneyPanel::Init() {
  stats_ = {};
  hidden_ = false;
  plate().SetX(kHiddenX).SetScale(cmn().GetInterfaceScale());
  taps().SetTapTrigger("btn_int_panel_topleft_tourney_lft_player", [this] {
    // Without an effect the panel is gone before the player screen opens.
    Hide(PanelEffect::kNone);
    screens().PlayerOpen();
  });

  HudOperations& hud = Int<HudOperations>();
  hud.PanelTourneyTopShow = [this](PanelEffect effect) { Show(effect); };
  hud.PanelTourneyTopHide = [this](PanelEffect effect) { Hide(effect); };
  hud.PanelTourneyTopDisable = [this] {
    if (!hidden_) root().SetInput(false);
  };

  bus().AddSubscriber("tourney:update_score", [this](const Value& news) { UpdateScore(news); });
  bus().AddSubscriber("tourney:visible_panel_chips", [this](const Value& wish) {
    if (wish.Has("visible")) Find("obj_int_panel_topleft_tourney_lft_chips").SetVisible(wish["visible"].Flag());
  });
  Int<OverlayOperations>().EventChangePanel(name());
}

void TourneyPanel::Show(PanelEffect effect) {
  hidden_ = false;
  root().SetShown(true);
  Move(effect, /*in=*/true, [this] { group().SetInput(true); });

  const PlayerInfo player = database().player().GetPlayerInfo().value_or(PlayerInfo());
  stats_.avatar = player.avatar;
  stats_.name_player = player.name;
  portrait_.SetPlayerAvatar(player.avatar);
  portrait_.SetPlayerName(player.name);
}

void TourneyPanel::Hide(PanelEffect effect) {
  if (hidden_) return;
  hidden_ = true;
  group().SetInput(false);
  Move(effect, /*in=*/false, [this] { root().SetShown(false); });
}

void TourneyPanel::Move(PanelEffect effect, bool in, const Action& end) const {
  const double x = in ? 0 : kHiddenX;
  const double alpha = in ? 1 : 0;
  // The last move may run on the other channel, and its end would undo this one.
  plate().StopAnimations();
  // Each animated effect pins the other property: a fade keeps x at 0, and a slide sets alpha to
  // 1, or a panel faded out before would slide in unseen.
  switch (effect) {
    case PanelEffect::kNone:
      plate().SetX(x).SetAlpha(alpha);
      // No animation will call the end action here, so it is called at once.
      return end();
    case PanelEffect::kFade:
      plate().SetX(0).AnimateTo(Channel::kAlpha, alpha, kSlideTime, Ease::kOut, end);
      return;
    case PanelEffect::kSlide:
      plate().SetAlpha(1).AnimateTo(Channel::kX, x, kSlideTime, Ease::kOut, end);
      return;
  }
}

void TourneyPanel::UpdateScore(const Value& news) const {
  // Either value may be absent, and its text then stays as it is.
  if (news.Has("chips")) Find("txt_int_panel_topleft_tourney_lft_chips").SetText(news["chips"].Text());
  if (news.Has("score"))
    Find("txt_int_panel_topleft_tourney_lft_score").SetText(FormattingNumber(news["score"].Number()));
}

}  // namespace curio::hud
