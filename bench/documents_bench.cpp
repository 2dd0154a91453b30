// A lookup by key in the document database, against the same lookup in SQLite and in a bare hash table.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "engine/content_source.h"
#include "engine/documents/documents.h"
#include "limit.h"

namespace curio::bench {
namespace {

constexpr int kRecordCount = 10'000;
constexpr int kPrice = 20;

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int i = 0; i < kRecordCount; ++i) names.push_back(Concat("item_", i));
  return names;
}

// Asks for every item's price in turn, in an order unrelated to how the items are stored.
void MeasureLookups(benchmark::State& state, auto price_of) {
  std::vector<std::string> names = Names();
  Random(1).Shuffle(names);
  price_of(names.front());
  std::size_t next = 0;
  for (auto _ : state) {
    if (price_of(names[next++ % names.size()]) != kPrice) return state.SkipWithError("wrong price");
  }
}

class Items : public ContentSource {
 public:
  std::optional<Value> ReadCollection(std::string_view) override {
    List items;
    for (const std::string& name : Names())
      items.Append(Record{{"name", name}, {"type", "IT_Tool"}, {"price", kPrice}});
    return items;
  }
  std::optional<StringTable> ReadStringTable(std::string_view) override { return std::nullopt; }
};

void FindInDocuments(benchmark::State& state) {
  Items items;
  Documents documents(items);
  documents.RegisterReadonly({"items"});
  // Building the query is part of the cost, as it is at every call site.
  MeasureLookups(state, [&](const std::string& name) {
    return documents.Run(DbQuery::Find("items:name").Like(name).Select("price")).result.Int();
  });
  LimitTo(state, 0.5, "FindInSqlite");
}
BENCHMARK(FindInDocuments);

void FindInSqlite(benchmark::State& state) {
  sqlite3* opened = nullptr;
  sqlite3_open(":memory:", &opened);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  std::string fill = "CREATE TABLE items (name TEXT PRIMARY KEY, type TEXT, price INTEGER) WITHOUT ROWID;";
  for (const std::string& name : Names())
    fill += Concat("INSERT INTO items VALUES ('", name, "', 'IT_Tool', ", kPrice, ");");
  sqlite3_exec(opened, fill.c_str(), nullptr, nullptr, nullptr);

  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(opened, "SELECT price FROM items WHERE name = ?", -1, &select, nullptr);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(select, sqlite3_finalize);
  MeasureLookups(state, [select](const std::string& name) {
    sqlite3_bind_text(select, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int price = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : 0;
    sqlite3_reset(select);
    return price;
  });
}
BENCHMARK(FindInSqlite);

void FindInHashTable(benchmark::State& state) {
  std::unordered_map<std::string, int> prices;
  for (const std::string& name : Names()) prices[name] = kPrice;
  MeasureLookups(state, [&](const std::string& name) { return prices.at(name); });
}
BENCHMARK(FindInHashTable);

}  // namespace
}  // namespace curio::bench
