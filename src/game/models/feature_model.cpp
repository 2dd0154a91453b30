/*
 * Holds a second map of feature switches beside the one that packets() gives, so that a difference
 * between the two can be found and announced. Init fills the map before it subscribes, so a
 * heartbeat reports only what has changed since then.
 */
#include "game/models/feature_model.h"

#include "engine/device.h"
#include "engine/packets.h"
#include "engine/trace.h"

namespace curio {

void FeatureModel::Init() {
  Log("Init");
  FillFeatureList();
  SubscribeDirectly("Event_HeartBeat", &FeatureModel::AnnounceChanges);
}

bool FeatureModel::GetFeatureState(std::string_view feature) const {
  const auto found = features_.find(feature);
  return found != features_.end() && found->second;
}

void FeatureModel::FillFeatureList() {
  Log("FillFeatureList");
  features_ = packets().features();
}

void FeatureModel::AnnounceChanges() {
  for (const auto& [feature, on] : packets().features()) {
    const auto [known, is_new] = features_.try_emplace(feature, on);
    // A feature that first appears after Init is announced too, even when it is off: try_emplace
    // has just stored its value, and only is_new tells.
    if (!is_new && known->second == on) continue;
    // Stored before the message goes out, so a listener that asks GetFeatureState gets the new
    // state.
    known->second = on;
    MessageSend("Event_Feature_Changes_State", Record{{"name", feature}, {"state", on}});
    Log(Concat("Feature_Changes_State [name]=", feature, " [state]=", on ? "true" : "false"));
  }
}

void FeatureModel::Log(std::string_view line) const {
  if (device().IsEditor()) trace().Write(Concat("[ Info ][ model: Feature ] ", line));
}

bool IsFeatureOn(const Modules& modules, std::string_view feature) {
  const FeatureModel* model = FindModel<FeatureModel>(modules);
  return model && model->GetFeatureState(feature);
}

}  // namespace curio
