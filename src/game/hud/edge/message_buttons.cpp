/*
 * Keeps two buttons in step with the number of messages waiting. News from the bus or the message
 * system reaches SetCount, which stores the count and slides the button in or out. The show and
 * hide operations set in each Init let other code move the button as well, but Show checks the
 * stored count and the room again, so an outside call cannot bring up an empty button.
 */
#include "game/hud/edge/message_buttons.h"

#include "engine/device.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/models/mail_model.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/framework.h"

namespace curio::hud {
namespace {

constexpr double kHiddenBeyondEdge = 86;
constexpr double kMailY = 250;
constexpr double kNotificationY = 180;
constexpr double kNotchOverlap = 20;

}  // namespace

void MessageButton::InitCounter(double y, double inset) {
  count_ = 0;
  // PlaceOnRightEdge multiplies by the interface scale, so an inset in screen units is divided by
  // it first: at scale 2, an inset of 60 goes in as 30 and comes out as 60.
  PlaceOnRightEdge(inset / cmn().GetInterfaceScale(), kHiddenBeyondEdge, y);
}

void MessageButton::Show() {
  if (count_ > 0 && Contains(scene().rooms().current(), "rm_")) SlideIn();
}

void MessageButton::SetCount(int count) {
  count_ = count;
  if (count == 0) {
    StopBlinking();
    return SlideOut();
  }
  // A tap on the notification button turns its input off; a new count above zero turns it on
  // again.
  button().SetInput(true);
  Show();
  constexpr Ease kEase = Ease::kInOut;
  count_text().Loop(Channel::kAlpha, {{0, kEase, 1.0}, {0.2, kEase, 0.0}, {0.4, kEase, 1.0}, {0.8, kEase, 1.0}});
}

void MailButton::Init() {
  InitButton([this] { Tap(); });
  const double beside_notch = framework().GetPhoneX_monobrov().h - kNotchOverlap * cmn().GetInterfaceScale();
  InitCounter(kMailY, device().IsIphoneX() ? beside_notch : 0);
  Int<HudOperations>().ButtonMailShow = [this] { Show(); };
  Int<HudOperations>().ButtonMailHide = [this] { SlideOut(); };
  SubscribeToMessage("Event_Zevrin_Messages_HaveUnread", &MailButton::Update);
  // The model may have announced its letters before this button was loaded.
  bus().AddSubscriber("logic:room_opened", [this] { Update({}); });
}

void MailButton::Update(const Value& news) {
  const MailModel* mail = FindModel<MailModel>(modules());
  // The count in the news wins. The room event passes empty news, so the model's count is used
  // then, or 0 without a model.
  const int count = news["count"].Int(mail ? mail->GetUnreadMessageCount() : 0);
  button().SetInput(count != 0);
  SetCount(count);
  SetGlow(count != 0);
}

void MailButton::Tap() {
  bus().CallInstantEventHandler("mail:request_open_message");
  StopBlinking();
  Int<SocialOperations>().DialogmailShow();
}

void NotificationButton::Init() {
  InitButton([this] { Tap(); }, Tooltip::kNo);
  InitCounter(kNotificationY);
  Int<HudOperations>().ButtonNotificationShow = [this] { Show(); };
  Int<HudOperations>().ButtonNotificationHide = [this] { SlideOut(); };
  bus().AddSubscriber("notificationgame:change_count_messages",
                      [this](const Value& news) { Update(news["messages_count"].Int()); });
}

void NotificationButton::Update(int count) {
  count_text().SetNumber(count);
  SetCount(count);
}

void NotificationButton::Tap() {
  // Input stays off until the next count above zero arrives, so one tap sends one request.
  button().SetInput(false);
  bus().CallInstantEventHandler("notificationgame:request_open_message");
  StopBlinking();
}

}  // namespace curio::hud
