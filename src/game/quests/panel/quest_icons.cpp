/*
 * Builds, marks and removes the quest panel's icons, each cloned from a template and addressed
 * through the quest's name. QuestCreate must come before MarkUpdate, because Part finds the pieces
 * by the names the clone was given. The main quest has a parent of its own, while the others share
 * a list that DummyCheck fills up with placeholders whenever an icon comes or goes.
 */
#include "game/quests/panel/quest_icons.h"

#include <algorithm>

#include "base/text.h"
#include "game/ports/quests.h"
#include "game/quests/panel/quest_mark.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::quests {
namespace {

constexpr int kDummyCount = 3;
constexpr Seconds kFadeTime = 0.6;
constexpr Seconds kSparkleTime = 2;
constexpr Seconds kSparkleFadeTime = 0.3;
constexpr double kPulseScale = 1.1;

constexpr double kMainFrameScale = 0.70;
constexpr double kMainPictureScale = 0.77;
constexpr double kMainAccentX = -46;
constexpr Vec2 kMainSymbolPosition{15, 50};

constexpr Color kGeneratedBlue{0, 0.82, 0.99};
constexpr Color kProgressGrey{0.882352, 0.854901, 0.870588};
constexpr Color kCompletedGreen{0.65, 0.99, 0.30};

// The name alone decides, wherever in it the text stands; both the icon's back and the mark's word
// take their blue from this.
bool IsGenerated(const ListedQuest& quest) { return Contains(quest.name, "gen_qst"); }

}  // namespace

void QuestIcons::QuestCreate(const ListedQuest& quest, bool is_main) {
  const std::string& name = quest.name;
  const Object hub = templates().CreateObjClone("obj_int_panel_quests_default_quest", "int_panel_quests_quest_" + name,
                                                is_main ? "obj_int_panel_quests_main" : "scc_int_panel_quests");
  // Runs after the clone has joined its parent, so that the new icon is counted.
  DummyCheck();
  // The name is captured by value, as the handler outlives the quest record passed in.
  taps().SetTapTrigger(hub, [this, name, is_main] { Int<QuestOperations>().DialogQuestShow(name, is_main); });
  Part("spr", name, "_back_icon").SetResource(quest.icon_res);
  if (is_main) {
    DressAsMain(name);
  } else {
    Part("spr", name, "_decor").Delete();
  }
  if (IsGenerated(quest)) Part("spr", name, "_back").LoopClip("int_button_gen_back").SetColor(kGeneratedBlue);
  if (!quest.mark.empty()) {
    Part("spr", name, "_mark_typequest").SetVisible(true).LoopClip(Concat("marker_", quest.mark, "_quests"));
  }
  hub.SetZ(0).SetScale(1).Animate(Channel::kAlpha, {{0, 0.0}, {kFadeTime, 1.0}});
}

void QuestIcons::DressAsMain(const std::string& quest) {
  Part("spr", quest, "_back").SetScale(kMainFrameScale);
  Part("spr", quest, "_back_icon").SetScale(kMainPictureScale);
  Part("spr", quest, "_accession").SetX(kMainAccentX);
  Part("obj", quest, "_mark_icon").SetPosition(kMainSymbolPosition);
  Part("spr", quest, "_mark_icon_bg").SetVisible(false).SetAlpha(0);
}

void QuestIcons::QuestDelete(const std::string& quest) {
  // Input goes first, so an icon that is fading out can no longer open its dialog.
  const Object hub = Hub(quest).SetInput(false);
  const Action remove = [this, hub] {
    hub.Delete();
    // The placeholder returns only after the deletion; during the fade the icon still holds its
    // place in the list.
    DummyCheck();
  };
  // Nothing animates under a hidden panel, so the icon would still be there at the next show.
  if (Find("int_panel_quests").active()) {
    hub.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, 0.0}}, remove);
  } else {
    remove();
  }
}

void QuestIcons::DummyCheck() {
  const Object list = Find("scc_int_panel_quests");
  // Counts the real icons only, since the placeholders attached to the list are its children too.
  const auto icons = std::ranges::count_if(list.Children(), [](const Object& cell) {
    return !cell.name().starts_with("obj_int_panel_quests_quest_dummy_");
  });
  for (int number = 1; number <= kDummyCount; ++number) {
    const Object dummy = Find(Concat("obj_int_panel_quests_quest_dummy_", number));
    // One icon leaves placeholders 1 and 2 attached and takes out 3. With four icons the limit is
    // -1, so none stays; the count is signed, which lets the subtraction go below zero.
    if (number <= kDummyCount - icons) {
      dummy.AttachTo(list);
    } else {
      dummy.Detach();
    }
  }
}

void QuestIcons::MarkUpdate(const ListedQuest& quest, bool is_main) {
  const std::string& name = quest.name;
  const QuestMark mark{Part("obj", name, "_mark"), Part("txt", name, "_mark")};
  // An empty symbol hides the small picture, and its background appears only for a main quest that
  // is ready to complete.
  const auto announce = [&](std::string_view word, std::string_view symbol) {
    mark.word.SetText(word);
    Part("spr", name, "_mark_icon").SetVisible(!symbol.empty()).LoopClip(symbol);
    Part("spr", name, "_mark_icon_bg").SetVisible(is_main && quest.state == QuestState::kReadyToComplete);
    mark.MarkAnim();
    mark.MarkShow();
  };

  if (quest.state == QuestState::kAvailable) {
    announce("", "quest_mark_available");
  } else if (quest.state == QuestState::kStarted) {
    mark.MarkAnimStop();
  } else if (quest.state == QuestState::kReadyToComplete && is_main) {
    announce("str_int_panel_quest_completed", "panel_quest_mark_completed");
    mark.word.SetColor(kCompletedGreen);
    // Grows to 1.1 in the first second and shrinks back in the next, over and over.
    Hub(name).Loop(Channel::kScale, {{0, 1.0}, {1, kPulseScale}, {2, 1.0}});
    IconAnim(name);
  } else if (IsCurrent(quest.state)) {
    announce("str_int_panel_quest_progress", "");
    mark.word.SetColor(kProgressGrey);
  } else if (quest.state == QuestState::kCompleted) {
    mark.MarkAnimStop();
    mark.mark.SetVisible(false);
    IconAnimStop(name);
  }
  // Comes after the branches so that blue replaces the green or grey they have set.
  if (IsGenerated(quest)) mark.word.SetColor(kGeneratedBlue);
}

void QuestIcons::IconAnim(const std::string& quest) {
  const Object sparkle = Part("pfx", quest, "_completed").SetActive(true).SetVisible(true).StartParticles();
  // Alpha stays at 1 from key to key, so this serves as a two-second timer that starts the
  // particles again through its end action.
  sparkle.Animate(Channel::kAlpha, {{0, 1.0}, {kSparkleTime, 1.0}}, [this, quest] { IconAnim(quest); });
}

void QuestIcons::IconAnimStop(const std::string& quest) {
  const Object sparkle = Part("pfx", quest, "_completed").StopParticles();
  // Fades on the same channel that IconAnim uses for its timing, and puts the sparkle away only
  // when it has become invisible.
  sparkle.AnimateTo(Channel::kAlpha, 0, kSparkleFadeTime, Ease::kLinear, [sparkle] { sparkle.SetShown(false); });
}

Object QuestIcons::Part(std::string_view prefix, const std::string& quest, std::string_view part) const {
  return Find(Concat(prefix, "_int_panel_quests_quest_", quest, part));
}

}  // namespace curio::quests
