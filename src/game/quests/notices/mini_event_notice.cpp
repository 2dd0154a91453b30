/*
 * Slides in a line of text when the mini event starts or completes a stage, or when another module
 * asks through QuestOperations. Messages set the text first and then go through TryShow, which
 * drops them while blocked and postpones them while frozen. Show has the last word, as it asks the
 * model again whether the event is enabled and active.
 */
#include "game/quests/notices/mini_event_notice.h"

#include <utility>

#include "base/text.h"
#include "game/models/mini_event_model.h"
#include "game/ports/events.h"
#include "game/ports/quests.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"

namespace curio::quests {
namespace {
constexpr double kWidth = 210;
constexpr double kTop = 90;
constexpr Seconds kStayTime = 5;
}  // namespace

void MiniEventNotice::Init() {
  // NoticeSlide scales the width itself but takes y as it is, so only the top is multiplied here.
  slide_.Init(kWidth, kTop * cmn().GetInterfaceScale(), [this] { Click(); });
  frozen_ = pending_ = false;
  blocked_ = !EnabledModel();

  auto& operations = Int<QuestOperations>();
  operations.PanelMiniEventShow = [this](std::optional<Seconds> time_left) {
    // Without a time the panel keeps the text it had.
    if (time_left) SetText("str_int_minievent_time_left", FormatNumber(*time_left));
    Show();
  };
  operations.PanelMiniEventHide = [this] { slide_.Hide(); };
  operations.PanelMiniEventFreeze = [this] { frozen_ = true; };
  operations.PanelMiniEventUnFreeze = [this] {
    frozen_ = false;
    // The flag is cleared before showing, so one unfreeze gives one notice, however many were
    // postponed; it carries the text set last.
    if (std::exchange(pending_, false)) Show();
  };
  SubscribeToMessage("Event_MiniEvent_StateChanged", &MiniEventNotice::Handle_Event_MiniEvent_StateChanged);
  SubscribeToMessage("Event_MiniEvent_StageComplete", &MiniEventNotice::Handle_Event_MiniEvent_StageComplete);
}

void MiniEventNotice::UpdateState() {
  blocked_ = !EnabledModel();
  TryShow();
}

void MiniEventNotice::Handle_Event_MiniEvent_StateChanged(const Value& params) {
  if (params["state"].TextView() == "MES_Run") {
    SetText("str_int_minievent_new");
  } else {
    slide_.Hide(/*force=*/true);
  }
  TryShow();
}

void MiniEventNotice::Handle_Event_MiniEvent_StageComplete() {
  SetText("str_int_minievent_stage_complete");
  TryShow();
}

void MiniEventNotice::SetText(std::string_view id, std::string_view parameter) {
  Find("txt_int_panel_minievent_text").SetText(id).SetParam(0, parameter);
}

void MiniEventNotice::TryShow() {
  if (blocked_) return;
  if (frozen_) {
    pending_ = true;
  } else {
    Show();
  }
}

void MiniEventNotice::Show() {
  const MiniEventModel* model = EnabledModel();
  // A notice already on screen is not restarted: its text may change, but its stay is not
  // prolonged.
  if (model && model->IsEventActive() && !slide_.IsShown()) slide_.Show(kWidth * cmn().GetInterfaceScale(), kStayTime);
}

void MiniEventNotice::Click() {
  const auto& events = Int<EventOperations>();
  if (!events.IsDialogMiniEventShowed()) events.DialogMiniEventShow();
}

const MiniEventModel* MiniEventNotice::EnabledModel() const {
  const auto* model = modules().Find<MiniEventModel>(MiniEventModel::kName);
  return model && model->IsMiniEventEnabled() ? model : nullptr;
}

}  // namespace curio::quests
