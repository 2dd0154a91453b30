#include "core/server/social_login.h"

namespace curio::core {

void SocialLogin::Connect() {
  Answer("Request_Social_LoginFacebook", &SocialLogin::OnLogin);
  Answer("Request_Social_LogoutFacebook", &SocialLogin::OnLogout);
}

Value SocialLogin::OnLogin() {
  SetConnected(true);
  SendLater("Event_Social_FacebookSynchronized", Accepted());
  return Accepted();
}

Value SocialLogin::OnLogout() {
  SetConnected(false);
  SendLater("Event_Social_FacebookDisconnected", Record{});
  return Accepted();
}

void SocialLogin::SetConnected(bool connected) {
  records().PutSingle("player/info", Record{{"facebook", connected}});
  core().SaveSoon();
}

}  // namespace curio::core
