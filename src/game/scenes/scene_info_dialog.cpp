/*
 * Collects the prizes that a scene can give, shows them as a strip in a window, and runs the
 * caller's continuation once the window is closed. Opening goes through a port that stores the
 * continuation before the window is shown. Hide resumes the play at once, but leaves deleting the
 * strip and running the continuation to the callback that it hands to the window.
 */
#include "game/scenes/scene_info_dialog.h"

#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/map_queries.h"
#include "game/logic/map/scene_entry.h"
#include "game/logic/services/skins.h"
#include "game/ports/scenes.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {
namespace {

constexpr double kListHeight = 180;

}  // namespace

void SceneInfoDialog::Init() {
  window_.Init([this] { Hide(); });
  Int<SceneOperations>().HoDlgInfoShow = [this](Action on_close) {
    on_close_ = std::move(on_close);
    window_.Show([this] { Show(); });
  };
  Int<SceneOperations>().HoDlgInfoHide = [this] { Hide(); };
}

void SceneInfoDialog::Show() {
  prizes_.Show(Prizes());
  window_.FormTop({{"canfind", kListHeight}});
}

std::vector<HoReward> SceneInfoDialog::Prizes() const {
  // The map knows a skinned scene only by its plain name.
  const std::string& room = scene().rooms().current();
  const HoInfo info =
      logic().scene_entry().GetHoInfo(database().map().GetMapObjectInfo(room) ? room : GetSlotNoSkin(room));

  std::vector<HoReward> prizes;
  for (const HoRewardItem& item : info.reward_items) {
    prizes.push_back({.item_name = item.item_name, .item_res = item.item_res});
  }
  // A scene without an event gives coins and essence on top of its listed rewards, and so does the
  // birthday event. Under another event the listed items stand alone.
  if (!info.event || info.event == "birthday") {
    for (const std::string item : {"coin", "essence"}) {
      prizes.push_back({.item_name = item, .item_res = "assets/content/items_cmn/" + item});
    }
  }
  return prizes;
}

void SceneInfoDialog::Hide() {
  // Keeps a hide request without an open window from resuming the play and running an old
  // continuation.
  if (!window_.IsOpen()) return;
  play().PauseActivate();
  window_.Hide([this] {
    prizes_.Delete();
    // Runs a copy, because the continuation may open the dialog again and so overwrite on_close_
    // while it is still executing.
    Action{on_close_}();
  });
}

}  // namespace curio::scenes
