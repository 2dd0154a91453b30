/*
 * Checks the mailbox for letters the game writes itself and for letters delivered by the server.
 * Each test begins in free play with an emptied mailbox. Local letters take effect at once, while
 * server letters are counted, read and sent by way of the heartbeat, so those steps wait for a
 * beat before checking.
 */
#include "core/server/post_office.h"
#include "game/models/models_fixture.h"

namespace curio::test {
namespace {

constexpr char kListChanged[] = "Event_Zevrin_Mail_AllMessagesLoaded";

class MailModelTest : public ModelTest {
 protected:
  MailModelTest() {
    // Set before the game starts. With local time five hours off UTC, mixing the two clocks would
    // move a letter's expiry by hours and fail the thirty-day test.
    setup.engine.utc_offset = 5 * kSecondsPerHour;
    StartFreePlay();
    Query(DbQuery::DeleteAll("social/messages"));
    // The rows were deleted behind the model's back, so it is told to count again.
    Send("Command_Messages_UpdateCount");
  }

  MailModel& mail() { return Get<MailModel>(); }
  void Write(std::string_view text, std::optional<std::string> creator,
             const std::vector<MailAttachment>& attach = {}) {
    mail().CreateLocalMessage(mail().GetInfoGameSenderMail(), "", text, attach, std::move(creator));
  }
};

TEST_F(MailModelTest, LocalLettersReplaceTheirCreatorsLastAndGiveTheirGiftsOnce) {
  Write("old", "guild");
  Write("new", "guild", {{"coin", 40}, {"diamond", -5}});
  // Gives the next letter a later time, which fixes the expected order: newest first.
  SkipTime(60);
  Write("plain", {});
  // This letter is turned away; the list below holds just the other two.
  mail().CreateLocalMessage({.name = "Nobody", .level = 0}, "", "no photo");

  const std::vector<MailMessage> letters = mail().GetMessages();
  ASSERT_THAT(letters,
              ElementsAre(testing::Field(&MailMessage::text, "plain"), testing::Field(&MailMessage::text, "new")));
  EXPECT_EQ(mail().GetUnreadMessageCount(), 2);

  const int coins = CountOf("coin");
  const int diamonds = CountOf("diamond");
  mail().ReadMessage(letters[1].id, MailType::kLocal);
  // Reading again must not pay again: coins rise by 40, not 80. The attachment of -5 diamonds
  // takes nothing away.
  mail().ReadMessage(letters[1].id, MailType::kLocal);
  // A local letter's id under the server type matches nothing, so one letter remains unread at the
  // end.
  mail().ReadMessage(letters[0].id, MailType::kServer);
  EXPECT_EQ(CountOf("coin"), coins + 40);
  EXPECT_EQ(CountOf("diamond"), diamonds);
  EXPECT_EQ(Sent(kListChanged).size(), 3u);
  EXPECT_EQ(Sent("Event_Zevrin_Messages_HaveUnread").back()["count"], 1);
}

TEST_F(MailModelTest, LocalLettersLastThirtyDaysInAnyTimeZone) {
  Write("gift", "guild");
  // One second inside the limit would be too tight to tell; this stops two seconds short of 30
  // days, and the next skip ends one second past it.
  SkipTime(30 * kSecondsPerDay - 2);
  EXPECT_THAT(LettersBy("guild"), ElementsAre("gift"));
  SkipTime(3);
  EXPECT_THAT(LettersBy("guild"), IsEmpty());
}

TEST_F(MailModelTest, ServerLettersAreCountedFetchedAndReadThroughTheHeartbeat) {
  const auto deliver = [this](const char* text) {
    Core<core::PostOffice>().Deliver(Record{{"text", text}, {"attach", MailAttachment::ToList({{"coin", 500}})}});
  };
  deliver("first");
  WaitForHeartbeat();
  EXPECT_EQ(mail().GetUnreadMessageCount(), 1);
  // The second fetch announces the list again but must not add the same letter twice.
  for (int twice = 0; twice < 2; ++twice) {
    mail().RequestMessages();
    player.Wait(0.5);
  }
  EXPECT_EQ(Sent(kListChanged).size(), 2u);
  ASSERT_EQ(mail().GetMessages().size(), 1u);

  deliver("second");
  const int coins = CountOf("coin");
  // A fetch in the same beat must not bring the letter back.
  mail().RequestMessages();
  // The front letter is still "first", since "second" has not been fetched yet.
  mail().ReadMessage(mail().GetMessages().front().id, MailType::kServer);
  WaitForHeartbeat();
  EXPECT_EQ(CountOf("coin"), coins + 500);
  EXPECT_THAT(mail().GetMessages(), ElementsAre(testing::Field(&MailMessage::text, "second")));
  EXPECT_EQ(mail().GetUnreadMessageCount(), 1);

  mail().CreateServerMessage(42, "Hello", "there");
  WaitForHeartbeat();
  EXPECT_EQ(Query(DbQuery::Find("social/sent_letters").Select("to")), 42);
}

}  // namespace
}  // namespace curio::test
