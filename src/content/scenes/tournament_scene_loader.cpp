#include "content/scenes/tournament_scene_loader.h"

#include "game/runtime/cmn.h"

namespace curio::content {

// Its Init runs once a run while a scene's objects last one level, so it goes by the room and keeps no list.
void TournamentSceneLoader::Load(const std::string& room) {
  if (!Find(room).Exists()) cmn().LoadRoom(Concat("assets/content/", room, "/mod_", GetObjectName(room)), room);
}

}  // namespace curio::content
