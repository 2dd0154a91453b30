#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/amulet_model.h"
#include "game/ui/access.h"

namespace curio::collections {

// The amulets that the amulets dialog lists, grouped by the kind of effect of their modifiers. It is read once a
// level: an amulet enabled or disabled later is seen at the next start.
class AmuletCatalog : public UiComponent {
 public:
  using UiComponent::UiComponent;

  void Load();

  const std::vector<AmuletInfo>& Data_GetAllAmulets() const { return all_; }
  // In a fixed order, that of the amulets that first name each.
  const std::vector<std::string>& Data_GetAllTypes() const { return types_; }
  // Empty for a type that no amulet has.
  const std::vector<AmuletInfo>& Data_GetAmuletsByType(std::string_view type) const;
  // Those whose modifier runs now.
  std::vector<AmuletInfo> Data_GetActiveAmulets() const;

  // The picture of the effect type.
  std::optional<std::string> Data_GetEffectIcon(std::string_view type) const;
  // The whole record, or an empty one.
  Value Data_GetModifier(std::string_view modifier) const;

  AmuletModel& model() const;

 private:
  std::vector<AmuletInfo> all_;
  std::map<std::string, std::vector<AmuletInfo>, std::less<>> by_types_;
  std::vector<std::string> types_;
};

}  // namespace curio::collections
