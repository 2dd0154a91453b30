#pragma once

#include <vector>

#include "game/logic/access.h"
#include "game/ports/content_modules.h"

namespace curio::content {

// Serves every zoom zone, from its layout. "anm_<zone>_use_<item>" holds the parts that move when that item is used,
// and "obj_<zone>_opening" those that move at the completion. A part moves through its children named "pose_...", at
// even intervals, taking the position, scale, angle and alpha of each.
class ZoomZone : public GameModule, public ZzModule {
 public:
  using GameModule::GameModule;

  void Init() override;
  void Attach() override;
  void Use(std::string_view item, Action done) override;
  void Complete(Action done) override;

 private:
  struct RestingPart {
    Object object;
    ObjectProperties properties;
  };

  void RememberParts(const Object& parent);
  void SpreadRewards() const;
  Object Part(std::string_view prefix, std::string_view suffix = {}) const;

  std::vector<RestingPart> parts_;
};

}  // namespace curio::content
