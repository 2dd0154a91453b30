/*
 * Turns events of the core and the interface into calls or messages for the other side. Init makes
 * all the subscriptions, and each handler then works alone, with no state kept between them. Most
 * handlers only translate, while the morph counter and the rating request first consult the
 * database.
 */
#include "game/logic/services/relays.h"

#include "game/database/collectible_queries.h"
#include "game/database/event_queries.h"
#include "game/database/player_queries.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/boxes.h"
#include "game/ports/hud.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"

namespace curio {
namespace {

// Levels as stored, from 0.
bool IsLevelToAskForRating(int level) { return level == 3 || (level > 6 && level % 2 == 1); }

}  // namespace

void Relays::Init() {
  bus().AddSubscriber("dialog_levelup:hide", [this] { OnLevelUpDialogClosed(); });
  bus().AddSubscriber("int_social:tutorial_complete", [this] { MessageSend("Event_IOS_TryRateGame"); });
  bus().AddSubscriber("interface:window_showed", [this](const Value& window) { OnWindowShown(window); });
  bus().AddSubscriber("logic:room_opened", [this] { RefreshFullMorphCounter(); });
  SubscribeToMessage("Event_Logic_AchievementStage", &Relays::OnAchievementStage);
  SubscribeToMessage("Event_Logic_PlayerRewardForVisitAdded", &Relays::Comeback);
  SubscribeToMessage("Event_IOS_OrientationChanged", &Relays::OnOrientationChanged);
}

void Relays::OnLevelUpDialogClosed() {
  // Stored levels 3, 7, 9 and 11 ask for a rating, 5 and 8 do not. A missing level counts as 0 and
  // asks for nothing.
  if (IsLevelToAskForRating(database().player().GetPlayerLevel().value_or(0))) MessageSend("Event_IOS_TryRateGame");
}

void Relays::OnWindowShown(const Value& window) {
  if (window.TextView() == "int_dialog_bank") MessageSend("Event_Logic_BankOpened");
}

void Relays::RefreshFullMorphCounter() {
  // Each season counts a morph of its own, as the counter does.
  const std::optional<std::string> event = logic().GetCurrentEvent();
  // Outside an event this stays an empty value, so the lookup below falls back to "morph_flower".
  const Value seasonal = event ? database().events().GetEventInfo(*event)["morph"] : Value();
  const std::optional<MorphInfo> morph = database().collectibles().GetMorphInfo(seasonal.Text("morph_flower"));
  // The panel is touched only when the count is full: 5 of 5 updates it, 4 of 5 leaves it as it
  // is.
  if (morph && morph->count >= morph->count_max)
    Int<HudOperations>().PanelMorphsUpdateCount(morph->count, /*instant=*/true);
}

void Relays::OnAchievementStage(const Value& params) {
  Int<HudOperations>().AchievementShow(params["name"].Text());
  // The top panel is looked up at each use, because its module may be absent; the achievement is
  // then shown by the call above alone.
  if (auto* top_panel = modules().Find<TopPanelPort>("int_panel_top")) top_panel->AchievementShow();
}

void Relays::OnOrientationChanged(const Value& params) {
  bus().CallInstantEventHandler("interface:orientation", Record{{"orientation", params["orientation"]}});
}

void Relays::Comeback() {
  // Accepting closes the dialog and then drops the queued rewards directly, without waiting for
  // the window queue to be released.
  const Action accept = [this] {
    Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "comeback");
    logic().rewards().ExecuteRewardQueueExternal();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "comeback", {.trg_accept = accept}, {}, {},
                                        /*queue=*/true);
}

}  // namespace curio
