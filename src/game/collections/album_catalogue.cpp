/*
 * Reads one album's item records from the documents in Data_Init and indexes them by group and by
 * name. The lookups then answer from memory, while Count queries the documents each time.
 * Data_Init has to run before the other methods, because until then look_ is null and groups_ is
 * empty.
 */
#include "game/collections/album_catalogue.h"

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"

namespace curio::collections {
namespace {

int CountIn(const Value& list, std::string_view item) {
  for (const Value& entry : list.Items()) {
    if (entry["name"].TextView() == item) return entry["count"].Int();
  }
  return 0;
}

}  // namespace

void AlbumCatalogue::Data_Init(const AlbumLook& look) {
  look_ = &look;
  groups_.assign(look.groups.begin(), look.groups.end());
  // The groups are filled by appending, so without this a second Data_Init would list every item
  // twice.
  by_group_.clear();
  by_name_.clear();
  const Value items = documents().Run(DbQuery::FindAll(look.catalogue)).result;
  for (const Value& item : items.Items()) {
    by_group_[item["group"].Text()].push_back(item);
    by_name_[item["name"].Text()] = item;
  }
}

std::optional<int> AlbumCatalogue::IndexOf(std::string_view group) const {
  for (int index = 1; index <= kAlbumGroups; ++index) {
    if (groups_[index - 1] == group) return index;
  }
  return std::nullopt;
}

const std::vector<Value>& AlbumCatalogue::ItemsOf(std::string_view group) const {
  static const std::vector<Value> kNone;
  const auto found = by_group_.find(group);
  return found == by_group_.end() ? kNone : found->second;
}

Value AlbumCatalogue::Info(std::string_view item) const {
  const auto found = by_name_.find(item);
  return found == by_name_.end() ? Value() : found->second;
}

int AlbumCatalogue::Count(std::string_view item, const std::optional<std::string>& user) const {
  if (!user) {
    const Value own = documents().Run(DbQuery::Find("player/ghosts:name").Like(look_->season)).result;
    return CountIn(own["ghosts"], item);
  }
  const Value room = documents().Run(DbQuery::Find("social/friend_current_room:friendId").Like(*user)).result;
  Value list = room;
  // Descends one key per step: "room.collections.ghosts_christmas" goes through "room", then
  // "collections", then "ghosts_christmas", where the list of counts lies.
  for (const std::string& step : Split(look_->friend_path, '.')) list = Value(list[step]);
  return CountIn(list, item);
}

}  // namespace curio::collections
