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
  for (const auto& [section, request, flag] : network().TakePending()) {
    if (section == "message") Get<PostOffice>().Handle(request, mail);
    if (section == "rating") Get<Milestones>().Handle(request, rating);
    if (section == "user") AnswerUser(request, user);
    if (section == "gameLog") trace().Write("[ gameLog ] " + request["text"].Text());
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
