/*
 * Drives the text field that narrows the friend list. A tap on the dummy swaps in the real field
 * and starts a timer loop that compares the field's text with applied_ and has the list rebuilt on
 * a change; submitting or tapping elsewhere ends the loop, and the cancel button clears the text
 * and the selection. On a mobile device the whole dialog also moves up and back, with raised_
 * guarding both moves. Init must run before the first edit, as it takes the rest position that the
 * moves are measured from.
 */
#include "game/social/invite/invite_filter.h"

#include "engine/device.h"
#include "game/social/invite/invite_contacts.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kGroup[] = "obj_int_dialog_invite_friend_facebook_mid_filter";
constexpr char kDummy[] = "obj_int_dialog_invite_friend_facebook_mid_filter_dummy";
constexpr char kField[] = "ted_int_dialog_invite_friend_facebook_mid_filter";
constexpr char kPlaceholder[] = "txt_int_dialog_invite_friend_facebook_mid_filter_default_text";
constexpr char kCancel[] = "btn_int_dialog_invite_friend_facebook_mid_filter_cancel";
constexpr char kCancelIcon[] = "spr_int_dialog_invite_friend_facebook_mid_filter_cancel";
constexpr char kTimer[] = "tmr_int_dialog_invite_friend_facebook_mid_filter";
constexpr char kMain[] = "obj_int_dialog_invite_friend_facebook";
constexpr char kMiddle[] = "obj_int_dialog_invite_friend_facebook_mid";
constexpr char kShade[] = "spr_int_dialog_invite_friend_facebook_blackback";

constexpr Seconds kCheckTime = 0.3;
constexpr Seconds kMoveTime = 0.3;
// As far as brings the field to the upper third of the screen, clear of the keyboard: the field stands mid-dialog.
constexpr double kRaise = 260;
constexpr double kShadeAlpha = 0.4;
constexpr double kRaisedZ = 100;

}  // namespace

InviteFilter::InviteFilter(Context& context, InviteContacts& contacts) : GameComponent(context), contacts_(contacts) {}

void InviteFilter::Init() {
  editing_ = false;
  raised_ = false;
  applied_.clear();
  // Read once, at rest. Both moves aim at points counted from here, so an interrupted move leaves
  // no drift behind.
  home_ = Find(kMain).position();
}

void InviteFilter::InitFilter() {
  taps().SetTapTrigger(kDummy, [this] {
    FilterSetVisible();
    taps().SetTapNotTrigger(kDummy, [this] { FilterSetActive(); });
  });
  taps().SetTapTrigger(kCancel, [this] { FilterReset(ResetMode::kShow); });
  Find(kField).SetHandler(Trigger::kSubmit, [this] { FilterSetActive(); });
  SetIcon(false);
  applied_.clear();
}

void InviteFilter::FilterSetVisible() {
  Find(kField).SetShown(true);
  Find(kDummy).SetActive(false).SetInput(false);
  Find(kPlaceholder).SetVisible(false);
  if (device().IsMobile()) FilterAnimShowIOS();
  FilterCheckText();
  Find(kField).SetText(applied_);
  editing_ = true;
  SetIcon(true);
}

void InviteFilter::FilterCheckText() {
  Apply(Find(kField).text());
  // The check starts itself again each time, until FilterSetActive or FilterReset stops the timer.
  Find(kTimer).StartTimer(kCheckTime, [this] { FilterCheckText(); });
}

void InviteFilter::Apply(const std::string& text) {
  // Without this the loop would rebuild the list every 0.3 s; going from "an" to "ann" rebuilds it
  // once.
  if (text == applied_) return;
  applied_ = text;
  contacts_.RecreateTableContact(text);
}

void InviteFilter::FilterSetActive() {
  Find(kField).SetActive(false).SetInput(false);
  Find(kDummy).SetActive(true).SetInput(true);
  Find(kTimer).StopTimer();
  // A last look catches what was typed since the latest check.
  const std::string text = Find(kField).text();
  Apply(text);
  if (text.empty()) {
    ShowClosed();
  } else {
    Find(kField).SetVisible(true);
    SetIcon(true);
  }
  FilterAnimHideIOS();
  editing_ = false;
}

void InviteFilter::FilterReset(ResetMode mode) {
  // The empty handler replaces the one that ends the edit, or a later tap elsewhere would run
  // FilterSetActive on a filter already reset.
  taps().SetTapNotTrigger(kDummy, [] {});
  Find(kTimer).StopTimer();
  ShowClosed();
  Find(kField).SetText(" ").SetText("");
  applied_.clear();
  editing_ = false;
  if (contacts_.HasShown()) contacts_.SetSelectFriend("all", false);
  if (mode == ResetMode::kHide) {
    // The dialog must not open again where it stood raised, under a shade that takes every tap.
    if (raised_) {
      raised_ = false;
      Find(kMain).StopAnimations().SetPosition(home_).SetInput(true);
      Find(kShade).StopAnimations().SetAlpha(0).SetShown(false);
      PutFilterIn(kMiddle);
      Find(kGroup).SetZ(0);
    }
    return;
  }
  if (raised_) {
    // The full list is rebuilt once the dialog is down again. The other branch calls it directly,
    // because FilterAnimHideIOS drops its callback when nothing is raised.
    FilterAnimHideIOS([this] { contacts_.RecreateTableContact(); });
  } else {
    contacts_.RecreateTableContact();
  }
}

void InviteFilter::SetIcon(bool open) const { Find(kCancelIcon).SetClip(open ? "dialog_top_exit" : "int_button_find"); }

void InviteFilter::ShowClosed() const {
  Find(kField).SetShown(false);
  Find(kDummy).SetActive(true).SetInput(true);
  Find(kPlaceholder).SetVisible(true);
  SetIcon(false);
}

void InviteFilter::FilterAnimShowIOS() {
  if (raised_) return;
  Find(kShade).SetShown(true).Animate(Channel::kAlpha, {{0, 0.0}, {kMoveTime, kShadeAlpha}});
  PutFilterIn(kMain);
  Find(kGroup).SetZ(kRaisedZ);
  raised_ = true;
  const Object main = Find(kMain);
  // A move still running is stopped first, so that two do not set the position at once. Input
  // comes back when the dialog has arrived.
  main.Stop(Channel::kPosition).SetInput(false);
  // Up is towards smaller y: from a home y of 400 the dialog goes to 140.
  main.AnimateTo(Channel::kPosition, home_ - Vec2{0, kRaise}, kMoveTime, Ease::kLinear,
                 [main] { main.SetInput(true); });
}

void InviteFilter::FilterAnimHideIOS(Action then) {
  if (!raised_) return;
  Find(kShade).SetShown(true).Animate(Channel::kAlpha, {{0, kShadeAlpha}, {kMoveTime, 0.0}});
  Find(kField).SetActive(false).SetInput(false);
  raised_ = false;
  const Object main = Find(kMain);
  main.Stop(Channel::kPosition).SetInput(false);
  PutFilterIn(kMiddle);
  main.AnimateTo(Channel::kPosition, home_, kMoveTime, Ease::kLinear, [this, main, then] {
    main.SetInput(true);
    Find(kShade).SetInput(false);
    Find(kGroup).SetZ(0);
    if (then) then();
  });
}

// Where it stands on the screen stays the same.
void InviteFilter::PutFilterIn(std::string_view parent) const {
  const Object group = Find(kGroup);
  // Taken before AttachTo, because afterwards the position counts from the new parent.
  const Vec2 place = group.PositionIn(parent);
  group.AttachTo(parent).SetPosition(place);
}

}  // namespace curio::social
