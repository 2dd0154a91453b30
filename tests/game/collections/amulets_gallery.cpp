/*
 * Takes pictures of the amulets dialog, with and without charged amulets, and of the replace
 * dialog. The parameter chooses the device or season, which is set up before StartWithAmulets
 * starts the game, and also goes into the picture's name, so that the looks stay apart.
 */
#include "engine/documents/documents.h"
#include "game/collections/amulets_fixture.h"
#include "game/ports/collections.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class AmuletsGallery : public WithAmulets<Gallery>, public testing::WithParamInterface<const char*> {
 protected:
  // One amulet works, another rests, and the cards of its type are on show.
  void SnapAmulets(std::string_view name) {
    // The second amulet's charge takes 8, so the default 10 would leave 2, too little for the
    // first amulet's charge as well.
    StartWithAmulets(/*energy=*/20);
    OpenAmulets();
    player.Tap("btn_int_amulet_charge_2");
    // One second past the 90 minutes, the second amulet is already resting. The first is charged
    // after the skip, because its 30 minutes would otherwise run out within it.
    SkipTime(5400 + 1);
    player.Tap("btn_int_amulet_charge_1");
    player.Wait(3);
    Snap(name);
  }
};

TEST_P(AmuletsGallery, Dialog) {
  const std::string_view season = GetParam();
  if (season == "phone") {
    UseDevice("android", Size{2340, 1080});
  } else if (!season.empty()) {
    BeforeStart([this, season] {
      engine().documents().Upsert("player/events:name", season, Record{{"isActive", true}});
    });
  }
  SnapAmulets(season.empty() ? "amulets" : Concat("amulets_", season));
}

INSTANTIATE_TEST_SUITE_P(Looks, AmuletsGallery, testing::Values("", "phone", "halloween", "christmas", "spring"));

// Nothing charged yet: every card shows its charge button beside its description.
class AmuletsUnchargedGallery : public WithAmulets<Gallery>, public testing::WithParamInterface<const char*> {};

TEST_P(AmuletsUnchargedGallery, Cards) {
  const bool phone = std::string_view(GetParam()) == "phone";
  if (phone) UseDevice("android", Size{2340, 1080});
  StartWithAmulets(/*energy=*/20);
  OpenAmulets();
  Snap(phone ? "amulets_uncharged_phone" : "amulets_uncharged");
}

INSTANTIATE_TEST_SUITE_P(Looks, AmuletsUnchargedGallery, testing::Values("pc", "phone"));

TEST_F(Gallery, AmuletReplace) {
  // No amulets are given here: the dialog shows the list it is handed.
  StartFreePlay();
  Int<CollectionOperations>().DialogAmreplaceShow(
      {"amulet_ho_cooldown_dec", "amulet_ho_cooldown_greater", "amulet_ho_cooldown_cancel"});
  ASSERT_TRUE(WaitForWindow("int_dialog_amreplace"));
  Snap("amulet_replace");
}

}  // namespace
}  // namespace curio::test
