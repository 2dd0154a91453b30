#include "game/ui/overlays/system_messages.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio {
namespace {

constexpr std::string_view kLayer = "int_system_message";
constexpr const char* kPlainTimer = "tmr_int_system_message";
constexpr const char* kCompositeTimer = "tmr_int_system_message_composite";
constexpr const char* kCountTimer = "tmr_int_system_message_extended";

constexpr Seconds kPause = 0.35;
constexpr Seconds kPlainLife = 3.5;
constexpr Seconds kRowLife = 3;
constexpr double kStartY = 200;
constexpr double kRestY = 170;
constexpr double kEndY = 50;
constexpr double kCountTravel = 150;
constexpr double kCountIconWidth = 32;
constexpr Seconds kPutAwayTime = 0.3;  // as long as a window takes to come in
constexpr std::string_view kCountPrefix = "obj_int_system_message_default_extended_";

constexpr std::string_view kUnannounced[] = {"postcard", "cornucopia", "ghosthalloween", "ghostchristmas",
                                             "ghostspring"};

struct CountStyle {
  std::string_view name;
  std::string_view clip;
  Color color;
};
constexpr Color kItemColor{1.0000, 0.9176, 0.7803};
constexpr CountStyle kCountStyles[] = {
    {"experience", "icon_experience", {0.9882, 0.8274, 0.5490}},
    {"coin", "icon_coins", {0.9607, 0.5058, 0.3294}},
    {"diamond", "icon_diamonds", {0.7529, 0.6039, 0.9764}},
    {"item", "icon_gift", kItemColor},
};

std::string Colored(std::string_view text, Color color) {
  return Concat("<color r='", FormatFixed(color.r, 6), "' g='", FormatFixed(color.g, 6), "' b='",
                FormatFixed(color.b, 6), "'>", text, "</color>");
}

// The message swells in, follows `path` along y, fades, and is deleted.
void Float(const Object& message, Keys path) {
  const Seconds life = path.back().time;
  const auto at = [life](double share, double value) { return Key(share * life, Ease::kInOut, value); };
  message.Animate(Channel::kY, std::move(path), [message] { message.Delete(); })
      .Animate(Channel::kAlpha, {at(0, 0), at(0.2, 1), at(0.5, 1), at(1, 0)})
      .Animate(Channel::kScale, {at(0, 0.6), at(0.2, 1), at(0.4, 1), at(1, 0.8)});
}

}  // namespace

void SystemMessages::Init() {
  number_ = 0;
  queues_.clear();
  Find(kLayer).SetScale(cmn().GetInterfaceScale());

  OverlayOperations& operations = Int<OverlayOperations>();
  operations.SystemMessageShow = [this](const std::string& text, bool /*raw*/) {
    Enqueue(kPlainTimer, [this, text] { ShowPlain(text); });
  };
  operations.SystemMessageCompositeShow = [this](const std::string& part1, const std::string& part2,
                                                 const std::string& icon) {
    Enqueue(kCompositeTimer, [this, part1, part2, icon] { ShowComposite(part1, part2, icon); });
  };
  operations.ExtendedShow = [this](std::optional<Vec2> position, const PopupItem& item) {
    ExtendedShow(position, item);
  };

  held_.clear();
  bus().AddSubscriber("interface:window_showe", [this] {
    if (windows().GetWindowShown().empty()) PutAwayCounts();
  });
  bus().AddSubscriber("interface:window_queue_released", [this] { ShowHeldCounts(); });
}

// A count told over the map would float across a window that the queue is bringing over the map: it waits until the
// map is seen again. Counts told while a window is open belong to that window and show over it.
bool SystemMessages::IsWindowComing() const {
  return windows().GetWindowShown().empty() && !window_queue().GetCurrentWindowName().empty();
}

void SystemMessages::PutAwayCounts() {
  for (const Object& message : Find(kLayer).Children()) {
    if (!message.name().starts_with(kCountPrefix)) continue;
    message.StopAnimations().AnimateTo(Channel::kAlpha, 0, kPutAwayTime, Ease::kOut, [message] { message.Delete(); });
  }
}

void SystemMessages::ShowHeldCounts() {
  for (auto& [position, item] : std::exchange(held_, {})) ExtendedShow(position, item);
}

bool SystemMessages::ExtendedShow(std::optional<Vec2> position, const PopupItem& item) {
  const std::string name = ToLower(item.name);
  if (std::ranges::any_of(kUnannounced, [&name](std::string_view word) { return Contains(name, word); })) return false;
  if (IsWindowComing()) {
    held_.emplace_back(position, item);
    return true;
  }
  const Vec2 point = position.value_or(cmn().CorrectCoords(kGameField.Center()));
  const Object timer = scene().Create(Kind::kTimer, Concat(kCountTimer, "_p", point.x, 'x', point.y), kCountTimer);
  Enqueue(timer.name(), [this, point, item] { ShowCount(point, item); });
  return true;
}

void SystemMessages::Enqueue(const std::string& timer, Action show) {
  const auto [queue, was_idle] = queues_.try_emplace(timer);
  queue->second.push_back(std::move(show));
  if (was_idle) ShowNext(timer);
}

void SystemMessages::ShowNext(const std::string& timer) {
  if (timer == kPlainTimer) trace().Write("ShowNext");
  std::deque<Action>& queue = queues_[timer];
  if (queue.empty()) {
    queues_.erase(timer);
    // Counts show wherever the pointer is, so their timers would pile up.
    if (timer.starts_with(kCountTimer)) Find(timer).Delete();
    return;
  }
  const Action show = queue.front();
  queue.pop_front();
  ++number_;
  show();
  Find(timer).StartTimer(kPause, [this, timer] { ShowNext(timer); });
}

void SystemMessages::ShowPlain(const std::string& text) {
  const Object message = Copy("txt_int_system_message_default", Concat('_', number_));
  message.SetText(text).SetX(cmn().GetScreenSize().w / 2);
  Float(message,
        {{0, kStartY}, {0.2 * kPlainLife, kRestY}, {0.4 * kPlainLife, kRestY}, {kPlainLife, Ease::kIn, kEndY}});
}

void SystemMessages::ShowComposite(const std::string& part1, const std::string& part2, const std::string& icon) {
  const std::string ending = Concat('_', number_);
  const Object message = Copy("obj_int_system_message_default_composite", ending);
  const Object first = Find("txt_int_system_message_default_composite_part1" + ending).SetText(part1);
  const Object picture = Find("spr_int_system_message_default_composite_icon" + ending).SetShown(!icon.empty());
  const Object second = Find("txt_int_system_message_default_composite_part2" + ending).SetShown(!part2.empty());

  std::vector<RowEntry> row = {{first}};
  if (!icon.empty()) row.emplace_back(picture.LoopClip("icon_" + icon));
  if (!part2.empty()) row.emplace_back(second.SetText(part2));
  layout().IconTextForm(row);
  message.SetX(cmn().GetScreenSize().w / 2 / cmn().GetInterfaceScale());
  Float(message, {{0, kStartY}, {kRowLife, Ease::kInOut, kEndY}});
}

void SystemMessages::ShowCount(Vec2 position, const PopupItem& item) {
  const auto* style = std::ranges::find(kCountStyles, item.name, &CountStyle::name);
  const bool is_currency = style != std::end(kCountStyles);
  const std::string base = Concat("int_system_message_default_extended_", is_currency ? "anim" : "spr");
  const std::string ending = '_' + item.id.value_or(Concat(number_));
  const Object message = Copy("obj_" + base, ending);
  const Object icon = Find(Concat("spr_", base, ending));
  const Object label = Find(Concat("txt_", base, ending));

  const char* sign = item.count > 0 ? "+ " : "- ";
  const double amount = std::fabs(item.count);
  if (is_currency) {
    icon.LoopClip(style->clip);
    label.SetText(Colored(sign + FormattingNumber(amount), style->color));
  } else if (item.name.empty()) {
    label.SetText(Concat(sign, amount));
  } else {
    icon.SetResource(database().items().GetItemRes(item.name).value_or(""));
    label.SetText(Colored(Concat(sign, amount, " x ", strings().Get("str_item_" + item.name)), kItemColor));
  }

  const double width = layout().IconTextForm({{icon, kCountIconWidth}, {label}});
  message.SetX(std::min(position.x, cmn().GetScreenSize().w - width / 2));
  const double travel = item.count > 0 ? -kCountTravel : kCountTravel;
  Float(message, {{0, position.y}, {kRowLife, Ease::kInOut, position.y + travel}});
}

Object SystemMessages::Copy(std::string_view original, std::string_view ending) const {
  // An item's id may equal the running number of a count that still floats.
  Find(Concat(original, ending)).Delete();
  return Find(original).Clone(ending).AttachTo(kLayer);
}

}  // namespace curio
