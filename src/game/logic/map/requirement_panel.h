#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"

namespace curio {

enum class Requirement { kLevel, kCoins, kDiamonds, kItem };

// One thing that a locked room asks for. Levels count from 0.
struct UnlockRequirement {
  Requirement required;
  int current = 0;
  int need = 0;
  std::string name = {};      // an item's
  std::string resource = {};  // an item's

  bool IsMet() const { return current >= need; }
};

// What the player now has of something that a room may ask for.
struct HoldingChange {
  Requirement what;
  int count = 0;
  std::string item = {};
};

// Sets a repair button bobbing, out of step with its neighbours.
void ButtonRepairAnim(const Object& button, Random& random);

// Turns a room's repair button into a lock. A tap unfolds what the room asks for, above a button that unlocks it once
// all is met; a tap elsewhere folds it again.
class RequirementPanel : public GameComponent {
 public:
  RequirementPanel(Context& context, std::string_view room, std::string_view object);

  // Into the button, which must exist.
  void Build();
  // Reads the player's holdings afresh.
  void UpdateRequiredTargetLoc();
  // Can light the unlock button, but never puts it out.
  void Follow(const HoldingChange& change, bool room_is_shown);

 private:
  Object Part(std::string_view prefix, std::string_view suffix = {}) const;
  Object Create(std::string_view pattern, const Object& part, const Object& parent) const;
  std::vector<UnlockRequirement> ButtonRepairLocParse() const;

  void BuildLevelRow(const UnlockRequirement& row);
  void BuildCurrencyRow(const UnlockRequirement& row);
  void BuildItemRow(const UnlockRequirement& row);
  void ShowRow(const UnlockRequirement& row);
  void ShowItemRow(const UnlockRequirement& row);
  bool AllMet() const;
  void ShowLock(bool open);

  void ShowRequiredTargetLoc();
  void HideRequiredTargetLoc();
  void Unfold();
  void FoldAtNextTapOutside();
  void MoveButton(double from, double to);
  void TurnBadge(std::string_view resource, const Action& then);

  std::string object_;
  std::string main_;
  std::vector<UnlockRequirement> rows_;
  // Where the button stood before it rose to make room for the panel.
  std::optional<double> pos_btn_repair_;
};

}  // namespace curio
