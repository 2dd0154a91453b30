/*
 * Announces a scene's new level through DialogLevelUpHoShow, the operation that Init installs.
 * Show fills in the emblem, the text and the gold, then starts a glow on the close button.
 * Composing the text has a side effect, since AnnounceUnlock also switches the scene's mode. Hide
 * ends the glow and passes the caller's stored action to the window, which is how the result
 * dialog takes up its count again.
 */
#include "game/scenes/results/scene_level_up_dialog.h"

#include "engine/sound.h"
#include "engine/strings.h"
#include "game/database/map_queries.h"
#include "game/logic/services/motivation_effect.h"
#include "game/ports/scenes.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/results/level_meter.h"
#include "game/scenes/results/win_dialog.h"
#include "game/ui/widgets/prices.h"

namespace curio::scenes {
namespace {

constexpr double kDescriptionHeight = 120;
constexpr double kRewardHeight = 90;
constexpr double kTopOffset = 60;
// Levels count from 0 here, so 1 to 3 are the ones shown as 2 to 4.
constexpr int kFirstModificationLevel = 1;
constexpr int kLastModificationLevel = 3;

}  // namespace

void SceneLevelUpDialog::Init() {
  window_.Init([this] { Hide(); });
  Int<SceneOperations>().DialogLevelUpHoShow = [this](const HoLevelUpData& data) {
    window_.Show([this, data] { Show(data); });
  };
}

void SceneLevelUpDialog::Show(const HoLevelUpData& data) {
  // Kept for Hide, which does not get the data.
  func_close_ = data.func_close;
  ShowLevelEmblem(Find("spr_int_dialog_levelup_ho_mid_level_icon"), Find("anm_int_dialog_levelup_ho_mid_level_icon"),
                  data.level_new + 1);
  Find("txt_int_dialog_levelup_ho_mid_description")
      .SetText(strings().Get("str_int_dialog_levelup_ho_mid_description") + AnnounceUnlock(data));

  Find("txt_int_dialog_levelup_ho_mid_reward_gold_count").SetParam(0, data.gold);
  // Without gold the whole amount is hidden, though its count has been set to 0.
  prices().FormAmount(Find("obj_int_dialog_levelup_ho_mid_reward_gold").SetVisible(data.gold > 0));

  window_.FormTop({{"description", kDescriptionHeight}, {"reward", kRewardHeight}}, {.offset_top = kTopOffset});
  window_.FitCloseButton();
  sound().PlayEffect("assets/content/audio/aud_level_up");
  logic().motivation_effect().MotivationPfxStart("btn_int_dialog_levelup_ho_bot_close", kCloseGlowOffset);
}

std::string SceneLevelUpDialog::AnnounceUnlock(const HoLevelUpData& data) {
  const bool may_unlock = data.level_new >= kFirstModificationLevel && data.level_new <= kLastModificationLevel;
  // A scene of the current event gets no mode at any level, and neither does a scene at level 0 or
  // from level 4 on. The text then speaks of the reward only.
  if (!may_unlock || IsOfCurrentEvent(data.ho_name)) {
    return strings().Get("str_int_dialog_levelup_ho_mid_description_reward");
  }
  const std::optional<std::string> mode = play().GetModificationModeFromLevel(data.level_new);
  // A level in the range may still have no mode, and then the description ends with the
  // congratulation.
  if (!mode) return {};

  play().SetModificationHoMode(data.ho_name, *mode);
  std::string text =
      strings().Get("str_int_dialog_levelup_ho_mid_description_mod", {strings().Get("str_homodification_" + *mode)});
  if (mode == "flashlight") text += "\r\n" + strings().Get("str_nightmode_additional_info");
  return text;
}

bool SceneLevelUpDialog::IsOfCurrentEvent(const std::string& scene) const {
  const std::optional<std::string> event = logic().GetCurrentEvent();
  // Without a current event the answer is no, whatever event the map names for the scene.
  return event && event == database().map().GetMapObjectEvent(scene);
}

void SceneLevelUpDialog::Hide() {
  logic().motivation_effect().MotivationPfxEnd();
  window_.Hide(func_close_);
}

}  // namespace curio::scenes
