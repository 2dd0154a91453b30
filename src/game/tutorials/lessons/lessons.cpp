/*
 * Hands one engine to each group's Add function in turn, so the sequence of calls is itself
 * behaviour: moving a line changes which lesson subscribes first to an event that two groups
 * share.
 */
#include "game/tutorials/lessons/lessons.h"

namespace curio::tutorials {

void InitList(TutorialEngine& engine) {
  AddCompassTutorials(engine);
  AddFirstSceneTutorials(engine);
  AddMapObjectTutorials(engine);
  AddZoneTutorials(engine);
  AddQuestTutorials(engine);
  AddPetTutorials(engine);
  AddInventoryTutorials(engine);
  AddDisenchantTutorials(engine);
  AddPlayerCardTutorials(engine);
  AddLaboratoryTutorials(engine);
  AddBuildingTutorials(engine);
  AddSocialTutorials(engine);
  AddMapTutorials(engine);
  AddAmuletAndPuzzleTutorials(engine);
  AddTournamentTutorials(engine);
  AddMonthlyTasksTutorials(engine);
  AddArtifactTutorials(engine);
  AddGeneratedQuestTutorials(engine);
  AddPlayerRoomTutorials(engine);
  AddRoomVisitTutorials(engine);
  AddPlayerRoomsTutorials(engine);
}

}  // namespace curio::tutorials
