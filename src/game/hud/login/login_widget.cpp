/*
 * Clones a login button into each dialog that asks for one and runs login and logout for all the
 * copies. widgets_ holds a record per copy, and Refresh reads the player's status and redraws each
 * of them. A login shows a waiting overlay, turns off the copies' input and starts a guard timer;
 * the answer, the timer, or a Show or Hide ends that wait through StopGuard. login_pending_
 * decides whether StopGuard also tells the core that the login was given up, so code that must not
 * send this clears the flag first.
 */
#include "game/hud/login/login_widget.h"

#include "engine/scene/scene.h"
#include "game/database/player_queries.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::hud {
namespace {

constexpr Seconds kGuardTime = 10;
constexpr int kWaitingDepth = 20;
constexpr std::string_view kGuardTimer = "tmr_button_facebook_delay_connect";

std::string CopyName(std::string_view parent) { return GetObjectName(parent) + "_fb"; }

}  // namespace

void LoginWidget::Init() {
  widgets_.clear();
  login_pending_ = false;
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonFacebookShow = [this](const FacebookWidgetParams& params) { Show(params); };
  hud.ButtonFacebookHide = [this](const std::string& parent) { Hide(parent); };
  hud.ButtonFacebookUpdate = [this] { Refresh(); };
}

void LoginWidget::Show(const FacebookWidgetParams& params) {
  // Cleared ahead of the StopGuard below, so that showing another copy does not announce a running
  // login as stopped.
  login_pending_ = false;
  widgets_.push_back(params);

  templates()
      .CreateObjClone("obj_int_button_facebook", CopyName(params.parent), params.parent)
      .SetPosition(params.offset);
  // The name stands beside the group, so that it stays when the group is hidden.
  const Object name = Part(params, "txt", "_connected");
  const Object icon = Part(params, "spr", "_connected_icon");
  templates().CreateFrom("txt_int_button_facebook_connected", name.name(), params.parent).SetY(params.offset.y);
  templates().CreateFrom("spr_int_button_facebook_connected_icon", icon.name(), params.parent).SetY(params.offset.y);
  if (params.plain_text_color) {
    TextStyle style = name.style();
    style.color = *params.plain_text_color;
    style.outline = 0;
    name.SetStyle(style);
  }

  Refresh();
  taps().SetTapTrigger(Part(params, "btn", "_door"), [this] { Tap(); });
  StopGuard();
}

void LoginWidget::Hide(const std::string& parent) {
  // Runs while the records are still there, since it turns on the input and redraws through them.
  // A login still pending is announced as stopped.
  StopGuard();
  for (const FacebookWidget& widget : widgets_) {
    if (widget.parent != parent) continue;
    Part(widget, "obj").Delete();
    Part(widget, "txt", "_connected").Delete();
    Part(widget, "spr", "_connected_icon").Delete();
  }
  // The other records go too: the help dialog never hides its copies.
  widgets_.clear();
  UnsubscribeFromMessage(kLoginAnswer, &LoginWidget::OnSynchronized);
}

void LoginWidget::Refresh() {
  // An unknown status counts as not connected.
  connected_ = database().player().GetPlayerFacebookStatus().value_or(false);
  // A trigger may show or hide widgets.
  for (const FacebookWidget& widget : std::vector(widgets_)) {
    (connected_ ? widget.update_connected : widget.update_disconnected)();
    Draw(widget);
  }
}

void LoginWidget::Draw(const FacebookWidget& widget) const {
  // In kButton mode the button stays after the login and serves for logging out; in the other
  // modes the player's name takes its place.
  const bool named = connected_ && widget.mode != FacebookWidget::Mode::kButton;
  Part(widget, "obj").SetShown(!named);
  Part(widget, "txt")
      .SetText(connected_ ? "str_int_social_btn_facebook_disconnect" : "str_int_social_btn_facebook_connect");
  Part(widget, "spr", "_door").LoopClip(connected_ ? "int_button_disconnect" : "int_button_signin");
  Part(widget, "txt", "_connected").SetActive(named).SetVisible(named).SetParam(0, named ? ConnectedName() : "");
  Part(widget, "spr", "_connected_icon").SetActive(named).SetVisible(named);
}

std::string LoginWidget::ConnectedName() const {
  const std::string name = database().player().GetPlayerFacebookName();
  // A name of "-" means that the network gave none, so the player's own name is shown, or an empty
  // PlayerInfo's name when there is no player record.
  return name != "-" ? name : database().player().GetPlayerInfo().value_or(PlayerInfo()).name;
}

void LoginWidget::Tap() {
  if (connected_) {
    // The newest record is the one whose disconnect trigger will run, whichever copy was tapped.
    Logout(widgets_.size() - 1);
  } else {
    Login();
  }
  bus().CallInstantEventHandler("int_button_facebook:button_tapped");
}

void LoginWidget::Login() {
  login_pending_ = true;
  cmn().WaitingShow(kWaitingDepth);
  SetInput(false);
  // Without an answer in 10 seconds the overlay goes, the login is announced as stopped and the
  // copies take input again. The subscription stays, so a later answer is still handled.
  Find(kGuardTimer).AttachTo(scene().interface_layer()).StartTimer(kGuardTime, [this] {
    cmn().WaitingHide();
    StopGuard();
  });
  // Subscribed before the request goes out, so that an answer given during the send is not missed.
  SubscribeToMessage(kLoginAnswer, &LoginWidget::OnSynchronized);
  MessageSend("Request_Social_LoginFacebook", Record{});
}

void LoginWidget::Logout(std::size_t widget) {
  login_pending_ = false;
  MessageSend("Request_Social_LogoutFacebook", Record{});
  SubscribeOnce("Event_Social_FacebookDisconnected", [this, widget] {
    Refresh();
    // An index is kept instead of a reference, because the list may change before the event comes;
    // it is checked again here.
    if (widget < widgets_.size()) widgets_[widget].disconnect();
  });
}

void LoginWidget::OnSynchronized(const Value& answer) {
  // Cleared before StopGuard, which would otherwise announce an answered login as stopped.
  login_pending_ = false;
  cmn().WaitingHide();
  StopGuard();
  if (!answer["result"].Flag())
    return Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "nofacebookconnect");
  // Walks over a copy, since a connect trigger may hide its widget, and Hide clears the list.
  for (const FacebookWidget& widget : std::vector(widgets_)) widget.connect();
}

// Can run without a login under way, as Show and Hide do: it then only stops the timer, restores
// the input and redraws.
void LoginWidget::StopGuard() {
  if (login_pending_) {
    // Cleared before the message is sent, so that a call made in response does not send it twice.
    login_pending_ = false;
    MessageSend("Event_Social_FacebookLoggingStopped", Record{});
  }
  Find(kGuardTimer).StopTimer();
  SetInput(true);
  Refresh();
}

void LoginWidget::ListenLast() {
  if (!IsListening()) return;
  // Leaving and joining again moves the widget to the end of the line. This relies on messages
  // reaching subscribers in the order they subscribed.
  UnsubscribeFromMessage(kLoginAnswer, &LoginWidget::OnSynchronized);
  SubscribeToMessage(kLoginAnswer, &LoginWidget::OnSynchronized);
}

void LoginWidget::TakeAnswer(const Value& answer) {
  if (IsListening()) OnSynchronized(answer);
}

bool LoginWidget::IsListening() const {
  return messages().IsSubscribed(kLoginAnswer, IdOf(&LoginWidget::OnSynchronized));
}

void LoginWidget::SetInput(bool input) const {
  for (const FacebookWidget& widget : widgets_) Part(widget, "obj").SetInput(input);
}

Object LoginWidget::Part(const FacebookWidget& widget, std::string_view prefix, std::string_view suffix) const {
  // For the prefix "btn" and the suffix "_door" the name is "btn_", the copy's name, then "_door".
  return Find(Concat(prefix, '_', CopyName(widget.parent), suffix)).IfPresent();
}

}  // namespace curio::hud
