#include "game/ui/overlays/system_messages.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/overlays/count_obstacles.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio {
namespace {

constexpr std::string_view kLayer = "int_system_message";
constexpr const char* kPlainTimer = "tmr_int_system_message";
constexpr const char* kCompositeTimer = "tmr_int_system_message_composite";
constexpr const char* kCountTimer = "tmr_int_system_message_extended";
constexpr std::string_view kFrontTimer = "tmr_int_system_message_fronts";
constexpr Seconds kFrontCheck = 0.05;

constexpr Seconds kPause = 0.35;
constexpr Seconds kPlainLife = 3.5;
constexpr Seconds kRowLife = 3;
constexpr double kStartY = 200;
constexpr double kRestY = 170;
constexpr double kEndY = 50;
constexpr double kCountTravel = 150;
constexpr double kCountIconWidth = 32;
constexpr Seconds kPutAwayTime = 0.3;  // as long as a window takes to come in
constexpr double kPlatePadding = 28;
constexpr double kPlateHeight = 44;
constexpr double kClearance = 6;     // screen units between a count and what it passes
constexpr int kPlacesAcross = 8;     // tried on each side, half a count's width apart
constexpr int kPlacesUpAndDown = 6;  // tried above and below, half a count's height apart
constexpr Seconds kLookAhead = 0.1;  // the step at which two counts' ways are compared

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

Rect Moved(const Rect& box, Vec2 by) { return {box.x + by.x, box.y + by.y, box.w, box.h}; }

Rect Grown(const Rect& box, double by) { return {box.x - by, box.y - by, box.w + 2 * by, box.h + 2 * by}; }

Rect Joined(const Rect& a, const Rect& b) {
  const double x = std::min(a.x, b.x);
  const double y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

// Where a count that began at `start` stands after `age` of its life.
Rect AlongTheWay(const Rect& start, double travel, Seconds age) {
  return Moved(start, {0, travel * Eased(Ease::kInOut, std::clamp(age / kRowLife, 0.0, 1.0))});
}

}  // namespace

void SystemMessages::Init() {
  number_ = 0;
  queues_.clear();
  flights_.clear();
  fronts_.clear();
  Find(kLayer).SetScale(cmn().GetInterfaceScale());

  OverlayOperations& operations = Int<OverlayOperations>();
  operations.SystemMessageShow = [this](const std::string& text, bool /*raw*/) {
    Enqueue(kPlainTimer, [this, text] {
      ShowPlain(text);
      return true;
    });
  };
  operations.SystemMessageCompositeShow = [this](const std::string& part1, const std::string& part2,
                                                 const std::string& icon) {
    Enqueue(kCompositeTimer, [this, part1, part2, icon] {
      ShowComposite(part1, part2, icon);
      return true;
    });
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
  for (const auto& [name, front] : std::map(fronts_)) PutAway(Find(name));
}

// Once only: a count that fades already is no longer watched.
void SystemMessages::PutAway(const Object& message) {
  fronts_.erase(message.name());
  if (!message.Exists()) return;
  std::erase_if(flights_, [&message](const Flight& flight) { return flight.name == message.name(); });
  message.StopAnimations().AnimateTo(Channel::kAlpha, 0, kPutAwayTime, Ease::kOut, [message] { message.Delete(); });
}

void SystemMessages::WatchFronts() {
  const std::string& room = scene().rooms().current();
  for (const auto& [name, front] : std::map(fronts_)) {
    const Object message = Find(name);
    if (!message.Exists()) {
      fronts_.erase(name);
    } else if (front.window.empty() ? room != front.room : !windows().IsWindowShown(front.window)) {
      // A count told as its window began to close, as the price of what the window's button bought, stands over what
      // the window leaves in front.
      if (const std::optional<Seconds> hidden = windows().HiddenAt(front.window); hidden && *hidden <= front.told) {
        fronts_[name] = {windows().GetWindowShown(), room, front.told};
      } else {
        PutAway(message);
      }
    }
  }
  if (fronts_.empty()) return Find(kFrontTimer).Delete();
  Object timer = Find(kFrontTimer);
  if (!timer.Exists()) timer = scene().Create(Kind::kTimer, kFrontTimer, kCountTimer);
  timer.StartTimer(kFrontCheck, [this] { WatchFronts(); });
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
  Enqueue(timer.name(), [this, point, item] { return ShowCount(point, item); });
  return true;
}

void SystemMessages::Enqueue(const std::string& timer, Callback<bool()> show) {
  const auto [queue, was_idle] = queues_.try_emplace(timer);
  queue->second.push_back(std::move(show));
  if (was_idle) ShowNext(timer);
}

void SystemMessages::ShowNext(const std::string& timer) {
  if (timer == kPlainTimer) trace().Write("ShowNext");
  std::deque<Callback<bool()>>& queue = queues_[timer];
  if (queue.empty()) {
    queues_.erase(timer);
    // Counts show wherever the pointer is, so their timers would pile up.
    if (timer.starts_with(kCountTimer)) Find(timer).Delete();
    return;
  }
  const Callback<bool()> show = queue.front();
  ++number_;
  // A count that finds no clear place yet keeps the head of its queue and tries again after the pause.
  if (show()) queue.pop_front();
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

bool SystemMessages::ShowCount(Vec2 position, const PopupItem& item) {
  const auto* style = std::ranges::find(kCountStyles, item.name, &CountStyle::name);
  const bool is_currency = style != std::end(kCountStyles);
  const std::string base = Concat("int_system_message_default_extended_", is_currency ? "anim" : "spr");
  const std::string ending = '_' + item.id.value_or(Concat(number_));
  const Object message = Copy("obj_" + base, ending);
  const Object plate = Find(Concat("spr_", base, "_plate", ending));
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
  plate.SetSize(width + kPlatePadding, kPlateHeight);
  message.SetPosition(std::min(position.x, cmn().GetScreenSize().w - width / 2), position.y);
  const double travel = item.count > 0 ? -kCountTravel : kCountTravel;

  // The whole count, at its full size, on the screen.
  std::optional<Rect> box;
  for (const Object& part : {plate, icon, label}) {
    if (const std::optional<Rect> bounds = part.ScreenBounds(); bounds && !bounds->IsEmpty()) {
      box = box ? Joined(*box, *bounds) : *bounds;
    }
  }
  std::erase_if(flights_, [now = clock().uptime()](const Flight& flight) { return now - flight.began >= kRowLife; });
  const double scale = cmn().GetInterfaceScale();
  const Vec2 told = Find(kLayer).ToScreen(message.position());
  const std::optional<Vec2> shift = box ? FindClearPlace(*box, travel * scale, told) : Vec2{};
  if (!shift) {
    message.Delete();
    return false;
  }
  const Vec2 start = message.position() + Vec2{shift->x / scale, shift->y / scale};
  message.SetPosition(start);
  if (box) flights_.push_back({message.name(), Moved(*box, *shift), travel * scale, clock().uptime()});
  Float(message, {{0, start.y}, {kRowLife, Ease::kInOut, start.y + travel}});
  const bool watching = !fronts_.empty();
  fronts_[message.name()] = {windows().GetWindowShown(), scene().rooms().current(), clock().uptime()};
  if (!watching) WatchFronts();
  return true;
}

std::optional<Vec2> SystemMessages::FindClearPlace(const Rect& box, double travel, Vec2 told) const {
  const Seconds now = clock().uptime();

  // In front of the map: the top window, else the screen that is open. A count told outside the window passes beside
  // it as a whole where it can; any count passes beside its buttons, texts and icons, but for what it tells of. With
  // no window, the heads-up display's controls under the windows stand in front too, and a count passes beside them
  // where there is room.
  Object front;
  const std::string window = windows().GetWindowShown();
  if (!window.empty()) {
    front = Find(window);
  } else if (const std::string room = scene().rooms().current(); GetObjectPrefix(room) == "int") {
    front = Find(room);
  }
  std::vector<CountObstacle> found;
  if (front.Exists()) CollectParts(front, found);
  const std::size_t in_front = found.size();
  if (const Object windows_layer = Find("hub_int_window").IfPresent(); window.empty() && windows_layer.Exists()) {
    for (const Object& hub : Find("int_control").Children()) {
      if (hub.z() >= windows_layer.z() || !hub.IsOnScreen()) continue;
      for (const Object& control : hub.Children()) CollectParts(control, found);
    }
  }
  const std::vector<Object> sources = SourcesAt(told, found);
  std::vector<Rect> parts;
  std::vector<Rect> hud;
  std::optional<Rect> whole;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const auto& [part, bounds, root] = found[i];
    if (i < in_front) whole = whole ? Joined(*whole, bounds) : bounds;
    if (std::ranges::any_of(sources, [&](const Object& source) { return IsWithin(part, source, root); })) continue;
    (i < in_front ? parts : hud).push_back(bounds);
  }
  std::vector<std::vector<Rect>> tiers;
  if (whole && !window.empty() && !whole->Contains(told)) tiers.push_back({*whole});
  if (!hud.empty()) {
    tiers.push_back(parts);
    tiers.back().insert(tiers.back().end(), hud.begin(), hud.end());
  }
  tiers.push_back(parts);

  const Size screen = cmn().GetScreenSize();
  const auto is_clear = [&](Vec2 shift, const std::vector<Rect>& obstacles) {
    const Rect moved = Moved(box, shift);
    // It starts whole on the screen, and may leave it on its way up or down.
    if (moved.x < 0 || moved.y < 0 || moved.Right() > screen.w || moved.Bottom() > screen.h) return false;
    const Rect way = Joined(moved, Moved(moved, {0, travel}));
    const Rect kept = Grown(way, kClearance);
    if (std::ranges::any_of(obstacles, [&kept](const Rect& part) { return part.Intersects(kept); })) return false;
    for (const Flight& flight : flights_) {
      for (Seconds age = 0; now - flight.began + age < kRowLife; age += kLookAhead) {
        const Rect mine = Grown(AlongTheWay(moved, travel, age), kClearance);
        if (mine.Intersects(AlongTheWay(flight.start, flight.travel, now - flight.began + age))) return false;
      }
    }
    return true;
  };

  // The places near the one asked for, nearest first; a step aside costs less than one up or down.
  std::vector<Vec2> places;
  for (int across = -kPlacesAcross; across <= kPlacesAcross; ++across) {
    for (int up = -kPlacesUpAndDown; up <= kPlacesUpAndDown; ++up) {
      places.push_back({across * (box.w / 2 + kClearance), up * (box.h / 2 + kClearance)});
    }
  }
  std::ranges::stable_sort(places, {}, [](Vec2 place) { return place.x * place.x + 2.25 * place.y * place.y; });
  for (const std::vector<Rect>& obstacles : tiers) {
    for (const Vec2 place : places) {
      if (is_clear(place, obstacles)) return place;
    }
  }
  return std::nullopt;
}

Object SystemMessages::Copy(std::string_view original, std::string_view ending) const {
  // An item's id may equal the running number of a count that still floats.
  Find(Concat(original, ending)).Delete();
  return Find(original).Clone(ending).AttachTo(kLayer);
}

}  // namespace curio
