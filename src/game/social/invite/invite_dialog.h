#pragma once

#include "game/logic/access.h"
#include "game/ports/social.h"
#include "game/social/invite/invite_contacts.h"
#include "game/social/invite/invite_filter.h"
#include "game/social/invite/invite_stages.h"
#include "game/ui/dialog_window.h"

namespace curio::social {

// Invites the player's friends on the social network into the game, and pays for the invitations in stages. The
// heads-up display's invite button opens it through the window queue for a player who is logged in.
class InviteDialog : public GameModule, public InviteDialogPort {
 public:
  using GameModule::GameModule;

  void Init() override;
  bool IsFilterEditing() const override { return filter_.IsFilterEditing(); }
  // Off in every build: see InviteContacts.
  void TryWithoutNetwork(bool on) { contacts_.TryWithoutNetwork(on); }

 private:
  void Show();
  void PickUpAward();
  void Close();
  void UpdateButtons() const;

  DialogWindow window_{context(), "int_dialog_invite_friend_facebook"};
  InviteStages stages_{context()};
  InviteContacts contacts_{context(), [this] { UpdateButtons(); }, [this] { Refresh(); }};
  InviteFilter filter_{context(), contacts_};

  void Refresh();
};

}  // namespace curio::social
