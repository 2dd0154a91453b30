#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/engine_setup.h"
#include "engine/fixed_metrics.h"
#include "storage/content_pack.h"

namespace curio::test {

// An engine with nothing on it, over the real pack, of which a test may replace collections before they are first read.
class BareEngine : private ContentSource {
 public:
  explicit BareEngine(DeviceProfile device = {})
      : engine_({.content = this, .metrics = &metrics_, .device = std::move(device)}) {}

  static storage::ContentPack& pack() {
    static storage::ContentPack shared(std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets"));
    return shared;
  }

  Engine& engine() { return engine_; }

  void Replace(const std::string& collection, Value records) {
    replaced_["assets/content/database/" + collection] = std::move(records);
  }
  void Insert(std::string_view collection, Value record) {
    engine_.documents().Run(DbQuery::Insert(collection, std::move(record)));
  }
  std::vector<Value> All(std::string_view collection) {
    return engine_.documents().Run(DbQuery::FindAll(collection)).result.Items();
  }

 private:
  std::optional<Value> ReadCollection(std::string_view path) override {
    const auto replaced = replaced_.find(std::string(path));
    return replaced == replaced_.end() ? pack().ReadCollection(path) : replaced->second;
  }
  std::optional<StringTable> ReadStringTable(std::string_view path) override { return pack().ReadStringTable(path); }

  std::map<std::string, Value> replaced_;
  FixedMetrics metrics_{pack().pictures()};
  Engine engine_;
};

}  // namespace curio::test
