/*
 * Wraps a bare scene for tests that build objects, let time pass and compare what was logged,
 * missed or drawn. TakeLog and TakeMisses empty what they return, so each check covers only what
 * happened since the last one.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/bare_scene.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"

namespace curio::test {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Distance(arg, Vec2{1.0 * x, 1.0 * y}) < 1e-6;
}

class SceneFixture : public testing::Test, protected BareScene {
 protected:
  static constexpr Seconds kFrame = 1.0 / 60;

  // A miss that a test has not taken fails it, so expected misses must be taken.
  void TearDown() override { EXPECT_EQ(TakeMisses(), ""); }

  Object Make(std::string_view name, Kind kind = Kind::kPlain) {
    return scene.Create(kind, name, scene.interface_layer());
  }
  // A sprite of 100 by 60.
  Object Box(std::string_view name, Vec2 position = {}) {
    return Make(name, Kind::kSprite).SetResource("box").SetPosition(position);
  }

  void Wait(Seconds time) {
    // Rounds, because a quotient a hair below a whole number would otherwise lose a frame.
    for (long frames = std::lround(time / kFrame); frames > 0; --frames) scene.Tick(kFrame);
  }

  // An action that adds a word to the log.
  Action Note(const std::string& word) {
    return [this, word] { log_.push_back(word); };
  }
  std::string TakeLog() { return Join(std::exchange(log_, {}), " "); }

  std::string TakeMisses() {
    std::vector<std::string> details;
    for (const Miss& miss : misses.Take()) details.push_back(miss.detail);
    return Join(details, "; ");
  }

  // The reference is to the fixture's one list, which the next call fills again.
  const std::vector<DrawItem>& Drawn() {
    scene.Draw(list_);
    return list_.items;
  }

  Input& input = scene.input();

 private:
  std::vector<std::string> log_;
  DrawList list_;
};

}  // namespace curio::test
