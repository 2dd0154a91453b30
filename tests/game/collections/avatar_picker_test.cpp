/*
 * Tests the avatar picker as the player reaches it: start the game, open the card, then the picker
 * from the card. Changes to the catalogue, the features and the device are made before the game
 * starts, while GiveItem settles afterwards which avatars are owned. The tests then follow the
 * chosen cell, the page counter, the buy and set buttons and the stored avatar.
 */
#include <gmock/gmock.h>

#include "engine/calendar.h"
#include "engine/clock.h"
#include "engine/documents/db_query.h"
#include "engine/packets.h"
#include "engine/strings.h"
#include "game/collections/avatars_fixture.h"

namespace curio::test {
namespace {

constexpr char kSet[] = "btn_int_dialog_player_avatars_lft_avatar_set";
constexpr char kBuy[] = "btn_int_dialog_player_avatars_lft_avatar_purchase";
constexpr char kFrame[] = "spr_int_dialog_player_avatars_rgt_avatar_frame_select";
constexpr char kSort[] = "btn_int_dialog_player_avatars_rgt_sort_lock";
constexpr char kNext[] = "obj_int_dialog_player_avatars_scroll_pages_rgt_arrow";

class AvatarPickerTest : public WithPlayerCard<GameTest> {
 protected:
  // Reads the saved player record, so a test can tell an avatar that was really set from one that
  // is merely shown.
  std::string StoredAvatar() const { return Query(DbQuery::Find("player/info").Select("avatar")).Text(); }
};

TEST_F(AvatarPickerTest, TheCardChangesTheAvatarThroughThePicker) {
  StartFreePlay();
  GiveItem("man", 1);
  const auto& shows = Watch("int_dialog_player_avatars:show");
  const auto& hides = Watch("int_dialog_player_avatars:hide");
  OpenCard();
  EXPECT_EQ(TextOf("txt_int_player_name"), "Seeker");
  EXPECT_EQ(TextOf("txt_int_player_level"), "1");
  // The portrait's ring of 200 points hangs under the card's title, clear of it.
  const Rect title = Find("txt_int_player_lft_title").ScreenBounds().value();
  // The ring reaches 100 points above the portrait's centre, so with a title ending at 150 the
  // centre must lie at 250 or lower.
  EXPECT_GE(Find("spr_int_player_avatar").ScreenBounds().value().Center().y - 100, title.Bottom());
  OpenPicker();
  EXPECT_EQ(shows.size(), 1u);
  // The selection frame is a child of the chosen cell, so its parent's name tells which avatar is
  // selected. A new player starts with "nobody".
  EXPECT_EQ(Find(kFrame).Parent().name(), Cell("nobody"));

  // The close button slides into the screen's corner once the window has zoomed in.
  EXPECT_TRUE(player.TapWhenReady("btn_int_dialog_player_avatars_close_button"));
  player.Wait(0.4);
  EXPECT_EQ(hides.size(), 1u);
  OpenPicker();

  player.Tap(Cell("man"));
  EXPECT_EQ(Find(kFrame).Parent().name(), Cell("man"));
  EXPECT_FALSE(IsShown(kBuy));
  ASSERT_TRUE(player.Tap(kSet));
  player.Wait(0.4);
  // Setting the avatar closes the picker. The card beneath is a room and not a window, so no
  // window is left on top.
  EXPECT_EQ(TopWindow(), "");
  EXPECT_EQ(StoredAvatar(), "man");
  EXPECT_TRUE(Contains(Find("spr_int_player_avatar").resource(), "man_large"));

  // Only an owned avatar can be worn.
  OpenPicker();
  player.Tap(Cell("wizard"));
  EXPECT_FALSE(player.CanTap(kSet));
}

TEST_F(AvatarPickerTest, PagesOfTwelveAndTheOwnedFirst) {
  // Two pages of the catalogue without the monthly programmes' avatars.
  Value items = content.Records("items");
  // The list is copied, filtered and put back whole before the game starts, so that the picker is
  // built from the shortened catalogue.
  std::vector<Value> kept = items.Items();
  std::erase_if(kept, [](const Value& item) { return item["from"].TextView() == "monthly_quest"; });
  content.Replace("items", Value(std::move(kept)));
  StartFreePlay();
  // Nobody and the ghost are all that this player holds.
  for (const char* first_day : {"man", "woman"}) GiveItem(first_day, 0);
  GiveItem("ghost", 1);
  OpenCard();
  OpenPicker();
  EXPECT_EQ(Counter(), "1 / 2");
  EXPECT_FALSE(Find(Cell("ninja")).Exists()) << "the second page waits until it is needed";
  player.Tap(kNext);
  EXPECT_EQ(Counter(), "2 / 2");
  EXPECT_EQ(Find(Cell("ninja")).position(), (Vec2{-160, -240}));
  EXPECT_FALSE(Find(Cell("farmer")).Exists()) << "a phone's avatar";
  EXPECT_FALSE(Find(Cell("robinhood")).Exists());
  EXPECT_FALSE(player.CanTap(kNext));
  // On the last page the arrow stays visible but dimmed, so its alpha is 0.5 and not 0.
  EXPECT_EQ(Find(kNext).alpha(), 0.5);

  player.Tap(Cell("ghost"));
  player.Tap(kSort);
  EXPECT_EQ(Counter(), "1 / 2");
  // In the catalogue's order the ghost is on the second page. With the owned first, it shares the
  // head of the first page with "nobody", the other avatar held, and the choice moves along with
  // its cell.
  EXPECT_EQ(Find(Cell("ghost")).position(), (Vec2{0, -240}));
  EXPECT_EQ(Find(kFrame).Parent().name(), Cell("ghost"));
  player.Tap(kSort);
  EXPECT_EQ(Counter(), "2 / 2") << "back in the catalogue's order, on the page of the chosen one";
}

// An avatar whose text says that the player has had it from the first day can be worn from the first day.
TEST_F(AvatarPickerTest, TheAvatarsOfTheFirstDayAreANewPlayersOwn) {
  StartFreePlay();
  std::vector<std::string> of_the_first_day;
  for (const Value& item : content.Records("items").Items()) {
    const std::string avatar = item["name"].Text();
    if (item["type"].TextView() == "IT_Avatar" &&
        engine().strings().Get(Concat("str_item_", avatar, "_obtaining_method")) == "start")
      of_the_first_day.push_back(avatar);
  }
  // Guards the loop below: if the item type or the "start" text changed, the list would come out
  // empty and the loop would pass without checking anything.
  ASSERT_THAT(of_the_first_day, testing::IsSupersetOf({"nobody", "man", "woman"}));
  OpenCard();
  OpenPicker();
  for (const std::string& avatar : of_the_first_day) {
    player.Tap(Cell(avatar));
    // The description shows that the tap really chose this avatar; otherwise the button check
    // below could be answering for the one before it.
    EXPECT_EQ(TextOf("txt_int_dialog_player_avatars_lft_avatar_description"),
              engine().strings().Get(Concat("str_item_", avatar, "_description")))
        << avatar;
    EXPECT_FALSE(IsShown(Concat("spr_int_dialog_player_avatars_rgt_avatar_lock_", avatar))) << avatar;
    EXPECT_TRUE(player.CanTap(kSet)) << avatar;
  }
}

TEST_F(AvatarPickerTest, ABoughtAvatarLosesItsLockWhereItStands) {
  StartFreePlay();
  GiveItem("diamond", 30);
  OpenCard();
  OpenPicker();
  player.Tap(Cell("fairy"));
  EXPECT_EQ(TextOf("txt_int_dialog_player_avatars_lft_avatar_purchase_count"), "10");
  EXPECT_TRUE(IsShown("spr_int_dialog_player_avatars_rgt_avatar_lock_fairy"));
  ASSERT_TRUE(player.Tap(kBuy));
  ASSERT_TRUE(WaitForWindow("int_dialog_item"));
  player.Tap("btn_int_dialog_item_bot_close");
  // The item window lies over the picker. Waiting for the picker to be on top again lets the lock
  // and the buttons be checked without reopening it, and 30 diamonds less the price of 10 leave
  // 20.
  ASSERT_TRUE(WaitForWindow("int_dialog_player_avatars"));
  EXPECT_EQ(CountOf("fairy"), 1);
  EXPECT_EQ(CountOf("diamond"), 20);
  EXPECT_FALSE(IsShown("spr_int_dialog_player_avatars_rgt_avatar_lock_fairy"));
  EXPECT_TRUE(player.CanTap(kSet));
  EXPECT_FALSE(IsShown(kBuy));
}

TEST_F(AvatarPickerTest, APhoneListsItsOwnAvatars) {
  UseDevice("android", Size{2340, 1080});
  StartFreePlay();
  OpenCard();
  OpenPicker();
  // Cells of a later page are not there until the page is turned to, so the farmer can't be looked
  // for on the first one.
  player.Tap(kNext);
  EXPECT_TRUE(Find(Cell("farmer")).Exists());
  EXPECT_FALSE(Find(Cell("painter")).Exists());
}

// Monthly tasks award avatars: a past month's, a running month's and a coming month's, none of them owned.
class MonthlyAvatarsTest : public AvatarPickerTest, public testing::WithParamInterface<bool> {};

TEST_P(MonthlyAvatarsTest, OnlyThePastAndRunningMonthsAreListedAndOnlyWhileTheTasksAreOn) {
  const bool monthly = GetParam();
  BeforeStart([this, monthly] {
    engine().packets().SetFeature("monthly_quest", monthly);
    const auto month = [this](double days_ago, const char* avatar) {
      // Days become seconds at 86400 each. A negative number lies ahead: -1 gives a start one day
      // from now, which makes that month the coming one.
      const Timestamp start = engine().clock().Now() - static_cast<Timestamp>(days_ago * 86400);
      return Record{{"name", avatar}, {"date_start", FormatDateTime(start)}, {"rewards", List{avatar}}};
    };
    content.Replace("monthly_quest", List{month(31, "wizard"), month(29, "elf"), month(-1, "fairy")});
  });
  StartFreePlay();
  OpenCard();
  OpenPicker();
  EXPECT_EQ(Find(Cell("wizard")).Exists(), monthly);
  EXPECT_EQ(Find(Cell("elf")).Exists(), monthly);
  // The fairy is on sale in the purchase test, yet here it stays out whether the tasks are on or
  // off: being the reward of a month that has not begun is enough to hide it.
  EXPECT_FALSE(Find(Cell("fairy")).Exists());
}

INSTANTIATE_TEST_SUITE_P(TasksOnAndOff, MonthlyAvatarsTest, testing::Bool());

}  // namespace
}  // namespace curio::test
