#pragma once

#include <vector>

#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/engine_setup.h"
#include "engine/fixed_metrics.h"
#include "storage/content_pack.h"
#include "support/test_content.h"

namespace curio::test {

// An engine with nothing on it, over the real pack, of which a test may replace collections before they are first read.
class BareEngine {
 public:
  explicit BareEngine(DeviceProfile device = {})
      : engine_({.content = &content_, .metrics = &metrics_, .device = std::move(device)}) {}

  Engine& engine() { return engine_; }

  void Replace(std::string_view collection, Value records) { content_.Replace(collection, std::move(records)); }
  void Insert(std::string_view collection, Value record) {
    engine_.documents().Run(DbQuery::Insert(collection, std::move(record)));
  }
  std::vector<Value> All(std::string_view collection) {
    return engine_.documents().Run(DbQuery::FindAll(collection)).result.Items();
  }

 private:
  TestContent content_;
  FixedMetrics metrics_{SharedPack().pictures()};
  Engine engine_;
};

}  // namespace curio::test
