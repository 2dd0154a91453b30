#pragma once

#include "base/services.h"

namespace curio {

class Context;
class Engine;
class AchievementQueries;
class AvatarQueries;
class CollectibleQueries;
class EventQueries;
class ItemQueries;
class MapQueries;
class MonthlyQueries;
class PetQueries;
class PlayerQueries;
class QuestQueries;
class RewardQueries;
class SceneQueries;
class SettingsQueries;
class ShopQueries;
class SocialQueries;
class TournamentQueries;

// The named queries, by family: database().items().GetItemCount("coin"). Include the header of each family you use.
//
// It lasts for the run and may be asked at any time. Until the content is ready its collections read as empty.
class Database {
 public:
  explicit Database(Context& context);
  explicit Database(Engine& engine) : engine_(engine) {}

  // Ends the time before the content is ready. Registers nothing.
  void Init();
  // Once a run. A first installation takes the newest set of quest balances, and every player keeps theirs for good.
  void RegisterReadonlyCollections(bool first_install);

  AchievementQueries& achievements();
  AvatarQueries& avatars();
  CollectibleQueries& collectibles();
  EventQueries& events();
  ItemQueries& items();
  MapQueries& map();
  MonthlyQueries& monthly();
  PetQueries& pets();
  PlayerQueries& player();
  QuestQueries& quests();
  RewardQueries& rewards();
  SceneQueries& scenes();
  SettingsQueries& settings();
  ShopQueries& shop();
  SocialQueries& social();
  TournamentQueries& tournament();

 private:
  int ChooseRebalance(bool first_install);

  Engine& engine_;
  Services families_;
};

}  // namespace curio
