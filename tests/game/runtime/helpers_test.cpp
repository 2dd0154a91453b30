/*
 * Checks small helpers that need no running game: cutting names, splitting times and versions,
 * recognising servers and fitting the playing field to a screen. The cases pin down the edges,
 * such as absent pieces, rounding, upper limits and negative times.
 */
#include <gtest/gtest.h>

#include "game/runtime/cmn/screen_geometry.h"
#include "game/runtime/names.h"
#include "game/runtime/time_parts.h"
#include "game/runtime/versions.h"

namespace curio {
namespace {

TEST(NamesTest, CutsAtTheFirstAndTheLastUnderscore) {
  EXPECT_EQ(GetObjectPrefix("btn_int_bank_exit"), "btn");
  EXPECT_EQ(GetObjectName("btn_int_bank_exit"), "int_bank_exit");
  EXPECT_EQ(GetObjectEnding("btn_int_bank_exit")->ending, "exit");
  EXPECT_EQ(GetObjectEnding("btn_int_bank_exit")->rest, "btn_int_bank");
  // An empty ending after a final underscore is still an ending; a name without any underscore has
  // none.
  EXPECT_EQ(GetObjectEnding("btn_")->ending, "");

  EXPECT_EQ(GetObjectPrefix("cheater"), "");
  EXPECT_EQ(GetObjectName("cheater"), "");
  EXPECT_FALSE(GetObjectEnding("cheater"));
}

TEST(NamesTest, TrimRemovesInnerBlanksToo) { EXPECT_EQ(StringTrim(" a b\t\r\n\v\fç "), "abç"); }

// The clock rounds, so 59.5 becomes one minute, and it stops at 99:59:59, while the hour mode goes
// on to 153. Negative times borrow from the hour: -2 is -3600 + 3598, hence -1, 59, 58. The day
// mode cuts -2.9 to -2.
TEST(TimePartsTest, SplitsSeconds) {
  const struct {
    Seconds duration;
    TimeMode mode;
    TimeParts parts;
  } cases[] = {
      {59.5, TimeMode::kClock, {0, 0, 1, 0}},          {59.4, TimeMode::kClock, {0, 0, 0, 59}},
      {100 * 3600, TimeMode::kClock, {0, 99, 59, 59}}, {153 * 3600 + 40 * 60, TimeMode::kHour, {0, 153, 40, 0}},
      {86400 + 3661, TimeMode::kDay, {1, 1, 1, 1}},    {-2, TimeMode::kClock, {0, -1, 59, 58}},
      {-2.9, TimeMode::kDay, {0, -1, 59, 58}},
  };
  for (const auto& test : cases) EXPECT_EQ(GetTimeFromSec(test.duration, test.mode), test.parts) << test.duration;
}

TEST(TimePartsTest, SplitsMilliseconds) {
  // The fraction is rounded: 4.6 milliseconds become 5.
  EXPECT_EQ(GetTimeFromMiliSec(3'723'004.6), (TimeParts{0, 1, 2, 3, 5}));
  EXPECT_EQ(GetTimeFromMiliSec(1e300), (TimeParts{0, 99, 59, 59, 999}));
}

TEST(VersionsTest, PiecesThatAreNoNumbersAreAbsent) {
  EXPECT_EQ(GetVersion("3.1.4"), (VersionParts{3, 1, 4, std::nullopt}));
  // GetVersion() keeps the position of a piece that is no number and drops the fifth;
  // GetVersionNumbers() closes the gaps.
  EXPECT_EQ(GetVersion("3..x.7.9"), (VersionParts{3, std::nullopt, std::nullopt, 7}));
  EXPECT_EQ(GetVersionNumbers("3..x.7.9"), (std::vector<double>{3, 7, 9}));
}

TEST(VersionsTest, AServerIsKnownByItsExactAddressWithAnyScheme) {
  EXPECT_EQ(ServerTypeOf("https://play.example.com/curio/"), "PROD");
  EXPECT_EQ(ServerTypeOf("http://test.example.com/curio_ios2/"), "QA2");
  EXPECT_EQ(ServerTypeOf("dev1.example.com/curio/"), "E_DEV");
  // Without the final slash the address no longer matches.
  EXPECT_EQ(ServerTypeOf("https://play.example.com/curio"), "");
}

TEST(ScreenGeometryTest, MapsTheFieldOntoAWidePhone) {
  const ScreenGeometry screen({2436, 1125});
  EXPECT_DOUBLE_EQ(screen.GetInterfaceScale(), 1125.0 / 768);
  EXPECT_EQ(screen.CorrectCoords({512, 384}), (Vec2{1218, 562.5}));
  // Proportionally the field is 1024 * 1125 / 768 = 1500 wide, which leaves (2436 - 1500) / 2 =
  // 468 at each side.
  EXPECT_EQ(screen.CorrectCoordsProportionally({0, 768}), (Vec2{468, 1125}));
  EXPECT_DOUBLE_EQ(screen.CorrectInterfaceScale().x, (1125.0 / 768) / (2436.0 / 1024));
  EXPECT_DOUBLE_EQ(screen.CorrectInterfaceScale().y, 1);
  // Counts are rounded up so that the tiles cover the screen: 2436 / 64 is just over 38, hence 39.
  EXPECT_EQ(screen.CoverScale(64), (Vec2{39, 18}));
  EXPECT_EQ(ScreenGeometry({1536, 1152}).CorrectCoordsTutorial({100, 384}), (Vec2{50, 576}));
}

}  // namespace
}  // namespace curio
