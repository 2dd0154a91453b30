#include "game/boxes/maintenance_notice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::boxes {
namespace {

constexpr char kDescription[] = "txt_int_dialog_app_maintenance_mid_description";
constexpr char kOkButton[] = "btn_int_dialog_app_maintenance_bot_ok";

constexpr double kOkCaptionWidth = 130;
constexpr double kSectionMargins = 50;
constexpr double kLeastHeight = 50;
constexpr double kShortHeight = 60;
constexpr double kMostHeight = 150;
constexpr double kShortTextY = 25;
constexpr double kTextY = 20;
constexpr double kListY = 85;
constexpr double kArrowsY = 180;

constexpr double kPanelMargins = 30;
constexpr double kPanelCorner = 37;
constexpr int kPanelColumns = 4;

}  // namespace

void MaintenanceNotice::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger(kOkButton, [this] { Hide([this] { device().RequestQuit(); }); });
  Int<BoxOperations>().DialogAppMaintenanceShow = [this](bool banned) { DialogAppMaintenanceShow(banned); };
  SubscribeDirectly("Event_Application_Maintenance", &MaintenanceNotice::OnMaintenance);
}

void MaintenanceNotice::OnMaintenance(const Value& params) {
  // A level that is still booting has no window to show yet.
  if (Int<BoxOperations>().DialogAppMaintenanceShow.IsPublished()) {
    DialogAppMaintenanceShow(params["banned"].Flag());
  } else {
    engine().Defer([this, params] { OnMaintenance(params); });
  }
}

void MaintenanceNotice::DialogAppMaintenanceShow(bool banned) {
  cmn().WaitingShow();
  windows().WindowShow(name(), {.trigger_show = [this, banned] { Show(banned); }},
                       cmn().CorrectCoords(kGameField.Center()));
}

void MaintenanceNotice::Show(bool banned) {
  const std::string texts = Concat("str_int_dialog_app_maintenance_", banned ? "banned_" : "");
  Find("txt_int_dialog_app_maintenance_top_header").SetText(texts + "header");
  Find(kDescription).SetText(texts + "description");
  Find("txt_int_dialog_app_maintenance_bot_ok").SetText(texts + "btn_ok");
  layout().SetButtonWidth(Find(kOkButton).SetShown(device().IsPc()), kOkCaptionWidth);

  const std::string id = cmn().info().GetUserId();
  Find("txt_int_dialog_app_maintenance_bot_userid").SetText(id.empty() ? "" : "id: " + cmn().info().FormatIdByOS(id));
  window_.FormTop({{"description", FormDescription() + kSectionMargins}});
}

double MaintenanceNotice::FormDescription() {
  const double text_height = layout().SetDescriptionHeight(kDescription, kLeastHeight);
  const bool scrolls = text_height > kMostHeight;
  Find("obj_int_dialog_app_maintenance_mid_description_arrows").SetShown(scrolls).SetY(kArrowsY);
  if (scrolls) {
    MakeDescriptionScroll();
  } else {
    Find(kDescription).SetY(text_height < kShortHeight ? kShortTextY : kTextY);
  }

  const double height = std::min(text_height, kMostHeight);
  const double rows[] = {0, kPanelCorner, height + kPanelMargins - kPanelCorner, height + kPanelMargins};
  for (int vertex = 0; vertex < kPanelColumns * std::ssize(rows); ++vertex) {
    Find("grd_int_dialog_app_maintenance_mid_description_bg").SetVertexY(vertex, rows[vertex / kPanelColumns]);
  }
  return height;
}

// The whole text hangs from the first cell; the others only give the list its length.
void MaintenanceNotice::MakeDescriptionScroll() {
  const Object text = Find(kDescription);
  const Size cell{text.style().max_width, text.style().size * text.style().line_spacing};
  const Rect view = Rect::Centered({cell.w, kMostHeight});
  const Object list = lines_.Begin("scc_int_dialog_app_maintenance_description_default");
  list.SetY(kListY).SetInputRect(view).SetCrop(view).SetCellSize(cell.h);

  for (int i = 1; i <= std::ceil(text.DrawnHeight() / cell.h); ++i) {
    const std::string dummy = Concat("obj_int_dialog_app_maintenance_mid_description_dummy_", i);
    scene().Create(Kind::kPlain, dummy).SetInputRect(Rect::Centered(cell)).AttachTo(list);
  }
  text.SetY(-cell.h / 2).AttachTo(list.Children().front());
  lines_.Finish({"obj_int_dialog_app_maintenance_mid_description_up_arrow",
                 "obj_int_dialog_app_maintenance_mid_description_down_arrow"});
}

void MaintenanceNotice::Hide(Action end) {
  cmn().WaitingHide();
  window_.Hide(std::move(end));
  Find(kDescription).AttachTo("obj_int_dialog_app_maintenance_mid_description");
  lines_.Delete();
}

}  // namespace curio::boxes
