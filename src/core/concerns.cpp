/*
 * Builds the list that Core walks for connecting, mending or setting up, starting and ticking, so
 * a line's place here decides who goes first in each of these passes. Get hands out references to
 * objects that Core's services hold, so the list only borrows them. A concern left out could still
 * be reached through Get, but Core would not connect, start or tick it.
 */
#include "core/account.h"
#include "core/application.h"
#include "core/cheats/cheats.h"
#include "core/collections/catchables.h"
#include "core/collections/morphs.h"
#include "core/collections/pets.h"
#include "core/collections/player_rooms.h"
#include "core/collections/seasons.h"
#include "core/collections/sets.h"
#include "core/concern.h"
#include "core/core.h"
#include "core/economy/achievements.h"
#include "core/economy/economy.h"
#include "core/economy/laboratory.h"
#include "core/economy/modifiers.h"
#include "core/economy/profile.h"
#include "core/economy/rewards.h"
#include "core/events/mini_events.h"
#include "core/events/monthly_quest.h"
#include "core/events/tournaments.h"
#include "core/launch.h"
#include "core/map/buildings.h"
#include "core/map/map_objects.h"
#include "core/puzzles/puzzles.h"
#include "core/quests/daily_quests.h"
#include "core/quests/generated_quests.h"
#include "core/quests/quests.h"
#include "core/scenes/scenes.h"
#include "core/scenes/search.h"
#include "core/scenes/tournament_scenes.h"
#include "core/scenes/zones.h"
#include "core/server/content_service.h"
#include "core/server/heartbeat.h"
#include "core/server/milestones.h"
#include "core/server/social_login.h"
#include "core/server/web_pages.h"
#include "core/social/invitations.h"
#include "core/social/presents.h"
#include "core/social/social_network.h"
#include "core/store/advertising.h"
#include "core/store/bank.h"
#include "core/store/bundle_sales.h"
#include "core/store/daily_bonus.h"

namespace curio::core {

// In the order in which they connect, start and tick.
std::vector<Concern*> Core::MakeConcerns() {
  // Actions and Progress are used by concerns below but are not listed, so Core runs none of its
  // passes on them; they are reached through Get alone.
  std::vector<Concern*> all;
  all.push_back(&Get<Launch>());
  all.push_back(&Get<Application>());
  all.push_back(&Get<Cheats>());
  all.push_back(&Get<Account>());
  all.push_back(&Get<WebPages>());
  all.push_back(&Get<ContentService>());
  all.push_back(&Get<Heartbeat>());
  all.push_back(&Get<Milestones>());
  all.push_back(&Get<Profile>());
  // Economy::Start creates the holdings of items that are new to the pack, so the concerns after
  // it find them at their own Start.
  all.push_back(&Get<Economy>());
  all.push_back(&Get<Achievements>());
  all.push_back(&Get<Modifiers>());
  all.push_back(&Get<Rewards>());
  all.push_back(&Get<MapObjects>());
  all.push_back(&Get<Buildings>());
  // Sets overrides Connect only. It looks up Economy, Rewards and MapObjects when a request comes,
  // not while connecting.
  all.push_back(&Get<Sets>());
  all.push_back(&Get<PlayerRooms>());
  all.push_back(&Get<Pets>());
  all.push_back(&Get<Laboratory>());
  all.push_back(&Get<Morphs>());
  all.push_back(&Get<Seasons>());
  all.push_back(&Get<Catchables>());
  all.push_back(&Get<SocialLogin>());
  all.push_back(&Get<Invitations>());
  all.push_back(&Get<Presents>());
  all.push_back(&Get<SocialNetwork>());
  all.push_back(&Get<Bank>());
  all.push_back(&Get<DailyBonus>());
  all.push_back(&Get<Advertising>());
  all.push_back(&Get<BundleSales>());
  all.push_back(&Get<Search>());
  all.push_back(&Get<Scenes>());
  all.push_back(&Get<TournamentScenes>());
  all.push_back(&Get<Zones>());
  all.push_back(&Get<Puzzles>());
  // Quests start last: their first actions may use any other concern.
  all.push_back(&Get<Quests>());
  all.push_back(&Get<GeneratedQuests>());
  all.push_back(&Get<DailyQuests>());
  all.push_back(&Get<MonthlyQuest>());
  all.push_back(&Get<MiniEvents>());
  all.push_back(&Get<Tournaments>());
  // Nothing is connected here: Core's constructor stores the finished list first and then connects
  // each entry.
  return all;
}

}  // namespace curio::core
