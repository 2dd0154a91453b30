/*
 * Turns achievement events from the server, and messages from other modules, into tappable lines
 * that rise and fade. OnAchievement words the event with the help of Describe, and
 * MotivationMessageShow queues the line. The first line of a burst starts a chain in which
 * ShowNext shows one line, then calls itself through a timer until the queue is empty. busy_ holds
 * for the whole burst, the wait before it included, so that a single chain runs at a time.
 */
#include "game/ui/overlays/motivation_ticker.h"

#include <algorithm>
#include <utility>

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/models/motivation_model.h"
#include "game/ports/logic.h"
#include "game/ports/overlays.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

constexpr Seconds kLinePeriod = 1;
constexpr Seconds kLife = 4.5;
constexpr Seconds kTapFadeTime = 0.3;
constexpr double kFirstY = 120;
constexpr double kLineStep = 40;

constexpr std::string_view kPlayerCardTypes[] = {"gametime", "completed_quests", "completed_hos", "completed_flowers"};

// An empty pair of tags after each "<" keeps another player's words from being read as markup.
std::string Literal(std::string_view text) { return ReplaceAll(text, "<", "<<b></b>"); }

void Rise(const Object& line) {
  const double y = line.y();
  const auto at = [](double share, double value, Ease ease = Ease::kInOut) { return Key(share * kLife, ease, value); };
  line.Animate(Channel::kY,
               {at(0, y), at(0.1, y - 40, Ease::kLinear), at(0.7, y - 50, Ease::kIn), at(1, y - 150, Ease::kIn)},
               [line] { line.Delete(); })
      .Animate(Channel::kAlpha, {at(0, 0), at(0.2, 1), at(0.6, 1), at(1, 0)})
      .Animate(Channel::kScale, {at(0, 0.6), at(0.2, 1), at(0.6, 1), at(1, 0.8)});
}

void FadeAway(const Object& line) {
  // The rise is stopped first, as it drives the same alpha. The tap's own action runs before this
  // and may have removed the line.
  line.IfPresent().SetInput(false).StopAnimations().AnimateTo(Channel::kAlpha, 0, kTapFadeTime, Ease::kInOut,
                                                              [line] { line.Delete(); });
}

}  // namespace

void MotivationTicker::Init() {
  queue_.clear();
  history_.clear();
  busy_ = false;
  line_number_ = 0;
  Find("int_motivation_messages").SetScale(cmn().GetInterfaceScale());
  Int<OverlayOperations>().MotivationMessageShow = [this](const std::string& text, bool raw, Action on_tap) {
    MotivationMessageShow({text, raw, std::move(on_tap)});
  };

  // Waits for the logic module if it isn't loaded yet, and then subscribes a single time.
  const Action subscribe = [this] { SubscribeToMessage("Event_Server_Achievement", &MotivationTicker::OnAchievement); };
  if (modules().IsLoaded("logic")) {
    subscribe();
  } else {
    bus().AddSubscriber("logic:initialized", subscribe, Once::kYes);
  }
}

void MotivationTicker::OnAchievement(const Value& event) {
  const auto* model = FindModel<MotivationModel>(modules());
  if (!model || !model->IsMotivationMessagesEnabled()) return;
  const std::string type = event["eventType"].Text();
  Milestone milestone = Describe(type, event["eventData"]);

  // The server may know of kinds that this version has no words for.
  const std::string wording = "str_motivationevent_event_" + type;
  // The texts nest: the value goes into the deed, the deed into the event's sentence, and the
  // user's name stands before it. Both the value and the name pass through Literal because the
  // finished line isn't raw.
  const std::string value = strings().Get("str_motivationevent_eventData", {Literal(milestone.shown_value)});
  const std::string deed = strings().Find(wording) ? strings().Get(wording, {value}) : value;
  const std::string user = strings().Get("str_motivationevent_userName", {Literal(event["userName"].Text())});
  MotivationMessageShow({.text = Concat(user, "  ", strings().Get("str_motivationevent_eventType", {deed})),
                         .on_tap = std::move(milestone.go_there)});
}

MotivationTicker::Milestone MotivationTicker::Describe(const std::string& type, const Value& data) {
  const std::string value = data["value"].Text();
  LogicPort* const logic = modules().Find<LogicPort>("logic");
  const auto go_to = [logic](LocationInfo place) -> Action { return [logic, place] { logic->GotoObject(place); }; };
  const Action open_bank = [this] { Int<ShopOperations>().DialogBankShow(); };
  const Action open_player = [this] { screens().PlayerOpen(); };

  if (type == "ho_completed" || type == "zz_completed") {
    return {strings().Get("str_" + value), go_to({LocationType::kSlot, value})};
  }
  if (type == "craft_pet" || type == "pet_helper") {
    return {strings().Get("str_item_" + value), [logic, value] {
              // The place is looked up at the tap, not when the event arrives; without one the tap
              // leads nowhere.
              if (const auto place = logic->FindItemLocation(value)) logic->GotoObject(*place);
            }};
  }
  if (type == "bankwheel_reward")
    return {Concat(strings().Get("str_item_" + data["name"].Text()), ' ', value), open_bank};
  if (type == "purchase_bank") return {value, open_bank};
  if (type == "daily_quests") return {value, go_to({LocationType::kDailyQuests, ""})};
  if (type == "achievement") return {strings().Get(Concat("str_ach_", value, "_header")), open_player};
  if (std::ranges::count(kPlayerCardTypes, type) > 0) return {value, open_player};
  // An action that does nothing is still an action, so such a line takes taps and fades away on
  // one.
  return {value, [] {}};
}

void MotivationTicker::MotivationMessageShow(Line line) {
  history_.push_back(line);
  queue_.push_back(std::move(line));
  // While a burst runs or waits, queueing is enough: ShowNext gets to the line in its turn.
  if (std::exchange(busy_, true)) return;

  const bool on_map = GetObjectPrefix(scene().rooms().current()) == "rm";
  if (on_map && window_queue().IsWindowQueueReleased()) return ShowNext();
  // Off the map the burst starts when a room next opens, on the map when the window queue is
  // released. One subscription serves all the lines queued meanwhile.
  bus().AddSubscriber(
      on_map ? "interface:window_queue_released" : "logic:room_opened", [this] { ShowNext(); }, Once::kYes);
}

void MotivationTicker::ShowNext() {
  // The timer also runs after the last line, so a line that comes within that second continues the
  // burst at the next number. After that, numbering starts from the top again.
  if (queue_.empty()) {
    busy_ = false;
    line_number_ = 0;
    return;
  }
  const Line line = std::move(queue_.front());
  queue_.pop_front();
  ++line_number_;

  const Object text = CreateLine(line).SetInput(!line.on_tap.IsEmpty());
  Rise(text);
  taps().SetTapTrigger(text, [text, on_tap = line.on_tap] {
    on_tap();
    FadeAway(text);
  });
  // Lines outlive this period, so several are on screen together, each a step below the one
  // before.
  Find("tmr_int_motivation_messages").StartTimer(kLinePeriod, [this] { ShowNext(); });
}

Object MotivationTicker::CreateLine(const Line& line) const {
  // The line of that number in the last burst may still be rising.
  const std::string usual_name = Concat("txt_int_motivation_messages_", line_number_);
  std::string name = usual_name;
  // A burst of one line is over after a second, but its line lives for 4.5. A new first line then
  // becomes "txt_int_motivation_messages_1_2".
  for (int twin = 2; scene().Exists(name); ++twin) name = Concat(usual_name, '_', twin);

  const Object text = templates().CreateFrom("txt_int_motivation_messages_default", name, "int_motivation_messages");
  // Numbers start at 1, so the first line begins at 120 + 40 = 160 and the third at 240.
  text.SetText(line.text).SetRaw(line.raw).SetPosition(cmn().GetScreenSize().w / 2, kFirstY + kLineStep * line_number_);
  // Measured last, since the size depends on the text and on whether its markup is read.
  return text.SetInputRect(Rect::Centered(text.DrawnSize()));
}

}  // namespace curio
