/*
 * Puts a button for a rewarded advertisement into whatever parent asks for it, and pays out when
 * the advertisement closes. An offer passes the feature, day, pause, view and availability checks,
 * is stored by type with the table's defaults applied, and is then drawn on a cloned button. A tap
 * remembers only the type; the closing event looks the stored offer up again, grants its reward
 * and counts the view. View counts and dates live in the local settings, while the pause is a
 * global time event shared by all types.
 */
#include "game/shop/rewarded_video_offer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/sound.h"
#include "engine/time_events.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/features/features.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/ports/pets.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/runtime/cmn/object_tools.h"
#include "game/shop/item_pictures.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"

namespace curio::shop {
namespace {

constexpr std::string_view kTemplate = "btn_int_video";
constexpr std::string_view kParking = "hub_video";
constexpr std::string_view kPause = "video_cooldown_token";
constexpr Seconds kPauseTime = 15 * 60;
constexpr double kGap = 6;

// What a type writes over the caller's fields, its label, and what it grants.
struct VideoType {
  std::string_view name;
  // An empty optional leaves the caller's field as it came; a filled one overrules it.
  std::optional<Vec2> pos;
  std::optional<Vec2> scale;
  std::optional<std::string_view> item;
  std::optional<int> count;
  // The unit depends on the type: percent for the share rewards, seconds for the cooldowns.
  std::optional<double> value;
  std::string_view label;  // empty for the caller's plain text
  enum class Argument { kNone, kCount, kValue, kMinutes } argument = Argument::kNone;
  bool icon = false;
  // Marks a type that takes seconds off a running cooldown; its button stays hidden when less than
  // that is left.
  bool cooldown = false;
};

using Arg = VideoType::Argument;
// VID_BankCoin sits at (270, 0) and grants 50 of "coin" whatever the caller passes, while
// VID_BonusItem takes item, count and place from the caller.
constexpr VideoType kTypes[] = {
    {"VID_BankCoin", Vec2{270, 0}, Vec2{1, 1}, "coin", 50, {}, "str_video_bank_free_item", Arg::kCount, true},
    {"VID_BankDiamond", Vec2{270, 0}, Vec2{1, 1}, "diamond", 10, {}, "str_video_bank_free_item", Arg::kCount, true},
    {"VID_BonusItem", {}, {}, {}, {}, {}, "str_video_bonus_item", Arg::kCount, true},
    {"VID_PercentRewardQuest", {}, {}, {}, {}, {}, "str_video_percent_reward_quest", Arg::kValue},
    {"VID_PercentRewardHO", {}, {}, {}, {}, {}, "str_video_percent_reward_ho", Arg::kValue},
    {"VID_CooldownHO", {}, {}, {}, {}, 60, "str_video_cooldown_ho", Arg::kMinutes, false, true},
    {"VID_CooldownBLD", {}, {}, {}, {}, 1800, "str_video_cooldown_bld", Arg::kMinutes, false, true},
    {"VID_CooldownPet",
     Vec2{-40, 5},
     Vec2{0.9, 0.9},
     {},
     {},
     1200,
     "str_video_cooldown_pet",
     Arg::kMinutes,
     false,
     true},
};

// The pointer leads into the constant table and so stays valid; null means a type without a row,
// which is drawn with the caller's plain text.
const VideoType* TypeOf(std::string_view type) {
  const auto found = std::ranges::find(kTypes, type, &VideoType::name);
  return found == std::end(kTypes) ? nullptr : &*found;
}

RewardedVideoParams WithDefaults(RewardedVideoParams record) {
  const VideoType* type = TypeOf(record.type);
  if (!type) return record;
  if (type->pos) record.pos = *type->pos;
  if (type->scale) record.scale = *type->scale;
  if (type->item) record.item = std::string(*type->item);
  if (type->count) record.count = *type->count;
  if (type->value) record.value = *type->value;
  return record;
}

}  // namespace

// Forgetting the created names makes the next offer of each type clone its button anew, and
// clearing the flag makes that offer subscribe again.
void RewardedVideoOffer::Init() {
  records_.clear();
  created_.clear();
  offering_ = false;
  ShopOperations& operations = Int<ShopOperations>();
  operations.ShowBtnRewardedVideo = [this](const std::string& parent, const RewardedVideoParams& params) {
    ShowBtnRewardedVideo(parent, params);
  };
  operations.HideBtnRewardedVideo = [this](std::optional<std::string> type) { HideBtnRewardedVideo(type); };
}

// Once a level, at its first offer, whether or not offers are allowed.
void RewardedVideoOffer::StartOffering() {
  max_views_ = database().settings().GetLogicSettings("video_max_view").Int();
  SubscribeToMessage("Event_RewardedVideo_OnAdClosed", &RewardedVideoOffer::TryRewardedVideoViewToEnd);
  SubscribeDirectly("Event_RewardedVideo_CooldownEnd", &RewardedVideoOffer::ResetRewardedVideoCooldown);
  offering_ = true;
}

// The cheap checks come first: callers offer every second.
void RewardedVideoOffer::ShowBtnRewardedVideo(const std::string& parent, const RewardedVideoParams& params) {
  if (!offering_) StartOffering();
  if (!logic().features().IsFeatureRewardedVideo()) return;
  const std::string& type = params.type;
  // Has to come before the count is read, or yesterday's views would still block today's offer.
  RollOverDay(type);
  // Returning here or below leaves a button that is already on show untouched; hiding is the work
  // of HideBtnRewardedVideo.
  if (time_events().Exists(kPause) || CountView(type) >= max_views_) return;
  if (!IsAvailable()) return;

  // The merged record is kept because the reward is paid from it after the advertisement, so the
  // player gets what the label promised.
  const RewardedVideoParams& record = records_[type] = WithDefaults(params);
  if (!created_.contains(type)) CreateButton(type);

  // The clone is reused between offers, so the icon is hidden first and comes back only if this
  // type wants one and a picture is found.
  Part("spr", type, "_item_icon").SetVisible(false);
  Part("btn", type).AttachTo(parent).SetPosition(record.pos).SetScale(record.scale).SetVisible(true).SetInput(true);
  const double label_w = WriteLabel(type, record);
  const VideoType* kind = TypeOf(type);
  const bool with_icon = kind && kind->icon;
  if (with_icon) {
    if (const auto picture = ItemPicture(database().items(), record.item)) {
      Part("spr", type, "_item_icon").SetResource(*picture).SetVisible(true);
    }
  }
  // With less time left than the reward takes off, the offer is withdrawn: VID_CooldownHO takes 60
  // seconds, so 45 remaining hides the button and 60 keeps it.
  if (kind && kind->cooldown && record.cur_time < record.value) HideButton(type);
  LayOut(type, label_w, with_icon);
  taps().SetTapTrigger(Part("btn", type), [this, type] { TapRewardedVideoButton(type); });

  Part("obj", type, "_left").Stop(Channel::kScale).SetScale(1);
  // Shows the views still open today: with a limit of 5 and 2 seen, the badge reads 3.
  Part("txt", type, "_left").SetNumber(max_views_ - CountView(type));
}

bool RewardedVideoOffer::IsAvailable() {
  bool available = false;
  // The service is asked only on a mobile device; the editor counts as available without it, and
  // any other platform gets no offer.
  if (device().IsMobile()) available = MessageSend("Request_RewardedVideo_IsAvailable", Record{})["result"].Flag();
  return available || device().IsEditor();
}

// A new day of the server's calendar gives the type its views again; the year is not looked at.
void RewardedVideoOffer::RollOverDay(const std::string& type) {
  const Value seen = database().settings().GetLocalOther(Concat(type, "_SeenDate"));
  // No day of the year is -1, so a type without a stored date always counts as being on a new day
  // and starts from zero views.
  const int seen_day = seen["tm_yday"].IsNumber() ? seen["tm_yday"].Int() : -1;
  const Value today = Today();
  if (today["tm_yday"].Int() == seen_day) return;
  database().settings().SetLocalOther(Concat(type, "_SeenDate"), today);
  database().settings().SetLocalOther(Concat(type, "_CountView"), 0);
}

void RewardedVideoOffer::CreateButton(const std::string& type) {
  // The new name replaces the template's in the child objects too, which is what lets Part find
  // them by type.
  cmn().objects().ObjectClone(kTemplate, Concat("int_video_", type), /*recursive=*/true, kParking);
  created_.insert(type);
}

double RewardedVideoOffer::WriteLabel(const std::string& type, const RewardedVideoParams& record) {
  const Object label = Part("txt", type);
  const VideoType* kind = TypeOf(type);
  if (!kind) {
    label.SetRawText(record.text);
    return label.DrawnWidth();
  }
  // HideButton leaves the label in raw mode, so raw mode is switched off before a text key is set.
  label.SetRaw(false).SetText(kind->label);
  switch (kind->argument) {
    case Arg::kCount:
      label.SetParam(0, record.count);
      break;
    case Arg::kValue:
      label.SetParam(0, record.value);
      break;
    case Arg::kMinutes:
      // Seconds are shown as whole minutes, rounded up: 1800 gives 30, and 90 would give 2.
      label.SetParam(0, std::ceil(record.value / 60));
      break;
    case Arg::kNone:
      break;
  }
  return label.DrawnWidth();
}

// The play sign, the label and the icon stand in a row, centred on the button, on a plate that fits them.
void RewardedVideoOffer::LayOut(const std::string& type, double label_w, bool with_icon) {
  const double base = Part("spr", type, "_bg").DrawnWidth();
  const Object icon = Part("spr", type, "_item_icon");
  // The icon's share includes the gap before it, so without an icon neither takes up room.
  const double icon_w = with_icon ? icon.DrawnWidth() + kGap : 0;
  const double content = base + kGap + label_w + icon_w;
  // Objects are placed by their centres, with zero in the middle of the button. With a sign of 40,
  // a label of 100 and an icon of 30, the content is 40 + 6 + 100 + 36 = 182 and starts at -91;
  // the centres fall at -71, 5 and 76, and the icon ends at 91.
  const double left = -content / 2;
  Part("spr", type, "_bg").SetX(left + base / 2);
  Part("txt", type).SetX(left + base + kGap + label_w / 2);
  icon.SetX(left + base + kGap + label_w + icon_w / 2 + kGap / 2);
  const double width = layout().SetButtonWidth(Part("btn", type), content, SmallButton());
  Part("obj", type, "_left").SetX(width / 2 - 6);
}

void RewardedVideoOffer::HideBtnRewardedVideo(const std::optional<std::string>& type) {
  if (type) {
    if (created_.contains(*type)) HideButton(*type);
    return;
  }
  for (const std::string& created : created_) HideButton(created);
}

// Parks the button instead of destroying it: the clone and the stored record both remain, so a
// later offer only has to attach and fill it again.
void RewardedVideoOffer::HideButton(const std::string& type) {
  Part("btn", type).SetVisible(false).SetInput(false).SetPosition(0, 0).AttachTo(kParking);
  Part("txt", type).SetRawText("");
  Part("obj", type, "_left").Stop(Channel::kScale);
}

void RewardedVideoOffer::TapRewardedVideoButton(const std::string& type) {
  // The closing event is read only for its result, so the type has to be remembered here.
  tapped_ = type;
  sound().SetPaused(true);
  MessageSend("Command_RewardedVideo_PlayAd");
  // In the editor the closing is played at once as a fully watched advertisement, so that rewards
  // can be tried there.
  if (device().IsEditor()) TryRewardedVideoViewToEnd(Record{{"result", true}});
}

void RewardedVideoOffer::TryRewardedVideoViewToEnd(const Value& params) {
  const bool watched = params["result"].Flag();
  // The running pause is cancelled before the new one is scheduled under the same name, so the
  // full 15 minutes count from the latest closing. This happens even when no tap is pending or the
  // advertisement was broken off.
  ResetRewardedVideoCooldown();
  time_events().Schedule(kPause, TimeBase::kGlobal, kPauseTime, "Event_RewardedVideo_CooldownEnd", Record{});
  sound().SetPaused(false);
  HideBtnRewardedVideo(std::nullopt);

  // One closing pays for one tap: an editor closes at once, and the service's own closing follows.
  const std::optional<std::string> tapped = std::exchange(tapped_, std::nullopt);
  if (!tapped) return;
  const auto found = records_.find(*tapped);
  if (found == records_.end()) return;
  // A copy, because the messages sent below may lead to a new offer that overwrites the stored
  // entry.
  const RewardedVideoParams record = found->second;
  if (watched) HandleRewardedVideoReward(record);

  // A view is used up whether or not it was watched to the end; only the reward depends on that.
  const int views = CountView(record.type) + 1;
  database().settings().SetLocalOther(Concat(record.type, "_SeenDate"), Today());
  database().settings().SetLocalOther(Concat(record.type, "_CountView"), views);
  Qm<QmLog>().Send(Concat("rewarded_video.IronSource.", record.type, ".end"),
                   Record{{"v", 0}, {"rvselection", watched}, {"rvwatched", views}, {"rvpossible", max_views_}});
  MessageSend("Event_LogRewardedVideoSeen", Record{{"from", record.type}});
}

void RewardedVideoOffer::HandleRewardedVideoReward(const RewardedVideoParams& record) {
  const std::string_view type = record.type;
  if (type == "VID_BankCoin" || type == "VID_BankDiamond" || type == "VID_BonusItem") {
    MessageSend("Command_GameModel_AddReward", Record{{"item", record.item}, {"count", record.count}});
  } else if (type == "VID_PercentRewardQuest" || type == "VID_PercentRewardHO") {
    const double share = record.value / 100;
    for (const RewardedVideoParams::Item& item : record.items) {
      // Rounded up, so that a small share still gives something: 25 percent of 10 is 2.5 and
      // grants 3, and 25 percent of 1 grants 1.
      const int count = static_cast<int>(std::ceil(item.count * share));
      MessageSend("Command_GameModel_AddReward", Record{{"item", item.name}, {"count", count}});
    }
  } else if (const VideoType* kind = TypeOf(type); kind && kind->cooldown) {
    ShortenCooldown(record);
  }
}

void RewardedVideoOffer::ShortenCooldown(const RewardedVideoParams& record) {
  // The token names a different thing for each type: for VID_CooldownHO and VID_CooldownPet the
  // time event's name is derived from it, for VID_CooldownBLD it is that name already.
  std::string event = record.token;
  if (record.type == "VID_CooldownHO") event = CooldownEventOf(record.token);
  if (record.type == "VID_CooldownPet") event = PetSleepToken(record.token);
  // Time has passed since the offer, so the live event is preferred; the caller's figure serves
  // only when no such event exists.
  Seconds left = time_events().Exists(event) ? time_events().Remaining(event) : record.cur_time;
  // Keeps the result from going negative. With 1200 seconds to take off, 3000 left becomes 1800,
  // while 500 left is raised to 1201 and ends as 1 second.
  if (left < record.value) left = record.value + 1;
  const Seconds after = left - record.value;
  QmCooldowns& cooldowns = Qm<QmCooldowns>();
  if (record.type == "VID_CooldownHO") cooldowns.ChangeHoCooldownTimer(record.token, after);
  if (record.type == "VID_CooldownBLD") cooldowns.ChangeBuildCooldownTimer(record.token, after);
  if (record.type == "VID_CooldownPet") cooldowns.ChangePetCooldownTimer(record.token, after);
}

// The pause has run out, or is started anew.
void RewardedVideoOffer::ResetRewardedVideoCooldown() {
  time_events().Cancel(kPause);
  trace().Write("[ rewarded video ] Event_RewardedVideo_CooldownEnd");
}

int RewardedVideoOffer::CountView(const std::string& type) const {
  return database().settings().GetLocalOther(Concat(type, "_CountView")).Int();
}

Value RewardedVideoOffer::Today() const { return Qm<QmTime>().TimestampToTable(static_cast<Seconds>(clock().Now())); }

Object RewardedVideoOffer::Part(std::string_view prefix, const std::string& type, std::string_view suffix) const {
  // The parts "spr", "VID_BankCoin" and "_bg" give "spr_int_video_VID_BankCoin_bg".
  return Find(Concat(prefix, "_int_video_", type, suffix));
}

}  // namespace curio::shop
