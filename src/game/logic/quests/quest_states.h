#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/quest_records.h"

namespace curio {

// logic().quest_states(): turns the core's quest reports into the marker over the giver, the giver's tap action and
// the bus events "qa:", "qs:", "qr:" and "qc:" followed by the quest's name. Where a character has several quests, the
// last report decides.
class QuestStates : public GameComponent {
 public:
  using GameComponent::GameComponent;

  void Init();
  // Replays the saved states at boot. Their events are only queued, and run when the bus next walks its queue.
  void LoadQuests();

 private:
  struct Report {
    QuestInfo quest;
    bool loading = false;
  };
  // A character on the map: the map object, and the stem of its scene objects' names.
  struct Giver {
    std::string map_object;
    std::string main_name;
  };
  using StateHandler = void (QuestStates::*)(const Report&);

  void Listen(std::string_view message, StateHandler handler);
  void Handle(std::string_view quest, bool loading, StateHandler handler);

  void QuestAvailable(const Report& report);
  void QuestStarted(const Report& report);
  void QuestReadyToComplete(const Report& report);
  void QuestCompleted(const Report& report);
  void QuestStateDropped(const Report& report);
  void Announce(std::string_view prefix, const Report& report);

  std::optional<Giver> GiverOf(const QuestInfo& quest);
  bool HoldsQuestOf(std::string_view character);
  void OpenDialogWhenAvailable(const Report& report);
  void SetQuestTap(const Giver& giver, const std::string& quest);
  void MarkChrShow(const Giver& giver, std::string_view state, std::string_view quest);
  void MarkChrHide(const Giver& giver);
  void Notify(const std::string& notice);

  std::map<std::string_view, HandlerId> subscriptions_;
};

}  // namespace curio
