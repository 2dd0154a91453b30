/*
 * Checks the drawing of tasks with a fixed seed, so that each run draws the same: items and places
 * stay distinct while places last, and a crowded scene still gets its tasks.
 */
#include "game/scenes/play/task_draw.h"

#include <gtest/gtest.h>

#include <set>

#include "base/random.h"
#include "base/text.h"

namespace curio::scenes {
namespace {

TEST(TaskDrawTest, ItemsAndPlacesAreDistinctAndAllComeUp) {
  HoTaskPositions ring;
  // Item 0 can lie at 0 or 1 and item 19 at 19 or 0, which makes 20 times 2, or 40, pairs to come
  // up.
  for (int item = 0; item < 20; ++item) ring[Concat("item", item)] = {item, (item + 1) % 20};
  std::set<std::string> ever_drawn;
  Random random(1);
  for (int draw = 0; draw < 50; ++draw) {
    std::set<std::string> items;
    std::set<int> places;
    for (const HoTask& task : DrawTasks(ring, 12, random)) {
      items.insert(task.itm);
      places.insert(task.pos);
      ever_drawn.insert(ItemObjectName("ho_x", task));
    }
    EXPECT_EQ(items.size(), 12);
    EXPECT_EQ(places.size(), 12);
  }
  EXPECT_EQ(ever_drawn.size(), 40);
}

TEST(TaskDrawTest, ItemsWithoutAFreePlaceFillUpAtTheFront) {
  const HoTaskPositions crowded = {{"a", {7}}, {"b", {7}}, {"c", {7}}, {"d", {9}}};
  Random random(1);
  const std::vector<HoTask> tasks = DrawTasks(crowded, 3, random);
  ASSERT_EQ(tasks.size(), 3);
  EXPECT_EQ(tasks[0].pos, 7);
  // Only places 7 and 9 exist, so the third task repeats 7 at the front; the other two may come in
  // either order.
  EXPECT_EQ(tasks[1].pos + tasks[2].pos, 7 + 9);
  EXPECT_EQ(DrawTasks(crowded, 10, random).size(), 4);
}

}  // namespace
}  // namespace curio::scenes
