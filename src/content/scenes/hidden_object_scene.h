#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ports/content_modules.h"
#include "game/ports/scenes.h"
#include "game/runtime/module.h"

namespace curio {
class Catalog;
}

namespace curio::content {

// Every hidden-object scene of the pack. All that is a scene's own stands in its layout: the children of
// "<scene>_items" tell by their names which item can lie at which place. Items that share a place are never laid out
// together.
class HiddenObjectScene : public Module, public HoSceneModule {
 public:
  using Module::Module;

  // The scenes "ho_*" and "tho_*", and the loader of the latter.
  static void Register(Catalog& catalog);

  void Init() override;
  HoTaskPositions GetTasks() override { return tasks_; }
  std::vector<int> GetChips() override { return chips_; }
  // The pack's scenes are the same after a win.
  void Win() override {}

 private:
  struct Hideout {
    std::string item;
    int place;
    Object object;
  };

  Object store() const { return Find(Concat(name(), "_items")); }
  Object content() const { return Find(Concat("obj_", name())); }
  void ReadHideouts();
  PlayOrigin Origin() const;
  void OnOpened();
  void OnClosed();
  void LayOutDecoys();

  std::vector<Hideout> hideouts_;
  HoTaskPositions tasks_;
  std::vector<int> chips_;
};

}  // namespace curio::content
