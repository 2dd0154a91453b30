/*
 * Shows the player's card with its level, experience and avatar, and a list of achievements
 * filtered by chapter and tab. Opening the screen acknowledges the achievements, fills the card
 * and builds the list. A tap on a tab or chapter stores the choice and runs AchievementsUpdate,
 * which deletes the old rows and builds new ones. The row count in rows_ ties one build to the
 * next, since the rows are found again by number.
 */
#include "content/screens/player_screen.h"

#include <algorithm>

#include "game/database/avatar_queries.h"
#include "game/database/player_queries.h"
#include "game/ports/collections.h"
#include "game/ports/hud.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::content {
namespace {

constexpr char kRoom[] = "int_player";
constexpr char kRows[] = "obj_int_player_achievements_rows";
// These names serve as the achievements' group and as part of the names of buttons, marks and
// header strings, so they have to match in all of them. The first is the chapter chosen at the
// start.
constexpr const char* kChapters[] = {"search", "magic"};
constexpr double kRowHeight = 118;
// The experience that the first level takes; each later level takes this much more than the one
// before it.
constexpr double kLevelSpan = 80;
// Each half of the page keeps its proportions, and the point of it named here (the card's right edge, the
// achievements' middle, as offsets from the page's middle) stays at the same offset of the field, which a wide screen
// stretches: the lessons over the page point at the field's places.
constexpr struct {
  const char* half;
  double anchor;
} kHalves[] = {{"obj_int_player_page_lft", -62}, {"obj_int_player_page_rgt", 168}};

std::string Row(int number) { return Concat("int_player_achievement_", number); }

// The number of stages that the progress has reached.
int StagesReached(const AchievementInfo& achievement) {
  // An achievement without a value counts as 0. With stages 10, 50 and 100, a value of 50 has
  // reached two, since a stage equal to the value counts.
  const int value = achievement.value.value_or(0);
  return static_cast<int>(std::ranges::count_if(achievement.stages, [value](int stage) { return stage <= value; }));
}

}  // namespace

void PlayerScreen::Init() {
  opened_ = false;
  // The tab and chapter are set here and not in Opened, so the player's choice lasts from one
  // opening to the next.
  tab_ = Tab::kAll;
  chapter_ = kChapters[0];
  rows_ = 0;
  const Vec2 scale = cmn().screen().CorrectInterfaceScale();
  // Scaling about the half's origin moves the anchor to anchor * scale, and the shift makes up the
  // difference. With anchor -62 and scale 0.8 the point lands at -49.6, and the shift of -12.4
  // brings it back to -62.
  for (const auto& [half, anchor] : kHalves) Find(half).SetScale(scale).SetX(anchor * (1 - scale.x));
  Int<OverlayOperations>().EventChangeScreen(kRoom);
  Find(kRoom).SetHandler(Trigger::kOpened, [this] { Opened(); }).SetHandler(Trigger::kClosed, [this] { Closed(); });

  taps().SetTapTrigger("btn_int_player_avatar_edit", [this] {
    // The picker is looked up at each tap, and nothing happens if no such module is found.
    if (auto* picker = modules().Find<AvatarPickerPort>("int_dialog_player_avatars")) picker->Show();
  });
  taps().SetTooltip("btn_int_player_avatar_edit", "pop_btn_int_player_avatar_edit");
  taps().SetTooltip("btn_int_player_name", "pop_btn_int_player_name");
  taps().SetTapTrigger("btn_int_player_name", [] {});
  // The button's name ends in the tab's number, 1 or 2, so the values of Tab are tied to the
  // layout.
  for (const Tab tab : {Tab::kAll, Tab::kEarned}) {
    taps().SetTapTrigger(Concat("btn_int_player_achievements_tab_", static_cast<int>(tab)),
                         [this, tab] { SelectTab(tab); });
  }
  for (const char* chapter : kChapters) {
    // The captured pointer leads to a string literal, so it stays valid for as long as the handler
    // does.
    taps().SetTapTrigger(Concat("btn_int_player_achievements_chapter_", chapter),
                         [this, chapter] { SelectChapter(chapter); });
  }

  ScreenHooks& hooks = Int<ScreenHooks>();
  hooks.Is_Player_Opened = [this] { return opened_; };
  hooks.PlayerAvatarShowed = [this] { return Int<CollectionOperations>().IsDialogPlayerAvatarsShowed(); };
  hooks.PlayerAvatarHide = [this] {
    if (auto* picker = modules().Find<AvatarPickerPort>("int_dialog_player_avatars")) picker->Hide();
  };
}

void PlayerScreen::Opened() {
  opened_ = true;
  screens().ScreenOpenBeg("player");
  // Nothing but the player's card takes the badge off the portrait.
  MessageSend("Command_Logic_AcknowledgeAchievements");
  if (auto* panel = modules().Find<TopPanelPort>("int_panel_top")) panel->AchievementHide(0);
  ShowPlayer();
  AchievementsUpdate();
  bus().CallInstantEventHandler("int_player:opened");
}

void PlayerScreen::Closed() {
  opened_ = false;
  screens().ScreenCloseEnd();
}

void PlayerScreen::ExitTap() { screens().PlayerClose(); }

// The portrait changes only once the core has accepted the avatar.
void PlayerScreen::AvatarChangeAvatar(const std::string& avatar) {
  if (MessageSend("Request_Logic_TrySetAvatar", Record{{"name", avatar}})["result"].Flag()) ShowAvatar(avatar);
}

void PlayerScreen::ShowPlayer() {
  // Without a player record the card is filled from a default PlayerInfo.
  const PlayerInfo player = database().player().GetPlayerInfo().value_or(PlayerInfo{});
  // Levels are stored from zero and shown from one.
  Find("txt_int_player_level").SetNumber(player.level + 1);
  Find("txt_int_player_name").SetRawText(player.name);
  ShowAvatar(player.avatar);
  const double span = kLevelSpan * (player.level + 1);
  // The level starts at experience_max - span. At stored level 2 the span is 240; with a maximum
  // of 480 and 300 points, the player is 300 - 240 = 60 into it, and the bar stands at 0.25.
  const double into = player.experience - (player.experience_max - span);
  layout().SetProgress("obj_int_player_experience", std::clamp(into / span, 0.0, 1.0));
  Find("txt_int_player_experience").SetRawText(Concat(FormatNumber(into), " / ", FormatNumber(span)));
}

// A still avatar and an animated one use two separate objects, and exactly one is made active and
// visible. An avatar of unknown kind is treated as still. The clip is started after the resource
// is set, since it belongs to that resource.
void PlayerScreen::ShowAvatar(const std::string& avatar) {
  const std::string kind = database().avatars().GetAvatarTypeRes(avatar).value_or("spr");
  const bool animated = kind == "anim";
  const Object still = Find("spr_int_player_avatar").SetActive(!animated).SetVisible(!animated);
  const Object moving = Find("anm_int_player_avatar").SetActive(animated).SetVisible(animated);
  (animated ? moving : still).SetResource(database().avatars().GetAvatarRes(avatar).value_or(""));
  if (animated) moving.LoopClip("DoAnim");
}

// Rebuilds the whole list, so it can be called whenever the choice or the achievements change.
void PlayerScreen::AchievementsUpdate() {
  for (const Tab tab : {Tab::kAll, Tab::kEarned}) {
    const bool chosen = tab == tab_;
    const std::string number = std::to_string(static_cast<int>(tab));
    Find(Concat("spr_int_player_achievements_tab_", number, "_bg"))
        .SetResource(chosen ? "assets/content/interface/common/tab_active" : "assets/content/interface/common/tab");
  }
  for (const char* chapter : kChapters) {
    Find(Concat("spr_int_player_achievements_chapter_", chapter, "_mark")).SetVisible(chapter == chapter_);
  }
  Find("txt_int_player_achievements_header").SetText(Concat("str_int_player_achievements_chapter_", chapter_));

  // Has to run before rows_ is reset, as the old rows are known only by their numbers from 1 to
  // rows_, and the new rows reuse the same names.
  for (int i = 1; i <= rows_; ++i) Find("obj_" + Row(i)).Delete();
  rows_ = 0;
  for (const AchievementInfo& achievement : database().achievements().GetAchievementsAll()) {
    if (achievement.group != chapter_) continue;
    if (tab_ == Tab::kEarned && StagesReached(achievement) == 0) continue;
    AddRow(achievement, ++rows_);
  }
  Find("txt_int_player_achievements_none").SetShown(rows_ == 0);

  // The total counts the reached stages of all chapters, whatever the tab and chapter filter out
  // above.
  int done = 0;
  for (const AchievementInfo& achievement : database().achievements().GetAchievementsAll()) {
    done += StagesReached(achievement);
  }
  Find("txt_int_player_deeds").SetText("str_int_player_deeds").SetParam(0, done);
}

void PlayerScreen::AddRow(const AchievementInfo& achievement, int number) {
  const std::string row = Row(number);
  // Rows are numbered from 1, so the first lies at 0 and the third at 236.
  templates().CreateObjClone("obj_int_player_default_achievement", row, kRows).SetY((number - 1) * kRowHeight);
  const int reached = StagesReached(achievement);
  const int stages = static_cast<int>(achievement.stages.size());
  const int value = achievement.value.value_or(0);
  // The goal is the first stage not yet reached, or the last one when all are. This needs the
  // stages in ascending order, because the count of reached ones is used as an index. With stages
  // 10, 50 and 100, a value of 60 gives index 2 and goal 100; a value of 120 reaches three, and
  // the index is held at 2.
  const int goal = achievement.stages.empty() ? 0 : achievement.stages[std::min(reached, stages - 1)];
  Find(Concat("txt_", row, "_title")).SetText(Concat("str_ach_", achievement.name, "_header"));
  Find(Concat("txt_", row, "_text")).SetText(Concat("str_ach_", achievement.name, "_description")).SetParam(0, goal);
  Find(Concat("txt_", row, "_stage")).SetRawText(Concat(reached, " / ", stages));
  // The icon stays dimmed until the first stage is reached.
  Find(Concat("spr_", row, "_icon")).SetColor(Color::Grey(reached > 0 ? 1 : 0.45));
  // A goal of 0 shows a full bar and avoids a division by zero. A value of 60 towards 100 fills
  // 0.6 of it, and a value past the goal is held at 1, just as the text below stops at "100 /
  // 100".
  layout().SetProgress(Concat("obj_", row, "_bar"), goal > 0 ? std::min(1.0, static_cast<double>(value) / goal) : 1);
  Find(Concat("txt_", row, "_bar")).SetRawText(Concat(std::min(value, goal), " / ", goal));
}

void PlayerScreen::SelectTab(Tab tab) {
  tab_ = tab;
  AchievementsUpdate();
}

void PlayerScreen::SelectChapter(const std::string& chapter) {
  chapter_ = chapter;
  AchievementsUpdate();
}

}  // namespace curio::content
