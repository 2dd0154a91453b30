/*
 * Checks how text is wrapped to a width, and how the exit status of the program run as the box
 * becomes the player's answer, unless a signal to close comes first.
 */
#include "desktop/message_box.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace curio::desktop {
namespace {

TEST(MessageBoxTest, ALongReasonIsWrappedBetweenWordsAndAPathAfterItsSlashes) {
  const std::string reason =
      "/home/player/games/curio/assets/content/database/items/seasons_of_the_year.json:12: \"count_max\" is a text "
      "here, where the readers of \"morphs\" take a number\nSecond paragraph.";
  // "assets/content/database/items/" is exactly 30 long and still fits on one line.
  const std::vector<std::string> lines = Split(WrapLines(reason, 30), '\n');
  EXPECT_THAT(lines, testing::ElementsAre("/home/player/games/curio/", "assets/content/database/items/",
                                          "seasons_of_the_year.json:12:", "\"count_max\" is a text here,",
                                          "where the readers of \"morphs\"", "take a number", "Second paragraph."));
  // The width counts characters, not bytes: "Ёжик в" is 6 characters but 11 bytes, which would not
  // fit in 10.
  EXPECT_EQ(WrapLines("Ёжик в тумане идёт", 10), "Ёжик в\nтумане\nидёт");
  // A word with nowhere to break is cut at the width, here into 10, 10 and 5.
  EXPECT_EQ(WrapLines(std::string(25, 'x'), 10),
            Concat(std::string(10, 'x'), "\n", std::string(10, 'x'), "\n", std::string(5, 'x')));
}

// A program stands in for the box: it answers "Try again", and the game is asked to close just before.
TEST(MessageBoxTest, ARequestToCloseThatComesAsThePlayerTriesAgainGivesUp) {
  const std::string tries_again = Concat("exit ", kTriedAgain);
  EXPECT_TRUE(AskInBox("/bin/sh", {"-c", tries_again}));
  for (const char* signal : {"INT", "TERM", "HUP"}) {
    // The shell signals its parent before it exits, so the request to close must win over a status
    // that says to try again.
    EXPECT_FALSE(AskInBox("/bin/sh", {"-c", Concat("kill -", signal, " $PPID; ", tries_again)})) << signal;
  }
}

}  // namespace
}  // namespace curio::desktop
