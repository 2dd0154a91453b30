#pragma once

#include <vector>

#include "game/logic/access.h"
#include "game/ports/hud.h"

namespace curio::hud {

// "int_button_facebook": lends dialogs a button that logs in to and out of the social network, and keeps all its copies
// in step with the player's status. Its own objects are only the pattern.
class LoginWidget : public GameModule {
 public:
  static constexpr std::string_view kName = "int_button_facebook";
  static constexpr std::string_view kLoginAnswer = "Event_Social_FacebookSynchronized";

  using GameModule::GameModule;

  void Init() override;

  // For a host that follows the login's answer too, and has to act both before and after the widget. It subscribes,
  // calls ListenLast, and hands the answer on with TakeAnswer; its hide of the widget then prevents a second delivery.
  void ListenLast();
  void TakeAnswer(const Value& answer);

 private:
  using FacebookWidget = FacebookWidgetParams;

  void Show(const FacebookWidgetParams& params);
  void Hide(const std::string& parent);
  void Refresh();
  void Draw(const FacebookWidget& widget) const;
  void Tap();
  void Login();
  void Logout(std::size_t widget);
  void OnSynchronized(const Value& answer);
  void StopGuard();
  void SetInput(bool input) const;
  bool IsListening() const;
  std::string ConnectedName() const;
  // A copy's objects die with its dialog, which need not tell.
  Object Part(const FacebookWidget& widget, std::string_view prefix, std::string_view suffix = {}) const;

  std::vector<FacebookWidget> widgets_;  // in the order of showing
  bool connected_ = false;
  bool login_pending_ = false;
};

}  // namespace curio::hud
