#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/logic/map/scene_entry.h"
#include "game/scenes/play/access.h"

namespace curio::scenes {

// The five tool slots, counted from 1. The third, the modifier tool's, comes out only while a modification is on.
class ToolSlots : public PlayComponent {
 public:
  using UseTool = Callback<void(const std::string& tool, int slot)>;

  using PlayComponent::PlayComponent;

  void Init(UseTool use);
  void Show(const std::vector<HoTool>& tools);
  void Hide();

  void ShowModifierTool() const;
  void UseModifierTool() const;
  Vec2 GetPosTool_3() const;

  Object Slot(int slot) const;

 private:
  void Fill(int slot, const HoTool& tool);
  void ShowCount(int slot, int count) const;
  void OnCountChanged(const Value& change);
  void HideModifierTool(Seconds delay) const;

  UseTool use_;
  std::map<std::string, int> slot_of_;
  bool modifier_enabled_ = false;
};

}  // namespace curio::scenes
