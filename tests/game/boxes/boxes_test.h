#pragma once

#include <gmock/gmock.h>

#include <string>

#include "game/ports/boxes.h"
#include "support/game_test.h"

namespace curio::test {

// Each test runs on a computer and on a phone.
class BoxesTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  BoxesTest() { UseDevice(GetParam()); }

  bool IsPhone() const { return GetParam() == "android"; }
  BoxOperations& boxes() const { return Int<BoxOperations>(); }
  // An action that adds its name to `ran`.
  Action Note(std::string name) {
    return [this, name] { ran += " " + name; };
  }

  std::string ran;
};

#define RUN_ON_PC_AND_ANDROID(Fixture) \
  INSTANTIATE_TEST_SUITE_P(Boxes, Fixture, testing::Values("pc", "android"), [](const auto& run) { return run.param; })

}  // namespace curio::test
