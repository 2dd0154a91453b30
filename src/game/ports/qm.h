#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/value.h"
#include "game/ports/operation.h"

namespace curio {

// The table `qm`: the functions that the game core publishes and that answer at once, a group a concern.

// Analytics.
struct QmLog : OperationGroup {
  Operation<void(const std::string& key, const Value& values)> Send{this, "", "Send"};
  Operation<void(const std::string& key, const std::string& currency, int count)> SendEconomy{this, "", "SendEconomy"};
};

struct QmTime : OperationGroup {
  // From "yyyy-mm-dd hh:mm:ss", in GMT.
  Operation<std::optional<Seconds>(const std::string& text)> StringToTimestamp{this, "", "StringToTimestamp"};
  // A calendar record in GMT: tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec and tm_yday, as C has them.
  Operation<Value(Seconds timestamp)> TimestampToTable{this, "", "TimestampToTable"};
};

struct QmItem : OperationGroup {
  Operation<int(const std::string& item)> GetDayLimit{this, "", "GetDayLimit"};
  Operation<void(const std::string& item, bool unlocked)> SetUnlocked{this, "", "SetUnlocked"};
};

struct QmModifier : OperationGroup {
  // The base value as the running modifiers of that effect type change it.
  Operation<double(const std::string& effect_type, double base)> Get{this, "", "Get"};
  Operation<bool(const std::string& modifier)> IsActive{this, "", "IsActive"};
  Operation<bool(const std::string& modifier)> Start{this, "", "Start"};
};

// The catchables of the seasonal events.
struct QmGhost : OperationGroup {
  // The group that the room gets on entry; empty for none.
  Operation<std::string(const std::string& room, std::optional<std::string> cheat_group)> GetEntity{this, "",
                                                                                                    "GetEntity"};
  // Catches what the room holds with one of the season's tools: the caught album item, empty when nothing was caught.
  // The album's count has grown and the rewards wait in the reward list by the time it answers.
  Operation<std::string(const std::string& room)> Catch{this, "", "Catch"};
  // Told of a trade with the season's children, how many items it gave; a core may leave it out.
  Operation<void(int count)> ChildExchange{this, "", "ChildExchange"};
};

// Each sets what is left of a cooldown.
struct QmCooldowns : OperationGroup {
  Operation<void(const std::string& scene, Seconds left)> ChangeHoCooldownTimer{this, "", "ChangeHoCooldownTimer"};
  Operation<void(const std::string& time_event, Seconds left)> ChangeBuildCooldownTimer{this, "",
                                                                                        "ChangeBuildCooldownTimer"};
  Operation<void(const std::string& pet, Seconds left)> ChangePetCooldownTimer{this, "", "ChangePetCooldownTimer"};
};

// What the core tells of the messages that it sends.
struct QmMessages : OperationGroup {
  Operation<bool(const std::string& event)> IsDefined{this, "", "IsDefined"};
};

// What developers may do to the core's state beyond its requests.
struct QmCheat : OperationGroup {
  Operation<void()> DropEventHOCooldowns{this, "", "DropEventHOCooldowns"};
};

struct QmUser : OperationGroup {
  Operation<void()> DeleteAccount{this, "", "DeleteAccount"};
};

// Advertising placements.
struct QmPlayhaven : OperationGroup {
  Operation<void(const std::string& id)> Placement{this, "", "Placement"};
};

struct QmDevice : OperationGroup {
  // True keeps the device awake.
  Operation<void(bool locked)> SleepLock{this, "", "SleepLock"};
  // The system's own loading indicator.
  Operation<void(bool shown)> LoadingWhell{this, "", "LoadingWhell"};
};

// The puzzles: the pieces of the puzzle being collected, each puzzle's cooldown "<puzzle>_cooldown", and the guessing
// game that pays out a play's rewards.
struct QmPuzzle : OperationGroup {
  Operation<bool(const std::string& puzzle)> IsComplete{this, "", "IsComplete"};
  // Ends the cooldown for the price of the setting "puzzle_cooldown_price", in diamonds.
  Operation<bool(const std::string& puzzle)> DropCooldown{this, "", "DropCooldown"};
  // Takes one pack and answers the pieces that it added to the current puzzle, at most 14; none if it opened nothing.
  Operation<std::vector<int>(const std::string& pack)> TryOpenPack{this, "", "TryOpenPack"};
  // The five rewards {name, count} in slot order. Answers {result, reward}: the list that the game pays out.
  Operation<Value(const std::string& puzzle, const Value& rewards)> Start{this, "", "Start"};
  // A step of the guessing game: "lft" or "rgt" (a guess), "buy" (one more try) or "get" (collect and end).
  Operation<Value(const std::string& step)> Action{this, "", "Action"};
};

}  // namespace curio
