/*
 * Marks the quests complete one by one and applies the unlocks and map objects that their actions
 * give, writing straight to the collections. A quest already completed is skipped together with
 * its actions. The map as a whole is then set to owned, and the exceptions come last, since that
 * sweep would overwrite them.
 */
#include "game/levels/game/unlock_everything.h"

#include "engine/documents/documents.h"

namespace curio::levels {
namespace {

constexpr std::string_view kExceptedQuest = "qst_quest";
constexpr std::string_view kDepartedCharacters[] = {"chr_vampire",     "chr_ironknight", "chr_innkeeper",
                                                    "chr_chamberlain", "chr_mountroll",  "chr_wisedragon"};

// False when there is no record of that name.
bool Update(Documents& documents, std::string_view collection, const Value& name, const Value& fields) {
  return documents.Run(DbQuery::UpdateAll(collection, fields).Like(name)).result.Int() > 0;
}

void ApplyAction(Documents& documents, const Value& action) {
  const std::string_view type = action["action"].TextView();
  const Value& target = action["name"];
  // An item with a record is flagged and keeps its count; one without gets a record with a count
  // of 0.
  if (type == "unlock_item" && !Update(documents, "player/items:name", target, Record{{"unlocked", true}})) {
    documents.Run(DbQuery::Insert("player/items", Record{{"name", target}, {"count", 0}, {"unlocked", true}}));
  } else if (type == "offer_object" || type == "own_object") {
    documents.Upsert("player/map:name", target, Record{{"state", "MOS_Owned"}});
  }
}

void CompleteQuest(Documents& documents, const Value& quest) {
  const Record completed{{"name", quest["name"]}};
  // Writing the same name back changes nothing, so this update serves as a test for an existing
  // record.
  if (Update(documents, "player/quests_completed:name", quest["name"], completed)) return;
  documents.Run(DbQuery::Insert("player/quests_completed", completed));
  for (const Value& action : quest["on_start"].Items()) ApplyAction(documents, action);
  for (const Value& action : quest["on_complete"].Items()) {
    // On completion own_object is passed over, so it adds no map record here; in on_start it does.
    if (action["action"].TextView() != "own_object") ApplyAction(documents, action);
  }
}

}  // namespace

void UnlockEverything(Documents& documents) {
  const Value quests = documents.Run(DbQuery::FindAll("quests")).result;
  for (const Value& quest : quests.Items()) {
    if (quest["name"].TextView() != kExceptedQuest) CompleteQuest(documents, quest);
  }
  documents.Run(DbQuery::UpdateAll("player/map", Record{{"state", "MOS_Owned"}}));
  Update(documents, "player/map:name", "bld_wyverntower", Record{{"state", "MOS_Available"}});
  for (const std::string_view character : kDepartedCharacters) {
    Update(documents, "player/map:name", character, Record{{"state", "MOS_Unavailable"}});
  }
}

}  // namespace curio::levels
