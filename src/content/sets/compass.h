#pragma once

#include "game/logic/access.h"
#include "game/ports/collection_sets.h"

namespace curio::content {

// The first chapter's lesson on the compass goes on only inside the device. Should that be shut meanwhile, by the back
// key or by a restart, this opens it again; at any other time it does nothing.
void ResumeCompassLesson(Context& context);

// "mtg_compass": the brass compass, onto which the player drags its lost needle.
class Compass : public GameModule, public MtgModule {
 public:
  using GameModule::GameModule;

  void Show() override;
  void Close() override;

 private:
  bool IsWhole() const;
  void OnDrop();
  void SettleNeedle();
  void Quiver() const;
  void SetExitInput(bool input) const;

  Object loose_needle() const { return Find("spr_mtg_compass_arrow_drag"); }
  Object needle() const { return Find("spr_mtg_compass_arrow"); }
  Object caption() const { return Find("txt_mtg_compass_caption"); }
  Object sparkles() const { return Find("pfx_mtg_compass_whole"); }
};

}  // namespace curio::content
