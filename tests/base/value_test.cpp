/*
 * Pins down how a dynamically typed value answers reads, conversions and changes. A read of the
 * wrong kind gives an empty answer instead of failing, and copies behave as independent values
 * even when one is stored inside itself.
 */
#include "base/value.h"

#include <gtest/gtest.h>

namespace curio {
namespace {

TEST(Value, ReadsOfTheWrongKindAnswerNothing) {
  const Value kinds[] = {Value(), true, 2.5, "text", List{1}, Record{{"a", 1}}, Action([] {})};
  for (const Value& value : kinds) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(value["missing"]["deeper"].At(3).IsNothing());
    // The sample list and record each hold one entry, so here empty means the wrong kind.
    EXPECT_EQ(value.Items().empty(), !value.IsList());
    EXPECT_EQ(value.Fields().empty(), !value.IsRecord());
    EXPECT_EQ(value.AsNumber().has_value(), value.IsNumber());
    EXPECT_EQ(value.GetAction().IsEmpty(), !value.IsAction());
  }
}

TEST(Value, AbsentDiffersFromZeroAndFalse) {
  // An empty optional adds no field, which is why three entries give a size of 2.
  const Value record = Record{{"count", 0}, {"flag", false}, {"gone", std::optional<int>()}};
  EXPECT_EQ(record["count"].AsInt(), 0);
  EXPECT_TRUE(record["count"].IsSet());
  EXPECT_TRUE(record.Has("flag"));
  EXPECT_FALSE(record["flag"].IsSet());
  EXPECT_FALSE(record.Has("gone"));
  EXPECT_EQ(record.size(), 2u);
}

TEST(Value, NumbersAndTextsReadAsEachOther) {
  EXPECT_EQ(Value(3.0).Text(), "3");
  EXPECT_EQ(Value(1700000000123.0).Text(), "1700000000123");
  EXPECT_EQ(Value("42").Int(), 42);
  EXPECT_EQ(Value("42 coins").AsInt(), std::nullopt);
  // A number beyond the range of int is clamped to its largest value.
  EXPECT_EQ(Value(1e300).Int(), 2147483647);
  EXPECT_NE(Value("42"), Value(42));
}

// A description is short whatever the number: whole numbers in full while they are exact, then the shortest form.
TEST(Value, NumbersAreDescribedShortly) {
  const std::pair<double, const char*> cases[] = {
      {-1e9, "-1000000000"},   {2.5, "2.5"}, {9007199254740991.0, "9007199254740991"}, {1e300, "1e+300"},
      {-1.5e300, "-1.5e+300"}, {0, "0"}};
  for (const auto& [number, described] : cases) EXPECT_EQ(Value(number).Describe(), described) << described;
}

TEST(Value, ChangingACopyLeavesTheOtherAlone) {
  Value first = Record{{"list", List{1}}, {"name", "a"}};
  Value second = first;
  // Setting a field to nothing removes it, so only the list is left in the second record.
  second.Set("name", {}).Set("list", Value(first["list"]).Append(2));
  EXPECT_EQ(first.Describe(), R"({list: [1], name: "a"})");
  EXPECT_EQ(second.Describe(), "{list: [1, 2]}");

  first.Set("self", first);
  // The source lies inside the value being overwritten and must survive until it is taken over.
  first = first["self"]["list"];
  EXPECT_EQ(first, List{1});
}

}  // namespace
}  // namespace curio
