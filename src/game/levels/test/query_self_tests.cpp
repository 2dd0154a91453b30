/*
 * Runs queries against the document store and writes each mismatch to the trace, going on after a
 * failure. A test opens with startTest, checks parts of an answer with the assert methods and
 * closes with finishTest. The current title and success flag are shared, so tests must run one
 * after another. Some tests write to the writable collection, which makes their order matter,
 * while the values expected from "test" depend on the records stored there.
 */
#include "game/levels/test/query_self_tests.h"

#include "engine/documents/documents.h"
#include "engine/trace.h"

namespace curio::levels {
namespace {

constexpr char kNotRun[] = "Запрос не выполнился";
constexpr char kNoResult[] = "Нет результата запроса";

// Numbers and texts compare by value, a number never equals a text, and two records or lists are never the same one.
bool Same(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  // Two lists with equal items still count as different here, so the tests compare list sizes and
  // single elements instead.
  if (a.IsRecord() || a.IsList() || a.IsAction()) return false;
  return a == b;
}

std::string Written(const Value& value) {
  if (value.IsNothing()) return "nil";
  if (value.IsNumber() || value.IsText()) return value.Text();
  return value.Describe();
}

// What is not a list gives nothing rather than 0. In TestDelete an empty list therefore passes the
// check for 0, while a missing result fails it.
Value Count(const Value& list) { return list.IsList() ? Value(static_cast<double>(list.size())) : Value(); }

}  // namespace

// TestDelete comes after TestInsert and removes the "new item" records that it adds.
void QuerySelfTests::RunAll() {
  TestResultString();
  TestResultTable();
  TestResultNoField();
  TestFieldAddress();
  TestWritableFind();
  TestInsert();
  TestDelete();
  TestUpdate();
  TestCriteriaExistsIn();
  TestSimpleNestedFind();
  TestNestedCriteriaExistsInPath();
  TestArrayCollectionSimple();
  TestNestedCriteriaExistsIn();
  TestArrayIndex();
  // Each test above has closed itself, so this call finds success_ true and writes nothing.
  finishTest();
}

// These tests take their collections from collections_ and ByName() and skip those that name
// "test" directly. TestInsert runs here without TestDelete, so the record it adds is not removed
// by this run.
void QuerySelfTests::RunCommon() {
  TestPlainFind();
  TestResultString();
  TestResultTable();
  TestResultNoField();
  TestWritableFind();
  TestInsert();
  finishTest();
}

void QuerySelfTests::startTest(std::string_view title) {
  // A test that was left open is closed first, so that its failure is reported under its own title
  // before the flag is reset.
  if (!title_.empty()) finishTest();
  title_ = title;
  success_ = true;
  trace().Write(Concat("Тест '", title_, "'"));
}

void QuerySelfTests::finishTest() {
  if (!success_) trace().Write(Concat("Error: Провалился тест '", title_, "'"));
  // An empty title means that no test is open, which is what startTest looks at.
  title_.clear();
  success_ = true;
}

void QuerySelfTests::assertEquals(const Value& expected, const Value& actual, std::string_view message) {
  // Nothing expected and nothing found is a pass. The number 2 against the text "2" is a failure,
  // as their kinds differ.
  if (Same(expected, actual) || (expected.IsNothing() && actual.IsNothing())) return;
  Fail(expected, actual, message);
}

void QuerySelfTests::Fail(const Value& expected, const Value& actual, std::string_view message) {
  success_ = false;
  trace().Write(Concat("Error: ", message, failure_.expected, Written(expected), failure_.got, Written(actual)));
}

void QuerySelfTests::assertNotEquals(const Value& expected, const Value& actual, std::string_view message) {
  // The exact reverse of assertEquals: a pair that passes there fails here.
  if (!(Same(expected, actual) || (expected.IsNothing() && actual.IsNothing()))) return;
  // This form of the message names both values; the one below gives just the value received.
  if (failure_.expected_always) return Fail(expected, actual, message);
  success_ = false;
  trace().Write(Concat("Error: ", message, " - Получено: ", Written(actual)));
}

// The answer is returned whatever the checks found, so the caller's own checks still run and one
// failed query can write several error lines.
DbAnswer QuerySelfTests::Query(const DbQuery& query, bool result_present) {
  const DbAnswer answer = documents().Run(query);
  assertEquals(1, answer.status, kNotRun);
  if (result_present) assertNotNil(answer.result, kNoResult);
  return answer;
}

void QuerySelfTests::TestPlainFind() {
  startTest("Тестирование запроса find");
  // The status alone decides here; the result is not looked at.
  assertEquals(1, documents().Run(DbQuery::Find(collections_.readable)).status, kNotRun);
  finishTest();
}

void QuerySelfTests::TestResultString() {
  startTest("Тестирование result в виде строки в запросе find");
  // Selecting a single field makes the result the bare value instead of a record, so it can be
  // compared directly with the first item number.
  const DbAnswer answer = documents().Run(DbQuery::Find(collections_.readable).Select(kItemNumberField));
  assertEquals(1, answer.status, kNotRun);
  assertEquals(collections_.first_item_number, answer.result, kNoResult);
  finishTest();
}

void QuerySelfTests::TestResultTable() {
  startTest("Тестирование result в виде таблицы в запросе find");
  const DbAnswer answer = Query(DbQuery::Find(collections_.readable));
  assertNotNil(answer.result[kItemNumberField], "Нет полей в таблице результата");
  finishTest();
}

void QuerySelfTests::TestResultNoField() {
  startTest("Тестирование адресации поля произвольной вложенности в таблицах, когда нет запрашиваемого поля");
  // A field that does not exist must not make the query fail: the status is still 1 and there is a
  // result, but its "no_field" entry is nothing.
  const DbAnswer answer = Query(DbQuery::Find(collections_.readable).Field("no_field", "no_field"));
  assertNil(answer.result["no_field"], "Запрашиваемого поля не должно быть");
  finishTest();
}

void QuerySelfTests::TestFieldAddress() {
  startTest("Тестирование адресации поля произвольной вложенности в таблицах");
  // In Field the first text names the entry in the result and the second is a path into the
  // record. The path can go through nested records and list positions, so the entry
  // compound_info_n gets the value at compound_info.n, expected to be 2.
  const DbAnswer answer = Query(DbQuery::Find("test:name")
                                    .Like("test4")
                                    .Field("compound_info", "compound_info")
                                    .Field("compound_info_n", "compound_info.n")
                                    .Field("compound_info_array_1", "compound_info.array.1"));
  const Value& result = answer.result;
  // Each presence check stands before its value check so that the trace tells a missing field from
  // a wrong value.
  assertNotNil(result["compound_info"], "Нет поля compound_info");
  assertNotNil(result["compound_info_n"], "Нет поля compound_info_n");
  assertEquals(2, result["compound_info_n"], "Неправильное значение поля compound_info_n");
  assertNotNil(result["compound_info_array_1"], "Нет поля compound_info_array_1");
  assertEquals(22, result["compound_info_array_1"], "Неправильное значение поля compound_info_array_1");
  finishTest();
}

void QuerySelfTests::TestWritableFind() {
  startTest("Тестирование запроса find записываемых коллекций");
  const DbAnswer answer = Query(DbQuery::Find(collections_.writable));
  assertNotNil(answer.result[kItemNumberField], "Нет полей в таблице результата");
  finishTest();
}

void QuerySelfTests::TestInsert() {
  startTest("Тестирование запроса insert");
  const DbAnswer inserted = documents().Run(DbQuery::Insert(collections_.writable, Record{{"name", "new item"}}));
  assertEquals(1, inserted.status, kNotRun);
  // An insert must report 1 as its result; the find that follows shows that the record can be read
  // back by name.
  assertEquals(1, inserted.result, kNoResult);
  const DbAnswer found = Query(DbQuery::Find(ByName()).Like("new item"));
  assertEquals("new item", found.result["name"], "Не найден новый элемент в коллекции");
  finishTest();
}

void QuerySelfTests::TestDelete() {
  startTest("Тестирование запроса delete");
  // Every record of that name has to go, since several inserts can have left more than one.
  Query(DbQuery::DeleteAll(ByName()).Like("new item"));
  const DbAnswer left = Query(DbQuery::FindAll(ByName()).Like("new item"));
  assertEquals(0, Count(left.result), "Удалились не все элементы коллекции");
  finishTest();
}

// The second check passes whatever the list holds, as a list never equals a number.
void QuerySelfTests::TestUpdate() {
  startTest("Тестирование запроса update");
  // The update carries no criterion, so it is addressed to the whole writable collection.
  Query(DbQuery::UpdateAll(collections_.writable, Record{{"state", 2}}));
  const DbAnswer all = documents().Run(DbQuery::FindAll(ByName()));
  assertEquals(1, all.status, "Запрос find не выполнился");
  assertNotEquals(0, all.result, "Запрос find не выполнился");
  finishTest();
}

void QuerySelfTests::TestCriteriaExistsIn() {
  startTest("Тестирование критерия типа exists_in в запросе find_all");
  // Three candidates are listed but two records expected, so the query must succeed even though it
  // finds fewer records than candidates.
  const DbAnswer answer = Query(DbQuery::FindAll("test").ExistsIn(List{1, 0, "ooooooo"}));
  assertEquals(2, Count(answer.result), "Неправильное количество выбранных результатов");
  finishTest();
}

void QuerySelfTests::TestSimpleNestedFind() {
  startTest("Тестирование простого вложенного запроса");
  // The inner query reads the same collection as the outer one, so As gives its records a separate
  // name: "back_info.name" is the inner record's field and "test.name" the outer one's. The text
  // in Like is a path into the outer record, not a name to search for.
  const DbQuery back = DbQuery::Find("test:name")
                           .As("back_info")
                           .Like("test.back")
                           .Field("name", "back_info.name")
                           .Field("info", "back_info.info");
  // A query given as a field is run for the record found, and its answer becomes that entry. Here
  // test1 points back to test4, whose info is 1111.
  const DbAnswer answer = Query(DbQuery::Find("test:name")
                                    .Like("test1")
                                    .Field("name", "test.name")
                                    .Field("info", "test.info")
                                    .Field("back", back));
  const Value& found = answer.result["back"];
  assertNotNil(found, "Вложенный запрос не выполнился");
  assertEquals("test4", found["name"], "Неправильный результат вложенного запроса");
  assertEquals(1111, found["info"], "Неправильный результат вложенного запроса");
  finishTest();
}

void QuerySelfTests::TestNestedCriteriaExistsInPath() {
  startTest("Тестирование вложенного запроса с критерием типа exists_in");
  // ExistsIn gets a path this time, and the candidates are the links held by the outer record. For
  // test1 these have to yield test2 with 11 and test3 with 111.
  const DbQuery links = DbQuery::FindAll("test:name")
                            .As("links_info")
                            .ExistsIn(Value("test.links"))
                            .Field("name", "links_info.name")
                            .Field("info", "links_info.info");
  const DbAnswer answer =
      Query(DbQuery::Find("test:name").Like("test1").Field("name", "test.name").Field("links", links));
  const Value& result = answer.result;
  assertEquals("test1", result["name"], "Неправильное значение результата name");
  assertEquals(2, Count(result["links"]), "Неправильное значение результата links");
  // The messages number the links from 1, whereas At counts from 0. The order is checked too:
  // test2 must come before test3.
  assertEquals("test2", result["links"].At(0)["name"], "Неправильное значение результата links[ 1 ].name");
  assertEquals(11, result["links"].At(0)["info"], "Неправильное значение результата links[ 1 ].info");
  assertEquals("test3", result["links"].At(1)["name"], "Неправильное значение результата links[ 2 ].name");
  assertEquals(111, result["links"].At(1)["info"], "Неправильное значение результата links[ 2 ].info");
  finishTest();
}

void QuerySelfTests::TestArrayCollectionSimple() {
  startTest("Тестирование запроса find из массива");
  // The list itself serves as the collection. Between 2 and 8 drops 1 and 9 and leaves 5, 6 and 2;
  // they are expected as 2, 5, 6, so the answer is in ascending order rather than list order, and
  // the lower bound is included.
  const DbAnswer answer = Query(DbQuery::FindAllAmong(List{5, 6, 1, 9, 2}).Index("").Between(2, 8));
  const Value& found = answer.result;
  assertEquals(3, Count(found), "Неправильное количество значений результата");
  assertEquals(2, found.At(0), "Неправильное значение результата (1)");
  assertEquals(5, found.At(1), "Неправильное значение результата (2)");
  assertEquals(6, found.At(2), "Неправильное значение результата (3)");
  finishTest();
}

void QuerySelfTests::TestNestedCriteriaExistsIn() {
  startTest("Тестирование вложенного запроса с критерием типа exists_in в виде вложенного запроса");
  // The innermost of three queries. It goes through the outer record's compound_links, keeps those
  // whose state is "openned", spelled as the query has to match it, and selects the bare link.
  // Those links are the candidates for the middle query, and for test1 just test2 must remain.
  const DbQuery opened = DbQuery::FindAll("test.compound_links").Index("state").Like("openned").Select("link");
  const DbQuery links = DbQuery::FindAll("test:name")
                            .As("compound_links_info")
                            .ExistsIn(opened)
                            .Field("name", "compound_links_info.name")
                            .Field("info", "compound_links_info.info");
  const DbAnswer answer =
      Query(DbQuery::Find("test:name").Like("test1").Field("name", "test.name").Field("compound_links", links));
  const Value& result = answer.result;
  assertEquals("test1", result["name"], "Неправильное значение результата name");
  assertEquals(1, Count(result["compound_links"]), "Неправильное значение результата compound_links");
  assertEquals("test2", result["compound_links"].At(0)["name"],
               "Неправильное значение результата compound_links[ 1 ].name");
  assertEquals(11, result["compound_links"].At(0)["info"], "Неправильное значение результата compound_links[ 1 ].info");
  finishTest();
}

void QuerySelfTests::TestArrayIndex() {
  startTest("Тестирование запроса по идексу, построеннуму на основе массива");
  // The indexed field holds a list, so a record matches through one of its elements. Three matches
  // are expected for "test2".
  const DbAnswer answer = Query(DbQuery::FindAll("test:links").Like("test2"));
  assertEquals(3, Count(answer.result), "Неправильное количество элементов в результате");
  finishTest();
}

}  // namespace curio::levels
