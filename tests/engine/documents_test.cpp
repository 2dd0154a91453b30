/*
 * Runs queries against an in-memory pack and checks the status and result that come back. The
 * fixture fills the pack with rooms and registers them read-only, while collections such as
 * player/items start empty and are written through queries. Ordinary queries that should succeed
 * go through the fixture's Run, which also demands status 1; refused and privileged ones go to
 * documents directly. Several tests change the pack, the registrations or the stored records
 * between equal queries, so the order of their steps is part of what they check.
 */
#include "engine/documents/documents.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/memory_content.h"

namespace curio::test {
namespace {

// The test library builds a new fixture for each test, so records stocked or collections replaced
// in one test do not reach another.
class DocumentsTest : public testing::Test {
 protected:
  // Only hall has a back, cellar and attic have no links, and yard links to cellar twice, which
  // gives the queries missing keys and a duplicate to deal with. The sizes 9, 11, 2 and 10 sort
  // differently as numbers and as text.
  DocumentsTest() {
    const List doors{Record{{"state", "shut"}, {"link", "cellar"}}, Record{{"state", "open"}, {"link", "yard"}}};
    content.collections["assets/content/database/rooms"] = List{
        Record{{"name", "hall"}, {"size", 9}, {"back", "attic"}, {"links", List{"yard", "cellar"}}, {"doors", doors}},
        Record{{"name", "yard"}, {"size", 11}, {"links", List{"cellar", "cellar"}}},
        Record{{"name", "cellar"}, {"size", 2}},
        Record{{"name", "attic"}, {"size", 10}, {"chest", Record{{"coins", List{7, 22}}}}}};
    content.collections["assets/content/database/map"] = List{Record{{"name", "gate"}}};
    // The pack holds nothing under absent; registering it is still allowed, and a query on it
    // answers an empty list.
    documents.RegisterReadonly({"assets/content/database/rooms", "assets/content/database/absent"});
  }

  // The status check does not end the test, so the result of a failed query is still returned and
  // compared by the caller.
  Value Run(const DbQuery& query) {
    const DbAnswer answer = documents.Run(query);
    EXPECT_EQ(answer.status, 1);
    return answer.result;
  }

  // The answer to an insert is the number of records added. The collection needs no creating
  // first.
  void Stock(std::string_view name, int count) {
    EXPECT_EQ(Run(DbQuery::Insert("player/items", Record{{"name", name}, {"count", count}})), 1);
  }

  // Must stay declared before documents, which is built from it and still reads it later: tests
  // add collections after construction.
  MemoryContent content;
  Documents documents{content};
};

TEST_F(DocumentsTest, CriteriaMatchTheKeyAndAnswerInItsOrder) {
  // Without a key, records come in stored order and ExistsIn compares item numbers, so 1, 0 and a
  // second 1 give hall and yard once each. With a key, its value sets the order, and records
  // lacking it are still answered when there is no criterion. A list under the key matches by any
  // of its elements, but a record is answered once, as yard is for its two links to cellar.
  // Between includes both ends, an empty bound leaves that side open, and bounds the wrong way
  // round match nothing. The text 9 does not match the number 9.
  const std::pair<DbQuery, Value> cases[] = {
      {DbQuery::FindAll("rooms"), List{"hall", "yard", "cellar", "attic"}},
      {DbQuery::FindAll("rooms:name"), List{"attic", "cellar", "hall", "yard"}},
      {DbQuery::FindAll("rooms").Index("size"), List{"cellar", "hall", "attic", "yard"}},
      {DbQuery::FindAll("rooms:back"), List{"hall", "yard", "cellar", "attic"}},
      {DbQuery::FindAll("rooms:links").Like("cellar"), List{"hall", "yard"}},
      {DbQuery::FindAll("rooms:links").ExistsIn(List{"yard", "cellar"}), List{"hall", "yard"}},
      {DbQuery::FindAll("rooms").ExistsIn(List{1, 0, "ooooooo", 1}), List{"hall", "yard"}},
      {DbQuery::FindAll("rooms:__item_no__").Like(2), List{"cellar"}},
      {DbQuery::FindAll("rooms:size").Between(9, 10), List{"hall", "attic"}},
      {DbQuery::FindAll("rooms:size").Between(10, {}), List{"attic", "yard"}},
      {DbQuery::FindAll("rooms:size").Between(10, 3), List()},
      {DbQuery::FindAll("rooms:size").Like("9"), List()},
      {DbQuery::Find("rooms:name"), "attic"},
      {DbQuery::Find("rooms:name").Like("tower"), Value()},
  };
  for (auto [query, names] : cases) EXPECT_EQ(Run(query.Select("name")), names) << query.key_field();
  // A given list can take the place of a collection: 1 and 9 fall outside 2 to 8, and the values
  // left come back sorted.
  EXPECT_EQ(Run(DbQuery::FindAllAmong(List{5, 6, 1, 9, 2}).Index("").Between(2, 8)), (List{2, 5, 6}));
}

TEST_F(DocumentsTest, ResultsFollowPaths) {
  EXPECT_EQ(Run(DbQuery::Find("rooms").Select("__item_no__")), 0);
  // A whole record is answered with its item number added, here 2 for the third room, though the
  // pack holds no such field.
  EXPECT_EQ(Run(DbQuery::Find("rooms:name").Like("cellar")),
            (Record{{"name", "cellar"}, {"size", 2}, {"__item_no__", 2}}));
  // A path may start with the collection's name or directly with a field, and a number in it picks
  // a list element from zero: coins.1 of 7 and 22 is 22. Fields whose path leads nowhere, here
  // no_field, coins.2 and coins.1x, are left out of the answer rather than set to an empty value.
  EXPECT_EQ(Run(DbQuery::Find("rooms:name")
                    .Like("attic")
                    .Fields({"name", "no_field"})
                    .Field("second", "rooms.chest.coins.1")
                    .Field("beyond", "chest.coins.2")
                    .Field("not_a_number", "chest.coins.1x")
                    .Field("inner", DbShape().Field("size", "size"))),
            (Record{{"name", "attic"}, {"second", 22}, {"inner", Record{{"size", 10}}}}));
}

TEST_F(DocumentsTest, NestedQueriesReadTheEnclosingRecord) {
  Stock("hall", 3);
  // Nested in the query on hall, this searches the doors of that record instead of a collection,
  // and gives the list with yard in it.
  const DbQuery open_doors = DbQuery::FindAll("rooms.doors").Index("state").Like("open").Select("link");
  // The alias lets the innermost query read the linked room as link, while rooms still means the
  // enclosing hall. Results follow the name key, so cellar precedes yard although hall lists yard
  // first. Yard's two links to cellar give the single size 2, and cellar, without links, gives an
  // empty list.
  const DbQuery links = DbQuery::FindAll("rooms:name")
                            .As("link")
                            .ExistsIn("rooms.links")
                            .Field("name", "link.name")
                            .Field("next", DbQuery::FindAll("rooms:name").ExistsIn("link.links").Select("size"));
  // A text criterion is first read as a path into the enclosing record: rooms.back becomes attic
  // and name becomes hall. The text yard names no field there, so it stands for itself. The query
  // by rooms.front finds nothing, and its field is dropped.
  const Value hall =
      Run(DbQuery::Find("rooms:name")
              .Like("hall")
              .Field("by_collection", DbQuery::Find("rooms:name").Like("rooms.back").Select("size"))
              .Field("by_field", DbQuery::Find("player/items:name").Like("name").Select("player/items.count"))
              .Field("literal", DbQuery::Find("rooms:name").Like("yard").Select("size"))
              .Field("nowhere", DbQuery::Find("rooms:name").Like("rooms.front"))
              .Field("links", links)
              .Field("open", DbQuery::FindAll("rooms:name").ExistsIn(open_doors).Select("size")));
  EXPECT_EQ(hall, (Record{{"by_collection", 10},
                          {"by_field", 3},
                          {"literal", 11},
                          {"links", List{Record{{"name", "cellar"}, {"next", List()}},
                                         Record{{"name", "yard"}, {"next", List{2}}}}},
                          {"open", List{11}}}));
}

TEST_F(DocumentsTest, EveryIndexSeesEachWriteAtOnce) {
  const DbQuery by_count = DbQuery::FindAll("player/items:count").Select("name");
  EXPECT_EQ(Run(by_count), List());
  // An update on a collection with no records yet succeeds and counts 0.
  EXPECT_EQ(Run(DbQuery::UpdateAll("player/items:name", Record{{"count", 1}}).Like("key")), 0);
  Stock("key", 5);
  EXPECT_EQ(Run(by_count), List{"key"});
  Stock("oil", 2);
  Stock("wax", 2);
  // Oil and wax share the count 2 and keep the order in which they were stored.
  EXPECT_EQ(Run(by_count), (List{"oil", "wax", "key"}));

  // Update changes just the first match, so oil goes to 9 and wax stays at 2. The item number in
  // the new values is not taken over.
  EXPECT_EQ(Run(DbQuery::Update("player/items:count", Record{{"count", 9}, {"__item_no__", 7}}).Like(2)), 1);
  EXPECT_EQ(Run(by_count), (List{"wax", "key", "oil"}));
  // With no criterion, Delete removes the first stored record, key. Oil and wax then move up to
  // the item numbers 0 and 1.
  EXPECT_EQ(Run(DbQuery::Delete("player/items")), 1);
  EXPECT_EQ(Run(DbQuery::FindAll("player/items:name").Select("__item_no__")), (List{0, 1}));
  EXPECT_EQ(Run(DbQuery::UpdateAll("player/items", Record{{"count", 0}})), 2);

  // Wax exists and is updated; map does not, so it is inserted with that name.
  documents.Upsert("player/items:name", "wax", Record{{"count", 4}});
  documents.Upsert("player/items:name", "map", Record{{"count", 1}});
  // The collection exists already, so gem is not added. The counts are now 0 for oil, 1 for map
  // and 4 for wax.
  Run(DbQuery::CreateIfNotExists("player/items", List{Record{{"name", "gem"}}}));
  EXPECT_EQ(Run(by_count), (List{"oil", "map", "wax"}));
  Run(DbQuery::DeleteAll("player/items:count").Between(1, {}));
  EXPECT_EQ(Run(by_count), List{"oil"});
}

TEST_F(DocumentsTest, BadQueriesFailAndChangeNothing) {
  Stock("key", 1);
  // Taken with one record stored, so that a write or delete that slips through shows up as a
  // difference.
  const Value before = documents.Snapshot();
  // Refused are writes to content or to a collection of an unknown kind, values that are not
  // records, empty criteria, a criterion of ExistsIn that is no list, a write nested in a read,
  // and Select joined with Fields. An empty criterion on a delete has to fail: were it taken as no
  // criterion, the whole collection would go.
  const DbQuery cases[] = {
      DbQuery::Insert("rooms", Record{{"name", "tower"}}),
      DbQuery::DeleteAll("rooms"),
      DbQuery::Insert("other/items", Record()),
      DbQuery::Insert("player/items", "key"),
      DbQuery::UpdateAll("player/items", {}),
      DbQuery::CreateIfNotExists("local/notes", List{1}),
      DbQuery::DeleteAll("player/items:name").Like({}),
      DbQuery::DeleteAll("player/items:name").Between({}, {}),
      DbQuery::DeleteAll("player/items:name").ExistsIn("key"),
      DbQuery::Find("rooms").Field("gone", DbQuery::DeleteAll("player/items")),
      DbQuery::Find("rooms").Select("name").Fields({"size"}),
      DbQuery::Find(""),
  };
  for (const DbQuery& query : cases) {
    const DbAnswer answer = documents.Run(query);
    // The loop variable refers into the array, so the difference of the addresses is the index of
    // the case.
    EXPECT_EQ(answer.status, 0) << "case " << &query - cases;
    EXPECT_EQ(answer.result, Value());
  }
  EXPECT_EQ(documents.Snapshot(), before);
  EXPECT_EQ(Run(DbQuery::FindAll("rooms")).size(), 4u);
}

TEST_F(DocumentsTest, ContentIsReadableOnceRegistered) {
  content.collections["assets/content/database/pets"] = List{Record{{"name", "owl"}}};
  // The entry sits at exactly the path that the name would lead to, so the refusal below comes
  // from the name and not from missing content.
  content.collections["assets/content/database/../secret"] = List{Record()};
  const DbQuery pet = DbQuery::Find("pets").Select("name");
  EXPECT_EQ(documents.RunPrivileged(pet).result, "owl");
  // The privileged read just before must not open the collection to ordinary queries.
  EXPECT_FALSE(documents.Run(pet).ok());
  documents.RegisterReadonly({"assets/content/database/pets"});
  EXPECT_EQ(Run(pet), "owl");

  EXPECT_EQ(Run(DbQuery::Find("map").Select("name")), "gate");
  EXPECT_EQ(Run(DbQuery::FindAll("absent")), List());
  EXPECT_FALSE(documents.RunPrivileged(DbQuery::Find("../secret")).ok());
}

TEST_F(DocumentsTest, ServedContentStandsInForThePacksAndStaysReadOnly) {
  content.collections["assets/content/database/months"] = List{Record{{"name", "may"}}};
  // Served before the path is registered: the registration must not bring back the record of the
  // pack.
  documents.ServeContent("months", {Record{{"name", "june"}}});
  documents.RegisterReadonly({"assets/content/database/months"});
  EXPECT_EQ(Run(DbQuery::Find("months").Select("name")), "june");
  EXPECT_FALSE(documents.Run(DbQuery::Insert("months", Record{{"name", "july"}})).ok());
}

// Finds by key in content are answered from what was found before, which must never be out of date.
TEST_F(DocumentsTest, FindsByKeyFollowEveryChange) {
  const auto size_of = [](std::string_view collection, std::string_view name) {
    return DbQuery::Find(Concat(collection, ":name")).Like(name).Select("size");
  };
  // The second round repeats the same finds, so it meets whatever the first one kept, including
  // that tower was not found. The finds for hall differ in selected field, alias or key, and must
  // not share an answer.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Run(size_of("rooms", "hall")), 9);
    EXPECT_EQ(Run(DbQuery::Find("rooms:name").Like("hall").Select("back")), "attic");
    EXPECT_EQ(Run(DbQuery::Find("rooms:name").As("r").Like("hall").Select("r.size")), 9);
    EXPECT_EQ(Run(DbQuery::Find("rooms:back").Like("attic").Select("name")), "hall");
    EXPECT_EQ(Run(DbQuery::Find("rooms:name").Like("yard"))["size"], 11);
    EXPECT_EQ(Run(size_of("rooms", "tower")), Value());
  }

  documents.ServeContent("rooms", {Record{{"name", "hall"}, {"size", 12}}});
  // The answer 9 was given twice above and must give way to the served record.
  EXPECT_EQ(Run(size_of("rooms", "hall")), 12);

  content.collections["assets/content/database/pets"] = List{Record{{"name", "owl"}, {"size", 2}}};
  content.collections["assets/content/database/old/pets"] = List{Record{{"name", "owl"}, {"size", 1}}};
  // An answer found with privilege must not be handed to the ordinary query that follows.
  EXPECT_EQ(documents.RunPrivileged(size_of("pets", "owl")).result, 2);
  EXPECT_FALSE(documents.Run(size_of("pets", "owl")).ok());
  documents.RegisterReadonly({"assets/content/database/old/pets"});
  // The short name pets now leads to old/pets, and after the next registration to pets itself.
  // Each change has to discard the answer kept under the same name.
  EXPECT_EQ(Run(size_of("pets", "owl")), 1);
  documents.RegisterReadonly({"assets/content/database/pets"});
  EXPECT_EQ(Run(size_of("pets", "owl")), 2);

  Stock("key", 1);
  EXPECT_EQ(Run(DbQuery::Find("player/items:name").Like("key").Select("count")), 1);
  // Writable records change through queries, so a find just answered with 1 must now give 2.
  Run(DbQuery::UpdateAll("player/items:name", Record{{"count", 2}}).Like("key"));
  EXPECT_EQ(Run(DbQuery::Find("player/items:name").Like("key").Select("count")), 2);
}

// Enough keys to grow the kept answers several times, some the start of others, each asked in several forms.
TEST_F(DocumentsTest, ManyFindsByKeyKeepTheirOwnAnswers) {
  constexpr int kCount = 300;
  List shelves;
  List bins;
  for (int i = 0; i < kCount; ++i) {
    // The same names occur in both collections with sizes of opposite sign, so an answer taken
    // from the wrong collection shows at once, except at 0.
    shelves.Append(Record{{"name", Concat("s", i)}, {"size", i}, {"label", Concat("shelf ", i)}});
    bins.Append(Record{{"name", Concat("s", i)}, {"size", -i}});
  }
  content.collections["assets/content/database/shelves"] = shelves;
  content.collections["assets/content/database/bins"] = bins;
  documents.RegisterReadonly({"assets/content/database/shelves", "assets/content/database/bins"});

  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kCount; ++i) {
      const std::string name = Concat("s", i);
      // Stops at the first wrong answer, since two rounds of 300 names and four finds would
      // otherwise report up to 2400.
      ASSERT_EQ(Run(DbQuery::Find("shelves:name").Like(name).Select("size")), i) << name;
      ASSERT_EQ(Run(DbQuery::Find("bins:name").Like(name).Select("size")), -i) << name;
      ASSERT_EQ(Run(DbQuery::Find("shelves:name").Like(name).Select("label")), Concat("shelf ", i)) << name;
      // A name is text and the sizes are numbers, so this finds nothing, even right after the same
      // name was found under the other key.
      ASSERT_EQ(Run(DbQuery::Find("shelves:size").Like(name).Select("label")), Value()) << name;
    }
    // Begins every stored name but equals none; s300 below is one past the last.
    EXPECT_EQ(Run(DbQuery::Find("shelves:name").Like("s").Select("size")), Value());
    EXPECT_EQ(Run(DbQuery::Find("shelves:name").Like("").Select("size")), Value());
    EXPECT_EQ(Run(DbQuery::Find("shelves:name").Like(Concat("s", kCount)).Select("size")), Value());
  }
}

TEST_F(DocumentsTest, RestoreReplacesTheWritableCollections) {
  Stock("key", 1);
  const Value snapshot = documents.Snapshot();
  // Must not reach into the snapshot already taken, which has to keep the count 1.
  Run(DbQuery::UpdateAll("player/items:name", Record{{"count", 2}}).Like("key"));
  Run(DbQuery::Insert("local/other", Record{{"name", "note"}}));

  documents.Restore(snapshot);
  EXPECT_EQ(Run(DbQuery::Find("player/items:name").Like("key").Select("count")), 1);
  // Created after the snapshot, so restoring removes it instead of merging the two states.
  EXPECT_EQ(Run(DbQuery::FindAll("local/other")), List());
}

}  // namespace
}  // namespace curio::test
