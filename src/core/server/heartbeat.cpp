#include "core/server/heartbeat.h"

#include <algorithm>

#include "core/server/milestones.h"
#include "core/server/post_office.h"
#include "core/social/social_network.h"
#include "engine/clock.h"
#include "engine/network.h"
#include "engine/trace.h"

namespace curio::core {
namespace {

constexpr double kPeriod = 5;
constexpr double kAnswerDelay = 0.25;

}  // namespace

void Heartbeat::Tick(double seconds) {
  const auto is_awaited = [](const HeartbeatRequest& request) { return request.flag != HeartbeatFlag::kBackground; };
  since_beat_ += seconds;
  if (std::ranges::any_of(network().pending(), is_awaited)) awaited_for_ += seconds;
  if (since_beat_ + kTimeTolerance >= kPeriod || awaited_for_ >= kAnswerDelay) Beat();
}

void Heartbeat::Beat() {
  since_beat_ = awaited_for_ = 0;
  Value mail;
  Value rating;
  Value user;
  std::vector<HeartbeatRequest> later;
  for (auto& [section, request, flag] : network().TakePending()) {
    if (section == "message") Get<PostOffice>().Handle(request, mail);
    if (section == "rating") Get<Milestones>().Handle(request, rating);
    // The section holds one answer of each search, so a second search waits for the next beat.
    const bool second_search = (request.Has("findByUserId") && user.Has("foundUsersById")) ||
                               (request.Has("findByName") && user.Has("foundUsersByName"));
    if (section == "user" && second_search) later.push_back({section, std::move(request), flag});
    if (section == "user" && !second_search) AnswerUser(request, user);
    if (section == "gameLog") trace().Write("[ gameLog ] " + request["text"].Text());
  }
  for (HeartbeatRequest& request : later) {
    network().AddToHeartbeat(std::move(request.section), std::move(request.record), request.flag);
  }
  Get<SocialNetwork>().Beat(user);
  // Asked for or not: the mailbox waits for an answer with this section.
  mail.Set("unreadMessageCount", Get<PostOffice>().UnreadCount());
  MessageSend("Event_HeartBeat", Record{{"message", mail}, {"rating", rating}, {"user", user}});
}

// Every name is free: the pack's people have names of their own.
void Heartbeat::AnswerUser(const Value& request, Value& answer) const {
  if (request.Has("newName")) {
    const bool valid = !Trim(request["newName"].TextView()).empty();
    answer.Set("nameUpdated", Record{{"name", request["newName"]}, {"success", valid}, {"hasBadWords", false}});
  }
  Get<SocialNetwork>().Handle(request, answer);
}

}  // namespace curio::core
