/*
 * Sets up what the interface modules lean on, loads the early ones, and passes small requests on
 * to the parts that carry them out. Init runs in a fixed order: timer host, tap binder, shared
 * layout, published operations, early modules. The published operations are closures over this
 * object, so users of the port reach the controls, dialogs and screens through it. Flights and
 * achievement counts leave as messages, while a room's banner waits on a logic timer.
 */
#include "game/ui/framework.h"

#include <utility>
#include <vector>

#include "base/random.h"
#include "engine/device.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ports/hud.h"
#include "game/ports/interface.h"
#include "game/ports/logic.h"
#include "game/runtime/modules.h"
#include "game/ui/controls.h"
#include "game/ui/dialogs.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

// Modules that are no controls, yet must be ready before any control or dialog is: the morphing items, the seasonal
// re-skin, the catchables, the rewarded-video button and the tabs. Their Init is under the same limits as ours.
constexpr std::string_view kEarlyModules[] = {
    "int_morphs", "int_events", "int_halloween_ghost", "int_christmas_globe", "int_spring_egg", "int_video", "int_tabs",
};

constexpr Size kHomeBar{400, 60};
constexpr Seconds kBannerDelay = 1;

// A room may have several rows, and one of its texts is then picked at random; rm_mirrorlake has
// two.
constexpr std::pair<std::string_view, std::string_view> kRoomBanners[] = {
    {"rm_castlegate", "str_rm_castlegate_bbt"},       {"rm_mirrorlake", "str_rm_mirrorlake1_bbt"},
    {"rm_mirrorlake", "str_rm_mirrorlake2_bbt"},      {"rm_bonecrypt", "str_m_bonecrypt_bbt"},
    {"rm_bonepalace1", "str_rm_bonepalace1_bbt"},     {"rm_bonepalace2", "str_rm_bonepalace2_bbt"},
    {"rm_captainbridge", "str_rm_captainbridge_bbt"}, {"rm_creationhall", "str_rm_creationhall_bbt"},
    {"rm_darkportal", "str_rm_darkportal_bbt"},       {"rm_ghostroad", "str_rm_ghostroad_bbt"},
    {"rm_guestroom", "str_rm_guestroom_bbt"},         {"rm_hold", "str_rm_hold_bbt"},
    {"rm_islandcoast", "str_rm_islandcoast_bbt"},     {"rm_library", "str_rm_library_bbt"},
    {"rm_magicland", "str_rm_magicland_bbt"},         {"rm_merchantsquare", "str_rm_merchantsquare_bbt"},
    {"rm_sacredgrove", "str_rm_sacredgrove_bbt"},     {"ho_dragonskeleton", "str_ho_dragonskeleton_bbt"},
};

}  // namespace

void Framework::Init() {
  scene().Create(Kind::kPlain, kTimerHost, scene().internal_node());
  // The binder holds the context by reference and looks the taps up at each binding, so the
  // context must outlive it.
  modules().SetWiringBinder([&context = context()](const Object& object, const TapWiring& wiring) {
    TapsOf(context).BindLayoutWiring(object, wiring);
  });
  // The shared objects are tappable, so they can only be built now that there is a binder.
  modules().LoadLayout("assets/content/interface/common_objects");
  // Filled in before the early modules load, so that their Init already finds these operations.
  PublishOperations();
  for (const std::string_view name : kEarlyModules) {
    modules().LoadAndInit(Concat("assets/content/interface/mod_", name), name);
  }
}

Size Framework::GetPhoneX_btnBack() const {
  const auto& safe_areas = device().safe_areas();
  // The width stays 400 either way: a reported bottom area of 34 gives {400, 34}, no report gives
  // {400, 60}.
  return safe_areas ? Size{kHomeBar.w, safe_areas->bottom} : kHomeBar;
}

void Framework::StdFlyAnimation(ObjectName object, ObjectName target, Action end, Seconds reduced_time) {
  MessageSend("Command_Transporter_MoveObject", Record{{"type", "Trans_SceneToTaskPanel"},
                                                       {"obj_name", object.view()},
                                                       {"toobj_name", target.view()},
                                                       {"end_trig", std::move(end)},
                                                       {"red_time", reduced_time}});
}

void Framework::HiddenAnimsShowBBt(std::string_view room) {
  // The draw comes before the lookup, so it is spent even for a room without a banner.
  if (decoration().Int(0, 100) < 50) return;
  std::vector<std::string> texts;
  for (const auto& [banner_room, text] : kRoomBanners) {
    if (banner_room == room) texts.emplace_back(text);
  }
  auto* logic = modules().Find<LogicPort>("logic");
  if (texts.empty() || !logic) return;
  // The timer fires after this function has returned, so the list is captured by value. It is not
  // empty here, so Pick has something to choose from.
  logic->Timer_Sleep(kBannerDelay, [this, texts] { Int<HudOperations>().ShowBBT(decoration().Pick(texts)); });
}

void Framework::InterfaceSetVisible(bool visible) { controls().SetControlsActive(visible); }

bool Framework::IntersectionCursor(ObjectName target) {
  // An object without screen bounds counts as not under the pointer.
  const auto bounds = Find(target).ScreenBounds();
  return bounds && bounds->Contains(scene().input().pointer());
}

void Framework::AchievementChangeValue(std::string_view name, int count) {
  MessageSend("Command_Logic_AchievementChangeValue", Record{{"name", name}, {"count", count}});
}

void Framework::PublishOperations() {
  InterfaceOperations& operations = Int<InterfaceOperations>();
  operations.ControlAdd = [this](const std::string& name, std::optional<double> z) { controls().ControlAdd(name, z); };
  operations.DialogAdd = [this](const std::string& name) { dialogs().DialogAdd(name); };
  operations.ScreenOpen = [this](const std::string& screen) { return screens().ScreenOpen(screen); };
  // Reads the member at each call, so a later SetOrientation is seen.
  operations.GetOrientation = [this] { return orientation_; };
  operations.GetNotchDepth = [this] { return GetPhoneX_monobrov().h; };
}

}  // namespace curio
