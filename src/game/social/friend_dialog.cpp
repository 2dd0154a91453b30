/*
 * Runs the friend search dialog: it opens the window, takes the typed text, turns down empty, zero
 * and own-id searches and hands the rest to FoundList. Init registers the operation that opens the
 * dialog; Show then starts the keyboard and a poll of the field that hides the results when the
 * text changes. BtnFindClick is the way into a search, shared by the button and the keyboard.
 * state_ is shared with FoundList: the dialog clears can_search when a search starts and relies on
 * the list to set it again.
 */
#include "game/social/friend_dialog.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kField[] = "tdt_int_dialog_friend_mid_find";
constexpr char kFindPicture[] = "spr_int_dialog_friend_search";
constexpr char kPoll[] = "tmr_int_dialog_friend_mid_find_check";
constexpr char kNoConnection[] = "No connection";
constexpr double kMainHeight = 165;
constexpr double kTopHeight = 25;
constexpr Vec2 kShownAt{512, 200};
constexpr Vec2 kRefusalOnPhone{512, 300};
constexpr Seconds kPollPeriod = 0.01;
constexpr double kWidestInView = 220;

// Digits and nothing else, as a whole number; none for anything else, and for digits too many to hold.
std::optional<long long> NumberOf(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  long long number = 0;
  for (const char c : text) {
    // Tests before multiplying, so number cannot overflow: after 922337203685477580 a 7 still
    // fits, but for an 8 the bound drops to 922337203685477579 and the result is none.
    if (number > (std::numeric_limits<long long>::max() - (c - '0')) / 10) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

void FriendDialog::Init() {
  find_user_ = tutorial_complete_ = false;
  // Searches go to the server through the player's social model.
  modules().LoadAndInit("assets/content/scripts/models/mod_gamemodel", "gamemodel");
  modules().LoadAndInit("assets/content/scripts/controllers/mod_socialcontroller", "socialcontroller");
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_friend_search", [this] { BtnFindClick(); });
  Int<SocialOperations>().DialogFriendShow = [this] {
    window_.ShowFrom(
        scene().input().pointer(), [this] { Show(); }, cmn().CorrectCoords(kShownAt));
  };
  if (device().IsMobile()) SubscribeToMessage("Event_Logic_QuestCompleted", &FriendDialog::SetStateTutorialComplete);
  list_.InitListFound();
}

void FriendDialog::Show() {
  state_.can_search = true;
  find_user_ = true;
  window_.FormTop({{"main", kMainHeight}}, {.top_height = kTopHeight, .offset_top = 0});
  const std::string own_id = GetOurId();
  Find("txt_int_dialog_friend_ourid").SetParam(0, own_id.empty() ? kNoConnection : cmn().info().FormatIdByOS(own_id));
  Find(kFindPicture).LoopClip("int_button_search");
  Find("txt_int_dialog_friend_found").SetParam(0, "");
  Find("obj_int_dialog_friend_mid_find").SetAlpha(1);
  StartTyping([this] { Hide(); });
  sound().PlayEffect("assets/content/audio/aud_window_2");
  CheckLengthName();
}

std::string FriendDialog::GetOurId() const { return cmn().info().GetUserId(); }

void FriendDialog::StartTyping(Action on_cancel) {
  Int<OverlayOperations>().KeyboardShow(
      kField, std::nullopt, [this] { BtnFindClick(); }, std::move(on_cancel));
}

void FriendDialog::CheckLengthName() {
  const Object field = Find(kField);
  most_chars_ = field.style().max_chars;
  field_x_ = field.x();
  current_w_ = previous_w_ = field.DrawnWidth();
  Find(kPoll).SetActive(true).StartTimer(kPollPeriod, [this] { PollInput(); });
}

// A change of the drawn width counts as typing and hides the results. A text wider than 220 is
// shifted left by the excess, 30 for a width of 250; past the character limit the field returns to
// its starting place. A limit of zero or less means no limit.
void FriendDialog::PollInput() {
  const Object field = Find(kField);
  const double width = field.DrawnWidth();
  const std::size_t length = field.text().size();
  current_w_ = width;
  const bool changed = current_w_ != previous_w_;
  if (changed && list_.list_found_show()) list_.LFHide(/*force=*/false);
  const bool within = most_chars_ <= 0 || length <= static_cast<std::size_t>(most_chars_);
  if (width > kWidestInView && within) {
    if (changed) field.SetX(field_x_ - (width - kWidestInView));
  } else {
    field.SetX(field_x_);
  }
  previous_w_ = current_w_;
  // Starts the same timer again for the next round; Close stops it.
  Find(kPoll).StartTimer(kPollPeriod);
}

void FriendDialog::BtnFindClick() {
  // Typing over the results hides them, and the player who asks at once is not ignored.
  if (!state_.can_search && list_.IsHiding()) state_.find_after_hide = [this] { BtnFindClick(); };
  if (!state_.can_search) return;
  const bool mobile = device().IsMobile();
  // On a phone the button has two roles: while results show, it returns to typing instead of
  // searching.
  if (mobile && list_.list_found_show()) {
    Find(kFindPicture).LoopClip("int_button_search");
    StartTyping({});
    list_.LFHide(/*force=*/false);
    return;
  }
  const std::string text = Find(kField).text();
  if (IsRefused(text)) return Refuse();
  if (mobile) {
    Find(kFindPicture).LoopClip("int_button_exchange_small");
    Int<OverlayOperations>().KeyboardHide(/*keep_visible=*/true, /*forced=*/false);
    Find(kField).SetInput(false);
  }
  state_.can_search = false;
  // Kept for the later pages, which FoundList requests with this text.
  state_.request = text;
  list_.LFUpdate(text);
}

// With an own id of 123, the texts 123, 0123, i123 and a123 are refused, and so are 0 and 000.
// Numbers are compared by value, the lettered forms as text. While the own id is empty, only the
// checks that do not need it apply.
bool FriendDialog::IsRefused(const std::string& text) const {
  if (text.empty() || text == "a" || text == "i") return true;
  const std::optional<long long> number = NumberOf(text);
  if (number == 0) return true;
  const std::string own_id = GetOurId();
  if (own_id.empty()) return false;
  const std::optional<long long> own = NumberOf(own_id);
  if (number && own && *number == *own) return true;
  return text == Concat("i", own_id) || text == Concat("a", own_id);
}

void FriendDialog::Refuse() {
  const bool mobile = device().IsMobile();
  if (mobile) Int<OverlayOperations>().KeyboardHide(/*keep_visible=*/true, /*forced=*/false);
  CommonDialogParams params;
  params.trg_accept = [this] {
    Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "nofindfriend", {});
    StartTyping([this] { Hide(); });
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "nofindfriend", params,
                                        mobile ? std::optional(cmn().CorrectCoords(kRefusalOnPhone)) : std::nullopt,
                                        std::nullopt, false);
}

void FriendDialog::Hide() {
  Int<OverlayOperations>().KeyboardHide(/*keep_visible=*/false, /*forced=*/false);
  find_user_ = false;
  // Forced, so a find waiting for the hide is dropped and cannot start a search in a closing
  // dialog.
  list_.LFHide(/*force=*/true);
  window_.Hide([this] { Close(); });
}

void FriendDialog::Close() {
  Find(kPoll).StopTimer().SetActive(false);
  Find(kField).SetText(" ").SetText("").SetInput(true);
  Find("obj_int_dialog_friend_mid_info").SetActive(false).SetVisible(false).SetInput(false);
  Find("obj_int_dialog_friend_mid_find").SetActive(true).SetVisible(true).SetInput(true);
  // The quest may complete while the dialog is open; the event is held back until it has closed,
  // and the exchange sends it once.
  if (std::exchange(tutorial_complete_, false)) bus().CallInstantEventHandler("int_social:tutorial_complete");
}

void FriendDialog::SetStateTutorialComplete(const Value& quest) {
  if (quest["name"].TextView() == "tap_btn_found") tutorial_complete_ = true;
}

}  // namespace curio::social
