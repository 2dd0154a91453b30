/*
 * Checks the social rules against a server that is played from the "social_players" collection.
 * Tests reach that server in two ways: AskServer puts a record into the next heartbeat and returns
 * what comes back, while Send goes to the rules directly. The outcome is read from the stored
 * friends and letters. Some effects appear at once and others only after a later heartbeat, so the
 * number of AskServer calls in a test matters.
 */
#include "core/rules_fixture.h"
#include "engine/network.h"

namespace curio::core {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// Without a state the key is left out altogether, which makes the person a stranger whom the
// player does not have among the friends.
Value Person(int id, std::string_view name, std::optional<std::string_view> state = {}) {
  Value person = Record{{"userId", id}, {"name", name}, {"photo", "man"}, {"level", 3}, {"reply", "Hello back"}};
  if (state) person.Set("state", *state);
  return person;
}

class SocialNetworkTest : public RulesTest {
 protected:
  SocialNetworkTest() {
    // The people have to be in place before Launch, which gives a new player their friends from
    // them. Three names contain "an" in some case (Anna, Hanna and Jana), which the name search
    // relies on, and 104 is the one who turns requests down.
    collections_["social_players"] =
        List{Person(-2, "John", "request")
                 .Set("welcome", Record{{"subject", "Hi"},
                                        {"text", "Take this"},
                                        {"attach", List{Record{{"item", "coin"}, {"count", 5}}}}}),
             Person(101, "Anna Berg", "friend"), Person(102, "Hanna Lind"), Person(103, "Ivo Bell"),
             Person(104, "Jana Frost").Set("accepts", false)};
    Launch();
  }

  // What the server answers to one record of the section "user".
  Value AskServer(const Value& request) {
    bare_->engine().network().AddToHeartbeat("user", request, HeartbeatFlag::kUrgent);
    // Events of earlier beats are dropped first; otherwise the loop would stop at once and an old
    // answer would be returned.
    sent_.clear();
    // Waits for ten ticks of 0.1 at most. If no beat came by then, the result is an empty Value
    // and the caller's checks fail instead of the test hanging.
    for (int tick = 0; tick < 10 && Sent("Event_HeartBeat").empty(); ++tick) core_->Tick(0.1);
    const std::vector<Value> beats = Sent("Event_HeartBeat");
    return beats.empty() ? Value() : beats.back()["user"];
  }
  Value ByName(std::string_view name, int page) {
    return AskServer(Record{{"findByName", true}, {"nameToFind", name}, {"currentPage", page}, {"pageSize", 2}});
  }
  std::string StateOf(int id) {
    for (const Value& entry : bare_->All("social/friends")) {
      if (entry["userId"] == id) return entry["state"].Text();
    }
    // An empty text means that the player has no record of this person.
    return "";
  }
  std::vector<std::string> Names(const Value& records) {
    std::vector<std::string> names;
    for (const Value& record : records.Items()) names.push_back(record["name"].Text());
    return names;
  }
};

TEST_F(SocialNetworkTest, ANewPlayerKnowsThosePeopleThatThePackNames) {
  EXPECT_EQ(StateOf(-2), "request");
  EXPECT_EQ(StateOf(101), "friend");
  EXPECT_EQ(StateOf(102), "");
}

TEST_F(SocialNetworkTest, FindsByIdGivenAsTextOrNumber) {
  for (const Value& id : {Value("103"), Value(103)}) {
    const Value found = AskServer(Record{{"findByUserId", true}, {"userIdToFind", id}})["foundUsersById"];
    EXPECT_TRUE(found["result"].Flag());
    EXPECT_EQ(found["user"]["name"], "Ivo Bell");
  }
  EXPECT_FALSE(AskServer(Record{{"findByUserId", true}, {"userIdToFind", "999"}})["foundUsersById"]["result"].Flag());
}

TEST_F(SocialNetworkTest, PagesANameSearchAndAnswersAPagePastTheEndWithTheSameCounts) {
  // Pages count from 0 and hold two people, so three matches make two pages. The search ignores
  // case: "AN" and "an" find the same people.
  const Value first = ByName("AN", 0)["foundUsersByName"];
  EXPECT_THAT(Names(first["userRecords"]), ElementsAre("Anna Berg", "Hanna Lind"));
  EXPECT_EQ(first["itemCount"], 3);
  EXPECT_EQ(first["pageCount"], 2);
  EXPECT_THAT(Names(ByName("an", 1)["foundUsersByName"]["userRecords"]), ElementsAre("Jana Frost"));

  const Value past = ByName("an", 2)["foundUsersByName"];
  EXPECT_THAT(past["userRecords"].Items(), IsEmpty());
  // Past the end the records are still a list, though an empty one, and the counts stay those of
  // the whole search.
  EXPECT_TRUE(past["userRecords"].IsList());
  EXPECT_EQ(past["itemCount"], 3);
  EXPECT_EQ(past["pageCount"], 2);
  EXPECT_EQ(ByName("nobody", 0)["foundUsersByName"]["itemCount"], 0);
}

TEST_F(SocialNetworkTest, AnAskedPlayerBecomesAFriendAtALaterHeartbeatUnlessUnwilling) {
  EXPECT_TRUE(Send("Request_Social_TrySendFriendRequest", Record{{"userId", 102}})["result"].Flag());
  // Asking an unwilling player succeeds as well. The difference shows only after the heartbeat,
  // when 102 has become a friend and 104 is still "invited".
  EXPECT_TRUE(Send("Request_Social_TrySendFriendRequest", Record{{"userId", 104}})["result"].Flag());
  EXPECT_EQ(StateOf(102), "invited");
  EXPECT_FALSE(Send("Request_Social_TrySendFriendRequest", Record{{"userId", 999}})["result"].Flag());

  EXPECT_TRUE(AskServer(Record{{"removeChanges", true}}).IsRecord());
  EXPECT_EQ(StateOf(102), "friend");
  EXPECT_EQ(StateOf(104), "invited");
}

TEST_F(SocialNetworkTest, AFriendAnswersALetterAtTheNextBeatAndAStrangerDoesNot) {
  for (const int to : {101, 102}) {
    bare_->engine().network().AddToHeartbeat(
        "message", Record{{"sendMessage", true}, {"to", to}, {"subject", "Letter from friend"}, {"text", "Hi"}},
        HeartbeatFlag::kLetter);
  }
  // This beat carries both letters out and brings no answer yet; the answer comes with the second
  // one.
  AskServer(Record{{"removeChanges", true}});
  EXPECT_THAT(bare_->All("social/server_letters"), IsEmpty());
  AskServer(Record{{"removeChanges", true}});
  const std::vector<Value> letters = bare_->All("social/server_letters");
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0]["from"]["userId"], 101);
  // The text is the "reply" that Person gives to everybody, so only the sender's id tells that the
  // friend wrote it.
  EXPECT_EQ(letters[0]["text"], "Hello back");
}

TEST_F(SocialNetworkTest, TheBotsAcceptedRequestBringsALetterWithItsGift) {
  // The id is given as text here and as a number below, and both mean the same person. The second
  // request is refused because the first has already made a friend of the bot.
  EXPECT_TRUE(Send("Request_Social_TryAcceptFriendRequest", Record{{"userId", "-2"}})["result"].Flag());
  EXPECT_EQ(StateOf(-2), "friend");
  EXPECT_FALSE(Send("Request_Social_TryAcceptFriendRequest", Record{{"userId", -2}})["result"].Flag());

  // No heartbeat is needed for this letter: accepting the request stores it directly.
  const std::vector<Value> letters = bare_->All("social/server_letters");
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0]["from"]["userId"], -2);
  EXPECT_EQ(letters[0]["attach"].At(0)["item"], "coin");
}

}  // namespace
}  // namespace curio::core
