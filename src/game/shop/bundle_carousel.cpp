/*
 * Shows bundles as cards in a sideways list, where the card nearest the middle is the largest and
 * has the focus. Create sets up the list and its timers and must come before any drag; Build fills
 * the list, Clear empties it for another Build, and Delete takes everything down. A drag or a Step
 * keeps CardUpdate running until shortly after the drop, and then settled_ is called. Separately,
 * one shared timer refreshes the time left on the timed cards. Note that focus_ counts from 1,
 * while scroll positions and IndexOf count from 0.
 */
#include "game/shop/bundle_carousel.h"

#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "game/ui/scrolls.h"
#include "game/ui/templates.h"

namespace curio::shop {
namespace {

constexpr char kList[] = "int_dialog_bundle_sales_mid_bundles";
constexpr char kListTemplate[] = "scc_int_dialog_bundle_sales_default_bundles_table";
constexpr char kDropTimer[] = "tmr_int_dialog_bundle_sales_mid_dragdrop";
constexpr char kUpdateTimer[] = "tmr_int_dialog_bundle_sales_mid_update";
constexpr char kCountdownTimer[] = "tmr_int_dialog_bundle_sales_mid";
constexpr char kLeftArrow[] = "spr_int_dialog_bundle_sales_mid_bundles_lft_arrow";
constexpr char kRightArrow[] = "spr_int_dialog_bundle_sales_mid_bundles_rgt_arrow";
constexpr char kFirstCard[] = "obj_int_dialog_bundle_sales_bundle_first_hub";
constexpr char kLastCard[] = "obj_int_dialog_bundle_sales_bundle_last_hub";

constexpr Seconds kDropTime = 0.1;
constexpr Seconds kUpdatePeriod = 0.01;
constexpr Seconds kCountdownPeriod = 1;
constexpr double kCardWidth = 278;
constexpr double kShrink = 0.3;       // at one card's distance from the middle
constexpr double kScaledReach = 1.5;  // in cards
// Less than half a card's width, so with neighbours a card apart at most one can take the focus.
// When none is near enough, the old focus stays.
constexpr double kFocusReach = 90;

constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 3600;
constexpr Seconds kDay = 24 * kHour;

std::string CardOf(const Value& id) { return Concat("int_dialog_bundle_sales_bundle_", id.Text()); }

}  // namespace

// DropEnd calls settled without testing it, so it must not be empty.
BundleCarousel::BundleCarousel(Context& context, Action settled)
    : GameComponent(context), settled_(std::move(settled)) {}

Object BundleCarousel::Container() const { return Find(Concat("scc_", kList)); }

Object BundleCarousel::Card(const std::string& card, std::string_view prefix, std::string_view part) const {
  return Find(Concat(prefix, '_', card, '_', part));
}

void BundleCarousel::Create() {
  ObjectProperties properties = Find(kListTemplate).properties();
  properties.handlers[Trigger::kDragStart] = [this](const std::string&) { DragStart(); };
  properties.handlers[Trigger::kDrop] = [this](const std::string&) { Drop(); };
  scrolls().ContainerCreate(kList, properties).SetShown(true);
  // Drop and CardUpdate start these timers without naming an action, so they rely on the ones set
  // here.
  Find(kDropTimer).SetActive(true).SetEndAction([this] { DropEnd(); });
  Find(kUpdateTimer).SetActive(true).SetEndAction([this] { CardUpdate(); });
}

// The hubs at both ends aren't in cards_: they are never scaled or focused, and Clear removes them
// by name. Cards are appended, so an earlier list has to be cleared first.
void BundleCarousel::Build(const std::vector<BundleInfo>& bundles) {
  const Object list = Container();
  templates().CreateFrom("obj_int_dialog_bundle_sales_default_bundle_hub", kFirstCard, list);
  for (const BundleInfo& bundle : bundles) AddCard(bundle);
  templates().CreateFrom("obj_int_dialog_bundle_sales_default_bundle_hub", kLastCard, list);
  scrolls().ContainerSet(kList, static_cast<int>(bundles.size()));
  scrolls().ContainerUpdate(kList);
}

void BundleCarousel::AddCard(const BundleInfo& bundle) {
  const std::string card = CardOf(bundle.id);
  cards_.push_back(card);
  card_.Create(card, Container());
  Card(card, "txt", "header").SetText(bundle.name);
  Card(card, "spr", "icon").SetResource(Concat("assets/content/interface/int_dialog_bundle_sales/icons/", bundle.icon));
  const bool timed = bundle.time.has_value();
  Card(card, "spr", "arrow").SetVisible(timed);
  Card(card, "txt", "time").SetVisible(timed);
  if (timed) {
    WriteTime(card, *bundle.time);
    RegisterCountdown(card, *bundle.time);
  }
}

void BundleCarousel::Clear() {
  // Stopped before the cards are deleted, so that no tick writes to a card that is gone.
  StopCountdowns();
  for (const std::string& card : cards_) Find(Concat("obj_", card, "_hub")).Delete();
  cards_.clear();
  Find(kFirstCard).Delete();
  Find(kLastCard).Delete();
  if (Container().Exists()) SetPosition(0);
  focus_ = 1;
}

void BundleCarousel::Delete() {
  // Both timers stop first, because CardUpdate restarts itself for as long as dragging_ is set.
  Find(kDropTimer).StopTimer();
  Find(kUpdateTimer).StopTimer();
  dragging_ = false;
  Clear();
  scrolls().ContainerDelete(kList);
}

std::optional<int> BundleCarousel::IndexOf(const Value& id) const {
  for (int index = 0; index < std::ssize(cards_); ++index) {
    // Ids are compared by the card names made from their text, not as values.
    if (cards_[index] == CardOf(id)) return index;
  }
  return std::nullopt;
}

int BundleCarousel::position() const { return static_cast<int>(std::lround(Container().scroll_position())); }

void BundleCarousel::SetPosition(int index) const { Container().SetScrollPosition(index); }

// Stands in for a finger's drag after the list is moved by code, so the cards are rescaled and
// settled_ is called just the same.
void BundleCarousel::RunDragCycle() {
  DragStart();
  Drop();
}

// Answers false at either end and changes nothing. With 5 cards, focus 2 and position 1, a step of
// 1 moves to position 2 and focus 3.
bool BundleCarousel::Step(int direction) {
  const int count = static_cast<int>(cards_.size());
  const int target = focus_ + direction;
  if (target < 1 || target > count) return false;
  const int moved = position() + direction;
  if (moved >= 0 && moved <= count - 1) SetPosition(moved);
  RunDragCycle();
  // CardUpdate may have set the focus from where the cards stood during the cycle; the scroll
  // position has the last word here.
  focus_ = position() + 1;
  return true;
}

void BundleCarousel::DragStart() {
  // A new drag soon after a drop must not be ended by the earlier drop's timer.
  Find(kDropTimer).StopTimer();
  // Set before CardUpdate, which schedules its next run only while this is true.
  dragging_ = true;
  CardUpdate();
}

// The updates go on for another 0.1 seconds, so the cards keep their scale while the list comes to
// rest.
void BundleCarousel::Drop() { Find(kDropTimer).StartTimer(kDropTime); }

void BundleCarousel::DropEnd() {
  dragging_ = false;
  settled_();
}

void BundleCarousel::CardUpdate() {
  const Object list = Container();
  const std::optional<Rect> crop = list.crop();
  const double middle = crop ? crop->Center().x : 0;
  for (int index = 0; index < std::ssize(cards_); ++index) {
    const Object hub = Find(Concat("obj_", cards_[index], "_hub"));
    const double x = std::abs(hub.x() - middle);
    if (x >= kScaledReach * kCardWidth) continue;
    // Size and opacity fall together with distance: 1 in the middle, 0.85 at 139 and 0.7 at 278.
    // Cards from 417 on are skipped and keep their last look.
    const double look = 1 - kShrink * x / kCardWidth;
    hub.SetScale(look).SetAlpha(look);
    if (x < kFocusReach) focus_ = index + 1;
  }
  const int count = static_cast<int>(cards_.size());
  SetArrow(kRightArrow, focus_ < count);
  SetArrow(kLeftArrow, focus_ > 1);
  if (dragging_) Find(kUpdateTimer).StartTimer(kUpdatePeriod);
}

void BundleCarousel::SetArrow(std::string_view arrow, bool usable) const {
  Find(arrow).SetVisible(usable).SetInput(usable);
}

void BundleCarousel::RegisterCountdown(const std::string& card, Seconds left) {
  // The moment of registration is kept with the time left, so the rest is worked out from the
  // clock and late ticks add no drift. With 100 left at 50, a tick at 80 shows 70.
  countdowns_.push_back({card, left, clock().PreciseNow()});
  const Object timer = Find(kCountdownTimer);
  // One timer serves all cards; a card added while it runs joins the next tick without restarting
  // it.
  if (!timer.playing()) timer.SetActive(true).StartTimer(kCountdownPeriod, [this] { RefreshCountdowns(); });
}

void BundleCarousel::RefreshCountdowns() {
  const double now = clock().PreciseNow();
  for (auto countdown = countdowns_.begin(); countdown != countdowns_.end(); ++countdown) {
    const Seconds left = countdown->left - (now - countdown->since);
    if (left < 1) {
      // An expired card keeps its last words until the list changes.
      countdowns_.erase(countdown);
      // The erased iterator can't be advanced, so the pass ends here. Cards after it are refreshed
      // on the next tick.
      break;
    }
    WriteTime(countdown->card, left);
  }
  // With no countdown left the timer rests until RegisterCountdown starts it again.
  if (!countdowns_.empty()) Find(kCountdownTimer).StartTimer(kCountdownPeriod);
}

void BundleCarousel::StopCountdowns() {
  Find(kCountdownTimer).StopTimer();
  countdowns_.clear();
}

// Rounds up to the next whole unit: 90000 seconds show as 2 days, 5400 as 2 hours and 30 as 1
// minute. The limits are exclusive, so exactly one day shows as 24 hours and exactly one hour as
// 60 minutes.
void BundleCarousel::WriteTime(const std::string& card, Seconds left) const {
  const Object text = Card(card, "txt", "time");
  if (left > kDay) {
    text.SetText("str_int_dialog_bundle_sales_day").SetParam(0, std::ceil(left / kDay));
  } else if (left > kHour) {
    text.SetText("str_int_dialog_bundle_sales_hour").SetParam(0, std::ceil(left / kHour));
  } else {
    text.SetText("str_int_dialog_bundle_sales_minute").SetParam(0, std::ceil(left / kMinute));
  }
}

}  // namespace curio::shop
