#pragma once

#include <string>
#include <string_view>

#include "engine/documents/db_query.h"
#include "game/runtime/component.h"

namespace curio::levels {

// The self-tests of the document database's query language. Each writes its title to the trace, then a line for each
// check that fails and a closing line if any did; a failure does not stop the run.
class QuerySelfTests : public Component {
 public:
  // The collections that the tests read and write, and what the first record's item number is expected to be.
  struct Collections {
    std::string readable = "test";
    std::string writable = "player/test_writable";
    Value first_item_number = 0;
  };

  // How a failed check is written: "Error: <message><expected><expected value><got><actual value>". Unless
  // `expected_always`, a check for a difference leaves out the expected value: "Error: <message> - Получено: <actual>".
  struct FailureLine {
    std::string expected;
    std::string got;
    bool expected_always = false;
  };

  QuerySelfTests(Context& context, Collections collections, FailureLine failure)
      : Component(context), collections_(std::move(collections)), failure_(std::move(failure)) {}

  // The fourteen of the level "test".
  void RunAll();
  // A plain "find" on the readable collection, then tests 1, 2, 3, 5 and 6.
  void RunCommon();

  void TestPlainFind();
  void TestResultString();
  void TestResultTable();
  void TestResultNoField();
  void TestFieldAddress();
  void TestWritableFind();
  void TestInsert();
  void TestDelete();
  void TestUpdate();
  void TestCriteriaExistsIn();
  void TestSimpleNestedFind();
  void TestNestedCriteriaExistsInPath();
  void TestArrayCollectionSimple();
  void TestNestedCriteriaExistsIn();
  void TestArrayIndex();

 private:
  void startTest(std::string_view title);
  void finishTest();
  void assertEquals(const Value& expected, const Value& actual, std::string_view message);
  void assertNotEquals(const Value& expected, const Value& actual, std::string_view message);
  void Fail(const Value& expected, const Value& actual, std::string_view message);
  void assertNil(const Value& actual, std::string_view message) { assertEquals({}, actual, message); }
  void assertNotNil(const Value& actual, std::string_view message) { assertNotEquals({}, actual, message); }

  // Runs the query, then checks that it ran and, with `result_present`, that it answered something.
  DbAnswer Query(const DbQuery& query, bool result_present = true);
  std::string ByName() const { return collections_.writable + ":name"; }

  Collections collections_;
  FailureLine failure_;
  std::string title_;
  bool success_ = true;
};

}  // namespace curio::levels
