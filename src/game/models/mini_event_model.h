#pragma once

#include <string>
#include <string_view>

#include "game/database/access.h"
#include "game/models/find_model.h"
#include "game/models/mail_message.h"

namespace curio {

// The running mini event, as the core keeps it. What is missing is an empty record.
struct MiniEventData {
  Value social;  // task, reward, globalNeed, globalCount, stage1Need to stage3Need, dateEnd
  Value player;  // state, stage, count, additional
};

// The layer's window onto the mini event, a short task that all players share. It also keeps one letter about the event
// in the mailbox. The mail model must be loaded before it.
class MiniEventModel : public DataModule {
 public:
  static constexpr std::string_view kName = "model_minievent";

  using DataModule::DataModule;

  void InitModule() override;
  void Init() override;

  // The feature is on and the player has the level.
  bool IsMiniEventEnabled() const;
  bool IsEventActive() const;
  bool IsOldEventExist() const;
  bool IsAllPersonalStagesComplete() const;
  MiniEventData GetActiveEventData() const;
  // The last finished event: id, task, reward, globalNeed, globalCount, participants.
  Value GetOldEventData() const;

  // The game does not call this: a completed stage leaves the mailbox alone.
  void AnnounceStageComplete() { ReplaceLetter("str_mail_minievent_stage_complete"); }

 private:
  bool HasUnlockLevel() const;
  void OnStateChanged(const Value& params);
  void OnTimeToNext(const Value& params);
  void OnReminder(const Value& params);
  void OnFeatureChanged(const Value& params);
  void OnLevelUp(const Value& params);
  void Refresh();
  void ReplaceLetter(std::string_view text_id);

  MailSender sender_;
  std::string subject_;
  int unlock_level_ = 0;
};

}  // namespace curio
