#pragma once

#include "game/levels/test/query_self_tests.h"
#include "game/logic/access.h"
#include "game/ports/level_modules.h"

namespace curio::levels {

// "test": the editor's bench for the document database. It brings up the logic, the controls and the quests panel
// over a room of its own, then runs the self-tests of the query language, which write their outcome to the trace. A
// button leads back to the menu.
class SelfTestLevel : public GameModule, public LevelModule {
 public:
  using GameModule::GameModule;

  void Start(const StartParam& param) override;

 private:
  void FillWritable();

  QuerySelfTests tests_{context(), {}, {.expected = " - Ожидается: ", .got = ", Получено: "}};
};

// The older self-tests beside the levels' common modules, against the achievements. Nothing loads them.
class CommonSelfTest : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override {}
  void Start();

 private:
  QuerySelfTests tests_{
      context(),
      {.readable = "achievements", .writable = "test_writable", .first_item_number = "00000000000000000000"},
      {.expected = " Ожидаемое: ", .got = ", Актуальное: ", .expected_always = true}};
};

}  // namespace curio::levels
