/*
 * Checks how a place tag is found in a letter's text and cut out of it, and which sender ids count
 * as a player.
 */
#include <gtest/gtest.h>

#include "game/social/mail_text.h"

namespace curio::social {
namespace {

TEST(MailTextTest, CutsTheFirstPlaceTagWhereverItStands) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // A tag needs digits and nothing else between the equals sign and the closing hash, so the last
  // two cases come back whole.
  for (const auto& [text, shown] :
       {Case{"#tournament_place=3#Well done", "Well done"}, Case{"Well #tournament_place=12#done", "Well done"},
        Case{"Well done#tournament_place=100#", "Well done"},
        Case{"#tournament_place=1##tournament_place=2#", "#tournament_place=2#"},
        Case{"#tournament_place=#x#", "#tournament_place=#x#"},
        Case{"#tournament_place=1x#", "#tournament_place=1x#"}}) {
    EXPECT_EQ(CutPlaceTag(text), shown) << text;
  }
}

TEST(MailTextTest, ReadsThePlaceAndNothingForDigitsTooManyToHold) {
  // Leading zeros are dropped: 055 reads as 55, not as octal.
  EXPECT_EQ(FindPlaceTag("a#tournament_place=055#b")->place, 55);
  const std::optional<PlaceTag> huge = FindPlaceTag("#tournament_place=99999999999999999999999#");
  // The tag is found though its number does not fit; without digits there is no tag.
  ASSERT_TRUE(huge);
  EXPECT_FALSE(huge->place);
  EXPECT_FALSE(FindPlaceTag("#tournament_place=#"));
}

TEST(MailTextTest, OnlyAnotherPlayerWritesInTheirOwnWords) {
  MailMessage letter;
  EXPECT_FALSE(IsFromPlayer(letter));
  letter.from.user_id = -2;
  EXPECT_FALSE(IsFromPlayer(letter));
  letter.from.user_id = 20417;
  EXPECT_TRUE(IsFromPlayer(letter));
}

}  // namespace
}  // namespace curio::social
