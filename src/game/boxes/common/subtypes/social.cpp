// The boxes about friends, gifts, invitations and the social network.

#include "game/boxes/common/subtype.h"

namespace curio::boxes {
namespace {

using enum BoxKind;
using enum Buttons;

// The distance from the middle; NoDelFriend negates it to put its button on the other side.
constexpr double kRemovalX = 110;
constexpr double kLoginWidgetRoom = 30;

// Another player chose that name, so it must not be read as markup.
void NameFriend(Box& box) {
  box.description = box.game.Text(box.description, {box.params.name});
  box.raw_description = true;
}

void ShipSend(Box& box) { box.close_text = "str_int_dialog_common_confirmation_bot_yes"; }

void AlreadyContact(Box& box) {
  LeadOn(box, [&game = box.game] { game.OpenBank(); });
}

void LoginFailed(Box& box) {
  // A caller's own accept action takes precedence, and the box is then left as it was. Without
  // one, both ways out stop the login and then hide the box.
  if (box.params.trg_accept) return;
  box.accept = box.reject = Then([&game = box.game] { game.StopSocialLogin(); }, box.hide);
}

// The caller puts the login button where the bottom one would draw the eye.
void LoginOffered(Box& box) {
  box.has_close_button = false;
  box.description_lift = kLoginWidgetRoom;
}

void GiftSendError(Box& box) {
  box.header = "str_int_dialog_common_information_top_header_neterror";
  box.description = "str_int_dialog_common_information_mid_description_neterror";
  // Both ways out restart the game, so no choice is left to the player. The box is hidden before
  // the restart.
  box.accept = box.reject = Then(box.hide, [&game = box.game] { game.Restart(); });
}

void ChangeName(Box& box) {
  // A missing state selects the "_invalid" description; any state that is set keeps the general
  // one.
  if (!box.params.state.IsSet()) box.description += "_invalid";
}

// The second button works once and leaves the box open. Both captions are named after the subtype.
void OfferRemoval(Box& box, const std::string& button, const Action& action, double x, std::string_view close_caption) {
  // Holds the box by reference, which is fine as it is called only before OfferRemoval returns.
  // For "withdraw" in "nodelfriend" it gives
  // "str_int_dialog_common_information_bot_withdraw_nodelfriend".
  const auto caption = [&box](std::string_view word) {
    return Concat("str_int_dialog_common_information_bot_", word, '_', box.subtype);
  };
  // Runs on a later tap, so it captures the window and not the box.
  const Action leave_one_button = [&window = box.window] {
    window.RemoveSecondButton();
    window.SetCloseText(kOkText);
  };
  // The caller's action runs first, then the button goes and the close button's caption becomes a
  // plain OK, since its old one spoke of a choice that is now made.
  box.second = {button, caption(button), Then(action, leave_one_button), x};
  box.close_text = caption(close_caption);
  // Closing without using the second button must remove it as well, or it would stay on the
  // window.
  box.accept = box.reject = Then(leave_one_button, box.hide);
}

// Its button stands at -110, while the two boxes below put theirs at 110.
void NoDelFriend(Box& box) {
  OfferRemoval(box, "withdraw", box.params.trg_withdraw, -kRemovalX, "leave");
  // The second button exists only once OfferRemoval has assigned it, so this line cannot move up.
  box.second->fit = SecondButton::Fit::kEachOwn;
}

void NoDelFriendship(Box& box) { OfferRemoval(box, "sendrequest", box.params.trg_sendrequest, kRemovalX, "ok"); }

void NoDelInvited(Box& box) { OfferRemoval(box, "remove", box.params.trg_remove, kRemovalX, "keep"); }

// The three removal boxes use kOwnClose and set both accept and reject themselves, in
// OfferRemoval.
constexpr CommonDialogSubtype kSubtypes[] = {
    {kConfirmation, "delfriend", kAcceptReject, NameFriend},
    {kConfirmation, "addfollowing", kAcceptReject, NameFriend},
    {kConfirmation, "shipsend", kAcceptReject, ShipSend},
    {kConfirmation, "giftsend", kAcceptReject},
    {kConfirmation, "invitefriend", kAcceptReject, AskForFeedback},
    {kConfirmation, "delete_friend", kAcceptReject},
    {kImpossible, "alreadycontact", kAcceptReject, AlreadyContact},
    {kInformation, "nofacebookconnect", kAccept, LoginFailed},
    {kInformation, "giftsent", kAccept},
    {kInformation, "noaddfriend", kAccept},
    {kInformation, "nofindfriend", kAccept},
    {kInformation, "giftsenderror", kOwnClose, GiftSendError},
    {kInformation, "change_name", kAccept, ChangeName},
    {kInformation, "nogiftsend", kOwnClose},
    {kInformation, "nogifttoday", kOwnClose},
    {kInformation, "nodelfriend", kOwnClose, NoDelFriend},
    {kInformation, "nodelfriendship", kOwnClose, NoDelFriendship},
    {kInformation, "nogiftsent", kOwnClose},
    {kInformation, "nodelinvited", kOwnClose, NoDelInvited},
    {kInformation, "notremovefriend", kOwnClose},
    {kInformation, "facebookconnect", kAccept, LoginOffered},
    {kInformation, "selectmaximumfriends", kAccept},
};

}  // namespace

Subtypes SocialSubtypes() { return kSubtypes; }

}  // namespace curio::boxes
