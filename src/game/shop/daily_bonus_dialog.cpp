/*
 * Holds a request for the day's gift until the screen is free, then fills and shows the five-day
 * track or passes the day on to the chest form. DialogDailyBonusShow waits for a room opening;
 * CheckAfterRoomOpened then either goes back to it once an obstacle clears or queues the window.
 * Show resets the track before filling it, since the same layout objects serve every showing. On
 * the track, shown_ and the raised window layer go together: Show sets both and Hide undoes both.
 */
#include "game/shop/daily_bonus_dialog.h"

#include <algorithm>

#include "engine/sound.h"
#include "game/database/settings_queries.h"
#include "game/database/shop_queries.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/interface.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::shop {
namespace {

constexpr double kDescriptionHeight = 60;
constexpr double kRewardHeight = 216;
// Column centres run from -260 in steps of 130, so the five days stand at -260, -130, 0, 130 and
// 260, even about the middle.
constexpr double kFirstDayX = -260;
constexpr double kDayStep = 130;
constexpr double kLaterDayAlpha = 0.5;
constexpr Seconds kRewardFadeIn = 4;
constexpr double kIconGap = 8;
constexpr Color kPassedDayLabel{1, 1, 1};
constexpr Color kComingDayLabel{210.0 / 255, 190.0 / 255, 175.0 / 255};
// ResetTrack hides the description icons of these names only. A further currency with an icon of
// its own belongs here too, or its icon would stay visible at the next showing.
constexpr const char* kCurrencies[] = {"coin", "diamond"};

}  // namespace

void DailyBonusDialog::Init() {
  const Value chest_form = database().settings().GetLogicSettings("new_daily_bonus_enabled", false);
  // A missing setting or a false flag chooses the track; any other value, even one that is not a
  // flag, chooses the chests.
  chest_form_ = !chest_form.IsNothing() && !(chest_form.IsFlag() && !chest_form.Flag());
  shown_ = false;
  // Both forms stand in the window; the chests show only when they are chosen.
  Find("obj_int_dialog_daily_bonus_new").SetShown(false);
  window_.Init([this] { Hide(); });
  const auto& dress = Int<OverlayOperations>().EventChangeDialog;
  if (dress.IsPublished()) dress("int_dialog_daily_bonus_new");
  // The operation is looked up when the message arrives, not here, so it may be assigned a few
  // lines further down.
  SubscribeToMessage("Command_Logic_ShowDailyBonus",
                     [this](const Value& params) { Int<ShopOperations>().DialogDailyBonusShow(params["day"].Int()); });
  ShopOperations& operations = Int<ShopOperations>();
  operations.DialogDailyBonusShow = [this](int day) { DialogDailyBonusShow(day); };
  operations.DialogDailyBonusHide = [this] { HideNew(); };
  operations.IsDialogDailyBonusShowed = [this] { return shown_; };
  InitBoxes();
}

void DailyBonusDialog::DialogDailyBonusShow(int day) {
  bus().AddSubscriber(
      kInstant, "logic:room_opened", [this, day] { CheckAfterRoomOpened(day); }, Once::kYes);
}

// Every wait ends in a new call, so that the next room opening checks everything again.
void DailyBonusDialog::CheckAfterRoomOpened(int day) {
  // Only the first obstacle found is waited for. If a guide and a reward both stand in the way,
  // the guide's end leads to another room opening, and only then is the reward noticed.
  const auto again = [this, day] { DialogDailyBonusShow(day); };
  if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber(kInstant, "int_guide:hide", again, Once::kYes);
    return;
  }
  if (!window_queue().IsWindowQueueReleased() || !windows().GetWindowShown().empty()) {
    bus().AddSubscriber(kInstant, "interface:window_queue_released", again, Once::kYes);
    return;
  }
  if (logic().rewards().IsRewards()) {
    bus().AddSubscriber(kInstant, "logic:reward_collected", again, Once::kYes);
    return;
  }
  window_.Queue([this, day] { chest_form_ ? ShowNew(day) : Show(day); });
}

void DailyBonusDialog::Show(int day) {
  shown_ = true;
  RaiseWindowLayer();
  window_.Part("btn", "top_exit").SetShown(true);
  window_.Part("spr", "top_decor_right").SetVisible(false);
  ResetTrack();

  const Value rewards = DayList();
  // The day is held within both the list and the five columns: with seven rewards, day 6 becomes
  // 5, and day 0 becomes 1.
  day = ClampDay(day, std::min(static_cast<int>(rewards.Items().size()), kTrackDays));
  FillTrack(day, rewards);

  window_.FormTop({{"description", kDescriptionHeight}, {"reward", kRewardHeight}});
  window_.Part("obj", "mid_track").SetActive(true).SetVisible(true);
  window_.Part("obj", "mid_note").SetActive(false).SetVisible(false);
  window_.FitCloseButton();
  sound().PlayEffect("assets/content/audio/aud_level_up");
}

void DailyBonusDialog::ResetTrack() {
  for (const char* currency : kCurrencies) {
    Find(Concat("spr_int_dialog_daily_bonus_mid_description_", currency, "_icon")).SetVisible(false);
  }
  for (int i = 1; i <= kTrackDays; ++i) {
    Find(Concat("spr_int_dialog_daily_bonus_mid_day", i, "_taken")).SetVisible(false);
    if (i < kTrackDays) Find(Concat("spr_int_dialog_daily_bonus_mid_divider", i)).SetVisible(false);
    if (i > 1) Find(Concat("obj_int_dialog_daily_bonus_mid_day", i)).SetAlpha(kLaterDayAlpha);
  }
}

void DailyBonusDialog::FillTrack(int day, const Value& rewards) {
  for (int i = 1; i <= kTrackDays; ++i) {
    Find(Concat("txt_int_dialog_daily_bonus_mid_day", i, "_count")).SetNumber(rewards.At(i - 1)["count"].Number());
  }
  const Value& today = rewards.At(day - 1);
  // The number goes in before the icon is placed, because PlaceDescriptionIcon measures the drawn
  // text.
  window_.Part("txt", "mid_description").SetParam(0, today["count"].Number());
  PlaceDescriptionIcon(today["name"].Text());

  for (int i = 1; i <= kTrackDays; ++i) {
    const Object label = Find(Concat("txt_int_dialog_daily_bonus_mid_day", i, "_label"));
    if (i <= day) {
      Find(Concat("obj_int_dialog_daily_bonus_mid_day", i)).SetAlpha(1);
      label.SetTextColor(kPassedDayLabel);
    }
    // Today passes this test and the one above, so the later call wins and its label ends in the
    // coming colour. On day 3, days 1 and 2 are marked taken and dividers 3 and 4 show.
    if (i >= day) label.SetTextColor(kComingDayLabel);
    if (i < day) Find(Concat("spr_int_dialog_daily_bonus_mid_day", i, "_taken")).SetVisible(true);
    if (i >= day && i < kTrackDays) Find(Concat("spr_int_dialog_daily_bonus_mid_divider", i)).SetVisible(true);
  }

  const double today_x = kFirstDayX + kDayStep * (day - 1);
  window_.Part("txt", "mid_today").SetX(today_x);
  // Tomorrow's caption stands one column to the right, and is hidden on day 5, which has no column
  // after it.
  window_.Part("txt", "mid_tomorrow").SetX(today_x + kDayStep).SetVisible(day < kTrackDays);
  window_.Part("spr", "mid_active_bg").SetX(today_x);
  window_.Part("spr", "mid_active_frame").SetX(today_x);
  Find(Concat("spr_int_dialog_daily_bonus_mid_day", day, "_reward"))
      .Animate(Channel::kAlpha, {{0, 0.0}, {kRewardFadeIn, 1.0}});
}

// The icon of the gift stands right after the text, and the two are centred together.
void DailyBonusDialog::PlaceDescriptionIcon(const std::string& item) {
  const Object icon = Find(Concat("spr_int_dialog_daily_bonus_mid_description_", item, "_icon"));
  if (!icon.Exists()) return;
  icon.SetVisible(true);
  const Object text = window_.Part("txt", "mid_description");
  const double text_w = text.DrawnWidth();
  const double icon_w = icon.DrawnWidth();
  // The parts are placed by their middles. With a text of 200 and an icon of 40, the pair is 248
  // wide and starts at -124; the text's middle falls at -24 and the icon's at 104, so the pair
  // ends at 124.
  const double left = -(text_w + kIconGap + icon_w) / 2;
  text.SetX(left + text_w / 2);
  icon.SetX(left + text_w + kIconGap + icon_w / 2);
}

void DailyBonusDialog::Hide() {
  // A repeated hide, or one before any showing, must not touch the window layer.
  if (!shown_) return;
  shown_ = false;
  RestoreWindowLayer();
  windows().WindowHide(window_.root().name());
}

// One step above the tutorial's layer. RestoreWindowLayer goes back to a fixed default rather than
// a remembered value, so raising twice does no harm.
void DailyBonusDialog::RaiseWindowLayer() { Find("hub_int_window").SetZ(Find("hub_int_tutorial").z() + 1); }

void DailyBonusDialog::RestoreWindowLayer() { Find("hub_int_window").SetZ(windows().GetDefaultPosHubWindow()); }

// The inner max keeps the upper bound at 1 or more for an empty list; std::clamp needs its bounds
// in order.
int DailyBonusDialog::ClampDay(int day, int days) { return std::clamp(day, 1, std::max(days, 1)); }

Value DailyBonusDialog::DayList() const { return database().shop().GetDailyBonusRewards(); }

}  // namespace curio::shop
