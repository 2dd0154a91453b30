#include "game/ui/windows.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "game/database/event_queries.h"
#include "game/ports/interface.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/window_queue.h"

namespace curio {
namespace {

constexpr std::string_view kLayer = "int_window";
constexpr std::string_view kBlackBack = "spr_int_window_blackback";
constexpr std::string_view kSeasonalBack = "anm_int_dialog_back_event";
constexpr std::string_view kConfirmation = "wnd_int_dialog_common_confirmation";

constexpr Seconds kTime = Windows::kAnimationTime;
constexpr double kBackTile = 64;
constexpr double kBackAlpha = 0.75;
constexpr double kSeasonalBackAlpha = 0.9;
constexpr double kSeasonalBackY = 100;
constexpr double kDefaultHubZ = 50;
constexpr Color kShade = Color::Grey(0.5);

// Windows that stay above those opened after them, and by how many places.
constexpr std::pair<std::string_view, int> kRaisedWindows[] = {
    {kConfirmation, 15},           {"wnd_int_dialog_common_information", 11},
    {"int_dialog_cross_save", 11}, {"int_dialog_nomoney", 11},
    {"int_dialog_bankwheel", 11},
};

int RaiseOf(std::string_view name) {
  for (const auto& [window, raise] : kRaisedWindows) {
    if (window == name) return raise;
  }
  return 0;
}

// Windows that come up by themselves where the player may be tapping at what lay there: one that a press reaches as it
// comes in takes a tap only once no press has come for this long. The level-up's button stands over the lock that a
// lesson points at.
constexpr std::pair<std::string_view, Seconds> kSettlingWindows[] = {{"int_dialog_levelup", 0.5}};

Seconds SettlingOf(std::string_view name) {
  for (const auto& [window, time] : kSettlingWindows) {
    if (window == name) return time;
  }
  return 0;
}

}  // namespace

void Windows::Init() {
  InterfaceOperations& operations = Int<InterfaceOperations>();
  operations.GetCountWindowShown = [this] { return GetCountWindowShown(); };
  operations.GetWindowShown = [this] { return GetWindowShown(); };
  operations.HideWindowShown = [this] { return HideWindowShown(); };

  settling_.clear();
  // Under a window that does not take taps yet, a press reaches the back.
  Find(kBlackBack)
      .SetHandler(Trigger::kPress,
                  [this](const std::string&) {
                    if (!settling_.empty() && GetWindowShown() == settling_) last_press_under_ = clock().uptime();
                  })
      .SetPosition(ScreenCenter())
      .SetScale(cmn().screen().CoverScale(kBackTile))
      .SetInputRect(Rect::Centered(cmn().GetScreenSize()));
  const Object hub = Find("hub_int_window");
  hub_z_ = hub.Exists() ? hub.z() : kDefaultHubZ;

  back_alpha_ = kBackAlpha;
  const auto event = database().events().GetActiveEvent();
  if (event == "halloween" || event == "christmas") SetUpSeasonalBack(*event);
}

void Windows::WindowShow(std::string_view name, WindowTriggers triggers, std::optional<Vec2> pos_beg,
                         std::optional<Vec2> pos_end) {
  // The handle keeps the name alive, whatever the actions below do to the caller's text.
  const Object window = Find(name);
  const auto& hide_keyboard = Int<OverlayOperations>().KeyboardHide;
  if (hide_keyboard.IsPublished()) hide_keyboard(/*keep_visible=*/false, /*forced=*/true);
  if (IsWindowShown(window.name())) return;

  if (stack_.empty()) {
    DarkenGame();
  } else {
    Cover(stack_.back());
  }
  stack_.push_back(window.name());
  const Vec2 start = pos_beg.value_or(ScreenCenter());
  last_shows_[window.name()] = {start, triggers.trigger_hide};
  if (SettlingOf(window.name()) > 0) {
    settling_ = window.name();
    last_press_under_ = clock().uptime() - SettlingOf(window.name());  // none yet
  }
  window.AttachTo(kLayer).SetInput(false).SetZ(GetCountWindowShown() + RaiseOf(window.name()));

  triggers.trigger_show();
  if (IsWindowShown(window.name())) {
    ZoomIn(window, start, pos_end.value_or(ScreenCenter()));
  } else {
    // It has closed itself. The zoom-out still has to end, but there is nothing in it for the player to see.
    window.Stop(Channel::kAlpha).SetAlpha(0);
  }
}

void Windows::WindowHide(std::string_view name, Action trg_end) {
  const Object window = Find(name);
  const auto last_show = last_shows_.find(name);
  if (last_show == last_shows_.end()) return;

  window.SetInput(false);
  if (settling_ == window.name()) settling_.clear();
  std::erase(stack_, window.name());
  hidden_at_[window.name()] = clock().uptime();
  if (stack_.empty()) {
    BrightenGame();
  } else {
    Uncover(stack_.back());
  }
  ZoomOut(window, last_show->second.start, [this, window, trg_end] {
    window.Detach().SetAlpha(1).SetScale(1).SetPosition(kGameField.Center());
    trg_end();
    window_queue().ShowWindowFromQueue(window.name());
    bus().CallInstantEventHandler("interface:window_closed", window.name());
  });
}

bool Windows::IsWindowShown(std::string_view name) const { return std::ranges::find(stack_, name) != stack_.end(); }

std::optional<Seconds> Windows::HiddenAt(std::string_view name) const {
  const auto found = hidden_at_.find(name);
  if (found == hidden_at_.end()) return std::nullopt;
  return found->second;
}

bool Windows::HideWindowShown() {
  if (stack_.empty()) return false;
  const Action hide = last_shows_[stack_.back()].hide;
  hide();
  return !hide.IsEmpty();
}

Vec2 Windows::ScreenCenter() const { return cmn().GetScreenSize().Center(); }

void Windows::SetUpSeasonalBack(const std::string& event) {
  back_alpha_ = kSeasonalBackAlpha;
  Find(kSeasonalBack)
      .SetResource(event == "halloween" ? "assets/content/interface/events/int_halloween_back"
                                        : "assets/content/interface/events/int_christmas_back")
      .LoopClip("back_fx")
      .SetVisible(false)
      .SetPosition(ScreenCenter().x, kSeasonalBackY)
      .SetZ(-1)
      .SetScale(cmn().GetInterfaceScale())
      .AttachTo(kLayer);
}

void Windows::DarkenGame() {
  Find(kSeasonalBack).SetVisible(true);
  Find(kBlackBack).SetShown(true).Animate(Channel::kAlpha, {{0, 0.0}, {kTime, back_alpha_}});
}

void Windows::BrightenGame() {
  // A window may be hidden twice, and then the back is already inactive; it has to run to end its fade.
  Find(kBlackBack).SetActive(true).Animate(Channel::kAlpha, {{0, back_alpha_}, {kTime, 0.0}}, [this] {
    Find(kSeasonalBack).SetVisible(false);
    Find(kBlackBack).SetShown(false);
    bus().CallEventHandler("interface:windows_released");
  });
}

void Windows::Cover(const std::string& name) {
  // A confirmation stays drawn above whatever opens next, so it must stay usable.
  const bool stays_usable = name == kConfirmation;
  const Object window = Find(name).SetInput(stays_usable);
  if (!stays_usable) window.Animate(Channel::kColor, {{0, Color()}, {kTime, kShade}});
}

void Windows::Uncover(const std::string& name) {
  Find(name).Animate(Channel::kColor, {{0, kShade}, {kTime, Color()}}, [this, name] {
    if (IsWindowShown(name)) Find(name).SetInput(true);
  });
}

void Windows::ZoomIn(const Object& window, Vec2 from, Vec2 to) {
  window.Animate(Channel::kScale, {{0, 0.0}, {kTime, cmn().GetInterfaceScale()}})
      .Animate(Channel::kAlpha, {{0, Ease::kOut, 0.0}, {kTime / 2, Ease::kOut, 0.0}, {kTime, Ease::kOut, 1.0}})
      .Animate(Channel::kPosition, {{0, from}, {kTime, to}}, [this, window] {
        bus().CallInstantEventHandler("interface:window_showed", window.name());
        if (settling_ == window.name()) return TakeTapsWhenQuiet(window);
        if (GetWindowShown() == window.name()) window.SetInput(true);
      });
}

void Windows::TakeTapsWhenQuiet(const Object& window) {
  const Seconds wait = last_press_under_ + SettlingOf(window.name()) - clock().uptime();
  if (wait <= 0) {
    settling_.clear();
    if (GetWindowShown() == window.name()) window.SetInput(true);
    return;
  }
  const Vec2 rest = window.position();
  window.Animate(Channel::kPosition, {{0, rest}, {wait, rest}}, [this, window] {
    if (settling_ == window.name()) TakeTapsWhenQuiet(window);
  });
}

void Windows::ZoomOut(const Object& window, Vec2 to, Action end) {
  window.Animate(Channel::kScale, {{0, cmn().GetInterfaceScale()}, {kTime, 0.0}})
      .Animate(Channel::kAlpha, {{0, Ease::kIn, 1.0}, {kTime / 2, Ease::kIn, 0.0}, {kTime, Ease::kIn, 0.0}})
      .AnimateTo(Channel::kPosition, to, kTime, Ease::kLinear, std::move(end));
}

}  // namespace curio
