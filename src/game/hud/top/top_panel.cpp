/*
 * Slides the two halves of the top panel in and out and keeps their texts in step with the
 * player's stats. Show reads the player afresh, and a stats message brings later changes; both go
 * through UpdateStats, which records them in stats_ and writes the texts. Init puts the halves
 * outside the screen and publishes Show and Hide as operations for other modules. Taps are let in
 * at the end of the slide and shut out as soon as Hide begins.
 */
#include "game/hud/top/top_panel.h"

#include <algorithm>

#include "engine/device.h"
#include "game/database/achievement_queries.h"
#include "game/database/player_queries.h"
#include "game/hud/hud_button.h"
#include "game/logic/features/features.h"
#include "game/logic/services/items.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/settings.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"

namespace curio::hud {
namespace {

constexpr std::string_view kGroup = "obj_int_panel_top";
constexpr std::string_view kLeft = "obj_int_panel_top_lft";
constexpr std::string_view kRight = "obj_int_panel_top_rgt";
constexpr std::string_view kBadge = "obj_int_panel_top_lft_achievement";

constexpr double kHiddenLeftX = -330;
constexpr double kRightWidth = 390;
constexpr double kIphoneFactor = 1.5;
constexpr double kPurseX = -32;

constexpr int kLevelSpan = 80;  // level L, from 0, takes this much experience times L + 1
constexpr double kBarWidth = 177;
constexpr double kBarLeft = -128;
constexpr Seconds kBarTime = 0.3;

constexpr double kBadgeSmall = 0.5;
constexpr double kBadgeLarge = 0.7;
constexpr Seconds kBadgePulseTime = 1;

// The rewarded stage is a count of stages already paid and so the index of the next one. With
// stages 10, 50 and 100, one rewarded and a value of 60, stage 50 is due; with three rewarded none
// is left.
bool HasUnrewardedStage(const AchievementInfo& achievement) {
  const auto rewarded = static_cast<std::size_t>(achievement.rewarded_stage.value_or(0));
  return rewarded < achievement.stages.size() && achievement.value.value_or(0) >= achievement.stages[rewarded];
}

}  // namespace

void TopPanel::Init() {
  stats_ = {};
  // Though the halves start outside, hidden_ is false, so that a first Hide still runs and takes
  // the module's root out of view.
  hidden_ = false;
  nameplate_.Init();
  if (device().IsIphone()) EnlargeForIphone();
  BindTaps();
  const double scale = cmn().GetInterfaceScale();
  Find(kLeft).SetX(kHiddenLeftX).SetScale(scale);
  Find(kRight).SetX(HiddenRightX()).SetScale(scale);

  SubscribeToMessage("Event_Logic_PlayerStatsChanged", &TopPanel::OnStatsChanged);
  Int<HudOperations>().PanelTopShow = [this] { Show(); };
  Int<HudOperations>().PanelTopHide = [this] { Hide(); };
  sale_icon_.Init();
  Int<OverlayOperations>().EventChangePanel(name());
  essence_counter_.Init();
}

// Offsets grow with the scale, so that the larger buttons keep their spacing in proportion. Most
// are taken from the present positions, so a second call would push them out again.
void TopPanel::EnlargeForIphone() const {
  Find("obj_int_panel_top_rgt_bg").SetX(kPurseX * kIphoneFactor);
  const Object decor = Find("spr_int_panel_top_rgt_decor_accession_1");
  decor.SetX(decor.x() * kIphoneFactor);
  const Object bank = Find("btn_int_panel_top_rgt_bank");
  bank.SetScale(kIphoneFactor).SetPosition(bank.position() * kIphoneFactor);
  const Object settings = Find("btn_int_panel_top_rgt_settings");
  settings.SetScale(kIphoneFactor).SetX(settings.x() * kIphoneFactor);
}

void TopPanel::BindTaps() {
  taps().SetTapTrigger("btn_int_panel_top_lft_player", [this] { screens().PlayerOpen(); });
  taps().SetTapTrigger("btn_int_panel_top_rgt_bank", [this] { Int<ShopOperations>().DialogBankShow(); });
  taps().SetTapTrigger("btn_int_panel_top_rgt_settings", [this] { Int<SettingsOperations>().DialogSettingsShow(); });
  taps().SetTapTrigger("btn_int_panel_top_rgt_exit", [this] { AskToQuit(); });
}

void TopPanel::AskToQuit() {
  CommonDialogParams params;
  params.trg_reject = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kConfirmation, "exitgame"); };
  // Holds its own copy of the reject action, since the local params is gone by the time the player
  // answers.
  params.trg_accept = [this, close = params.trg_reject] {
    close();
    device().RequestQuit();
  };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kConfirmation, "exitgame", params);
}

// The right half is placed by its right edge: shown at the screen's width, hidden a scaled panel
// width further. At width 1000 and scale 1.2 that is 1000 + 390 * 1.2 = 1468.
double TopPanel::HiddenRightX() const { return cmn().GetScreenSize().w + kRightWidth * cmn().GetInterfaceScale(); }

void TopPanel::Show() {
  for (const char* part : {"spr_int_panel_top_rgt_decor_accession_1", "grd_int_panel_top_rgt_back",
                           "obj_int_panel_top_rgt_diamonds", "obj_int_panel_top_rgt_gold"}) {
    Find(part).SetVisible(true);
  }
  Find("btn_int_panel_top_rgt_button").SetVisible(true).SetInput(true);

  hidden_ = false;
  Find(name()).SetShown(true);
  // Runs at the end of the slide; a Hide before then starts a new move on the same channel, so the
  // input does not come on for a leaving panel.
  Find(kLeft).AnimateTo(Channel::kX, 0, kSlideTime, Ease::kOut, [this] {
    Find(kGroup).SetInput(true);
    sale_icon_.CheckSale();
  });
  Find(kRight).AnimateTo(Channel::kX, cmn().GetScreenSize().w, kSlideTime, Ease::kOut);

  ReadPlayer();
  if (HasUnrewardedAchievement()) AchievementShow();
}

void TopPanel::Hide() {
  if (hidden_) return;
  hidden_ = true;
  Find(kGroup).SetInput(false);
  Find(kLeft).AnimateTo(Channel::kX, kHiddenLeftX, kSlideTime, Ease::kOut, [this] { Find(name()).SetShown(false); });
  Find(kRight).AnimateTo(Channel::kX, HiddenRightX(), kSlideTime, Ease::kOut);
  essence_counter_.Hide();
  nameplate_.Hide();
}

void TopPanel::ReadPlayer() {
  const PlayerInfo player = database().player().GetPlayerInfo().value_or(PlayerInfo{});
  stats_.avatar = player.avatar;
  portrait_.SetPlayerAvatar(player.avatar);
  stats_.name_player = player.name;
  portrait_.SetPlayerName(player.name);
  // The record gives the total at which the level ends, so its start is worked out from the span.
  // At level 2 with a maximum of 480 it is 480 - 80 * 3 = 240.
  UpdateStats({.exp_min = player.experience_max - kLevelSpan * (player.level + 1),
               .exp = player.experience,
               .exp_max = player.experience_max,
               .level = player.level,
               .diamonds = logic().items().GetPlayerDiamonds(),
               .coins = logic().items().GetPlayerCoins()});
}

void TopPanel::OnStatsChanged(const Value& params) {
  UpdateStats({.exp_min = params["exp_min"].AsInt(),
               .exp = params["exp"].AsInt(),
               .exp_max = params["exp_max"].AsInt(),
               .level = params["level"].AsInt(),
               .diamonds = params["diamonds"].AsInt(),
               .coins = params["coins"].AsInt()});
}

void TopPanel::UpdateStats(const PlayerStats& change) {
  // The first part asks whether a value is present, so a 0 counts. An absent exp differs from any
  // number, so new bounds alone still redraw the bar, while an unchanged exp skips it.
  if ((change.exp_min || change.exp || change.exp_max) && change.exp != stats_.exp) UpdateExperience(change);
  if (change.level) {
    stats_.level = *change.level;
    Find("txt_int_panel_top_lft_level").SetNumber(stats_.level + 1);
  }
  if (change.diamonds) {
    stats_.diamonds = *change.diamonds;
    Find("txt_int_panel_top_rgt_diamonds").SetText(FormattingNumber(stats_.diamonds));
  }
  if (change.coins) {
    stats_.coins = *change.coins;
    Find("txt_int_panel_top_rgt_gold").SetText(FormattingNumber(stats_.coins));
  }

  // No event reports a new name.
  const std::optional<PlayerInfo> player = database().player().GetPlayerInfo();
  if (player && player->name != stats_.name_player) {
    stats_.name_player = player->name;
    portrait_.SetPlayerName(player->name);
  }
}

void TopPanel::UpdateExperience(const PlayerStats& change) {
  stats_.exp_min = change.exp_min.value_or(stats_.exp_min);
  stats_.exp = change.exp.value_or(stats_.exp);
  stats_.exp_max = change.exp_max.value_or(stats_.exp_max);

  const double gained = stats_.exp - stats_.exp_min;
  const double needed = stats_.exp_max - stats_.exp_min;
  Find("txt_int_panel_top_lft_experience").SetParam(0, FormattingNumber(gained)).SetParam(1, FormattingNumber(needed));
  // A span of zero shows an empty bar rather than dividing by zero.
  BarExpAnim(needed == 0 ? 0 : gained / needed);
}

// The fill slides under a crop that stays in place, so that its rounded end leads.
void TopPanel::BarExpAnim(double fraction) const {
  // At a fraction of 0.25 the missing part is 177 * 0.75 = 132.75, and the fill's x goes to -128 -
  // 132.75 = -260.75. The crop is capped at the bar's width, which matters for a fraction below 0.
  const double missing = kBarWidth * (1 - fraction);
  Find("grd_int_panel_top_lft_experience_bar_fill")
      .AnimateTo(Channel::kCropX, std::min(missing, kBarWidth), kBarTime, Ease::kOut)
      .AnimateTo(Channel::kX, kBarLeft - missing, kBarTime, Ease::kOut);
  const Object flash = Find("grd_int_panel_top_lft_experience_bar_fill_over");
  // Starts from the present alpha, so that a gain during the last flash causes no jump.
  flash.Animate(Channel::kAlpha, {{0, flash.alpha()}, {kBarTime / 2, 1.0}, {kBarTime, 0.0}});
}

bool TopPanel::HasUnrewardedAchievement() const {
  // Achievements of a feature that is switched off are passed over, so that they do not set the
  // badge pulsing.
  const auto counts = [this](const AchievementInfo& achievement) {
    if (achievement.name == "tournament_champion" && !logic().features().IsTournamentsEnabled()) return false;
    if (achievement.name == "captain" && !Features::IsClubsEnabled()) return false;
    return HasUnrewardedStage(achievement);
  };
  return std::ranges::any_of(database().achievements().GetAchievementsAll(), counts);
}

void TopPanel::AchievementShow() {
  Find(kBadge).SetActive(true).SetVisible(true).Loop(
      Channel::kScale, {{0, kBadgeSmall}, {kBadgePulseTime / 2, kBadgeLarge}, {kBadgePulseTime, kBadgeSmall}});
}

void TopPanel::AchievementHide(int waiting) {
  if (waiting < 1) Find(kBadge).SetActive(false).SetVisible(false).Stop(Channel::kScale);
}

}  // namespace curio::hud
