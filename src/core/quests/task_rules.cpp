/*
 * Looks a task's type name up in fixed tables to tell how the task counts. One function matches a
 * deed against a task's type and target, the other tells whether the task counts what the player's
 * state already holds. Both are pure lookups that keep nothing between calls, and a type that no
 * table lists gets false from both.
 */
#include "core/quests/task_rules.h"

#include <algorithm>
#include <iterator>

#include "core/progress.h"

namespace curio::core {
namespace {

struct CountedType {
  std::string_view type;
  DeedKind deed;
};

// Several types may share one deed, but each type stands once: the search in DeedCountsFor ends at
// the first row of its type, so a second row for it would never be reached.
constexpr CountedType kCountedTypes[] = {
    {"QTT_EnterLocation", DeedKind::kEnterLocation},
    {"QTT_MapObjectClick", DeedKind::kClickObject},
    {"QTT_CompleteHO", DeedKind::kCompleteScene},
    {"QTT_CompleteZZ", DeedKind::kCompleteZone},
    {"QTT_OpenMTG", DeedKind::kOpenSet},
    {"QTT_PlaceMTGPart", DeedKind::kPlaceSetPart},
    {"QTT_UseMTG", DeedKind::kUseSet},
    {"GQTT_GetItem", DeedKind::kGainItem},
    {"GQTT_CompleteHo", DeedKind::kCompleteScene},
    {"GQTT_CompleteZz", DeedKind::kCompleteZone},
    {"DQTT_GetItem", DeedKind::kGainItem},
    {"DQTT_CompleteHo", DeedKind::kCompleteScene},
    {"DQTT_CompleteZz", DeedKind::kCompleteZone},
    {"MQT_CompleteHo", DeedKind::kCompleteScene},
    {"MQT_CompleteZz", DeedKind::kCompleteZone},
    {"MQT_GetItem", DeedKind::kGainItem},
    {"MQT_EnterLocation", DeedKind::kEnterLocation},
    {"MET_HoComplete", DeedKind::kCompleteScene},
    {"MET_ZZComplete", DeedKind::kCompleteZone},
    {"MET_CollectItem", DeedKind::kGainItem},
};

constexpr std::string_view kStateTypes[] = {"QTT_GetItem",       "QTT_GetGold",        "QTT_GetDiamonds",
                                            "QTT_GetLevel",      "QTT_UnlockBuilding", "QTT_UnlockRoom",
                                            "QTT_OpenRoomChest", "QTT_CompleteQuest",  "QTT_CompleteQuestList"};
// Done once for good, so that the state keeps it: with a target only, since any deed of the kind counts without one.
constexpr std::string_view kDoneForGoodTypes[] = {"QTT_CompleteZZ", "QTT_PlaceMTGPart", "QTT_UseMTG"};

}  // namespace

bool CountsFromState(std::string_view task_type, std::string_view target) {
  if (std::ranges::find(kStateTypes, task_type) != std::end(kStateTypes)) return true;
  return !target.empty() && std::ranges::find(kDoneForGoodTypes, task_type) != std::end(kDoneForGoodTypes);
}

bool DeedCountsFor(const Deed& deed, std::string_view task_type, std::string_view target) {
  for (const CountedType& counted : kCountedTypes) {
    // The matching row decides alone. A zone "a" completed counts for QTT_CompleteZZ with target
    // "a" or with none, but not with target "b".
    if (counted.type == task_type) return counted.deed == deed.kind && (target.empty() || target == deed.target);
  }
  return false;
}

}  // namespace curio::core
