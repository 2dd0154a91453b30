/*
 * Moves the drawer's root along x between three places: hidden, closed and open. Show and Hide
 * work between the first two, Open and Close between the last two, with shown_, showed_ and open_
 * deciding which calls count. The ends of the slides fire the events and call Show on the members,
 * which live in cells_ or grid_ behind layout(). Reports from buttons gather in
 * wanting_attention_, from which MakeNotifyShow decides whether the handle glows.
 */
#include "game/hud/drawer/buttons_panel.h"

#include <numbers>

#include "engine/device.h"
#include "game/hud/panel_button.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/dialogs.h"
#include "game/ui/framework.h"
#include "game/ui/taps.h"

namespace curio::hud {
namespace {

constexpr std::string_view kHub = "int_panel_buttons_hub";
constexpr std::string_view kArrow = "spr_int_panel_buttons_icon";
constexpr std::string_view kGlow = "pfx_btn_int_panel_buttons_mark";

constexpr double kHandleWidth = 42;
constexpr double kAboveBottom = 178;
constexpr double kNotchOverlap = 20;
constexpr double kReach = 2000;  // further than any drawer reaches, in its own units
constexpr double kArrowClosed = -std::numbers::pi;
constexpr double kArrowOpen = 0;

// Reports without a name share the entry "noname", so one unnamed hide clears every unnamed show.
std::string ReporterOf(const Value& report) { return report["btn_name"].Text("noname"); }

}  // namespace

void ButtonsPanel::Init() {
  cells_.Clear();
  grid_.Clear();
  button_list_ = false;
  wanting_attention_.clear();
  shown_ = showed_ = open_ = false;

  const double height = cmn().GetScreenSize().h;
  const double scale = cmn().GetInterfaceScale();
  // Beside a notch the handle sits at half height. Elsewhere it keeps a scaled distance from the
  // bottom: a height of 768 at scale 1 gives 768 - 178 = 590.
  const double y = device().IsIphoneX() ? height / 2 : height - kAboveBottom * scale;
  Find(name()).SetInput(false).SetPosition(HiddenX(), y).SetScale(scale);
  Find(kArrow).SetAngle(kArrowClosed);
  Find(kHub).SetVisible(false);
  ShowBody(false);

  taps().SetTapTrigger("btn_int_panel_buttons", [this] { open_ ? Close() : Open(); });
  PublishOperations();
  Subscribe();
}

void ButtonsPanel::PublishOperations() {
  HudOperations& hud = Int<HudOperations>();
  hud.PanelButtonsAddButton = [this](const std::string& module, int column, std::optional<int> row) {
    AddButton(module, column, row);
  };
  hud.PanelButtonsDelButton = [this](const std::string& module) { DelButton(module); };
  hud.PanelButtonsShow = [this] { Show(); };
  hud.PanelButtonsHide = [this] { Hide(); };
  hud.PanelButtonsOpen = [this] { Open(); };
  hud.PanelButtonsClose = [this] { Close(); };
  hud.IsPanelButtonsOpened = [this] { return open_; };
  hud.IsPanelButtonsShowed = [this] { return showed_; };
}

void ButtonsPanel::Subscribe() {
  bus().AddSubscriber("interface:btn_notify_show", [this](const Value& report) { NotifyAdd(report); });
  bus().AddSubscriber("interface:btn_notify_hide", [this](const Value& report) { NotifyDel(report); });
  bus().AddSubscriber("interface:opn_screen", [this] { Close(); });
  bus().AddSubscriber("logic:find_effect_showen", [this] { Close(); });
}

bool ButtonsPanel::IsAddable(const std::string& module) const {
  // A module already in the layout in use is refused, so adding it twice keeps one entry.
  return !layout().Has(module) && modules().Find<PanelButton>(module) != nullptr;
}

void ButtonsPanel::AddButton(const std::string& module, int column, std::optional<int> row) {
  if (button_list_) return ButtonList_AddButton(module);
  if (!IsAddable(module)) return;
  // Open works out its target from the layout's width, so the drawer closes before the width
  // changes and the next opening measures it anew.
  Close();
  cells_.AddButton(module, column, row);
}

void ButtonsPanel::DelButton(const std::string& module) {
  if (button_list_) return ButtonList_DelButton(module);
  Close();
  cells_.DelButton(module);
}

void ButtonsPanel::ButtonList_Init() {
  // Closing must come before the switch: Close hides the row through layout(), which would already
  // mean the grid once button_list_ is true.
  Close();
  button_list_ = true;
  grid_.Clear();
  // The members are copied over before the cells are cleared; only the names carry over, not their
  // columns and rows.
  for (const std::string& member : cells_.members()) grid_.AddButton(member);
  cells_.Clear();
}

void ButtonsPanel::ButtonList_AddButton(const std::string& module) {
  if (!IsAddable(module)) return;
  Close();
  grid_.AddButton(module);
}

void ButtonsPanel::ButtonList_DelButton(const std::string& module) {
  Close();
  grid_.DelButton(module);
}

void ButtonsPanel::ButtonList_Show() const { grid_.Show(); }

void ButtonsPanel::Show() {
  if (shown_) return;
  // Set at the start of the slide, so a second Show while it runs does nothing. Open waits for
  // showed_, which is set at the end.
  shown_ = true;
  ShowBody(false);
  Int<QuestOperations>().PanelMonthlyTasksUnFreeze();
  Slide(ClosedX(), [this] {
    MakeNotifyShow();
    ShowMembers();
    showed_ = true;
    bus().CallInstantEventHandler("interface:panel_buttons_showed");
  });
}

void ButtonsPanel::Hide() {
  // An open drawer first goes through Close, which clears open_ and hides the row; the slide below
  // then takes over the same channel and goes straight to the hidden place.
  Close();
  if (!shown_) return;
  shown_ = showed_ = false;
  Int<QuestOperations>().PanelMonthlyTasksFreeze();
  const Object root = Find(name()).SetInput(false);
  root.AnimateTo(Channel::kX, HiddenX(), kSlideTime, Ease::kLinear, [this, root] {
    Find(kGlow).StopParticles();
    Find(kArrow).SetAngle(kArrowClosed);
    // Beside a notch the hidden place is still on the screen.
    root.SetVisible(false);
  });
  // Reports do not outlive a hide: a button must report again before the handle glows after the
  // next show.
  wanting_attention_.clear();
  // The slide that this one replaces would have done it.
  dialogs().UniversalBlockerActivate(false);
}

void ButtonsPanel::Open() {
  // The hub becomes visible even when the call goes no further because the drawer has not slid in
  // or is already open.
  Find(kHub).SetVisible(true);
  if (!showed_ || open_) return;
  ShowBody(true);
  Slide(OpenX(), [this] {
    open_ = true;
    ShowMembers();
    bus().CallInstantEventHandler("interface:panel_buttons_opened");
    dialogs().UniversalBlockerActivate(false);
  });
  Find(kArrow).AnimateTo(Channel::kAngle, kArrowOpen, kSlideTime, Ease::kInOut);
  Find(kGlow).StopParticles();
  // The blocker covers the time of the slide, and the end of the slide above lifts it.
  dialogs().UniversalBlockerActivate(true);

  // This event goes out before the buttons are set out, so listeners can get ready first;
  // AlbumButton enables itself on it.
  bus().CallInstantEventHandler("interface:panel_buttons_preopen");
  logic().rewards().AutoLoot();
  layout().SetButtons();
  layout().ShowAnimButtonsRow();
}

void ButtonsPanel::Close() {
  if (!open_) return;
  // Cleared at the start, so a repeated Close returns at once and MakeNotifyShow, at the end of
  // the slide, may light the handle again.
  open_ = false;
  Slide(ClosedX(), [this] {
    // The body is cut away only at the end, so that it stays visible while it slides back.
    ShowBody(false);
    MakeNotifyShow();
    dialogs().UniversalBlockerActivate(false);
    bus().CallInstantEventHandler("interface:panel_buttons_closed");
  });
  Find(kArrow).AnimateTo(Channel::kAngle, kArrowClosed, kSlideTime, Ease::kInOut);
  dialogs().UniversalBlockerActivate(true);
  layout().HideAnimButtonsRow();
}

void ButtonsPanel::Slide(double x, Action end) const {
  const Object root = Find(name()).SetActive(true).SetVisible(true).SetInput(false);
  root.AnimateTo(Channel::kX, x, kSlideTime, Ease::kOut, [root, end = std::move(end)] {
    // Input returns before the end action runs, so whatever listens to the events fired there
    // finds the drawer ready for taps.
    root.SetInput(true);
    end();
  });
}

// A member's Show may add or remove members, itself too.
void ButtonsPanel::ShowMembers() {
  const std::vector<std::string> members = layout().members();
  for (const std::string& member : members) {
    auto* button = modules().Find<PanelButton>(member);
    // A member that an earlier Show removed is still in the copied list, so it is checked again.
    // One added meanwhile is not shown in this pass.
    if (button != nullptr && layout().Has(member)) button->Show();
  }
}

void ButtonsPanel::NotifyAdd(const Value& report) {
  // The set holds each name once, so several reports from one button are undone by a single hide.
  wanting_attention_.insert(ReporterOf(report));
  MakeNotifyShow();
}

void ButtonsPanel::NotifyDel(const Value& report) {
  wanting_attention_.erase(ReporterOf(report));
  MakeNotifyShow();
}

void ButtonsPanel::MakeNotifyShow() const {
  if (wanting_attention_.empty()) {
    // The glow goes out only when the last name is gone. While the drawer is open a report is just
    // stored, and the end of the next Close shows it.
    Find(kGlow).StopParticles();
  } else if (shown_ && !open_) {
    Find(kGlow).SetActive(true).SetVisible(true).SetAlpha(1).StartParticles();
  }
}

// Beside a notch the closed place lies inside the screen, where all but the handle would show, so the rest is cut
// away from the end of a close to the start of the next opening.
void ButtonsPanel::ShowBody(bool shown) const {
  if (NotchDepth() == 0) return;
  // The crop starts at -2000. A width of 2000 ends it at the root's own x, leaving only what lies
  // to the left, the handle; 4000 carries it on to 2000, past the whole drawer.
  Find(name()).SetCrop({-kReach, -kReach, shown ? 2 * kReach : kReach, 2 * kReach});
}

// Zero on other devices, which makes ShowBody do nothing and puts the closed place exactly at the
// screen's edge.
double ButtonsPanel::NotchDepth() const { return device().IsIphoneX() ? framework().GetPhoneX_monobrov().h : 0; }

double ButtonsPanel::ClosedX() const { return cmn().GetScreenSize().w - NotchDepth() / cmn().GetInterfaceScale(); }

// On a screen 1024 wide at scale 1, closed is 1024 and hidden is 1024 + 42 = 1066. A notch 60 deep
// makes them 964 and 1006, which is why Hide also turns the root invisible.
double ButtonsPanel::HiddenX() const { return ClosedX() + kHandleWidth * cmn().GetInterfaceScale(); }

double ButtonsPanel::OpenX() const {
  // The drawer moves further in to clear the notch, less an overlap of 20. With a layout 300 wide,
  // a screen of 1024 and scale 1, it opens at 724, or at 684 beside a notch 60 deep.
  const double clearance = device().IsIphoneX() ? NotchDepth() - kNotchOverlap : 0;
  return cmn().GetScreenSize().w - layout().Width() * cmn().GetInterfaceScale() - clearance;
}

const DrawerLayout& ButtonsPanel::layout() const {
  // Callers go through this choice, so showing, measuring and animating all use the same set of
  // members.
  if (button_list_) return grid_;
  return cells_;
}

}  // namespace curio::hud
