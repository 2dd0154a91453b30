// The boxes about the application itself: versions, the connection, saves and the device.

#include "game/boxes/common/subtype.h"

namespace curio::boxes {
namespace {

using enum BoxKind;
using enum Buttons;

constexpr double kTryAgainX = -100;

// A phone's application has no way to quit, so there the box offers only to try again.
void OfferToTryAgain(Box& box, std::string_view captions) {
  // The action runs after this function has returned, so it captures the window and not the box.
  const Action restore = [&window = box.window] { window.ShowCloseButton(true); };
  // The second button must take box.accept here, before it is overwritten below; otherwise a try
  // again would run the reject action. The restore step comes first and shows the close button
  // that a phone's box hides. With "netexit" the caption id ends in "_tryagain_netexit".
  box.second = {"tryagain", Concat("str_int_dialog_common_confirmation_bot_tryagain_", captions),
                Then(restore, box.accept), kTryAgainX};
  box.close_text = Concat("str_int_dialog_common_confirmation_bot_quit_", captions);
  // From here on the button captioned as quit does what a rejection does.
  box.accept = box.reject;
  box.has_close_button = !box.game.IsMobile();
  box.closed_top = true;
}

void NetExit(Box& box) {
  box.params.trg_show();
  OfferToTryAgain(box, "netexit");
  box.server_line = box.game.ServerLine(box.params.error_type);
}

// Borrows the "netexit" captions, but neither runs trg_show nor sets a server line as NetExit
// does.
void DoubleStart(Box& box) { OfferToTryAgain(box, "netexit"); }

void AnotherUser(Box& box) {
  box.params.trg_show();
  OfferToTryAgain(box, "anotheruser");
}

void NewGameClient(Box& box) {
  if (box.game.IsMobile()) UseOwnCloseText(box);
}

void GameVersionError(Box& box) {
  NewGameClient(box);
  // Assigned after the shared step, so a phone's box gets a closed top while any other device gets
  // an open one.
  box.closed_top = box.game.IsMobile();
}

// Both ways out mean consent: each runs the caller's accept action and then hides the box.
void NoWindowed(Box& box) { box.accept = box.reject = Then(box.params.trg_accept, box.hide); }

// The save's folder and what went wrong are the game's own words, given to the box.
void AboutTheSave(Box& box) {
  box.param0 = box.params.param0;
  box.param1 = box.params.param1;
}

void CloudStateCorrupt(Box& box) {
  if (box.game.IsMobile()) LockIn(box);
}

void NewServerVersion(Box& box) {
  // The suffixes add up: version "new" gives "_new", and "_new_ios" on a phone.
  box.description += "_" + box.params.state_version;
  if (!box.game.IsMobile()) return;
  box.description += "_ios";
  box.closed_top = true;
  // On a phone "new" alone takes the close button away; any other version keeps it.
  box.has_close_button = box.params.state_version != "new";
}

void EventsUpdated(Box& box) {
  box.params.trg_show();
  box.description += box.params.data["started"].Flag() ? "_start" : "_end";
  box.closed_top = true;
}

// A row holds the kind, the subtype's name, its buttons and, where these are not enough, a
// function that adjusts the box. Rows such as "savecorrupt" have no function.
constexpr CommonDialogSubtype kSubtypes[] = {
    {kConfirmation, "updateavailable", kAcceptReject},
    {kConfirmation, "exitgame", kAcceptReject},
    {kConfirmation, "netexit", kAcceptReject, NetExit},
    {kConfirmation, "dublestart", kAcceptReject, DoubleStart},
    {kConfirmation, "anotheruser", kAcceptReject, AnotherUser},
    {kConfirmation, "gameversionerror", kAccept, GameVersionError},
    {kConfirmation, "newgameclientavaliable", kAcceptReject, NewGameClient},
    {kInformation, "noconnect", kAccept},
    {kInformation, "nowindowed", kOwnClose, NoWindowed},
    {kInformation, "savecorrupt", kAccept},
    {kInformation, "savelost", kAccept, AboutTheSave},
    {kInformation, "savefailed", kAccept, AboutTheSave},
    {kInformation, "cloudstatecorrupt", kAccept, CloudStateCorrupt},
    {kInformation, "noaudio", kOwnClose},
    {kInformation, "newserverversion", kAccept, NewServerVersion},
    {kInformation, "eventsupdated", kAccept, EventsUpdated},
};

}  // namespace

Subtypes ApplicationSubtypes() { return kSubtypes; }

}  // namespace curio::boxes
