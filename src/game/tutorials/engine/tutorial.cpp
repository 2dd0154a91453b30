/*
 * Runs a tutorial's parts by name, keeps its one backup, and passes the rest on to the overlay,
 * quests, dialogs and scene. Direct calls, actions from Part and subscriptions from RunOn all go
 * through Execute, so a disabled engine silences even those still in place. BackupSave stores how
 * to undo a hook, and BackupRelease runs that once.
 */
#include "game/tutorials/engine/tutorial.h"

#include <utility>

#include "engine/scene/scene.h"
#include "game/logic/quests/quests.h"
#include "game/runtime/cmn.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/ui/dialogs.h"

namespace curio::tutorials {

Tutorial::Tutorial(Context& context, TutorialEngine& engine, std::string id)
    : GameComponent(context), tutorials_(engine), id_(std::move(id)) {}

// A held backup is dropped without running its restore.
void Tutorial::Clear() {
  parts_.clear();
  backup_.reset();
}

void Tutorial::Add(std::string_view part, EventHandler func) { parts_[std::string(part)] = std::move(func); }

void Tutorial::Execute(std::string_view part, const Value& param) const {
  const auto found = parts_.find(part);
  if (found != parts_.end() && tutorials_.IsEnabled()) found->second(param);
}

// The name is looked up at the call, so the action runs whatever part bears it by then, even one
// added later. The part gets an empty value as its parameter.
Action Tutorial::Part(std::string_view part) const {
  return [this, name = std::string(part)] { Execute(name); };
}

Tutorial& Tutorial::Other(std::string_view id) const { return tutorials_.Get(id); }

EventToken Tutorial::RunOn(std::string_view room, std::string_view event, std::string_view part, Once once) const {
  return bus().AddSubscriber(
      room, event, [this, name = std::string(part)](const Value& param) { Execute(name, param); }, once);
}

void Tutorial::BackupSave(Value data, Restore func) { backup_ = Backup{std::move(data), std::move(func)}; }

Value Tutorial::BackupRelease(bool skip) {
  // Emptied first: a restore that completes a quest comes back here through the bus.
  const std::optional<Backup> backup = std::exchange(backup_, std::nullopt);
  // The restore's answer is passed on, which lets ReleaseAndRun take the displaced action from it.
  // A second release finds nothing and answers an empty value.
  return backup ? backup->func(backup->data, skip) : Value();
}

void Tutorial::Show(const TutorialOverlay& overlay) const { Int<TutorialOperations>().TutorialShow(id_, overlay); }

void Tutorial::Hide(Action then) const { Int<TutorialOperations>().TutorialHide(id_, std::move(then)); }

void Tutorial::Block(bool on) const { dialogs().UniversalBlockerActivate(on); }

void Tutorial::Complete() const { logic().quests().TryCompleteQuest(id_); }

bool Tutorial::IsCompleted(std::string_view quest) const { return logic().quests().IsQuestCompleted(quest); }

Vec2 Tutorial::OnField(double x, double y) const { return cmn().CorrectCoords({x, y}); }

Vec2 Tutorial::OnInterface(std::string_view object) const { return Find(object).PositionIn(scene().interface_layer()); }

}  // namespace curio::tutorials
