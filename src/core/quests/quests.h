#pragma once

#include <vector>

#include "core/concern.h"
#include "core/quests/quest_rule.h"

namespace curio::core {

class QuestLog;
struct Deed;

// The graph of the pack's quests. It hears of the player's deeds through Progress, and moves each quest on as far as it
// can go: offered, started, ready, completed.
//
// The layer answers quest events with requests of its own, from inside the event. Such a request is served at once, but
// the graph settles only after the outermost step, so a quest's end is always announced before its successor.
class Quests : public Concern {
 public:
  using Concern::Concern;

  void Connect() override;
  void Start() override;

  QuestState State(std::string_view quest) const;
  // Starts a quest that is on offer.
  void Accept(std::string_view quest);
  // Completes a quest in whatever state it is, with its rewards and actions, but never twice.
  void Complete(std::string_view quest);

 private:
  QuestLog& log() const;
  const QuestRule* FindRule(std::string_view quest) const;

  void OnDeed(const Deed& deed);
  void OnStartConfirmed(const Value& params);
  void OnCompleteConfirmed(const Value& params);
  void OnTryCompleteQuest(const Value& params);
  // {name} of a quest on offer: {result, tasks: [{name, count}]}, the counts that its tasks start with.
  Value OnGetOfferedQuestTasks(const Value& params);

  // Runs the step, then lets the graph settle unless an outer step is under way.
  void Transact(const Action& step);
  // Takes the quest one step on. False when it stays as it is.
  bool Advance(const QuestRule& quest);
  bool UpdateTasks(const QuestRule& quest, const std::vector<QuestTaskInfo>& tasks);
  void Offer(const QuestRule& quest);
  void Begin(const QuestRule& quest);
  void Finish(const QuestRule& quest);
  void Withdraw(const QuestRule& quest);
  void Announce(std::string_view event, const QuestRule& quest) const;

  std::vector<QuestRule> rules_;
  bool in_step_ = false;
};

}  // namespace curio::core
