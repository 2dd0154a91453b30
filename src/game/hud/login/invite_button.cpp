/*
 * Leads a tap either to the invite dialog or, for a player who is not logged in, to an information
 * box that carries a LoginWidget copy. While that box is up, this button listens for the login
 * answer ahead of the widget, so that it can close the box, let the widget act and then hide the
 * widget, in that order. Either the answer or the box's accept button ends the arrangement.
 */
#include "game/hud/login/invite_button.h"

#include "game/database/player_queries.h"
#include "game/database/social_queries.h"
#include "game/hud/login/login_widget.h"
#include "game/logic/features/features.h"
#include "game/ports/boxes.h"
#include "game/ports/social.h"
#include "game/runtime/modules.h"

namespace curio::hud {
namespace {

constexpr double kBeyondEdge = 86;
constexpr Vec2 kWidgetOffset = {0, 130};
constexpr const char* kWidgetParent = "obj_int_dialog_common_information_mid";

}  // namespace

void InviteButton::Init() {
  InitButton([this] { Tap(); }, Tooltip::kNo);
  const double y = root().y();
  // Both ends of the slide come out at edge + 86 * scale, so showing and hiding change the state
  // but not the place.
  PlaceOnRightEdge(-kBeyondEdge, kBeyondEdge, 0);
  // Placing set y to 0, so the y read from the layout is put back.
  root().SetY(y);
  // A hide before the first show then returns early.
  MarkHidden();

  HudOperations& hud = Int<HudOperations>();
  hud.ButtonInviteFriendFacebookShow = [this] {
    if (logic().features().IsFacebookEnabled() && IsOffered()) SlideIn();
  };
  hud.ButtonInviteFriendFacebookHide = [this] {
    if (logic().features().IsFacebookEnabled()) SlideOut();
  };
  hud.ButtonInviteFriendFacebookUpdate = [this] {
    if (logic().features().IsFacebookEnabled() && !IsOffered()) SlideOut();
  };
}

bool InviteButton::IsOffered() const {
  const SocialQueries& social = database().social();
  // With 5 rewards, stages 0 to 4 are offered and stage 5 is not.
  return social.GetFacebookInvitesInfo()["stage"].Int() < static_cast<int>(social.GetFacebookInvitesAwardInfo().size());
}

void InviteButton::Tap() {
  if (database().player().GetPlayerFacebookStatus().value_or(false)) {
    Int<SocialOperations>().DialogInviteFriendFacebookShow();
  } else {
    OfferLogin();
  }
}

void InviteButton::OfferLogin() {
  // Subscribed before ListenLast, which moves a widget that is already listening behind this
  // button. A widget that is not yet listening subscribes at its own login, and so comes later
  // anyway.
  SubscribeToMessage(LoginWidget::kLoginAnswer, &InviteButton::OnLoginAnswer);
  if (widget()) widget()->ListenLast();

  FacebookWidgetParams login;
  login.mode = FacebookWidgetParams::Mode::kText;
  login.parent = kWidgetParent;
  login.offset = kWidgetOffset;
  Int<HudOperations>().ButtonFacebookShow(login);

  CommonDialogParams box;
  box.trg_accept = [this] {
    HideWidget();
    CloseBox();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "facebookconnect", box, {}, {}, /*queue=*/true);
}

// The box goes first, since the widget's failure box needs its window. The widget goes last, since hiding it would
// leave its waiting overlay up for good.
void InviteButton::OnLoginAnswer(const Value& answer) {
  CloseBox();
  if (widget()) widget()->TakeAnswer(answer);
  // The widget has cleared its pending login in TakeAnswer, so this hide does not report the login
  // as stopped.
  HideWidget();
}

void InviteButton::CloseBox() {
  UnsubscribeFromMessage(LoginWidget::kLoginAnswer, &InviteButton::OnLoginAnswer);
  Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "facebookconnect");
}

void InviteButton::HideWidget() const { Int<HudOperations>().ButtonFacebookHide(kWidgetParent); }

LoginWidget* InviteButton::widget() const { return modules().Find<LoginWidget>(LoginWidget::kName); }

}  // namespace curio::hud
