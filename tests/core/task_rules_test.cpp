/*
 * Checks DeedCountsFor, which decides from a task's type and target whether a deed moves the task
 * on. It runs a table of cases through that one function and needs no engine or core.
 */
#include "core/quests/task_rules.h"

#include <gtest/gtest.h>

#include "core/progress.h"

namespace curio::core {
namespace {

// One table serves every kind of task that counts deeds: the quests', the monthly tasks' and the mini event's.
TEST(TaskRulesTest, EachKindOfTaskCountsItsOwnDeedsForItsTarget) {
  // A named target has to match the deed's own name. An empty target takes any scene, zone or item
  // in the cases here, but for MET_EnterLocation it counts nothing. Losing an item never counts as
  // getting it, and an unknown type counts no deed.
  const struct {
    std::string_view type;
    std::string_view target;
    Deed deed;
    bool counts;
  } cases[] = {
      {"MQT_CompleteHo", "", {DeedKind::kCompleteScene, "ho_carriage"}, true},
      {"MQT_CompleteHo", "ho_carriage", {DeedKind::kCompleteScene, "ho_carriage"}, true},
      {"MQT_CompleteHo", "ho_mill", {DeedKind::kCompleteScene, "ho_carriage"}, false},
      {"MQT_CompleteZz", "", {DeedKind::kCompleteZone, "zz_keysafe"}, true},
      {"MQT_GetItem", "coin", {DeedKind::kGainItem, "coin", 5}, true},
      {"MQT_GetItem", "coin", {DeedKind::kLoseItem, "coin"}, false},
      {"MQT_EnterLocation", "rm_castlesquare", {DeedKind::kEnterLocation, "rm_castlesquare"}, true},
      {"MET_HoComplete", "", {DeedKind::kCompleteScene, "ho_carriage"}, true},
      {"MET_HoComplete", "", {DeedKind::kCompleteZone, "zz_keysafe"}, false},
      {"MET_ZZComplete", "", {DeedKind::kCompleteZone, "zz_keysafe"}, true},
      {"MET_CollectItem", "ghosthalloween", {DeedKind::kGainItem, "ghosthalloween"}, true},
      {"MET_CollectItem", "ghosthalloween", {DeedKind::kGainItem, "coin"}, false},
      {"MET_EnterLocation", "", {DeedKind::kEnterLocation, "rm_castlesquare"}, false},
      {"QTT_CompleteHO", "", {DeedKind::kCompleteScene, "ho_carriage"}, true},
      {"DQTT_GetItem", "", {DeedKind::kGainItem, "coin"}, true},
      {"nonsense", "", {DeedKind::kGainItem, "coin"}, false},
  };
  for (const auto& each : cases) {
    // The message names the type and target, since a failure inside the loop would not show which
    // case it was.
    EXPECT_EQ(DeedCountsFor(each.deed, each.type, each.target), each.counts) << each.type << " " << each.target;
  }
}

}  // namespace
}  // namespace curio::core
