/*
 * Keeps the tutorials by id, has the lessons fill them at Init, and silences and undoes them all
 * at Skip.
 */
#include "game/tutorials/engine/tutorial_engine.h"

#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {

void TutorialEngine::Init() {
  enabled_ = true;
  // Emptied in place and not erased, since closures hold references to these objects.
  for (auto& [id, tutorial] : tutorials_) tutorial.Clear();
  InitList(*this);
}

void TutorialEngine::Execute(const std::string& id, const std::string& part, const Value& param) {
  if (const auto found = tutorials_.find(id); found != tutorials_.end()) found->second.Execute(part, param);
}

void TutorialEngine::Skip() {
  // Goes first, so that events fired by the releases below run no part.
  enabled_ = false;
  for (auto& [id, tutorial] : tutorials_) {
    tutorial.Hide();
    tutorial.BackupRelease(/*skip=*/true);
  }
}

Tutorial& TutorialEngine::Get(std::string_view id) {
  return tutorials_.try_emplace(std::string(id), context(), *this, std::string(id)).first->second;
}

}  // namespace curio::tutorials
