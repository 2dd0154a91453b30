#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <utility>

#include "core/core.h"
#include "core/economy/economy.h"
#include "core/progress.h"
#include "engine/messages.h"
#include "engine/misses.h"
#include "engine/save_store.h"
#include "support/bare_engine.h"

namespace curio::core {

// The core alone, with the test in the place of the game layer. The pack's quests are left out unless a test gives its
// own, so that nothing moves but what the test moves.
class RulesTest : public testing::Test {
 protected:
  RulesTest() {
    collections_["quests"] = List{};
    collections_["daily_quests"] = List{};
  }
  void TearDown() override { EXPECT_THAT(bare_->engine().misses().all(), testing::IsEmpty()); }

  // Starts from the save, if there is one.
  void Launch() {
    core_.reset();
    bare_ = std::make_unique<test::BareEngine>(device_);
    for (const auto& [name, records] : collections_) bare_->Replace(name, records);
    messages().SetObserver(
        [this](std::string_view message, const Value& params) { sent_.emplace_back(message, params); });
    core_ = std::make_unique<Core>(bare_->engine(), save_);
    core_->Load();
    core_->Start();
  }
  void Restart() {
    ASSERT_TRUE(core_->SaveNow());
    Launch();
  }

  template <class T>
  T& Get() {
    return core_->Get<T>();
  }
  Messages& messages() { return bare_->engine().messages(); }
  Value Send(std::string_view message, const Value& params = {}) { return messages().Send(message, params); }
  Value SendName(std::string_view message, std::string_view name) { return Send(message, Record{{"name", name}}); }
  int Count(std::string_view item) { return Get<Economy>().Count(item); }
  void Report(DeedKind kind, std::string target) { Get<Progress>().Report({kind, std::move(target)}); }

  // The parameters of each such message since `sent_` was last cleared.
  std::vector<Value> Sent(std::string_view message) const {
    std::vector<Value> all;
    for (const auto& [name, params] : sent_) {
      if (name == message) all.push_back(params);
    }
    return all;
  }

  void CollectRewards() {
    for (const Value& reward : bare_->All("player/rewards")) Send("Event_Logic_RewardAddComplete", reward);
  }

  DeviceProfile device_;
  std::map<std::string, Value> collections_;
  std::vector<std::pair<std::string, Value>> sent_;
  MemorySaveStore save_;
  std::unique_ptr<test::BareEngine> bare_;
  std::unique_ptr<Core> core_;
};

}  // namespace curio::core
