/*
 * Builds each request as a small record that Send adds to the heartbeat, and turns the parts of
 * the answer into messages and database writes. Two flags remember which kinds of search are open,
 * so that a failed heartbeat can answer those and no others. A new name is stored only once the
 * server confirms it, while the avatar and the level are read from the player model when they are
 * sent.
 */
#include "game/models/legacy/social_model.h"

#include <utility>

#include "engine/documents/documents.h"
#include "engine/network.h"
#include "engine/trace.h"
#include "game/models/legacy/player_model.h"

namespace curio::legacy {

void SocialModel::Initialize() {
  UpdateName(player().GetName());
  UpdateAvatar();
  UpdateLevel();
}

void SocialModel::UpdateName(std::string_view name) { Send(Record{{"newName", name}}); }

void SocialModel::UpdateAvatar() { Send(Record{{"newPhoto", player().GetAvatar()}}); }

void SocialModel::UpdateLevel() { Send(Record{{"newLevel", player().GetLevel()}}); }

void SocialModel::FindUserById(std::int64_t id) {
  searching_by_id_ = true;
  Send(Record{{"findByUserId", true}, {"userIdToFind", id}});
}

void SocialModel::FindUserByName(std::string_view name, int page, int page_size) {
  searching_by_name_ = true;
  Send(Record{{"findByName", true}, {"nameToFind", name}, {"currentPage", page}, {"pageSize", page_size}});
}

void SocialModel::RequestOpenSocialInfo() {
  trace().Write("[ gamemodel_social ] Remove Social changes");
  Send(Record{{"removeChanges", true}});
}

Value SocialModel::HandleHeartBeat(Value answer) {
  const Value user = answer["user"];
  // One answer may carry several of these parts, so each is tested by itself. A search whose part
  // is absent stays open.
  if (user.Has("foundUsersById")) OnFoundById(user["foundUsersById"]);
  if (user.Has("foundUsersByName")) OnFoundByName(user["foundUsersByName"]);
  if (user.Has("changes")) OnChanges(user["changes"]);
  if (user.Has("nameUpdated")) OnNameUpdated(user["nameUpdated"]);
  if (!answer.Has("userId")) answer.Set("userId", network().user_id());
  return answer;
}

void SocialModel::HandleHeartBeatError() {
  // The flag is cleared before the message goes out, so a new search that a listener starts in
  // reply stays marked as open.
  if (std::exchange(searching_by_id_, false)) MessageSend("Event_Social_FoundUserById", Record{{"result", false}});
  if (std::exchange(searching_by_name_, false)) {
    MessageSend("Event_Social_FoundUserByName", Record{{"message", "no_connection"}});
  }
}

void SocialModel::Send(Value request) { network().AddToHeartbeat("user", std::move(request), HeartbeatFlag::kUrgent); }

void SocialModel::OnFoundById(const Value& found) {
  searching_by_id_ = false;
  const bool exists = found["result"].Flag();
  MessageSend("Event_Social_FoundUserById", Record{{"result", exists}, {"user", exists ? found["user"] : Value()}});
}

void SocialModel::OnFoundByName(const Value& found) {
  searching_by_name_ = false;
  // The message is the field that HandleHeartBeatError fills with "no_connection". Without
  // "userRecords" the page has neither users nor counts.
  Record page{{"message", ""}};
  if (found.Has("userRecords")) {
    page.Set("users", found["userRecords"]);
    for (const char* field : {"pageCount", "pageSize", "itemCount", "currentPage"}) page.Set(field, found[field]);
  }
  MessageSend("Event_Social_FoundUserByName", page);
}

void SocialModel::OnChanges(const Value& changes) {
  const bool gifts = changes["gift"].Flag();
  const bool followers = changes["follower"].Flag();
  // Both values are written each time, so a false clears an earlier true. The event goes out only
  // if at least one is true.
  documents().Run(DbQuery::UpdateAll("social/changes", Record{{"newGifts", gifts}, {"newFollowers", followers}}));
  if (gifts || followers)
    MessageSend("Event_Social_Changes", Record{{"bHasNewGifts", gifts}, {"bHasNewFriends", followers}});
}

void SocialModel::OnNameUpdated(const Value& update) {
  // Stored before the event goes out, so a listener that reads the name gets the new one. A
  // refusal leaves the stored name as it was.
  if (update["success"].Flag()) player().UpdateName(update["name"].Text());
  MessageSend("Event_Social_UserNameUpdated",
              Record{{"result", update["success"]}, {"hasBadWords", update["hasBadWords"]}});
}

PlayerModel& SocialModel::player() const { return *FindModel<PlayerModel>(modules()); }

}  // namespace curio::legacy
