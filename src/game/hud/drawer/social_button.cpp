/*
 * Shows the social button with a lock below its unlock level and with a glow for news above it.
 * Show brings both up to date and then listens for level-ups and social changes, and Hide stops
 * listening. News reaches SetMarkIcon either from the stored record, through Update, or straight
 * from the message.
 */
#include "game/hud/drawer/social_button.h"

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "game/logic/quests/quests.h"
#include "game/runtime/cmn.h"
#include "game/ui/screens.h"

namespace curio::hud {

void SocialButton::Init() {
  InitButton([this] { Tap(); });
  Place({}, cmn().GetScreenSize().h);
  unlock_level_ = UnlockLevel("social_unlock_level");
  HudOperations& hud = Int<HudOperations>();
  hud.ButtonSocialShow = [this] { Show(); };
  hud.ButtonSocialHide = [this] { Hide(); };
  hud.GetButtonSocialState = [this] { return state(); };
}

void SocialButton::Show() {
  Update(PlayerLevel());
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &SocialButton::OnLevelUp);
  SubscribeToMessage("Event_Social_Changes", &SocialButton::SetMarkIcon);
  ShowAtOnce();
}

void SocialButton::Hide() {
  UnsubscribeFromMessage("Event_Logic_PlayerLevelUp", &SocialButton::OnLevelUp);
  UnsubscribeFromMessage("Event_Social_Changes", &SocialButton::SetMarkIcon);
  SlideOut();
}

void SocialButton::Update(int level) {
  // The unlock level itself is enough: for 5, level 4 is locked and level 5 is not.
  locked_ = level < unlock_level_;
  SetLocked(locked_);
  if (!locked_) SetMarkIcon(StoredNews());
}

void SocialButton::SetMarkIcon(const Value& news) {
  // The message calls this directly, without Update, so the lock is worked out again here. A
  // locked button keeps its glow as it was.
  locked_ = PlayerLevel() < unlock_level_;
  if (locked_) return;
  // Either reason is enough, so the button glows even without new followers until the quest is
  // completed.
  SetAndReportGlow(news["newFollowers"].Flag() || !logic().quests().IsQuestCompleted("tap_btn_social"));
}

Value SocialButton::StoredNews() const { return documents().Run(DbQuery::FindAll("social/changes")).result.At(0); }

void SocialButton::Tap() {
  if (locked_) {
    QueueNoLevelBox("social", unlock_level_);
  } else {
    screens().SocialOpen();
  }
}

}  // namespace curio::hud
