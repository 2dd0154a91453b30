#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// Changes one part of every tab, after its template.
using TabOverride = Callback<void(const Object& part)>;

struct TabFolderParams {
  Vec2 pos = {};  // the x is replaced as tabs are added, which centres the row
  double tab_width = 80;
  double tab_height = 62;
  double tab_distance_min = 89;   // between closed tabs
  double tab_distance_max = 178;  // on either side of the open one
  double tab_icon_offset = -89;   // of the open one's icon
  bool text_shorttext_type = true;
  double text_maxwidth = 178;
  double text_maxheight = 62;
  TabOverride tab_hub = {};
  TabOverride tab_close = {};
  TabOverride tab_focus = {};
  TabOverride tab_open = {};
  TabOverride tab_icon = {};
  TabOverride tab_closed = {};
};

struct TabEntry {
  std::string icon;
  std::string text;
  std::string subject;  // the page, which hangs under the parent while its tab is open
  Action func = {};     // runs each time that the tab is opened
};

// The module "int_tabs": rows of tabs that switch pages. A row is known by its parent object; tabs count from 1.
//
//   Tabs& tabs = *modules().Find<Tabs>(Tabs::kName);
//   tabs.CreateNewAll("obj_shop", {}, {{icon, "str_tools", "obj_shop_tools"}, {icon, "str_pets", "obj_shop_pets"}});
//   tabs.SetTabCurrent("obj_shop", 1, /*instant=*/true);
class Tabs : public UiModule {
 public:
  static constexpr std::string_view kName = "int_tabs";

  using UiModule::UiModule;

  void Init() override { folders_.clear(); }

  void CreateTabFolder(const std::string& parent, TabFolderParams params = {});
  // Add every tab before the first SetTabCurrent, which is what puts them on the screen.
  void CreateNewTab(const std::string& parent, TabEntry entry);
  void CreateNewAll(const std::string& parent, TabFolderParams params, std::vector<TabEntry> tabs);
  void SetTabCurrent(const std::string& parent, int tab, bool instant);

  void TabMouseEnter(const std::string& parent, int tab) { Hover(parent, tab, true); }
  void TabMouseLeave(const std::string& parent, int tab) { Hover(parent, tab, false); }

  // The pages stay.
  void DeleteTabFolder(const std::string& parent);
  void DeleteTab(std::string_view hub) { Find(hub).Delete(); }

  // Builds a demonstration row on "obj_menu_TEST".
  void Test();

 private:
  struct TabFolder {
    TabFolderParams params;
    std::vector<TabEntry> tabs = {};
    int current = 1;
    bool attached = false;
  };

  struct Parts {
    Object hub, close, focus, open, icon, text, closed;
  };

  Object FolderObject(const std::string& parent) const;
  Parts PartsOf(const std::string& parent, int tab) const;
  static void Pose(const Parts& parts, bool open, double icon_offset);
  void Close(const std::string& parent, const TabFolder& folder, bool instant) const;
  void Open(const std::string& parent, const TabFolder& folder, bool instant) const;
  void LayOutRow(const std::string& parent, TabFolder& folder, bool instant) const;
  void Hover(const std::string& parent, int tab, bool over);

  std::map<std::string, TabFolder, std::less<>> folders_;
};

}  // namespace curio
