/*
 * Takes pictures of the player's card and the avatar picker, first plain and then with tutorial
 * lessons over them. AvatarsGallery prepares its look and its player in SetUp, while
 * CardLessonsGallery starts the game inside the test, since the lessons to show come with the
 * parameter. In both, the device is chosen before the game starts.
 */
#include "game/collections/avatars_fixture.h"
#include "support/gallery.h"

#include <string>
#include <tuple>
#include <vector>

namespace curio::test {
namespace {

class AvatarsGallery : public Gallery, public testing::WithParamInterface<const char*> {
 protected:
  // The look is settled before StartFreePlay, and the wizard and the achievement progress are
  // added to the game once it runs.
  void SetUp() override {
    if (std::string_view(GetParam()) == "phone") UseDevice("android", Size{2340, 1080});
    if (std::string_view(GetParam()) == "christmas") UseSeason("christmas");
    StartFreePlay();
    GiveItem("wizard", 1);
    Send("Command_Logic_IncreaseAchievement", Record{{"type", "AT_CompleteHO"}, {"value", 8}});
  }
  std::string Name(std::string_view page) const {
    const std::string_view look = GetParam();
    // The default look adds nothing to the name: "player_card" for "pc", "player_card_phone" for
    // "phone".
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
  // SetUp does not give the fairy, so the picture shows the picker with an avatar the player has
  // yet to buy.
  player.Tap("obj_int_dialog_player_avatars_rgt_avatar_fairy");
  Snap(Name("avatar_picker"));
}

INSTANTIATE_TEST_SUITE_P(Looks, AvatarsGallery, testing::Values("pc", "phone", "christmas"));

}  // namespace
}  // namespace curio::test

namespace curio::test {
namespace {

// The card's lessons and the picker's, each over what it speaks of as the player opens it.
struct CardLessonPage {
  const char* page;
  // In the order they appear. The last one is pictured and those before it are tapped away, so the
  // list must hold at least one.
  std::vector<std::string> lessons;
  // Whether the picker is opened over the card.
  bool picker = false;
};

const CardLessonPage kCardLessonPages[] = {
    {"lesson_card", {"opn_int_player"}},
    {"lesson_card_achievements", {"opn_int_player_achievements"}},
    // They follow the achievements' tip at once.
    {"lesson_card_chapters", {"opn_int_player_achievements", "opn_int_player_achievements_chapters"}},
    {"lesson_likeness", {"opn_int_dialog_player_avatars"}, true},
    {"lesson_likeness_sort", {"opn_int_dialog_player_avatars_sort"}, true},
};

class CardLessonsGallery : public WithPlayerCard<Gallery>,
                           public testing::WithParamInterface<std::tuple<const char*, CardLessonPage>> {};

TEST_P(CardLessonsGallery, CardLesson) {
  const auto& [look, page] = GetParam();
  const bool phone = std::string_view(look) == "phone";
  if (phone) UseDevice("android", Size{2340, 1080});
  StartWithLessons(page.lessons);
  OpenCard();
  if (page.picker) OpenPicker();
  // Stops before the last lesson. A page with one lesson skips the loop; "lesson_card_chapters"
  // taps the achievements' tip away and leaves the chapters' one standing.
  for (std::size_t n = 0; n + 1 < page.lessons.size(); ++n) {
    const std::string catcher = Concat("obj_int_tutorial_", page.lessons[n], "_transparent");
    ASSERT_TRUE(player.TapWhenReady(catcher)) << catcher;
  }
  // A lesson that fails to appear within 5 seconds fails the test but does not end it, so the
  // picture is still taken and shows what was there instead.
  EXPECT_TRUE(player.WaitUntil([&] { return IsShown(Concat("obj_int_tutorial_", page.lessons.back())); }, 5));
  player.Wait(1);
  Snap(phone ? Concat(page.page, "_phone") : std::string(page.page));
}

INSTANTIATE_TEST_SUITE_P(Looks, CardLessonsGallery,
                         testing::Combine(testing::Values("pc", "phone"), testing::ValuesIn(kCardLessonPages)),
                         [](const auto& info) {
                           // Names each test after its look and page, such as "phone_lesson_card",
                           // in place of a bare index. GoogleTest needs these names to be unique,
                           // so two entries may not share a page name.
                           return Concat(std::get<0>(info.param), "_", std::get<1>(info.param).page);
                         });

}  // namespace
}  // namespace curio::test
