#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/item_price.h"

namespace curio {

struct HoTool {
  std::string name;
  std::string res;
  std::optional<int> count;  // absent when the player has never held it
};

struct HoRewardItem {
  std::string item_name;
  std::string item_res;
  int item_count = 1;
};

// A hidden-object scene before play.
struct HoInfo {
  std::string room_name;
  std::optional<std::string> event;
  std::optional<int> reward_coins;
  std::vector<HoRewardItem> reward_items;  // only those that the player has unlocked
  std::vector<HoTool> tools;
  Seconds hint_time = 0;
  int items_count = 0;  // the number of tasks
  ItemPrice cooldown_price;

  // The player's progress in this scene. At the last level the two bounds are equal.
  int level = 0;
  int level_exp = 0;
  int level_exp_min = 0;
  int level_exp_max = 0;
  int best_exp = 0;
  int best_time = 0;
};

// Of the common fields, only the name, the tools, the hint time and the number of tasks are filled.
struct TourneyHoInfo : HoInfo {
  std::string ho_name;
  int chip_count = 0;
};

// The module "tourneys_hos", which comes with the tournament's content.
class TourneyScenesModule {
 public:
  virtual ~TourneyScenesModule() = default;
  // Makes that scene's room ready to be switched to.
  virtual void Load(const std::string& scene) = 0;
};

// logic().scene_entry(): the ways into a hidden-object scene. Scenes are named without their skin.
class SceneEntry : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();

  HoInfo GetHoInfo(std::string_view scene);
  HoInfo GetHoInfoPlayerRoom(std::string_view scene);
  // The counts are those of the last tournament start.
  TourneyHoInfo GetHoInfoTourney(std::string_view room);

  // While the scene cools down, its cooldown button shows instead.
  void GotoHo(std::string_view scene, std::string_view skin = {});
  // The player's own room unless a user is given.
  void GotoHoPlayerRoom(std::string_view scene, std::string_view skin = {}, std::optional<std::string> user_id = {});
  void GotoHoTourney(std::string_view room);

 private:
  struct TourneyStart {
    std::string ho_name;
    int item_count = 0;
    int chip_count = 0;
  };

  void ReadToolsAndHint(HoInfo& info);
  void ReadProgress(HoInfo& info);

  void EnterOwnScene(std::string_view scene, std::string_view skin);
  void SwitchToScene(std::string_view scene, std::string_view room);
  void ExplainRefusal(std::string_view scene);
  TourneyScenesModule* LoadTourneyScenes();

  // Nothing interrupts a collection-set device while it is being used.
  void AnimMTGStart();
  void AnimMTGEnd();

  TourneyStart tourney_;
  bool loaded_mod_tourneys_hos_ = false;
};

}  // namespace curio
