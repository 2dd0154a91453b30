/*
 * Simulates other players from the pack's people and the stored friend entries. Messages from the
 * social screen change an entry's state at once or leave it as "invited"; Beat later turns
 * invitations into friendships and writes the replies that are due. Searches and lookups go
 * through People, which builds its list anew for each call and includes the player. Heartbeat
 * passes a beat's requests to Handle before it calls Beat, and both the change notice and the
 * timing of replies rest on that order.
 */
#include "core/social/social_network.h"

#include <algorithm>
#include <utility>

#include "core/server/post_office.h"
#include "engine/clock.h"
#include "engine/network.h"

namespace curio::core {
namespace {

constexpr char kPeople[] = "social_players";
constexpr char kFriends[] = "social/friends";
constexpr char kFriendsById[] = "social/friends:userId";
// The made-up friend who is there for every player, whom the tutorials of the social screen use.
constexpr int kBotId = -2;

// Compared as texts, so the number 7 and the text "7" are the same id. Two ids without a text
// would match as well, which is why Person turns such an id away first.
bool SameId(const Value& a, const Value& b) { return a.AsText() == b.AsText(); }

// The day of the year from 1, as the server gives a player's last save; 0 is none.
int SaveDayOf(Timestamp time) { return ToCalendar(time).day_of_year + 1; }

// Picks out what a player may see of a person; the fields that steer behaviour, such as "accepts",
// "reply" and "welcome", stay behind.
Value FoundRecord(const Value& person) {
  return Record{{"userId", person["userId"]},
                {"name", person["name"]},
                {"photo", person["photo"]},
                {"level", person["level"]},
                {"saveDay", person["saveDay"]}};
}

}  // namespace

void SocialNetwork::Connect() {
  Answer("Request_Social_TrySendFriendRequest", &SocialNetwork::OnTrySendFriendRequest);
  Answer("Request_Social_TryAcceptFriendRequest", &SocialNetwork::OnTryAcceptFriendRequest);
  Answer("Request_Social_IsFacebookFriendsAllowed", &SocialNetwork::OnIsFacebookFriendsAllowed);
}

// The pack says who knows a new player already, and who is asking to.
void SocialNetwork::SetUpNewPlayer() {
  for (const Value& person : records().All(kPeople)) {
    if (!person.Has("state")) continue;
    Value entry = FoundRecord(person);
    // The state comes from the pack as it stands, so a person can begin as a friend or as one who
    // is asking.
    entry.Set("state", person["state"]).Set("from", "game");
    records().Put(kFriendsById, person["userId"], entry);
  }
}

void SocialNetwork::Handle(const Value& request, Value& answer) {
  if (request.Has("findByUserId")) {
    const Value person = Person(request["userIdToFind"]);
    answer.Set("foundUsersById",
               person.IsRecord() ? Record{{"result", true}, {"user", FoundRecord(person)}} : Record{{"result", false}});
  }
  if (request.Has("findByName")) answer.Set("foundUsersByName", FindByName(request));
  if (request.Has("removeChanges")) answer.Set("changes", Record{{"gift", false}, {"follower", false}});
}

// Works through invitations first, then letters. The two queues move one step per beat: the
// received letters become the due ones, and the formerly due ones are answered now. A letter that
// LetterSent takes in during beat 10 moves over at the end of that beat and gets its reply in beat
// 11.
void SocialNetwork::Beat(Value& answer) {
  bool befriended = false;
  for (const Value& entry : records().All(kFriends)) {
    if (entry["state"].TextView() != "invited") continue;
    const Value person = Person(entry["userId"]);
    // A person without the "accepts" field says yes; one who has it as false stays "invited" and
    // is asked again at each beat.
    if (!person["accepts"].Flag(true)) continue;
    Befriend(person);
    befriended = true;
  }
  // Replaces the cleared "changes" that a removeChanges request of the same beat may have set, so
  // the news of a new friend is not lost.
  if (befriended) answer.Set("changes", Record{{"gift", false}, {"follower", true}});

  // A letter is answered at the beat after the one that carried it.
  for (const Value& letter : std::exchange(replies_due_, std::exchange(letters_received_, {}))) {
    const Value person = Person(letter["to"]);
    WriteFrom(person, "Letter from friend", person["reply"].TextView());
  }
}

void SocialNetwork::LetterSent(const Value& letter) {
  const Value person = Person(letter["to"]);
  const Value entry = records().Find(kFriendsById, person["userId"]);
  // Needs both a prepared reply and a friendship at the time of sending; other letters get no
  // answer.
  if (person.Has("reply") && entry["state"].TextView() == "friend") letters_received_.push_back(letter);
}

Value SocialNetwork::OnTrySendFriendRequest(const Value& params) {
  const Value person = Person(params["userId"]);
  // The player is among People too, so Person would find them; without the second check they could
  // befriend themselves.
  if (!person.IsRecord() || SameId(params["userId"], network().user_id())) return Refused();
  const Value entry = records().Find(kFriendsById, person["userId"]);
  if (entry.IsRecord()) {
    // Asking one who asks already is saying yes.
    if (entry["state"].TextView() == "request") Befriend(person);
    // An entry that is "invited" or "friend" already is accepted without a change, so repeating
    // the request does no harm.
    return Accepted();
  }
  Value invited = FoundRecord(person);
  invited.Set("state", "invited").Set("from", "game");
  records().Put(kFriendsById, person["userId"], invited);
  core().SaveSoon();
  return Accepted();
}

Value SocialNetwork::OnTryAcceptFriendRequest(const Value& params) {
  const Value person = Person(params["userId"]);
  const Value entry = records().Find(kFriendsById, person["userId"]);
  // Someone without an entry has no state either and is refused here.
  if (!person.IsRecord() || entry["state"].TextView() != "request") return Refused();
  Befriend(person);
  if (const Value welcome = person["welcome"]; welcome.IsRecord()) {
    WriteFrom(person, welcome["subject"].TextView(), welcome["text"].TextView(), welcome["attach"]);
  }
  // Sent after the friendship is stored and any welcome letter delivered, so that a listener finds
  // both in place.
  MessageSend("Event_Social_FriendAdded", Record{{"userId", person["userId"]}});
  return Accepted();
}

// The made-up friends are the game's own, never the social network's.
Value SocialNetwork::OnIsFacebookFriendsAllowed() { return Refused(); }

std::vector<Value> SocialNetwork::People() const {
  std::vector<Value> people;
  const Timestamp now = clock().Now();
  for (Value person : records().All(kPeople)) {
    if (const Value ago = person["seen_days_ago"]; ago.IsNumber()) {
      // Goes back whole days from now, across the new year if need be: 3 days before 10 January is
      // day 7, and 3 days before 2 January is day 364 or, after a leap year, 365.
      person.Set("saveDay", SaveDayOf(now - ago.Int64() * kSecondsPerDay));
    }
    people.push_back(std::move(person));
  }
  const Value info = records().Single("player/info");
  // The player's own entry comes last, built from the current info, with today as the day of the
  // last save.
  people.push_back(Record{{"userId", network().user_id()},
                          {"name", info["name"]},
                          {"photo", info["avatar"]},
                          {"level", info["level"]},
                          {"saveDay", SaveDayOf(now)}});
  return people;
}

Value SocialNetwork::Person(const Value& user_id) const {
  if (!user_id.AsText()) return {};
  for (const Value& person : People()) {
    if (SameId(person["userId"], user_id)) return person;
  }
  return {};
}

// Names match anywhere, with ASCII letters in either case. A page past the end is empty, with the same counts.
Value SocialNetwork::FindByName(const Value& request) const {
  const std::string wanted = ToLower(request["nameToFind"].TextView());
  List matches;
  // An empty text is contained in each name, so without this check an empty search would list
  // everybody.
  if (!wanted.empty()) {
    for (const Value& person : People()) {
      if (Contains(ToLower(person["name"].TextView()), wanted)) matches.Append(FoundRecord(person));
    }
  }
  const int count = static_cast<int>(matches.size());
  // At least 1, since the page count divides by it.
  const int page_size = std::max(1, request["pageSize"].Int(5));
  const int page = std::max(0, request["currentPage"].Int());
  List shown;
  // Pages count from 0. With 12 matches and 5 to a page, page 2 runs from 10 up to 12 and shows
  // two, and the page count is (12 + 4) / 5 = 3.
  for (int i = page * page_size; i < std::min(count, (page + 1) * page_size); ++i) shown.Append(matches.At(i));
  return Record{{"userRecords", shown},
                {"pageCount", (count + page_size - 1) / page_size},
                {"pageSize", page_size},
                {"itemCount", count},
                {"currentPage", page}};
}

void SocialNetwork::SetBotFriend(bool present) {
  const Value bot = Person(Value(kBotId));
  // A pack without the bot makes the switch do nothing, in either direction.
  if (!bot.IsRecord()) return;
  if (present) return Befriend(bot);
  records().Remove(kFriendsById, Value(kBotId));
  core().SaveSoon();
}

void SocialNetwork::Befriend(const Value& person) {
  // Passes no more than the state and the level; name and photo are those that FoundRecord gave
  // the entry earlier.
  records().Put(kFriendsById, person["userId"], Record{{"state", "friend"}, {"level", person["level"]}});
  core().SaveSoon();
}

void SocialNetwork::WriteFrom(const Value& person, std::string_view subject, std::string_view text,
                              const Value& attach) {
  const Record from{
      {"name", person["name"]}, {"level", person["level"]}, {"photo", person["photo"]}, {"userId", person["userId"]}};
  Get<PostOffice>().Deliver(Record{{"from", from}, {"subject", subject}, {"text", text}, {"attach", attach}});
}

}  // namespace curio::core
