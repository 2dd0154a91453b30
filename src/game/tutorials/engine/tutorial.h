#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/tutorials.h"
#include "game/runtime/event_bus.h"

namespace curio::tutorials {

class TutorialEngine;

// One tutorial: its parts by name, and a single slot for what it has borrowed from the game and must give back. Its id
// names its quest and its overlay. It keeps no progress, which lives in the quest; after a restart the replayed quest
// event starts it again.
//
// The usual parts are "prep" and "prep2" (arming), "first", "first1" and "next" (the steps), "last" (closing) and
// "flyend". A part can be run with another event's parameter, so it checks what it gets. The object lasts for the run:
// parts and hooks may capture it by reference.
class Tutorial : public GameComponent {
 public:
  // Undoes a hook. `skip` is set when the tutorials are being abandoned. What it answers, BackupRelease answers.
  using Restore = Callback<Value(const Value& data, bool skip)>;

  Tutorial(Context& context, TutorialEngine& engine, std::string id);

  const std::string& id() const { return id_; }
  void Clear();

  // Parts

  void Add(std::string_view part, EventHandler func);
  // An unknown part is ignored, and so is any while the engine is disabled.
  void Execute(std::string_view part, const Value& param = {}) const;
  // For a tap action, a timer or a continuation.
  Action Part(std::string_view part) const;
  Tutorial& Other(std::string_view id) const;

  // Runs the part with the event's parameter. `room` is a map room or kInstant.
  EventToken RunOn(std::string_view room, std::string_view event, std::string_view part, Once once = Once::kNo) const;
  // The same for the start of its own quest: in a room at every firing, anywhere only once.
  void StartIn(std::string_view room, std::string_view part) const { RunOn(room, "qs:" + id_, part); }
  void StartOnce(std::string_view part) const { RunOn(kInstant, "qs:" + id_, part, Once::kYes); }

  // The backup slot

  // Replaces what the slot holds, without restoring that.
  void BackupSave(Value data, Restore func = {});
  Value GetBackupData() const { return backup_ ? backup_->data : Value(); }
  bool HasBackup() const { return backup_.has_value(); }
  Value BackupRelease(bool skip = false);

  // Its overlay and its quest

  void Show(const TutorialOverlay& overlay) const;
  // `then` runs after the fade-out, and only if the overlay was there.
  void Hide(Action then = {}) const;
  void Block(bool on) const;
  void Complete() const;
  bool IsCompleted() const { return IsCompleted(id_); }
  bool IsCompleted(std::string_view quest) const;

  // Places

  // A point of the game field on the screen.
  Vec2 OnField(double x, double y) const;
  Vec2 OnInterface(std::string_view object) const;
  // In its parent's space.
  Vec2 GetObjPositions(std::string_view object) const { return Find(object).position(); }

  // The parts are plain functions, which reach the game through their tutorial.
  using GameComponent::bus;
  using GameComponent::cmn;
  using GameComponent::controls;
  using GameComponent::database;
  using GameComponent::documents;
  using GameComponent::Find;
  using GameComponent::Int;
  using GameComponent::logic;
  using GameComponent::MessageSend;
  using GameComponent::modules;
  using GameComponent::scene;
  using GameComponent::screens;
  using GameComponent::scrolls;
  using GameComponent::SubscribeToMessage;
  using GameComponent::taps;
  using GameComponent::UnsubscribeFromMessage;
  using GameComponent::window_queue;

 private:
  struct Backup {
    Value data;
    Restore func;
  };

  TutorialEngine& tutorials_;
  std::string id_;
  std::map<std::string, EventHandler, std::less<>> parts_;
  std::optional<Backup> backup_;
};

}  // namespace curio::tutorials
