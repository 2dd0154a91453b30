// A lookup by key in the document database, against the same lookup in SQLite and in a bare hash table.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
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

constexpr int kLookupsPerSlice = 1000;
constexpr int kSlices = 400;
constexpr double kMostOfSqlite = 0.3;

// Asks for every item's price in turn, in an order unrelated to how the items are stored.
template <typename PriceOf>
class Lookups {
 public:
  explicit Lookups(PriceOf price_of) : price_of_(std::move(price_of)) { Random(1).Shuffle(names_); }

  bool wrong() const { return wrong_; }

  void operator()() { wrong_ |= price_of_(names_[next_++ % names_.size()]) != kPrice; }

 private:
  PriceOf price_of_;
  std::vector<std::string> names_ = Names();
  std::size_t next_ = 0;
  bool wrong_ = false;
};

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

// A prepared statement, asked as often as the documents are.
class SqlitePrices {
 public:
  SqlitePrices() {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    database_.reset(opened);
    std::string fill = "CREATE TABLE items (name TEXT PRIMARY KEY, type TEXT, price INTEGER) WITHOUT ROWID;";
    for (const std::string& name : Names())
      fill += Concat("INSERT INTO items VALUES ('", name, "', 'IT_Tool', ", kPrice, ");");
    sqlite3_exec(opened, fill.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(opened, "SELECT price FROM items WHERE name = ?", -1, &select, nullptr);
    select_.reset(select);
  }

  int operator()(const std::string& name) const {
    sqlite3_stmt* select = select_.get();
    sqlite3_bind_text(select, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int price = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : 0;
    sqlite3_reset(select);
    return price;
  }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> select_{nullptr, sqlite3_finalize};
};

// The same lookups, in turns, in the document database and in SQLite.
void FindInDocuments(benchmark::State& state) {
  Items items;
  Documents documents(items);
  documents.RegisterReadonly({"items"});
  // Building the query is part of the cost, as it is at every call site.
  Lookups in_documents([&](const std::string& name) {
    return documents.Run(DbQuery::Find("items:name").Like(name).Select("price")).result.Int();
  });
  SqlitePrices sqlite;
  Lookups in_sqlite([&](const std::string& name) { return sqlite(name); });
  LimitRatio(state, "of_sqlite", kMostOfSqlite, kLookupsPerSlice, in_documents, in_sqlite);
  if (in_documents.wrong() || in_sqlite.wrong()) state.SkipWithError("wrong price");
}
BENCHMARK(FindInDocuments)->Iterations(kSlices);

// What a lookup costs at the least.
void FindInHashTable(benchmark::State& state) {
  std::unordered_map<std::string, int> prices;
  for (const std::string& name : Names()) prices[name] = kPrice;
  Lookups lookups([&](const std::string& name) { return prices.at(name); });
  for (auto _ : state) lookups();
  if (lookups.wrong()) state.SkipWithError("wrong price");
}
BENCHMARK(FindInHashTable);

}  // namespace
}  // namespace curio::bench
