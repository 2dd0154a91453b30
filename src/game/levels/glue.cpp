/*
 * Starts levels and loads models by building a module path from a name, such as level1 into
 * assets/content/levels/level1/mod_level1.
 */
#include "game/levels/glue.h"

#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio::levels {

void View::Start(std::string_view point, const StartParam& param) {
  if (!cmn().LoadMod(Concat("assets/content/levels/", point, "/mod_", point), point)) return;
  if (auto* level = modules().Find<LevelModule>(point)) level->Start(param);
}

void GameModel::Init() { LoadModel("model_content"); }

void GameModel::Load() {
  // The mini event reads the mail model as it loads.
  for (const char* model : {"model_feature", "model_mail", "model_minievent", "model_motivationmsg", "model_amulet"}) {
    LoadModel(model);
  }
}

void GameModel::LoadModel(std::string_view model) {
  // Loading a model again would also initialize it again, so one already loaded is left as it is.
  if (!modules().IsLoaded(model)) modules().LoadAndInit(Concat("assets/content/scripts/models/mod_", model), model);
}

}  // namespace curio::levels
