/*
 * Keeps the mini event button in step with the event's model. Update derives the lock, the glow
 * and whether an old result can be shown, and Tap acts on those stored flags. It runs on Show,
 * when a stage is completed and, through OnStateChanged, when the event changes state. The glow
 * has two parts: the button's own light, and the report to the panel, which announce_ can hold
 * back.
 */
#include "game/hud/drawer/mini_event_button.h"

#include "game/database/settings_queries.h"
#include "game/models/feature_model.h"
#include "game/models/mini_event_model.h"
#include "game/ports/events.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {

void MiniEventButton::Init() {
  InitButton([this] { Tap(); });
  PlaceOnBottomEdge(0);
  enabled_ = false;
  show_old_result_ = false;
  announce_ = true;

  Int<HudOperations>().ButtonMinieventShow = [this] { Show(); };
  Int<HudOperations>().ButtonMinieventHide = [this] { Hide(); };
  SubscribeDirectly("Event_MiniEvent_StateChanged", &MiniEventButton::OnStateChanged);
  SubscribeDirectly("Event_MiniEvent_StageComplete", &MiniEventButton::Update);
}

void MiniEventButton::Show() {
  Update();
  ShowAtOnce();
}

void MiniEventButton::Hide() {
  // A repeated hide leaves the button and its glow report as they are.
  if (IsHidden()) return;
  SetNotify(false);
  SlideOut();
}

void MiniEventButton::Update() {
  // The subscriptions outlive the level, and its objects do not.
  if (!root().Exists()) return;
  const MiniEventModel* model = FindModel<MiniEventModel>(modules());
  const bool active = IsEventActive();
  // Without a model enabled_ is false, and the two conditions below test it first, so they do not
  // reach a null model.
  enabled_ = model && model->IsMiniEventEnabled();
  // A running event takes precedence: the old result is offered only while none is active.
  show_old_result_ = enabled_ && !active && model->IsOldEventExist();
  SetNotify(enabled_ && active && !model->IsAllPersonalStagesComplete());
  SetLocked(!enabled_, "icon_ivent");
}

// The button's own glow follows `on` every time. The report to the panel is withdrawn at once when
// `on` is false, but is made only while announce_ holds.
void MiniEventButton::SetNotify(bool on) {
  SetGlow(on);
  if (!on) return ReportGlow(false);
  if (!announce_) return;
  ReportGlow(true);
  const auto withdraw = [this] {
    ReportGlow(false);
    announce_ = false;
  };
  // Once the panel has been opened the player can see the button itself, so the report ends while
  // the glow stays. announce_ then remains false until a state change finds an event active.
  bus().AddSubscriber("interface:panel_buttons_opened", withdraw, Once::kYes);
}

void MiniEventButton::OnStateChanged() {
  // Set before Update, whose SetNotify reads it; the other way round, the new event would not be
  // reported to the panel.
  if (IsEventActive()) announce_ = true;
  Update();
}

bool MiniEventButton::IsEventActive() const {
  const MiniEventModel* model = FindModel<MiniEventModel>(modules());
  return model && model->IsEventActive();
}

// The checks run from the most useful answer to the least: the event or its old result, then the
// level that is lacking, then a feature that is off, and last that no event is on.
void MiniEventButton::Tap() {
  const int unlock_level = database().settings().GetLogicSettings("minievent_unlock_level", 0).Int();
  if (enabled_ && (IsEventActive() || show_old_result_)) {
    Int<EventOperations>().DialogMiniEventShow(show_old_result_);
  } else if (PlayerLevel() < unlock_level) {
    QueueNoLevelBox("minievent", unlock_level);
  } else if (!IsFeatureOn(modules(), "minievent")) {
    ShowInfoBox("str_int_dialog_common_information_top_header_comingsoon",
                "str_int_dialog_common_information_mid_description_comingsoon");
  } else {
    ShowInfoBox("str_int_minievent_info_header", "str_int_minievent_noevent");
  }
}

}  // namespace curio::hud
