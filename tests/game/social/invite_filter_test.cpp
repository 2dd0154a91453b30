/*
 * Types into the invite dialog's filter and checks which friends stay on the page. SetUp puts
 * seven names into the content, and the expected numbers in the tests are the digits of their ids.
 * Type waits for the list to follow, while player.Type with Enter right after it shows that the
 * end of editing applies the text without that wait. The phone tests run the same dialog on a wide
 * screen, where it moves up while the field is edited.
 */
#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/runtime/modules.h"
#include "game/social/invite_fixture.h"

namespace curio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kField[] = "ted_int_dialog_invite_friend_facebook_mid_filter";
constexpr char kPlaceholder[] = "txt_int_dialog_invite_friend_facebook_mid_filter_default_text";
constexpr char kShade[] = "spr_int_dialog_invite_friend_facebook_blackback";
constexpr char kMain[] = "obj_int_dialog_invite_friend_facebook";

class InviteFilterTest : public InviteTest {
 protected:
  void SetUp() override {
    // The names cover the edges of the match: "an" in capitals (f2), inside a name (f3), at the
    // start of the second word (f4), Cyrillic in both cases (f5, f7), and markup (f6).
    content.Replace("network_friends",
                    List{Friend("f1", "Anna Lind"), Friend("f2", "ANDREW Pike"), Friend("f3", "Brianna Cole"),
                         Friend("f4", "Joan Anders"), Friend("f5", "Елена Соколова"), Friend("f6", "Silas <b>Vane</b>"),
                         Friend("f7", "андрей")});
  }
  static Value Friend(std::string_view id, std::string_view name) {
    return Record{{"facebookId", id}, {"name", name}, {"res", ""}};
  }
  // The pause lets the list catch up with the text, so what follows sees the filtered page.
  void Type(std::string_view text) {
    player.Type(text);
    player.Wait(0.4);
  }
  bool IsEditing() const {
    return context().modules().Find<InviteDialogPort>("int_dialog_invite_friend_facebook")->IsFilterEditing();
  }
};

TEST_F(InviteFilterTest, ShowsTheNamesThatBeginWithTheTextInEitherCase) {
  StartFreePlay();
  Open();
  // Ticked so that the 0 counted further down proves the choice was dropped along with the old
  // list.
  player.Tap(Box("f1"));
  EXPECT_FALSE(IsEditing());
  player.Tap(kFilterArea);
  EXPECT_TRUE(IsEditing());
  EXPECT_FALSE(IsShown(kPlaceholder));
  Type("an");
  EXPECT_THAT(ShownFriends(7), ElementsAre(1, 2)) << "not Joan Anders, whose name has it inside";
  EXPECT_EQ(Counter(), "Chosen: 0 of 50") << "a new list chooses nobody";
  EXPECT_FALSE(player.CanTap(kInviteButton));

  player.Type("x");
  // Enter follows the x with no pause between. The text is now "anx", which begins no name, so the
  // list must come out empty.
  player.PressEnter();
  player.Wait(0.3);
  EXPECT_FALSE(IsEditing());
  EXPECT_TRUE(IsShown("txt_int_dialog_invite_friend_facebook_contact_empty")) << "the last letter counts at once";
  EXPECT_TRUE(IsShown(kField)) << "the text stays";

  player.Tap(kFilterCancel);
  player.Wait(0.5);
  EXPECT_THAT(ShownFriends(7), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_TRUE(IsShown(kPlaceholder));
  EXPECT_EQ(Find(kField).text(), "");
}

TEST_F(InviteFilterTest, OnlyTheLatinLettersChangeCaseAndANameShowsAsWritten) {
  StartFreePlay();
  Open();
  EXPECT_EQ(TextOf("txt_int_dialog_invite_friend_facebook_contact_list_f6_name"), "Silas <b>Vane</b>");
  player.Tap(kFilterArea);
  Type("Ел");
  EXPECT_THAT(ShownFriends(7), ElementsAre(5));
  player.Tap(kFilterCancel);
  player.Wait(0.5);
  player.Tap(kFilterArea);
  // Two Cyrillic capitals against a name in small letters: "an" finds "ANDREW", but here the cases
  // are not matched.
  Type("АН");
  EXPECT_THAT(ShownFriends(7), IsEmpty()) << "андрей is written in small letters";
}

TEST_F(InviteFilterTest, EndingWithAnEmptyFieldShowsThePlaceholderAgain) {
  StartFreePlay();
  Open();
  player.Tap(kFilterArea);
  Type("b");
  EXPECT_THAT(ShownFriends(7), ElementsAre(3));
  // Takes away the only letter, so Enter ends the editing with an empty field, which must bring
  // back the whole list.
  engine().scene().input().PressKey(EditKey::kBackspace);
  player.PressEnter();
  player.Wait(0.5);
  EXPECT_TRUE(IsShown(kPlaceholder));
  EXPECT_THAT(ShownFriends(7), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

class InviteFilterOnPhoneTest : public InviteFilterTest {
 protected:
  void SetUp() override {
    InviteFilterTest::SetUp();
    UseDevice("android", Size{2340, 1080});
  }
};

TEST_F(InviteFilterOnPhoneTest, TheDialogRisesWhileTheFieldIsEditedAndAClosedOneOpensWhereItBelongs) {
  StartFreePlay();
  Open();
  const Vec2 home = Find(kMain).position();
  player.Tap(kFilterArea);
  player.Wait(0.5);
  // A smaller y is higher on the screen, so the dialog has risen by 260.
  EXPECT_EQ(Find(kMain).position(), (home - Vec2{0, 260}));
  EXPECT_TRUE(IsShown(kShade));
  EXPECT_TRUE(player.CanTap(kFilterCancel)) << "the filter stands over the shade";

  player.Tap(kFilterCancel);
  player.Wait(0.5);
  EXPECT_EQ(Find(kMain).position(), home);
  EXPECT_FALSE(IsShown(kShade));

  player.Tap(kFilterArea);
  player.Wait(0.5);
  // Closed while raised and still being edited. The next opening must find the editing ended, the
  // shade gone and the dialog at home, or the boxes could not be tapped.
  Int<SocialOperations>().DialogInviteFriendFacebookHide();
  player.Wait(0.5);
  EXPECT_FALSE(IsEditing());
  Open();
  EXPECT_EQ(Find(kMain).position(), home);
  EXPECT_FALSE(IsShown(kShade));
  EXPECT_TRUE(player.CanTap(Box("f1")));
}

}  // namespace
}  // namespace curio::test
