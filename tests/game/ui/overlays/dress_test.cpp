/*
 * Opens windows in seasonal dress and checks that the trims hide nothing a player must read or
 * press. The constructor chooses device and season, the fixture opens one window, and Covered
 * lists the pairs of trim and part that meet on the screen. An empty list is the pass, and a
 * failure names each pair.
 */
#include <gmock/gmock.h>

#include "game/ui/overlays/dress_fixture.h"

namespace curio::test {
namespace {

using testing::IsEmpty;

struct DressedOn {
  const char* season;
  const char* device;
};

// At Christmas and at the anniversary the trims of a window stay clear of its title, its text and its buttons, on
// every device.
class DressTest : public InChristmasDress<GameTest>, public testing::WithParamInterface<DressedOn> {
 protected:
  // In the constructor, so that device and season are set before SetUp runs and before a window is
  // opened.
  DressTest() { Dress(GetParam().device, GetParam().season); }
};
// Two seasons on four devices make eight runs of each test, named like christmasOnpc.
INSTANTIATE_TEST_SUITE_P(Devices, DressTest, testing::ValuesIn([] {
                           std::vector<DressedOn> all;
                           for (const char* season : {"christmas", "birthday"}) {
                             for (const char* device : {"pc", "iphone", "iphonex", "android"}) {
                               all.push_back({season, device});
                             }
                           }
                           return all;
                         }()),
                         [](const auto& info) { return Concat(info.param.season, "On", info.param.device); });

TEST_P(DressTest, KeepsClearOfAQuestsTitleAndFirstWords) {
  OpenTallestQuest();
  // Covered skips trims that are not shown, so without this check a quest with no dress at all
  // would pass.
  ASSERT_TRUE(IsShown("anm_int_dialog_quest_top_decor_events"));
  EXPECT_THAT(
      Covered(TrimsOf("int_dialog_quest"), {"txt_int_dialog_quest_top_header", "spr_int_dialog_quest_top_header_plaque",
                                            "txt_int_dialog_quest_mid_description", "btn_int_dialog_quest_top_exit"}),
      IsEmpty());
}

TEST_P(DressTest, KeepsClearOfTheGiftsTitleAndText) {
  OpenGift();
  EXPECT_THAT(Covered(TrimsOf("int_dialog_send_gift"),
                      {"txt_int_dialog_send_gift_top_header", "spr_int_dialog_send_gift_top_header_plaque",
                       "txt_int_dialog_send_gift_mid_description", "btn_int_dialog_send_gift_top_exit"}),
              IsEmpty());
}

TEST_P(DressTest, KeepsClearOfAZonesTitleAndButtons) {
  OpenZone();
  // Only title, plaque and the two top buttons are listed, so a trim may touch other parts of the
  // zone.
  EXPECT_THAT(Covered(TrimsOf("int_dialog_zz"), {"txt_int_dialog_zz_top_header", "spr_int_dialog_zz_top_header_plaque",
                                                 "btn_int_dialog_zz_top_info", "btn_int_dialog_zz_top_exit"}),
              IsEmpty());
}

// The raven's words come under a plate with his name, and the trims leave both clear.
TEST_P(DressTest, TheRavenSpeaksUnderHisNameInTheClear) {
  // Returns only after the raven has come up and had 0.7 s to settle, so positions are compared at
  // rest.
  ShowRaven();
  EXPECT_EQ(TextOf("txt_int_guide_text_top_name"), "The Raven");
  // He has a single trim, so it is named here instead of being taken from TrimsOf.
  EXPECT_THAT(Covered({"anm_int_guide_text_top_decor_events"},
                      {"txt_int_guide_text_top_name", "txt_int_guide_text_mid_description"}),
              IsEmpty());
}

}  // namespace
}  // namespace curio::test
