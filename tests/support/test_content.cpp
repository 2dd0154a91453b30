/*
 * Lays one test's collections over the shared pack. Replace and Add keep whole collections in
 * `changed_` under the path that the game reads, and ReadCollection looks there before it turns to
 * the pack, which stays as it was for other tests.
 */
#include "support/test_content.h"

#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "storage/content_pack.h"

namespace curio::test {
namespace {

std::string PathOf(std::string_view collection) { return Concat("assets/content/database/", collection); }

}  // namespace

storage::ContentPack& SharedPack() {
  // The assets are looked for beside the executable itself, so the working directory does not
  // matter; /proc ties this to Linux.
  static storage::ContentPack pack((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets").string());
  return pack;
}

void TestContent::Replace(std::string_view collection, Value records) {
  changed_[PathOf(collection)] = std::move(records);
}

// Starts from the collection as this test already sees it, so earlier changes are kept. With a and
// b there, adding a new b and c gives a, the new b, c.
void TestContent::Add(std::string_view collection, const Value& records) {
  std::vector<Value> all = Records(collection).Items();
  for (const Value& record : records.Items()) {
    const auto same = std::ranges::find(all, record["name"], [](const Value& other) { return other["name"]; });
    if (record.Has("name") && same != all.end()) {
      *same = record;
    } else {
      all.push_back(record);
    }
  }
  Replace(collection, std::move(all));
}

Value TestContent::Records(std::string_view collection) { return ReadCollection(PathOf(collection)).value_or(List()); }

bool TestContent::IsChanged(std::string_view collection) const { return changed_.contains(PathOf(collection)); }

std::optional<Value> TestContent::ReadCollection(std::string_view path) {
  const auto changed = changed_.find(path);
  if (changed != changed_.end()) return changed->second;
  return SharedPack().ReadCollection(path);
}

std::optional<StringTable> TestContent::ReadStringTable(std::string_view path) {
  return SharedPack().ReadStringTable(path);
}

}  // namespace curio::test
