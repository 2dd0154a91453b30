/*
 * Boots the game layer for one start point: it subscribes to the core's events, builds the common
 * interface, loads the model, controller and view, and hands the point to the view. Two events
 * continue the work later: one can lead to the offer of a new client, the other asks the menu for
 * the user id and the content model for its packets.
 */
#include "game/levels/start.h"

#include "engine/packets.h"
#include "engine/strings.h"
#include "engine/trace.h"
#include "game/levels/glue.h"
#include "game/levels/notch.h"
#include "game/levels/system_boxes.h"
#include "game/models/content_model.h"
#include "game/runtime/cmn.h"
#include "game/runtime/common.h"
#include "game/runtime/modules.h"

namespace curio::levels {
namespace {

constexpr double kPauseTile = 64;

// Lasts for the run, since its handlers can be called in a later level than the one that subscribed them.
class StartUp : public Component {
 public:
  explicit StartUp(Context& context) : Component(context) { strings().Load("assets/content/strings/interface"); }

  void Start(std::string_view point, const StartParam& param);

 private:
  void BuildRuntime(std::string_view point);
  void FitPauseOverlay();
  void CheckNewClientAvaliable();
  void OfferNewClient();
  void ApplicationLoadingComplete();

  SystemBoxes boxes_{context()};
};

void StartUp::Start(std::string_view point, const StartParam& param) {
  // Each of these two handlers unsubscribes itself when called, and the next Start subscribes it
  // again.
  SubscribeDirectly("Event_Parts_Ready", &StartUp::CheckNewClientAvaliable);
  SubscribeDirectly("Event_Application_LoadingComplete", &StartUp::ApplicationLoadingComplete);
  context().RunService<Common>().Subscribe();
  BuildRuntime(point);

  // A game model that is already loaded is kept together with its state; the controller and the
  // view below have no such check.
  if (!modules().IsLoaded("game_model")) modules().LoadAndInit("assets/content/scripts/mod_game_model", "game_model");
  // In the menu the content model loads the database, once there is content behind it.
  if (point != "menu") modules().LoadAndInit("assets/content/scripts/mod_database", "database");
  modules().LoadAndInit("assets/content/scripts/mod_controller", "controller");
  modules().LoadAndInit("assets/content/scripts/mod_view", "view");
  // The lookup by name relies on the load just above.
  modules().Find<View>("view")->Start(point, param);
}

void StartUp::BuildRuntime(std::string_view point) {
  modules().LoadAndInit("assets/content/interface/mod_int_common", "interface");
  modules().LoadAndInit("assets/content/cheater/mod_review", "review");
  modules().LoadLayout("assets/content/levels/common/mod_common");
  cmn().cursors().LoadStandardCursors();
  context().LevelService<Notch>().Init_iPhoneX(point);
  FitPauseOverlay();
}

void StartUp::FitPauseOverlay() {
  const Size screen = cmn().screen().GetRealScreenSize();
  Find("obj_pause").SetPosition(screen.Center()).SetInputRect(Rect::Centered(screen));
  Find("spr_pause").SetScale(cmn().screen().CoverScale(kPauseTile));
}

void StartUp::CheckNewClientAvaliable() {
  UnsubscribeFromMessage("Event_Parts_Ready", &StartUp::CheckNewClientAvaliable);
  if (!packets().IsNewClientAvailable()) return;
  trace().Write("[CheckNewClientAvaliable] New game client avaliable!");
  // Another confirmation may be open when the event comes. Waiting leaves it alone, and the offer
  // can then appear in a later level, which is why this object has to outlive the level.
  boxes_.WhenFree(BoxKind::kConfirmation, [this] { OfferNewClient(); });
}

void StartUp::OfferNewClient() {
  CommonDialogParams box;
  // On a phone this handler opens the store and closes nothing itself. Elsewhere SendToStore
  // answers false, so the box goes and the application is asked to quit.
  box.trg_accept = [this] {
    if (!boxes_.SendToStore()) boxes_.DismissAndQuit(BoxKind::kConfirmation);
  };
  box.trg_reject = [this] {
    boxes_.Dismiss(BoxKind::kConfirmation);
    trace().Write("[CheckNewClientAvaliable] The player declined the update.");
  };
  // Dismiss takes this waiting screen down again, both on refusal and before quitting.
  cmn().WaitingShow();
  boxes_.Show(BoxKind::kConfirmation, "newgameclientavaliable", box);
}

void StartUp::ApplicationLoadingComplete() {
  UnsubscribeFromMessage("Event_Application_LoadingComplete", &StartUp::ApplicationLoadingComplete);
  // The level that is current when loading completes may lack either module, so each is called
  // only if found.
  if (auto* menu = modules().Find<MainMenuPort>("rm_menu")) menu->GetUserId();
  if (auto* content = modules().Find<ContentModel>("model_content")) content->TryDownloadPackets();
}

}  // namespace

void Start(Context& context, std::string_view point, const StartParam& param) {
  context.RunService<StartUp>().Start(point.empty() ? "menu" : point, param);
}

}  // namespace curio::levels
