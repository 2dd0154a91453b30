#include "game/collections/avatars_fixture.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class AvatarsGallery : public Gallery, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    if (std::string_view(GetParam()) == "phone") UseDevice("android", Size{2340, 1080});
    if (std::string_view(GetParam()) == "christmas") UseSeason("christmas");
    StartFreePlay();
    GiveItem("wizard", 1);
    Send("Command_Logic_IncreaseAchievement", Record{{"type", "AT_CompleteHO"}, {"value", 8}});
  }
  std::string Name(std::string_view page) const {
    const std::string_view look = GetParam();
    return look == "pc" ? std::string(page) : Concat(page, "_", look);
  }
};

TEST_P(AvatarsGallery, CardAndPicker) {
  player.TapWhenReady("btn_int_panel_top_lft_player");
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "int_player"; }));
  player.Wait(1);
  Snap(Name("player_card"));
  player.Tap("btn_int_player_avatar_edit");
  ASSERT_TRUE(WaitForWindow("int_dialog_player_avatars"));
  player.Wait(0.5);
  player.Tap("obj_int_dialog_player_avatars_rgt_avatar_fairy");
  Snap(Name("avatar_picker"));
}

INSTANTIATE_TEST_SUITE_P(Looks, AvatarsGallery, testing::Values("pc", "phone", "christmas"));

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// The card's first lesson, over the card as the player opens it.
class CardLessonsGallery : public WithPlayerCard<Gallery>, public testing::WithParamInterface<const char*> {};

TEST_P(CardLessonsGallery, CardLesson) {
  const bool phone = std::string_view(GetParam()) == "phone";
  if (phone) UseDevice("android", Size{2340, 1080});
  StartWithLessons({"opn_int_player"});
  OpenCard();
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown("obj_int_tutorial_opn_int_player"); }));
  player.Wait(1);
  Snap(phone ? "lesson_card_phone" : "lesson_card");
}

INSTANTIATE_TEST_SUITE_P(Looks, CardLessonsGallery, testing::Values("pc", "phone"));

}  // namespace
}  // namespace curio::test
