#pragma once

// The tutorials, a group a file. Each is a function that subscribes its triggers and adds its parts, out of the steps
// in engine/. Which follows which is quest data: database/quests/tutorial.json.
namespace curio::tutorials {

class TutorialEngine;

inline constexpr char kIntersection[] = "rm_intersection";
inline constexpr char kCastleGate[] = "rm_castlegate";
inline constexpr char kWorkshop[] = "rm_keymasterworkshop";
inline constexpr char kMysteryChamber[] = "rm_mysterychamber";

// Registers every group. Where two tutorials wait for one event, they run in this order.
void InitList(TutorialEngine& engine);

void AddCompassTutorials(TutorialEngine& engine);
void AddFirstSceneTutorials(TutorialEngine& engine);
void AddMapObjectTutorials(TutorialEngine& engine);
void AddZoneTutorials(TutorialEngine& engine);
void AddQuestTutorials(TutorialEngine& engine);
void AddSocialTutorials(TutorialEngine& engine);
void AddInventoryTutorials(TutorialEngine& engine);
void AddPetTutorials(TutorialEngine& engine);
void AddDisenchantTutorials(TutorialEngine& engine);
void AddPlayerCardTutorials(TutorialEngine& engine);
void AddLaboratoryTutorials(TutorialEngine& engine);
void AddBuildingTutorials(TutorialEngine& engine);
void AddMapTutorials(TutorialEngine& engine);
void AddMonthlyTasksTutorials(TutorialEngine& engine);
void AddAmuletAndPuzzleTutorials(TutorialEngine& engine);
void AddTournamentTutorials(TutorialEngine& engine);
void AddArtifactTutorials(TutorialEngine& engine);
void AddGeneratedQuestTutorials(TutorialEngine& engine);
void AddPlayerRoomTutorials(TutorialEngine& engine);
void AddRoomVisitTutorials(TutorialEngine& engine);
void AddPlayerRoomsTutorials(TutorialEngine& engine);

}  // namespace curio::tutorials
