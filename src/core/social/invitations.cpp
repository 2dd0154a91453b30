/*
 * Lists friends to invite, records who was invited and pays rewards by the number of invitations.
 * Start prepares the records that the three handlers rely on. A contact's invited flag keeps it
 * from being listed or counted again, and the progress record links sending to rewards:
 * OnSendInvites raises the count, OnGetRewardsForInvites raises the stage.
 */
#include "core/social/invitations.h"

#include <algorithm>

#include "core/economy/rewards.h"

namespace curio::core {
namespace {

constexpr std::string_view kNetworkFriends = "network_friends";
constexpr std::string_view kContacts = "social/facebook_data:facebookId";
constexpr std::string_view kProgress = "player/facebook_invites";
constexpr std::string_view kStages = "invite_friends_reward";

}  // namespace

void Invitations::Connect() {
  Answer("Request_Social_FriendsForInvites", &Invitations::OnFriendsForInvites);
  Answer("Request_Social_SendInvites", &Invitations::OnSendInvites);
  Answer("Request_Social_GetRewardsForInvites", &Invitations::OnGetRewardsForInvites);
}

// Also for a save from before the invitations, and for friends that the pack has gained since.
void Invitations::Start() {
  if (records().Single(kProgress).IsNothing()) records().PutSingle(kProgress, Record{{"count", 0}, {"stage", 0}});
  for (const Value& person : records().All(kNetworkFriends)) {
    const Value id = person["facebookId"];
    // A contact already on file is left as it is, so its invited flag survives the next start.
    if (records().Find(kContacts, id).IsNothing()) {
      records().Put(kContacts, id, Record{{"name", person["name"]}, {"invited", false}});
    }
  }
}

Value Invitations::OnFriendsForInvites() {
  List friends;
  for (const Value& person : records().All(kNetworkFriends)) {
    if (records().Find(kContacts, person["facebookId"])["invited"].Flag()) continue;
    friends.Append(Record{{"id", person["facebookId"]}, {"res", person["res"].Text()}});
  }
  SendLater("Event_Social_FriendsForInvites", Record{{"friends", friends}});
  return Accepted();
}

// Only a friend who has not been asked yet counts.
Value Invitations::OnSendInvites(const Value& params) {
  int sent = 0;
  for (const Value& id : params["friends"].Items()) {
    const Value contact = records().Find(kContacts, id);
    // Unknown ids are skipped. The flag is stored within the loop, so an id that appears twice in
    // one request counts once: a, a, b adds 2.
    if (contact.IsNothing() || contact["invited"].Flag()) continue;
    records().Put(kContacts, id, Record{{"invited", true}});
    ++sent;
  }
  if (sent > 0) {
    const Value progress = records().Single(kProgress);
    records().PutSingle(kProgress, Record{{"count", progress["count"].Int() + sent}});
    core().SaveSoon();
  }
  SendLater("Event_Social_InvitesSent", Record{{"result", sent > 0}});
  return Accepted();
}

// Every stage reached and not yet taken, in order; its reward waits on the map.
Value Invitations::OnGetRewardsForInvites() {
  std::vector<Value> stages = records().All(kStages);
  // Names sort as texts, so "10" comes before "2". The saved stage is a position in this order, so
  // inserting or renaming a stage shifts what it points to.
  std::ranges::stable_sort(stages, {}, [](const Value& stage) { return stage["name"].Text(); });
  const Value progress = records().Single(kProgress);
  int taken = progress["stage"].Int();
  const int sent = progress["count"].Int();
  const int before = taken;
  // Stops at the first stage out of reach. With counts 1, 3 and 5, one stage taken and 4
  // invitations sent, it grants the second and leaves the stage at 2.
  while (taken < std::ssize(stages) && stages[taken]["count"].Int() <= sent) {
    const Value reward = stages[taken]["reward_item"];
    Get<Rewards>().Grant(reward["name"].Text(), reward["count"].Int(1), "invite_friends");
    ++taken;
  }
  if (taken == before) return Refused();
  records().PutSingle(kProgress, Record{{"stage", taken}});
  core().SaveSoon();
  return Accepted();
}

}  // namespace curio::core
