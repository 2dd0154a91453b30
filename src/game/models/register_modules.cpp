/*
 * Enters the models and controllers in the catalog, each under a script path and a module name.
 * Other code finds or loads them by these strings, so they have to agree with what the callers
 * use.
 */
#include "game/models/register_modules.h"

#include "game/models/amulet_model.h"
#include "game/models/content_model.h"
#include "game/models/feature_model.h"
#include "game/models/legacy/christmas_event.h"
#include "game/models/legacy/events_model.h"
#include "game/models/legacy/game_controller.h"
#include "game/models/legacy/player_menu_controller.h"
#include "game/models/legacy/player_model.h"
#include "game/models/legacy/social_controller.h"
#include "game/models/legacy/social_model.h"
#include "game/models/mail_model.h"
#include "game/models/mini_event_model.h"
#include "game/models/motivation_model.h"
#include "game/models/notification_controller.h"
#include "game/models/notification_model.h"
#include "game/models/tourney_notifications.h"
#include "game/runtime/catalog.h"

namespace curio::models {
namespace {

constexpr std::string_view kScripts = "assets/content/scripts/mod_";
constexpr std::string_view kModels = "assets/content/scripts/models/mod_";
constexpr std::string_view kControllers = "assets/content/scripts/controllers/mod_";

// The path is the prefix with the name joined on: kModels and "model_mail" give
// "assets/content/scripts/models/mod_model_mail". The default name is looked up only when none is
// passed, so a class without kName can be registered by giving one.
template <class M>
void Add(Catalog& catalog, std::string_view prefix, std::string_view name = M::kName) {
  catalog.Add<M>(Concat(prefix, name), std::string(name));
}

}  // namespace

void RegisterModules(Catalog& catalog) {
  Add<AmuletModel>(catalog, kModels);
  Add<ContentModel>(catalog, kModels);
  Add<FeatureModel>(catalog, kModels);
  Add<MailModel>(catalog, kModels);
  Add<MiniEventModel>(catalog, kModels);
  Add<MotivationModel>(catalog, kModels);
  // NotificationController spells out this path and loads the model by it, so a change to the
  // prefix or the name must be made there too.
  Add<NotificationModel>(catalog, kModels);
  // The controller has no kName, hence the name given here.
  Add<NotificationController>(catalog, kControllers, "notificationgamecontroller");
  Add<TourneyNotifications>(catalog, kScripts);

  Add<legacy::ChristmasEvent>(catalog, kScripts, "event_christmas");
  Add<legacy::EventsModel>(catalog, kModels, "model_events");
  Add<legacy::GameController>(catalog, kControllers, "gamecontroller");
  Add<legacy::PlayerMenuController>(catalog, kControllers, "playermenucontroller");
  Add<legacy::PlayerModel>(catalog, kModels);
  Add<legacy::SocialController>(catalog, kControllers, "socialcontroller");
  Add<legacy::SocialModel>(catalog, kModels);
}

}  // namespace curio::models
