#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/hud/drawer/drawer_cells.h"
#include "game/hud/drawer/drawer_grid.h"
#include "game/logic/access.h"

namespace curio::hud {

// "int_panel_buttons": the drawer at the right edge that holds the feature buttons (see PanelButton). Closed, it shows
// only its handle, which glows while a member wants attention.
//
// It fires "interface:panel_buttons_showed" once it has slid in, "interface:panel_buttons_preopen" as it starts to
// open, and "interface:panel_buttons_opened" and "interface:panel_buttons_closed" at the ends of those slides.
class ButtonsPanel : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  // The near-square layout, in place of the columns. Nothing in the game selects it: ButtonList_Init switches the
  // drawer over until the next Init, taking along the members that it holds, and from then on every member added goes
  // into the grid whatever column it asks for.
  void ButtonList_Init();
  void ButtonList_AddButton(const std::string& module);
  void ButtonList_DelButton(const std::string& module);
  void ButtonList_Show() const;

 private:
  void PublishOperations();
  void Subscribe();
  // A module that is no loaded PanelButton is skipped, as the control registry skips an absent control.
  void AddButton(const std::string& module, int column, std::optional<int> row);
  void DelButton(const std::string& module);

  void Show();
  void Hide();
  void Open();
  // Only an open drawer closes: a close during the opening slide is lost.
  void Close();
  void Slide(double x, Action end) const;
  void ShowMembers();

  void NotifyAdd(const Value& report);
  void NotifyDel(const Value& report);
  void MakeNotifyShow() const;
  void ShowBody(bool shown) const;

  double NotchDepth() const;
  double ClosedX() const;
  double HiddenX() const;
  double OpenX() const;
  const DrawerLayout& layout() const;
  bool IsAddable(const std::string& module) const;

  DrawerCells cells_{context()};
  DrawerGrid grid_{context()};
  bool button_list_ = false;
  std::set<std::string> wanting_attention_;
  bool shown_ = false;   // from the start of the slide in
  bool showed_ = false;  // from its end
  bool open_ = false;    // from the end of the opening slide
};

}  // namespace curio::hud
