/*
 * Runs a horizontal scroll list of avatars from opening to teardown. Show stores the current
 * reward and opens the window, whose show trigger runs Fill; that collects the candidates, builds
 * the strip around the current reward and fades it in. From then on a short repeating timer
 * measures how far each cell stands from the middle, and from that sets its size and shade, the
 * focused position, the counter and the arrows. `focus_` is the position that taps act on,
 * `in_focus_` the last one seen in the middle, and `choice_` the one the strip returns to on
 * hiding. Positions count from 1, while scroll positions count from 0.
 */
#include "game/events/monthly/avatar_chooser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/database/avatar_queries.h"
#include "game/events/monthly/monthly_tasks_dialog.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"
#include "game/ui/windows.h"

namespace curio::events {
namespace {

constexpr char kWindow[] = "int_dialog_avatars";
constexpr char kList[] = "int_dialog_avatars_mid_hub";
constexpr char kTemplate[] = "scc_int_dialog_avatars_default";
constexpr char kSet[] = "btn_int_dialog_avatars_mid_change_set";
constexpr char kLock[] = "spr_int_dialog_avatars_mid_change_lock";
constexpr char kCounter[] = "txt_int_dialog_avatars_mid_change_bot_count";
constexpr char kGlow[] = "pfx_int_dialog_avatars_select";
constexpr char kStrip[] = "spr_int_dialog_avatars_background";
constexpr char kRefresh[] = "tmr_int_dialog_avatars_mid_change_update";
constexpr char kSettle[] = "tmr_int_dialog_avatars_mid_change_dragdrop";
// Each arrow and its wider tap zone.
constexpr std::array<const char*, 2> kLeftArrows = {"obj_int_dialog_avatars_arrow_left",
                                                    "obj_int_dialog_avatars_transparent_arrow_left"};
constexpr std::array<const char*, 2> kRightArrows = {"obj_int_dialog_avatars_arrow_right",
                                                     "obj_int_dialog_avatars_transparent_arrow_right"};
constexpr double kCellY = 235;
// Base distance for shrinking and darkening. Init derives the drawn range from it: 375 * 1.9 =
// 712.5 normally and 375 * 3.8 = 1425 on a wide phone.
constexpr double kRange = 375;
// A cell nearer than this to the middle of the list takes the focus; between two cells the former
// focus stays.
constexpr double kFocusReach = 35;
constexpr Seconds kRefreshTime = 0.01;
constexpr Seconds kSettleTime = 0.2;
constexpr Seconds kFade = 0.3;

}  // namespace

void AvatarChooser::Init() {
  taps().SetTapTrigger("btn_int_dialog_avatars_close_button", [this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_avatars_exit", [this] { Hide(); });
  // The choice must be taken before Hide, because hiding scrolls the strip to `choice_` and Close
  // later empties `avatars_`.
  taps().SetTapTrigger(kSet, [this] {
    AvatarChangeAvatar();
    Hide();
  });
  for (const char* left : kLeftArrows) {
    taps().SetTapTrigger(left, [this] { AvatarShiftScroll(-1); });
  }
  for (const char* right : kRightArrows) {
    taps().SetTapTrigger(right, [this] { AvatarShiftScroll(1); });
  }
  taps().SetTapTrigger("obj_int_dialog_avatars_transparent_bbt", [this] { AvatarBBTShow(); });
  Int<OverlayOperations>().EventChangeDialog(kWindow);

  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  const bool widescreen = device().IsMobile() && screen.w / screen.h > 1.5;
  // Empty cells added before the first and after the last avatar, so that an end avatar can stand
  // in the middle with room beside it.
  fillers_ = widescreen ? 2 : 1;
  draw_range_ = kRange * (widescreen ? 3.8 : 1.9);
  // The distance at which a cell is down to scale 0.4: 375 normally, 1425 / 2.6 or about 548 on a
  // wide phone, where more cells stay readable.
  shift_divisor_ = widescreen ? kRange * 3.8 / 2.6 : kRange;
  if (widescreen) {
    const Object model = Find(kTemplate);
    const double cell = model.properties().cell_size;
    // Only the vertical part of the old crop is kept; the width becomes five cells centred on
    // zero. Running Init again therefore gives the same area, even though it then reads back the
    // crop set here.
    const Rect strip = model.crop().value_or(Rect{0, -cell / 2, 0, cell});
    const Rect area{-2.5 * cell, strip.y, 5 * cell, strip.h};
    model.SetInputRect(area).SetCrop(area);
  }
  // On a wide phone the arrows stand outside the two more portraits, one cell further out on each side.
  const double cell = Find(kTemplate).properties().cell_size;
  // Counts through both left objects and then both right ones. The first Init stores their layout
  // positions at indexes 0 to 3 and later ones start from those, otherwise the outward shift would
  // add up with each Init.
  std::size_t index = 0;
  for (const auto& [side, arrows] : {std::pair{-1.0, kLeftArrows}, std::pair{1.0, kRightArrows}}) {
    for (const char* arrow : arrows) {
      const Object object = Find(arrow);
      if (layout_arrow_x_.size() == index) layout_arrow_x_.push_back(object.x());
      object.SetX(layout_arrow_x_[index++] + (widescreen ? side * cell : 0));
    }
  }
  Find(kRefresh).SetEndAction([this] { AvatarCellUpdate(); });
  // Half the screen width is converted to interface units before the margin comes off: a width of
  // 1280 at scale 2 gives 320 - 32 = 288.
  Find("btn_int_dialog_avatars_exit").SetX(screen.w / 2 / scale - 32);
  Find(kStrip).SetScaleX(screen.w / 53);
  focus_ = 1;
  dragging_ = false;
  in_focus_ = 0;
  // These flags mirror what the scene shows. SetArrow and AvatarCellUpdate touch the objects only
  // when a flag differs from the wanted state, so a flag that disagrees with the scene would leave
  // a button wrong.
  set_shown_ = left_enabled_ = right_enabled_ = true;
  shown_ = false;
}

void AvatarChooser::Show(const std::string& name) {
  // Kept in a member because Fill runs from the window's show trigger, and AvatarChangeAvatar
  // compares with it later.
  opening_ = name;
  windows().WindowShow(kWindow, {.trigger_show = [this] { Fill(); }, .trigger_hide = [this] { Hide(); }},
                       scene().input().pointer());
}

// The order matters: the date sets are read while the candidates are filtered, the carousel makes
// a cell for each candidate, and AvatarShow fades those cells in.
void AvatarChooser::Fill() {
  close_button_.Prepare();
  AvatarMonthlyQuest();
  AvatarHubFill();
  AvatarCarousel();
  AvatarShow();
  bus().CallInstantEventHandler("int_dialog_avatars:show");
}

std::string AvatarChooser::Cell(int position) const {
  return Concat("obj_int_dialog_avatars_", position, "_container");
}

// Null for a filler cell's position and for any position in an empty list, so callers must test
// the result.
const AvatarChooser::Candidate* AvatarChooser::At(int position) const {
  return position >= 1 && position <= std::ssize(avatars_) ? &avatars_[static_cast<std::size_t>(position - 1)]
                                                           : nullptr;
}

void AvatarChooser::AvatarCarousel() {
  ObjectProperties settings = templates().GetObjParamsForSet(kTemplate).value_or(ObjectProperties());
  settings.handlers[Trigger::kDragStart] = [this](const std::string&) { AvatarDragStart(); };
  settings.handlers[Trigger::kDrop] = [this](const std::string&) { AvatarDragDrop(); };
  const Object list = scrolls().ContainerCreate(kList, settings);
  const int count = static_cast<int>(avatars_.size());
  // With five avatars and two fillers this makes cells -1 to 7. The other loops run from 1 to the
  // number of avatars, so the fillers stay empty.
  for (int position = 1 - fillers_; position <= count + fillers_; ++position) {
    scene().Create(Kind::kPlain, Cell(position)).SetY(kCellY).AttachTo(list);
  }
  // Falls back to the first position when the current reward is not among the candidates.
  choice_ = 1;
  for (int position = 1; position <= count; ++position) {
    if (At(position)->name == opening_) choice_ = position;
  }
  focus_ = in_focus_ = choice_;
  // Scroll positions are zero-based: the third avatar is at 2.
  list.SetScrollPosition(focus_ - 1);
  scrolls().ContainerSet(kList, count);
  Find("obj_int_dialog_avatars_mid_hub").AttachTo("obj_int_dialog_avatars_mid_change");
  Find(kCounter).SetParam(0, focus_).SetParam(1, count);
  // A drag is played through once without the player, to start the refresh timer and to have the
  // cells attached and measured. Start comes first because it stops the settle timer that the drop
  // starts.
  AvatarDragStart();
  AvatarDragDrop();
  AvatarManage(choice_);
  AvatarArrowsSet();
}

// Keeps only the portraits near `around` attached to their cells: for 6 these are positions 2 to
// 11. A portrait is built when it first comes within that window; after that it is detached and
// attached again rather than rebuilt.
void AvatarChooser::AvatarManage(int around) {
  for (int position = 1; position <= std::ssize(avatars_); ++position) {
    const Object holder = Find(Concat("obj_int_dialog_avatars_", position, "_hub"));
    if (position >= around - 4 && position <= around + 5) {
      if (!At(position)->built) {
        AvatarCreate(position);
      } else {
        holder.AttachTo(Cell(position));
      }
    } else {
      // A portrait that was never built has no holder yet, hence the check for presence.
      holder.IfPresent().Detach();
    }
  }
}

// Builds one portrait as a chain: holder in the cell, background in the holder, picture in the
// background, particles in the picture. AvatarManage can thus move the whole portrait by its
// holder alone.
void AvatarChooser::AvatarCreate(int position) {
  Candidate& avatar = avatars_[static_cast<std::size_t>(position - 1)];
  const Object holder = templates().CreateFrom("int_dialog_avatars_default_hub",
                                               Concat("obj_int_dialog_avatars_", position, "_hub"), Cell(position));
  const Object back = templates().CreateFrom("spr_int_dialog_avatars_default_back",
                                             Concat("spr_int_dialog_avatars_", position, "_back"), holder);
  const std::string image = Concat("spr_int_dialog_avatars_", position, "_image");
  Object picture;
  if (avatar.type_avatar == "anim") {
    picture = scene().Create(Kind::kAnimation, image, back).SetResource(avatar.res).LoopClip("DoAnim");
  } else {
    picture = templates().CreateFrom("spr_int_dialog_avatars_default_image", image, back).SetResource(avatar.res);
  }
  const Value offset = database().avatars().GetAvatarOffset(avatar.name);
  // The offset is stored either as a list of two numbers or as a record with x and y; both forms
  // are read.
  const bool pair = offset.IsList();
  picture.SetPosition((pair ? offset.At(0) : offset["x"]).Number(), (pair ? offset.At(1) : offset["y"]).Number());
  if (!avatar.res_fx.empty()) {
    scene()
        .Create(Kind::kParticles, Concat("pfx_int_dialog_avatars_", position, "_fx"), picture)
        .SetResource(avatar.res_fx)
        .StartParticles();
  }
  avatar.built = true;
}

// Does one refresh. The position is measured relative to the scroll object, so it follows drags
// and arrow steps alike. A cell beyond the drawn range is skipped and keeps its last size and
// shade.
void AvatarChooser::AvatarCellUpdate() {
  const Object list = Find(Concat("scc_", kList));
  for (int position = 1; position <= std::ssize(avatars_); ++position) {
    const Object cell = Find(Cell(position));
    const double x = cell.PositionIn(list).x;
    if (std::abs(x) >= draw_range_) continue;
    // On the normal layout a cell 187.5 from the middle has a shift of 0.5, which gives scale 0.7
    // and tone 0.6; in the middle both are 1.
    const double shift = std::abs(x) / shift_divisor_;
    const double tone = 0.2 + (0.8 - 0.8 * shift);
    cell.SetScale(1 - 0.6 * shift).SetColor({tone, tone, tone});
    // The comparison with `in_focus_` limits the counter's update to the moment when another
    // avatar reaches the middle.
    if (std::abs(x) < kFocusReach && in_focus_ != position) {
      in_focus_ = focus_ = position;
      Find(kCounter).SetParam(0, position);
    }
  }
  const Candidate* focused = At(focus_);
  const bool locked = !focused || focused->locked;
  // `set_shown_` spares the buttons a write on each refresh; they change only when the state does.
  if (!locked && set_shown_) {
    Find(kSet).SetVisible(false).SetInput(false);
    Find(kLock).SetVisible(false);
    set_shown_ = false;
  } else if (locked && !set_shown_) {
    Find(kSet).SetVisible(true).SetInput(true);
    Find(kLock).SetVisible(false);
    set_shown_ = true;
  }
  AvatarArrowsSet();
  // The timer runs once per start, so the refresh starts it again itself. A drop leaves
  // `dragging_` set, so cells are followed while the list still moves, until AvatarHide clears the
  // flag.
  if (dragging_) Find(kRefresh).StartTimer(kRefreshTime);
}

void AvatarChooser::AvatarDragStart() {
  Find(kSettle).StopTimer();
  dragging_ = true;
  Find(kRefresh).StartTimer(kRefreshTime);
  Int<HudOperations>().HideBBT();
}

// Attaches the portraits around the present focus at once, then again after 0.2 seconds, when the
// list may have moved on to another avatar.
void AvatarChooser::AvatarDragDrop() {
  AvatarManage(focus_);
  Find(kSettle).StartTimer(kSettleTime, [this] {
    AvatarManage(focus_);
    AvatarCellUpdate();
  });
}

// Moves the strip by one avatar. With five avatars and focus on 2, a step of 1 scrolls from 1 to
// 2, the zero-based place of avatar 3. Past either end the focus is clamped and the list stays
// put; an empty list gives 1.
void AvatarChooser::AvatarShiftScroll(int step) {
  int next = focus_ + step;
  const int count = static_cast<int>(avatars_.size());
  const Object list = Find(Concat("scc_", kList));
  if (next < 1) {
    next = 1;
  } else if (next > count) {
    next = std::max(count, 1);
  } else {
    const double position = list.scroll_position() + step;
    if (position >= 0 && position <= count - 1) {
      list.SetScrollPosition(position);
      AvatarDragStart();
      AvatarDragDrop();
    }
  }
  Find(kCounter).SetParam(0, next);
  // Set after AvatarDragDrop, whose immediate pass thus still centres on the former focus; its
  // delayed pass uses the new one.
  focus_ = next;
}

// Only the drawn arrow is dimmed and loses input. Its wider tap zone still answers, which is why
// AvatarShiftScroll has to clamp.
void AvatarChooser::SetArrow(bool left, bool enabled) {
  bool& state = left ? left_enabled_ : right_enabled_;
  if (state == enabled) return;
  state = enabled;
  Find(left ? "obj_int_dialog_avatars_arrow_left" : "obj_int_dialog_avatars_arrow_right")
      .SetAlpha(enabled ? 1.0 : 0.5)
      .SetInput(enabled);
}

void AvatarChooser::AvatarArrowsSet() {
  const int count = static_cast<int>(avatars_.size());
  if (focus_ <= 1) {
    if (left_enabled_) {
      SetArrow(true, false);
      SetArrow(false, true);
    }
  } else if (focus_ >= count) {
    if (right_enabled_) {
      SetArrow(true, true);
      SetArrow(false, false);
    }
  } else {
    SetArrow(true, true);
    SetArrow(false, true);
  }
}

// Only a choice other than the reward that the chooser opened with is passed on.
void AvatarChooser::AvatarChangeAvatar() {
  // Recorded even when the reward stays the same, since AvatarHide returns the strip to this
  // position.
  choice_ = focus_;
  const Candidate* chosen = At(focus_);
  if (!chosen || chosen->name == opening_) return;
  if (auto* dialog = modules().Find<MonthlyTasksDialog>("int_dialog_monthly_tasks")) dialog->SetNewReward(chosen->name);
}

void AvatarChooser::AvatarShow() {
  for (int position = 1; position <= std::ssize(avatars_); ++position) {
    const Object cell = Find(Cell(position));
    // The focused avatar is there at once, while its neighbours fade in around it.
    if (position == in_focus_) {
      cell.SetAlpha(1);
    } else {
      cell.Animate(Channel::kAlpha, {{0, 0.0}, {kFade, 1.0}});
    }
  }
  if (At(in_focus_)) {
    Find(kGlow).SetActive(true).SetVisible(true).AttachTo(Cell(in_focus_)).StartParticles();
    Find(kGlow).Animate(Channel::kAlpha, {{0, 0.0}, {0.4, 1.0}});
  }
  for (const char* part : {"btn_int_dialog_avatars_exit", kStrip}) Find(part).SetVisible(true).SetInput(true);
  // Sizes and shades the cells now instead of waiting for the next timer tick.
  AvatarCellUpdate();
  Find(kStrip).Animate(Channel::kAlpha, {{0, 0.0}, {0.2, 0.0}, {0.5, 0.8}});
  Find("obj_int_dialog_avatars_header").Animate(Channel::kAlpha, {{0, 0.0}, {0.4, 1.0}});
  Find("obj_int_dialog_avatars_bot").Animate(Channel::kAlpha, {{0, 0.0}, {0.4, 1.0}});
  Find("obj_int_dialog_avatars_mid_change_bot").Animate(Channel::kAlpha, {{0, 0.0}, {0.2, 1.0}});
  shown_ = true;
}

void AvatarChooser::AvatarHide() {
  // Keeps a repeated hide from starting the fades again.
  if (!shown_) return;
  dragging_ = false;
  for (int position = 1; position <= std::ssize(avatars_); ++position) {
    Find(Cell(position)).AnimateTo(Channel::kAlpha, 0, kFade);
  }
  Find(kGlow).AnimateTo(Channel::kAlpha, 0, 0.4);
  Find(kRefresh).StopTimer();
  Find(kSettle).StopTimer();
  Find(kStrip).AnimateTo(Channel::kAlpha, 0, 0.1, Ease::kLinear, [this] {
    Find(kStrip).SetVisible(false).SetInput(false);
    // After closing without the set button, `choice_` is still the opening position, so the strip
    // goes back there. Close may have deleted the list by now, hence the check for presence.
    Find(Concat("scc_", kList)).IfPresent().SetScrollPosition(choice_ - 1);
    focus_ = in_focus_ = choice_;
  });
  for (const char* part :
       {"obj_int_dialog_avatars_header", "obj_int_dialog_avatars_bot", "obj_int_dialog_avatars_mid_change_bot"}) {
    Find(part).AnimateTo(Channel::kAlpha, 0, 0.2);
  }
  shown_ = false;
}

void AvatarChooser::Hide() {
  // The exit buttons, the set button and the window's own hide trigger all lead here; a call for a
  // window that is not shown does nothing.
  if (!windows().IsWindowShown(kWindow)) return;
  close_button_.Retreat();
  AvatarHide();
  windows().WindowHide(kWindow, [this] { Close(); });
  bus().CallInstantEventHandler("int_dialog_avatars:hide");
}

void AvatarChooser::Close() {
  // The glow hangs on one of the list's cells, so it is detached before the list is deleted;
  // AvatarShow attaches it again at the next opening.
  Find(kGlow).StopParticles().Detach();
  for (int position = 1; position <= std::ssize(avatars_); ++position) {
    // Holders far from the focus are detached from the list, so deleting the list would not reach
    // them. This loop must run before `avatars_` is cleared, as it takes its count from there.
    Find(Concat("obj_int_dialog_avatars_", position, "_hub")).IfPresent().Delete();
  }
  scrolls().ContainerDelete(kList);
  avatars_.clear();
  Find(kRefresh).StopTimer();
  Find(kSettle).StopTimer();
}

}  // namespace curio::events
