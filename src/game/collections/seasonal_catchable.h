#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "game/logic/access.h"
#include "game/ports/collections.h"
#include "game/runtime/event_bus.h"

namespace curio::collections {

struct CatchableKind;

// The catchable of one seasonal event in the map rooms: the halloween ghost, the christmas globe or the spring egg,
// each a module of its own built from one table. A room holds at most one, which hides and shows by turns until the
// player taps it with the event's tool; the core then says what was caught, the catch plays on the spot and the
// rewards drop where the player first tapped. Everything here lasts for one level.
class SeasonalCatchable : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

 private:
  // One catch under way. The handlers that end it outlive it, so they ask it whether it has ended already.
  struct CatchRun {
    std::string room;
    std::string group;
    std::string name;
    bool ended = false;
    // Held weakly: the bus holds the subscriptions, and they hold the run.
    std::weak_ptr<const EventSubscription> room_closed;
    std::weak_ptr<const EventSubscription> window_shown;
  };

  void Publish();
  void Create(const CatchablePlacement& placement);
  void NextAnim(Object animation, const std::string& group, bool hidden);
  std::optional<std::string> GetCheatGroupe() const;
  std::optional<std::string> GetLast() const;
  void SetLast(const std::string& name);
  void Tap();
  void Catch(const std::shared_ptr<CatchRun>& run, Vec2 tap);
  void AnimHalloween(const std::shared_ptr<CatchRun>& run, Vec2 tap);
  void AnimChristmas(const std::shared_ptr<CatchRun>& run, Vec2 tap);
  void AnimSpring(const std::shared_ptr<CatchRun>& run, Vec2 tap);
  void FlyCarrot(const std::shared_ptr<CatchRun>& run, Vec2 target);
  void EndStep(const std::shared_ptr<CatchRun>& run, bool with_drop);
  void HideEffect();

  std::string NameOf(const std::string& room, const std::string& group) const;
  // The room's own space for a point of the screen: the rooms stretch on a phone, and the interface does not.
  Vec2 InRoom(Vec2 screen) const;
  CatchableCheatState& cheat() const;

  const CatchableKind* kind_ = nullptr;
  std::map<std::string, std::string, std::less<>> placed_;  // room to group
  std::optional<Vec2> last_pos_tap_;                        // on the screen
  std::optional<std::string> last_caught_;
};

}  // namespace curio::collections
