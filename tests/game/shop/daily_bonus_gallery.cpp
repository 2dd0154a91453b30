/*
 * Snaps the daily gift window as a track of days and as chests, both freshly opened and after the
 * rewards show. UseChests changes the content and so comes before ComeBackOnDay, which starts the
 * game, sets the run and returns a day later.
 */
#include "engine/documents/db_query.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

constexpr Seconds kDay = 24 * 60 * 60;

class DailyBonusGallery : public Gallery {
 protected:
  void UseChests() {
    List settings;
    const Value current = content.Records("logic_settings");
    for (const Value& setting : current.Items()) {
      // Leaves out any earlier record of the setting, so that the one added below is the only one.
      if (setting["type"].TextView() != "new_daily_bonus_enabled") settings.Append(setting);
    }
    settings.Append(Record{{"type", "new_daily_bonus_enabled"}, {"value", true}});
    content.Replace("logic_settings", std::move(settings));
    const List day{Record{{"name", "coin"}, {"count", 250}}, Record{{"name", "diamond"}, {"count", 5}},
                   Record{{"name", "crystalball"}, {"count", 1}}};
    content.Replace("daily_bonus", List{Record{{"name", "daily_bonus"}, {"rewards", List{day}}}});
  }
  // Free play has had its first gift; this is the next day's, with the run at `day`.
  void ComeBackOnDay(int day) {
    StartFreePlay();
    // The start on the next day moves the run on by one, so the day before is stored: for day 3
    // this writes 2.
    Query(DbQuery::UpdateAll("player/daily_bonus", Record{{"day", day - 1}}));
    GiveItem("diamond", 25);
    Quit(kDay);
    StartGame();
    ASSERT_TRUE(WaitForWindow("int_dialog_daily_bonus"));
  }
};

TEST_F(DailyBonusGallery, Track) {
  ComeBackOnDay(3);
  player.Wait(0.5);
  Snap("daily_bonus");
  player.Wait(4);
  Snap("daily_bonus_shown");
}

TEST_F(DailyBonusGallery, Chests) {
  UseChests();
  ComeBackOnDay(1);
  player.Wait(0.5);
  Snap("daily_bonus_chests");
  ASSERT_TRUE(player.Tap("anm_int_dialog_daily_bonus_new_box2"));
  // Long enough for the picked chest to open and for the other two to show their rewards after it.
  player.Wait(3.1);
  Snap("daily_bonus_chests_opened");
}

TEST_F(DailyBonusGallery, ChestsAllOpened) {
  UseChests();
  ComeBackOnDay(1);
  ASSERT_TRUE(player.Tap("btn_int_dialog_daily_bonus_new_bot_buyall"));
  player.Wait(2.5);
  Snap("daily_bonus_chests_all");
}

}  // namespace
}  // namespace curio::test
