#include "game/shop/level_up_dialog.h"

#include <optional>
#include <utility>

#include "engine/sound.h"
#include "game/logic/services/motivation_effect.h"
#include "game/ports/overlays.h"
#include "game/ports/quests.h"
#include "game/runtime/event_bus.h"

namespace curio::shop {
namespace {

constexpr double kTopHeight = 170;
constexpr double kDescriptionHeight = 78;
constexpr double kRewardHeight = 90;
constexpr double kRewardRowY = 70;
constexpr Vec2 kSparkleOffset{0, -8};
// Each level of the pack has a word of its own; any level beyond them shares one.
constexpr int kLastLevelWithOwnWord = 11;

std::string DescriptionOf(int shown_level) {
  return shown_level <= kLastLevelWithOwnWord ? Concat("str_levelup_description_", shown_level)
                                              : "str_levelup_description";
}

}  // namespace

void LevelUpDialog::Init() {
  window_.Init([this] { Hide(); });
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &LevelUpDialog::OnPlayerLevelUp);
  Int<ShopOperations>().DialogLevelUpShow = [this](const LevelUp& level_up) { DialogLevelUpShow(level_up); };
  shown_.reset();
  // A game that ended while a window stood or waited in the queue left its level unseen. Taken now, before any level
  // of this run, and shown once the level has loaded.
  const Value unseen = MessageSend("Request_Logic_GetUnseenLevelUps")["levels"];
  bus().AddSubscriber(
      "loading:complete",
      [this, unseen] {
        for (const Value& level : unseen.Items()) OnPlayerLevelUp(level);
      },
      Once::kYes);
}

void LevelUpDialog::OnPlayerLevelUp(const Value& params) {
  DialogLevelUpShow({.level = params["level"].Int(), .rewards = ParseItemCounts(params["rewards"])});
}

void LevelUpDialog::DialogLevelUpShow(const LevelUp& level_up) {
  const Action queue = [this, level_up] { window_.Queue([this, level_up] { Show(level_up); }); };
  // The raven is no window, so the queue would not wait for it.
  if (Int<QuestOperations>().IsGuideShow()) {
    bus().AddSubscriber("int_guide:hide", queue, Once::kYes);
  } else {
    queue();
  }
}

void LevelUpDialog::Show(const LevelUp& level_up) {
  shown_ = level_up.level;
  Find("txt_int_dialog_levelup_top_level").SetNumber(level_up.level + 1);
  Find("txt_int_dialog_levelup_mid_description").SetText(DescriptionOf(level_up.level + 1));
  rewards_.Show("obj_int_dialog_levelup_mid_reward", level_up.rewards).SetY(kRewardRowY);
  window_.FormTop({{"description", kDescriptionHeight}, {"reward", kRewardHeight}}, {.top_height = kTopHeight});
  window_.FitCloseButton();

  Int<OverlayOperations>().EventDialogAnimTube(name());
  UsePlainTube();
  logic().motivation_effect().MotivationPfxStart("btn_int_dialog_levelup_bot_close", kSparkleOffset);
  sound().PlayEffect("assets/content/audio/aud_level_up");
}

void LevelUpDialog::Hide() {
  logic().motivation_effect().MotivationPfxEnd();
  window_.Hide();
  if (const std::optional<int> seen = std::exchange(shown_, std::nullopt))
    MessageSend("Command_Logic_LevelUpSeen", Record{{"level", *seen}});
  bus().CallInstantEventHandler("dialog_levelup:hide");
  rewards_.Clear();
}

// Alone among the dialogs, this one keeps its own ornament in every season. A layout need not have a seasonal one.
void LevelUpDialog::UsePlainTube() {
  const Object seasonal = Find("anm_int_dialog_levelup_mid_tubes_events");
  if (!seasonal.Exists()) return;
  seasonal.SetShown(false).SetClip("").SetPlaying(false);
  layout().DialogAnimTube("levelup");
}

}  // namespace curio::shop
