/*
 * Slides the task list in and out at the bottom edge of the screen and carries each found item
 * from the scene to its slot. A flight runs through TaskComplete, LiftOff, Arrive and PutBack: the
 * item hangs on a temporary carrier in the interface layer and gets its old placement back once
 * its entry has faded. in_flight_ keeps the placements meanwhile, and free_slots_ queues the slots
 * that arrivals release. Arrive then reports to PlayItems, which may answer with TaskActivate for
 * the next task.
 */
#include "game/scenes/play/panels/task_panel.h"

#include "engine/device.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/framework.h"

namespace curio::scenes {
namespace {
// Added to the screen height: y grows downwards, so the panel hides this far under the lower edge.
constexpr double kHiddenBelow = 100;
// Makes room for the modifier tool, which a wide screen has anyway.
constexpr double kShift = 40;
// Compared with half the screen width, so screens up to 1104 wide count as narrow.
constexpr double kRoomyHalfWidth = 552;
constexpr double kDecorOverhang = 2;
constexpr Seconds kFadeInTime = 0.3;
}  // namespace

void TaskPanel::Init() {
  in_flight_.clear();
  hidden_ = silhouette_ = shifted_ = false;
  const Size screen = cmn().GetScreenSize();
  panel().SetPosition(DefaultX(), screen.h + kHiddenBelow).SetScale(cmn().GetInterfaceScale());
  Find("obj_int_taskpanel_task_silhouette_use").SetPosition(DefaultX(), screen.h);
  bus().AddSubscriber("int_ho:modifications", [this](const Value& on) { Shift(on.Flag()); });
  bus().AddSubscriber("int_ho:silhouette", [this](const Value& on) { silhouette_ = on.Flag(); });

  Int<OverlayOperations>().EventChangePanel("int_taskpanel");
  Find("anm_int_taskpanel_tool_decor_events").SetPosition(-kDecorOverhang, screen.h);
  Find("anm_int_taskpanel_hint_decor_events").SetPosition(screen.w, screen.h + kDecorOverhang);
}

// With four items, slots 5 and 6 stay transparent. They are not entered in free_slots_ either, so
// no later task takes them; only an arrival frees a slot.
void TaskPanel::Show(const std::vector<std::string>& items) {
  hidden_ = false;
  Find("int_taskpanel").SetShown(true);
  slot_of_.clear();
  free_slots_.clear();
  for (int slot = 1; slot <= kSlots; ++slot) {
    slots_.NamePart("txt", slot).SetAlpha(0);
    slots_.NamePart("pfx", slot).SetShown(false);
    if (slot <= std::ssize(items)) Assign(slot, items[slot - 1]);
  }
  silhouette_ ? slots_.ShowSilhouettes(items) : slots_.ShowNames();
  SlideTo(true, Ease::kOut);
}

void TaskPanel::Hide() {
  // A second call skips the slide but still runs the cleanup below.
  if (!std::exchange(hidden_, true)) {
    SlideTo(false, Ease::kIn, [this] {
      Find("int_taskpanel").SetShown(false);
      HideSilhouette(true);
      // Undoes a sideways shift, out of sight, so that the next Show rises in the middle.
      panel().Stop(Channel::kX).SetX(DefaultX());
    });
  }
  for (int slot = 1; slot <= kSlots; ++slot) slots_.NamePart("txt", slot).Stop(Channel::kAlpha);
  // Items still on their way go back to the scene at once. PutBack deletes the carrier, and its
  // absence is what makes a late Arrive give up.
  for (const auto& [item, placement] : in_flight_) {
    PutBack(item);
    TrailOf(item).Delete();
  }
}

void TaskPanel::HideSilhouette(bool instant) {
  if (instant) return slots_.ShowNames();
  Find("obj_int_taskpanel_task_silhouette_use").SetVisible(true);
  // The looks are swapped at the lowest point of the dip, where the change cannot be seen.
  SlideTo(false, Ease::kOut, [this] {
    slots_.ShowNames();
    SlideTo(true, Ease::kOut);
  });
}

void TaskPanel::UpdateCounter(int completed, int total) const {
  Find("txt_int_taskpanel_header").SetParam(0, completed).SetParam(1, total);
}

double TaskPanel::DefaultX() const { return cmn().GetScreenSize().w / 2; }

void TaskPanel::SlideTo(bool shown, Ease ease, Action end) const {
  // On a screen 768 high the panel rests at 768 and hides at 868.
  const double y = cmn().GetScreenSize().h + (shown ? 0 : kHiddenBelow);
  panel().AnimateTo(Channel::kY, y, kSlideTime, ease, std::move(end));
}

void TaskPanel::Shift(bool shifted) {
  // The exchange returns the old state; a repeated event must not restart the movement.
  if (std::exchange(shifted_, shifted) == shifted) return;
  const double from = panel().x();
  // A screen 1000 wide moves the panel from 500 to 540; one 1200 wide leaves it at 600.
  const double to = DefaultX() + (shifted && DefaultX() <= kRoomyHalfWidth ? kShift : 0);
  // Holds still for one slide time and moves during the second.
  panel().Animate(Channel::kX, {{0, from}, {kSlideTime, from}, {2 * kSlideTime, Ease::kInOut, to}});
}

// The names stay current behind the silhouettes, for when the modifier tool brings them back.
void TaskPanel::Assign(int slot, const std::string& item) {
  slot_of_[item] = slot;
  const HoTask task = play().items().GetTaskData(item).value_or(HoTask{});
  slots_.NamePart("txt", slot).SetAlpha(1).SetText(Concat("tsk_", task.itm));
}

void TaskPanel::TaskActivate(const std::string& item) {
  // Needs a slot freed by Arrive beforehand; without one the task is not shown.
  if (free_slots_.empty()) return;
  const int slot = free_slots_.front();
  free_slots_.pop_front();
  Assign(slot, item);
  if (silhouette_) slots_.GiveSilhouette(slot, Find(item));
  const Object entry = silhouette_ ? slots_.SilhouettePart("spr", slot) : slots_.NamePart("txt", slot);
  // Starts from 0 explicitly, because Assign and GiveSilhouette have just made the entry opaque.
  entry.Animate(Channel::kAlpha, {{0, 0.0}, {kFadeInTime, 1.0}});
}

Object TaskPanel::CarrierOf(const std::string& item) const { return Find(Concat("fly_", GetObjectName(item))); }

Object TaskPanel::TrailOf(const std::string& item) const { return Find(Concat("pfx_", GetObjectName(item))); }

void TaskPanel::TaskComplete(const std::string& item) {
  const auto listed = slot_of_.find(item);
  // An item that was never given a slot has nowhere to fly.
  if (listed == slot_of_.end()) return;
  const int slot = listed->second;
  const Object holder = silhouette_ ? slots_.SilhouettePart("obj", slot) : slots_.NamePart("obj", slot);

  // Must come before the item is hung on the carrier, since it reads the placement in the scene.
  const Vec2 start = LiftOff(Find(item));
  const Object carrier = scene().Create(Kind::kPlain, CarrierOf(item).name(), scene().interface_layer());
  // The item sits at the carrier's origin, so moving the carrier moves the item.
  Find(item).SetPosition(0, 0).AttachTo(carrier.SetInput(false).SetPosition(start));
  // The look is captured at the start: the holder was chosen by it, and silhouette_ may change
  // during the flight.
  flights_.ToTaskPanel(carrier, holder,
                       [this, item, slot, silhouette = silhouette_] { Arrive(item, slot, silhouette); });

  const Object trail = flights_.MakeTrail(TrailOf(item).name(), start);
  flights_.ToTaskPanel(trail, holder, [trail] { trail.Delete(); });
  sound().PlayEffect("assets/content/audio/aud_ho_get");
}

// Notes how the item lay, gives it its size on the screen and answers where its flight starts.
Vec2 TaskPanel::LiftOff(const Object& item) {
  Placement& saved = in_flight_[item.name()] = {item.position(), item.scale(), item.angle()};
  // In mirror mode with names shown, the opposite signs are saved: a scale.x of -0.8 and an angle
  // of 15 come back as 0.8 and -15.
  if (!silhouette_ && play().modifications().IsMirrorMode()) {
    saved.scale.x = -saved.scale.x;
    saved.angle = -saved.angle;
  }
  Vec2 start = item.ScreenPosition();
  // The item leaves the zoomed scene for the interface layer, so the lost scale is multiplied in.
  item.SetScale(item.scale() * play().zoom().ScaleOnScreen());
  if (device().IsIphoneX() && framework().orientation() == "LandscapeLeft")
    start.x -= framework().GetPhoneX_monobrov().h;
  return start;
}

void TaskPanel::Arrive(const std::string& item, int slot, bool silhouette) {
  // The play was left during the flight.
  if (!CarrierOf(item).Exists()) return;
  const Object name = slots_.NamePart("txt", slot);
  // The name behind the silhouette goes too, or it would reappear when the panel returns to names.
  if (silhouette) name.SetAlpha(0);
  // Stays full for 0.3 seconds, then fades until 0.9.
  const Keys fade = {{0, 1.0}, {0.3, 1.0}, {0.9, Ease::kIn, 0.0}};
  (silhouette ? slots_.SilhouettePart("spr", slot) : name).Animate(Channel::kAlpha, fade, [this, item, slot] {
    // The order matters: PutBack reads the entry that is erased next, and the slot must be free
    // before ItemCollectDone, which may call TaskActivate.
    PutBack(item);
    in_flight_.erase(item);
    free_slots_.push_back(slot);
    play().items().ItemCollectDone();
  });
  (silhouette ? slots_.SilhouettePart("pfx", slot) : slots_.NamePart("pfx", slot)).SetShown(true).RestartParticles();
}

void TaskPanel::PutBack(const std::string& item) const {
  // The item must have an entry in in_flight_; at() throws otherwise.
  const Placement& saved = in_flight_.at(item);
  Find(item).SetPosition(saved.position).SetScale(saved.scale).SetAngle(saved.angle).Detach();
  CarrierOf(item).Delete();
}

}  // namespace curio::scenes
