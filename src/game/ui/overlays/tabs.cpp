/*
 * Builds rows of tabs from the default tab's objects and switches between the pages they stand
 * for. CreateTabFolder starts a row, CreateNewTab adds to it, and the first SetTabCurrent puts the
 * tabs in their places and attaches them to the folder object. A switch closes the current tab,
 * opens the new one, lays out the row and then calls the tab's own function. The folders_ map
 * holds each row's parameters, entries and current tab; the scene objects are found again by names
 * made from the parent and the tab's number, which counts from 1.
 */
#include "game/ui/overlays/tabs.h"

#include <cstdlib>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/runtime/names.h"

namespace curio {
namespace {

constexpr Seconds kAnimTime = 0.25;
constexpr double kClosedTint = 0.5;
constexpr double kHoverTint = 0.85;
constexpr double kHoverGlow = 0.3;

// Holds `from` until `held_until`, then eases to `to`, which it reaches at kAnimTime. Change(1, 0,
// kAnimTime / 3) stays at 1 for about 0.083 s and is at 0 after 0.25 s. `held_until` must stay
// below kAnimTime to keep the keys in order.
Keys Change(double from, double to, Seconds held_until = 0) {
  return {{0, from}, {held_until, from}, {kAnimTime, Ease::kInOut, to}};
}

}  // namespace

// Replacing the entry also drops the tabs of an earlier row under the same parent. The position is
// read before `params` is moved into the map.
void Tabs::CreateTabFolder(const std::string& parent, TabFolderParams params) {
  DeleteTabFolder(parent);
  scene().Create(Kind::kPlain, FolderObject(parent).name(), parent).SetPosition(params.pos);
  folders_.insert_or_assign(parent, TabFolder{std::move(params)});
}

void Tabs::CreateNewTab(const std::string& parent, TabEntry entry) {
  const auto found = folders_.find(parent);
  if (found == folders_.end()) return;
  const TabFolderParams& params = found->second.params;
  // The entry is added to the row only at the end, so the new tab's number is the present size
  // plus one.
  const int tab = static_cast<int>(found->second.tabs.size()) + 1;
  // These handles are taken before the new objects are created and used afterwards, so they have
  // to find their objects by name.
  const Parts parts = PartsOf(parent, tab);

  parts.hub.Delete();
  scene().Create(Kind::kPlain, parts.hub.name(), Find("obj_int_tabs_default_tab").properties());
  const auto build = [&](const Object& part, std::string_view original, const TabOverride& change) {
    change(scene().Create(Find(original).kind(), part.name(), Find(original).properties(), parts.hub));
  };
  params.tab_hub(parts.hub);
  build(parts.close, "grd_int_tabs_default_tab_close", params.tab_close);
  build(parts.focus, "spr_int_tabs_default_tab_focus", params.tab_focus);
  // The focus picture gets the closed tab's changes too, after its own, so where both set the same
  // property tab_closed wins.
  params.tab_closed(parts.focus);
  build(parts.open, "grd_int_tabs_default_tab_open", params.tab_open);
  build(parts.icon, "spr_int_tabs_default_tab_icon", params.tab_icon);
  build(parts.text, "txt_int_tabs_default_tab_text", {});
  build(parts.closed, "spr_int_tabs_default_tab_closed", params.tab_closed);

  TextStyle style = parts.text.style();
  style.shorten = params.text_shorttext_type;
  style.max_width = params.text_maxwidth;
  style.max_height = params.text_maxheight;
  parts.text.SetStyle(style).SetText(entry.text);
  parts.icon.SetResource(entry.icon);
  // The handlers keep the parent's name and the tab's number, not a reference to the entry, so
  // they stay valid when the row's vector grows.
  parts.hub.SetInputRect(Rect::Centered({params.tab_width, params.tab_height}))
      .SetHandler(Trigger::kPress, [this, parent, tab] { SetTabCurrent(parent, tab, /*instant=*/false); })
      .SetHandler(Trigger::kEnter, [this, parent, tab] { TabMouseEnter(parent, tab); })
      .SetHandler(Trigger::kLeave, [this, parent, tab] { TabMouseLeave(parent, tab); });
  Pose(parts, /*open=*/tab == 1, params.tab_icon_offset);

  // Centers the row for a current tab that is neither first nor last, and replaces the x taken
  // from `pos`. With distances 100 and 140 and three tabs, the second one current, LayOutRow gives
  // 100, 240 and 380; the folder at -240 brings them to -140, 0 and 140.
  FolderObject(parent).SetX(-(params.tab_distance_min / 2 * (tab - 1) + params.tab_distance_max));
  found->second.tabs.push_back(std::move(entry));
}

// Selects no tab: the caller still has to call SetTabCurrent to place the row and show a page.
void Tabs::CreateNewAll(const std::string& parent, TabFolderParams params, std::vector<TabEntry> tabs) {
  CreateTabFolder(parent, std::move(params));
  for (TabEntry& entry : tabs) CreateNewTab(parent, std::move(entry));
}

// Close works on the old `current`, Open and LayOutRow on the new one, so the assignment must stay
// between them. An unknown parent or a number outside the row changes nothing.
void Tabs::SetTabCurrent(const std::string& parent, int tab, bool instant) {
  const auto found = folders_.find(parent);
  if (found == folders_.end() || tab < 1 || tab > std::ssize(found->second.tabs)) return;
  TabFolder& folder = found->second;
  Close(parent, folder, instant);
  folder.current = tab;
  Open(parent, folder, instant);
  LayOutRow(parent, folder, instant);
  // Last, since it may rebuild the row.
  folder.tabs[tab - 1].func();
}

// The entry in folders_ stays until CreateTabFolder replaces it.
void Tabs::DeleteTabFolder(const std::string& parent) { FolderObject(parent).Delete(); }

void Tabs::Test() {
  const std::string parent = Find("obj_menu_TEST").SetHandler(Trigger::kPress, {}).name();
  CreateTabFolder(parent);
  for (const char* icon : {"coin", "diamond", "essence", "star", "lock", "tick"}) {
    const Object page = scene().Create(Kind::kPlain, Concat(parent, "_page_", icon));
    CreateNewTab(parent, {Concat("assets/content/interface/common/", icon), icon, page.name()});
  }
  SetTabCurrent(parent, 1, /*instant=*/true);
}

Object Tabs::FolderObject(const std::string& parent) const {
  return Find(Concat("obj_", GetObjectName(parent), "_folder"));
}

Tabs::Parts Tabs::PartsOf(const std::string& parent, int tab) const {
  // DeleteTab takes a tab's objects and leaves it in the row.
  const auto part = [&](const char* prefix, const char* suffix) {
    return Find(Concat(prefix, GetObjectName(parent), "_folder_tab_", tab, suffix)).IfPresent();
  };
  // The order must match that of the fields in Parts.
  return {part("obj_", ""),      part("grd_", "_close"), part("spr_", "_focus"), part("grd_", "_open"),
          part("spr_", "_icon"), part("txt_", "_text"),  part("spr_", "_closed")};
}

// Stops what is running and sets the final look of either state, so that Close and Open can
// animate from a known state even when a switch interrupts another. The open tab takes no input
// and so cannot be pressed again.
void Tabs::Pose(const Parts& parts, bool open, double icon_offset) {
  const double shown = open ? 1 : 0;
  parts.hub.SetInput(!open);
  parts.close.StopAnimations().SetActive(false).SetAlpha(0).SetFrame(open ? 0 : 1);
  parts.focus.StopAnimations().SetAlpha(0);
  parts.open.SetPlaying(false).SetActive(open).SetAlpha(shown).SetFrame(1);
  parts.closed.SetVisible(!open);
  parts.icon.StopAnimations().SetX(icon_offset * shown).SetColor(Color::Grey(open ? 1 : kClosedTint));
  parts.text.StopAnimations().SetAlpha(shown).SetScale(shown);
}

void Tabs::Close(const std::string& parent, const TabFolder& folder, bool instant) const {
  const Parts parts = PartsOf(parent, folder.current);
  const Object page = Find(folder.tabs[folder.current - 1].subject).SetInput(false);
  // A switch that is cut short would never give the input back.
  if (parts.open.playing()) Find(parent).SetInput(true);
  // Must follow the playing() check, because Pose stops that clip.
  Pose(parts, /*open=*/false, folder.params.tab_icon_offset);
  if (instant) {
    page.Stop(Channel::kAlpha).SetAlpha(0).Detach();
    return;
  }
  // The closing plate stays opaque while its clip reshapes it, then fades until 0.5 s, twice as
  // long as the other parts take.
  parts.close.SetActive(true).PlayClip("reshape").Animate(Channel::kAlpha,
                                                          {{0, 1.0}, {kAnimTime, 1.0}, {2 * kAnimTime, 0.0}});
  parts.icon.Animate(Channel::kX, Change(folder.params.tab_icon_offset, 0))
      .Animate(Channel::kColor, Change(1, kClosedTint));
  parts.text.Animate(Channel::kAlpha, Change(1, 0, kAnimTime / 3))
      .Animate(Channel::kScale, Change(1, 0, kAnimTime / 3));
  // The page is detached only once it has faded, at 0.125 s, which is when Open lets the new page
  // begin to appear.
  page.Animate(Channel::kAlpha, {{0, 1.0}, {kAnimTime / 2, Ease::kInOut, 0.0}}, [page] { page.Detach(); });
}

void Tabs::Open(const std::string& parent, const TabFolder& folder, bool instant) const {
  const Parts parts = PartsOf(parent, folder.current);
  const Object page = Find(folder.tabs[folder.current - 1].subject).AttachTo(parent);
  Pose(parts, /*open=*/true, folder.params.tab_icon_offset);
  if (instant) {
    page.Stop(Channel::kAlpha).SetAlpha(1).SetInput(true);
    return;
  }
  // The parent's input is off until the clip ends, so no second press lands in the middle of a
  // switch. If the open picture does not exist, no clip would end to restore the input, so it
  // stays on.
  const Object host = Find(parent).SetInput(!parts.open.Exists());
  parts.open.PlayClip("reshape", [host] { host.SetInput(true); });
  parts.icon.Animate(Channel::kX, Change(0, folder.params.tab_icon_offset))
      .Animate(Channel::kColor, Change(kClosedTint, 1));
  parts.text.Animate(Channel::kAlpha, Change(0, 1, kAnimTime / 3))
      .Animate(Channel::kScale, Change(0, 1, kAnimTime / 3));
  page.Animate(Channel::kAlpha, Change(0, 1, kAnimTime / 2), [page] { page.SetInput(true); });
  sound().PlayEffect("assets/content/audio/aud_tabswitch");
}

void Tabs::LayOutRow(const std::string& parent, TabFolder& folder, bool instant) const {
  const int count = static_cast<int>(folder.tabs.size());
  // The step before the current tab and the one after it are the wide ones. With distances 100 and
  // 140, four tabs and the second current, the steps are 100, 140, 140 and 100, which gives x 100,
  // 240, 380 and 480.
  const auto step_before = [&folder](int tab) {
    const bool beside_open = tab == folder.current || tab == folder.current + 1;
    return beside_open ? folder.params.tab_distance_max : folder.params.tab_distance_min;
  };
  double x = 0;
  for (int tab = 1; tab <= count; ++tab) {
    x += step_before(tab);
    // The current tab lies on top and the others sink with distance: for the second of four, z is
    // 3, 4, 3 and 2.
    const Object hub = PartsOf(parent, tab).hub.SetZ(count - std::abs(folder.current - tab));
    if (instant) {
      hub.Stop(Channel::kX).SetX(x);
    } else {
      hub.AnimateTo(Channel::kX, x, kAnimTime, Ease::kInOut);
    }
    // Hubs are created without a parent and join the folder at the first layout only, so a row's
    // tabs must be created before its first SetTabCurrent.
    if (!folder.attached) hub.AttachTo(FolderObject(parent));
  }
  folder.attached = true;
}

// The current tab is skipped because a press opens it with the pointer still over it; the leave
// that follows would otherwise darken its icon to the closed tint.
void Tabs::Hover(const std::string& parent, int tab, bool over) {
  const auto found = folders_.find(parent);
  if (found == folders_.end() || found->second.current == tab) return;
  const Parts parts = PartsOf(parent, tab);
  parts.icon.AnimateTo(Channel::kColor, over ? kHoverTint : kClosedTint, kAnimTime / 2);
  parts.focus.AnimateTo(Channel::kAlpha, over ? kHoverGlow : 0, kAnimTime / 2);
}

}  // namespace curio
