/*
 * Sells the rest of a scene's cooldown through a button that counts it down. Build clones the
 * button into a parking room, Show attaches it to the room in view, and Park takes it back, so the
 * same objects serve again. state_ runs from kParked to kShown to kHiding and back, and Show acts
 * in the first alone. While the cooldown's time event exists, a timer reads the time left again
 * and hands it to the digits and to the plate, whose look follows mode_. Build must come before
 * Show, since the parts are found by name.
 */
#include "game/logic/map/cooldown_button.h"

#include <cmath>
#include <iterator>

#include "engine/device.h"
#include "engine/time_events.h"
#include "game/database/player_queries.h"
#include "game/database/tournament_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/scene_cooldowns.h"
#include "game/logic/map/scene_entry.h"
#include "game/logic/quests/quests.h"
#include "game/logic/services/popups.h"
#include "game/ports/qm.h"
#include "game/ports/scenes.h"
#include "game/ports/shop.h"
#include "game/ports/tutorials.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/widgets/digit_strips.h"

namespace curio {
namespace {

constexpr std::string_view kParking = "hub_logic_cooldown";
constexpr const char* kVideoType = "VID_CooldownHO";
constexpr double kIphoneScale = 1.5;
constexpr Seconds kFadeTime = 0.3;
constexpr Seconds kRefreshPeriod = 1;
constexpr Seconds kModeChangeTime = 0.25;
constexpr Seconds kHour = 3600;

constexpr double kPriceX = 55;
constexpr double kFreeLabelX = 40;
constexpr double kDecorPriceGap = 4;

// The timer's plate ends just beyond the left part of the VIP decoration.
constexpr double DecorationX(bool with_hours) { return with_hours ? -128 : -96; }
constexpr double kPlateOverhang = 10;
constexpr double kPlateCorner = 18;
constexpr int kPlateColumns = 4;

struct DecorSide {
  std::string_view name;
  std::string_view pattern;
};
constexpr DecorSide kDecorSides[] = {{"lft", "left"}, {"rgt", "right"}, {"round", "round"}};

}  // namespace

CooldownButton::CooldownButton(Context& context, std::string_view scene)
    : GameComponent(context), scene_(scene), main_(Concat("logic_", scene, "_cooldown")) {}

// For a scene "s1", main_ is "logic_s1_cooldown", so Part("txt", "_price_count") finds
// "txt_logic_s1_cooldown_price_count". The clones must keep this naming.
Object CooldownButton::Part(std::string_view prefix, std::string_view suffix) const {
  return Find(Concat(prefix, '_', main_, suffix));
}

// Asked afresh at each use, not stored. Without the module "int_ho" the scene counts as an
// ordinary one.
bool CooldownButton::IsTourney() const {
  auto* play = modules().Find<HoPlayPort>("int_ho");
  return play && play->IsCallTourney(scene_);
}

// The base price. ShowPrice still passes it through the modifier before it is displayed.
int CooldownButton::GetHoCooldownTimerPrice() const {
  if (IsTourney()) return database().tournament().GetSocialCurrentTournamentValue("speedUpPrice").Int();
  return logic().scene_entry().GetHoInfo(scene_).cooldown_price.count;
}

void CooldownButton::Build() {
  if (Part("btn").Exists()) return;
  // New objects start out parked, whatever state the earlier ones ended in; otherwise Show could
  // refuse them.
  state_ = State::kParked;
  const Object button = templates().CreateObjClone("btn_logic_default_cooldown", main_, kParking);
  if (IsTourney()) {
    const Object door = Find(Concat("obj_btn_int_tourney_mid_door_", scene_, "_gate"));
    button.SetPosition(door.Exists() ? door.position() : kGameField.Center());
  } else {
    button.SetPosition(logic().map_objects().GetSlotPos(scene_));
  }
  if (database().player().IsPlayerVip()) BuildVipDecoration();
  taps().SetTapTrigger(button, [this] { Buy(); });
  button.SetScale(cmn().screen().CorrectInterfaceScale(button.scale()) * (device().IsIphone() ? kIphoneScale : 1));
}

void CooldownButton::BuildVipDecoration() {
  const std::string stem = main_ + "_timer_vip_decor";
  const Object decoration =
      templates().CreateFrom("obj_logic_default_cooldown_timer_vip_decor", "obj_" + stem, Part("btn"));
  decoration.SetActive(true).SetVisible(true);
  for (const DecorSide& side : kDecorSides) {
    const std::string pattern = Concat("logic_default_cooldown_timer_decor_", side.pattern);
    // For the side "lft", the template's layer 1 ends in "_decor_left_1" and its clone in
    // "_decor_lft1", with no underscore before the number.
    const Object part = templates().CreateFrom("obj_" + pattern, Concat("obj_", stem, '_', side.name), decoration);
    for (const int layer : {1, 2})
      templates().CreateFrom(Concat("spr_", pattern, '_', layer), Concat("spr_", stem, '_', side.name, layer), part);
  }
}

void CooldownButton::Show() {
  // A tap on the gate of a showing button also counts as a tap outside it, and hides it.
  if (state_ != State::kParked) return;
  // Set before the first update below, because SetHoCooldownTimer offers the rewarded video in
  // this state alone.
  state_ = State::kShown;
  const Object button = Part("btn").AttachTo(IsTourney() ? "int_tourney" : cmn().rooms().GetCurrentRoom());
  ShowPrice();
  HideAtNextTapOutside();
  // The button takes input once it has faded in, not from the first frame.
  button.Animate(Channel::kAlpha, {{0, 0.0}, {kFadeTime, 1}}, [button] { button.SetInput(true); });
  HoCooldownTimerUpdate(true);
}

void CooldownButton::ShowPrice() {
  // The modifier may leave a fraction: 7.5 is shown as 7, while 0.9 becomes 0, which hides the
  // icon and shows the "free" text.
  const double price = std::floor(Qm<QmModifier>().Get("MET_HoCooldownPrice", GetHoCooldownTimerPrice()));
  const Object icon = Part("spr", "_price_icon").SetVisible(price >= 1);
  const Object label = Part("txt", "_price_count");
  if (price >= 1) {
    label.SetNumber(price).SetX(kPriceX);
  } else {
    label.SetText("str_cooldown_ho_free").SetX(kFreeLabelX);
  }
  const double width = icon.DrawnWidth() + label.DrawnWidth();
  layout().SetButtonBuyWidth(Part("grd", "_price_bg"), width);
  // The decoration exists if the player was a VIP when the button was built, hence IfPresent.
  Part("obj", "_timer_vip_decor_rgt").IfPresent().SetX(width + kDecorPriceGap);
}

void CooldownButton::HideAtNextTapOutside() {
  taps().SetTapNotTrigger(Part("btn"), [this] { Hide(false); });
}

// A parked or missing button is left alone, and so is one that is fading, unless `at_once` asks to
// cut the fade short and park it now.
void CooldownButton::Hide(bool at_once) {
  const Object button = Part("btn");
  if (state_ == State::kParked || !button.Exists()) return;
  if (state_ == State::kHiding && !at_once) return;
  // From here on Show does nothing until Park has run, and a refresh no longer brings back the
  // rewarded video that is hidden below.
  state_ = State::kHiding;
  auto* tutorial = modules().Find<TutorialPort>("tutorial");
  if (tutorial && !logic().quests().IsQuestCompleted("tap_ho_cooldown"))
    tutorial->Execute("tap_ho_cooldown", "last", {});

  button.SetInput(false);
  if (at_once) {
    Park();
  } else {
    button.Animate(Channel::kAlpha, {{0, 1}, {kFadeTime, 0.0}}, [this] { Park(); });
  }
  Int<ShopOperations>().HideBtnRewardedVideo(kVideoType);
}

void CooldownButton::Park() {
  // Stopping the fade matters when an immediate hide interrupts one: no alpha animation may go on
  // working on a parked button.
  Part("btn").Stop(Channel::kAlpha).AttachTo(kParking);
  state_ = State::kParked;
}

void CooldownButton::Buy() {
  // The first tap is logged and its quest completed before the purchase is tried, so it counts
  // even if the purchase fails.
  if (IsCurrent(logic().quests().GetQuestState("tap_ho_cooldown_1st"))) {
    MessageSend("Event_Log_Send",
                Record{{"name", "dev.unic.fist_ho_cooldown_clicked"}, {"args", Record{{"ho_name", scene_}}}});
    logic().quests().TryCompleteQuest("tap_ho_cooldown_1st", /*silent=*/true);
  }
  logic().popups().SavePopupPosition();
  // The reply comes back from the send itself. A tournament is asked by "room_number" and the map
  // by "name", both holding scene_.
  const Value answer = IsTourney() ? MessageSend("Request_Tournament_TryDropHOTimer", Record{{"room_number", scene_}})
                                   : MessageSend("Request_Logic_TryDropHOTimer", Record{{"name", scene_}});
  // On success the digits jump to a default time before the fade. On failure the button stays, and
  // the tap that hides it is set up again once the window queue is released.
  if (answer["result"].Flag()) {
    HoCooldownTimerAnim({}, true);
    Hide(false);
    return;
  }
  // Not sooner: the taps in the dialog that offers more diamonds must leave the button where it is.
  bus().AddSubscriber(
      "interface:window_queue_released", [this] { HideAtNextTapOutside(); }, Once::kYes);
}

void CooldownButton::HoCooldownTimerUpdate(bool at_once) {
  // For the tournament scene "3" the event is "tournament_room3_cooldown".
  const std::string event = IsTourney() ? Concat("tournament_room", scene_, "_cooldown") : CooldownEventOf(scene_);
  // Once the event is gone, the run ends without touching the digits or starting the timer again.
  if (!time_events().Exists(event)) return;
  SetHoCooldownTimer(time_events().Remaining(event), at_once);
  Part("tmr").StartTimer(kRefreshPeriod, [this] { HoCooldownTimerUpdate(false); });
}

void CooldownButton::SetHoCooldownTimer(Seconds left, bool at_once) {
  // Rounded up before the comparison: 3599.4 seconds count as 3600 and show hours, 3599 show
  // minutes.
  const Mode mode = std::ceil(left) >= kHour ? Mode::kHours : Mode::kMinutes;
  for (const char* text : {"_timer_h1", "_timer_h2", "_timer_colon_h"})
    Part("txt", text).SetVisible(mode == Mode::kHours);
  // At once, plate and decoration are put straight into place. A later refresh animates them, and
  // just when the mode has changed, as it does when the time left falls below an hour.
  if (at_once) {
    RestIn(mode);
    Part("obj", "_timer_vip_decor_lft").IfPresent().SetX(DecorationX(mode == Mode::kHours));
  } else if (mode != mode_) {
    ChangeInto(mode);
  }
  mode_ = mode;
  HoCooldownTimerAnim(GetTimeFromSec(left), at_once);

  // A refresh may come while the button is fading out. The digits still move, but the video must
  // not be offered again.
  if (state_ != State::kShown) return;
  Int<ShopOperations>().ShowBtnRewardedVideo(
      Part("btn").name(),
      {.type = kVideoType, .pos = {-100, 60}, .scale = {1.2, 1.2}, .token = scene_, .cur_time = left});
}

std::string CooldownButton::BackgroundInto(Mode mode) const {
  return Concat("assets/content/interface/int_common_new/",
                mode == Mode::kHours ? "grd_timer_hour" : "grd_timer_minute",
                database().player().IsPlayerVip() ? "_vip" : "");
}

// A mode looks like the first frame of the change that leaves it.
void CooldownButton::RestIn(Mode mode) {
  // The resource is named for the mode it turns into, so resting in hours takes the minutes' clip,
  // held at frame 0.
  const Mode other = mode == Mode::kHours ? Mode::kMinutes : Mode::kHours;
  const Object plate = Part("grd", "_timer").SetResource(BackgroundInto(other)).SetFrame(0).SetPlaying(false);
  const double left = DecorationX(mode == Mode::kHours) - kPlateOverhang;
  // Vertices 0 and 4 are the left edge of the two rows, 1 and 5 the inner end of its corner. With
  // hours they stand at -138 and -120, with minutes at -106 and -88, so the corner keeps its width
  // of 18.
  for (const int row : {0, kPlateColumns}) plate.SetVertexX(row, left).SetVertexX(row + 1, left + kPlateCorner);
}

void CooldownButton::ChangeInto(Mode mode) {
  // The clip named for the new mode plays the turn. When it ends, RestIn swaps in the other clip,
  // ready for the next change.
  Part("grd", "_timer").SetResource(BackgroundInto(mode)).PlayClip("turn", [this, mode] { RestIn(mode); });
  const bool hours = mode == Mode::kHours;
  Part("obj", "_timer_vip_decor_lft").IfPresent().AnimateTo(Channel::kX, DecorationX(hours), kModeChangeTime);
  for (const int place : {1, 2}) {
    const Object sliding = Part("txt", Concat(hours ? "_timer_h" : "_timer_m", place));
    const Object start = Part("txt", Concat(hours ? "_timer_m" : "_timer_h", place));
    // The digits of the new mode slide from where the old mode's digits stand to their own places:
    // on the way to minutes, m1 starts at the x of h1.
    sliding.Animate(Channel::kX, {{0, start.x()}, {kModeChangeTime, sliding.x()}});
  }
}

void CooldownButton::HoCooldownTimerAnim(const TimeParts& time, bool at_once) {
  const auto strip = [this](std::string_view digit) { return Part("obj", Concat("_timer_", digit)); };
  // The text size of the first hour digit serves for the whole countdown, even when the hours are
  // hidden.
  DigitStrips{strip, Part("txt", "_timer_h1").style().size}.CountDown(time, at_once);
}

}  // namespace curio
