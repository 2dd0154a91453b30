/*
 * Runs the database self-test level through the editor's menu and judges it by the lines it writes
 * to the trace. The constructor collects every line before the launch, RunFromTheMenu enters the
 * level, and Lines picks out results by how they begin. The trace is never emptied, so counts add
 * up over repeated runs.
 */
#include <gmock/gmock.h>

#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/levels/application_test.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// On a machine with sound, so that no notice about it stands over the menu.
class SelfTestLevelTest : protected Machine, public GameTest {
 protected:
  SelfTestLevelTest() {
    setup.engine.sound_output = &tracks;
    setup.engine.device.editor = true;
    setup.engine.device.configuration["start_screens"] = "off";
    // The line is only a view, so a copy of its text is stored.
    setup.engine.trace_sink = [this](std::string_view line) { trace.emplace_back(line); };
  }

  // Into the level as the editor's menu leads there.
  void RunFromTheMenu() {
    Launch();
    // The test button is tapped only after the content has loaded, since the level needs it for
    // its checks.
    ASSERT_TRUE(player.WaitUntil([this] { return !Sent("Event_Content_LoadingComplete").empty(); }));
    ASSERT_TRUE(player.TapWhenReady("obj_menu_test"));
    ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_test"; }));
  }
  std::vector<std::string> Lines(std::string_view beginning) const {
    std::vector<std::string> lines;
    for (const std::string& line : trace) {
      if (line.starts_with(beginning)) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(SelfTestLevelTest, OurDatabaseAnswersEveryOneOfTheFourteenAsRequired) {
  RunFromTheMenu();
  EXPECT_EQ(Lines("Тест '").size(), 14u);
  EXPECT_THAT(Lines("Error"), IsEmpty());
  EXPECT_TRUE(IsShown("rm_test"));
  // The bench writes to this collection and must clean up after itself, or a second run would
  // start from different data.
  EXPECT_EQ(Query(DbQuery::FindAll("player/test_writable:name").Like("new item")).size(), 0u);
}

TEST_F(SelfTestLevelTest, AMissingLinkFailsItsChecksAndTheRunGoesOn) {
  std::vector<Value> records = content.ReadCollection("assets/content/database/test")->Items();
  for (Value& record : records) {
    // With one link of two removed, the count reads 1 instead of 2 and both fields of the second
    // link come back as nil. These three errors fail one test, which adds a fourth line, and all
    // fourteen tests still run.
    if (record["name"] == "test1") record.Set("links", List{"test2"});
  }
  content.Replace("test", records);
  RunFromTheMenu();
  EXPECT_EQ(Lines("Error"),
            (std::vector<std::string>{
                "Error: Неправильное значение результата links - Ожидается: 2, Получено: 1",
                "Error: Неправильное значение результата links[ 2 ].name - Ожидается: test3, Получено: nil",
                "Error: Неправильное значение результата links[ 2 ].info - Ожидается: 111, Получено: nil",
                "Error: Провалился тест 'Тестирование вложенного запроса с критерием типа exists_in'"}));
  EXPECT_EQ(Lines("Тест '").size(), 14u);
}

TEST_F(SelfTestLevelTest, ItsButtonLeadsBackToTheMenuWhereTheBenchCanBeRunAgain) {
  RunFromTheMenu();
  ASSERT_TRUE(player.TapWhenReady("btn_test_back"));
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_menu"; }));
  ASSERT_TRUE(player.TapWhenReady("obj_menu_test"));
  ASSERT_TRUE(player.WaitUntil([this] { return CurrentRoom() == "rm_test"; }));
  // Fourteen lines from each of the two runs.
  EXPECT_EQ(Lines("Тест '").size(), 28u);
  EXPECT_THAT(Lines("Error"), IsEmpty());
}

TEST_F(SelfTestLevelTest, TheMenuOffersTheBenchOnlyInTheEditor) {
  setup.engine.device.editor = false;
  Launch();
  player.Wait(3);
  // The button must be absent even after three seconds, time enough for the menu to open.
  EXPECT_FALSE(IsShown("obj_menu_test"));
}

}  // namespace
}  // namespace curio::test
