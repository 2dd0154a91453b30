#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/models/find_model.h"

namespace curio {

// The layer's copy of the feature list. It follows the platform's at each heartbeat, and announces every change with
// "Event_Feature_Changes_State" {name, state}.
class FeatureModel : public Module {
 public:
  static constexpr std::string_view kName = "model_feature";

  using Module::Module;

  void Init() override;
  // A feature that was never listed is off.
  bool GetFeatureState(std::string_view feature) const;

 private:
  void FillFeatureList();
  void AnnounceChanges();
  void Log(std::string_view line) const;

  std::map<std::string, bool, std::less<>> features_;
};

// GetFeatureState for any caller: until the model is loaded, every feature is off.
bool IsFeatureOn(const Modules& modules, std::string_view feature);

}  // namespace curio
