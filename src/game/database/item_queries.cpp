/*
 * Answers questions about items by combining the content record, which says what an item is, with
 * the player's record, which says how many are held. GetItemInfo starts from the content and
 * attaches the holding; the lists start from the player's records and pull in content fields. Both
 * ways end in ParseItem.
 */
#include "game/database/item_queries.h"

#include "base/text.h"
#include "engine/calendar.h"
#include "engine/documents/db_query.h"

namespace curio {
namespace {

// The two arguments are the content side and the player's side of one item. Fields that a query
// did not ask for are simply missing from the row.
ItemInfo ParseItem(const Value& item, const Value& holding) {
  return {.name = item["name"].Text(),
          .type = item["type"].Text(),
          .res = item["res"].Text(),
          .price = ParseItemPrice(item["price"]),
          .event = item["event"].AsText(),
          .count = holding["count"].AsInt(),
          .unlocked = holding["unlocked"].AsFlag(),
          .state = holding["state"].AsText()};
}

// HeldItems() puts both sides in one flat row, so the same row serves as both arguments.
ItemInfo ParseHeldItem(const Value& row) { return ParseItem(row, row); }

// A subquery for use inside a query over "player/items": it takes the name from the outer row and
// yields the content value at `path`.
DbQuery ContentOfHeldItem(std::string_view path) {
  return DbQuery::Find("items:name").Like("player/items.name").Select(path);
}

// Selects neither price nor state, so the lists built on it carry no state even for items that
// have one.
DbQuery HeldItems() {
  return DbQuery::FindAll("player/items")
      .Fields({"name", "count", "unlocked"})
      .Field("res", ContentOfHeldItem("res.0"))
      .Field("type", ContentOfHeldItem("type"));
}

}  // namespace

std::optional<ItemInfo> ItemQueries::GetItemInfo(std::string_view name) const {
  const Value found = Run(DbQuery::Find("items:name")
                              .Like(name)
                              .Fields({"name", "type", "price", "event"})
                              .Field("res", "res.0")
                              .Field("holding", DbQuery::Find("player/items:name").Like("items.name")));
  // For an item the player has no record of, "holding" is nothing and count, unlocked and state
  // stay empty, rather than the item being reported as not found.
  return IfFound(found, [](const Value& item) { return ParseItem(item, item["holding"]); });
}

int ItemQueries::GetItemCount(std::string_view name) const { return Lookup("player/items:name", name, "count").Int(); }

std::optional<std::string> ItemQueries::GetItemRes(std::string_view name) const {
  return Lookup("items:name", name, "res.0").AsText();
}

Value ItemQueries::GetItemEssences(std::string_view name) const {
  return Lookup("items:name", name, "disassemble_price");
}

std::vector<Value> ItemQueries::GetItemsByType(std::string_view type) const {
  return Rows(DbQuery::FindAll("items:type").Like(type));
}

ItemPrice ItemQueries::GetItemPrice(std::string_view name) const {
  return ParseItemPrice(Lookup("items:name", name, "price")).value_or(ItemPrice{"none", 0});
}

std::vector<ItemInfo> ItemQueries::GetUnlockedItems() const { return Each(Rows(HeldItems()), ParseHeldItem); }

std::vector<ItemInfo> ItemQueries::GetPlayerItems() const {
  // The event is added here alone, as it costs one more subquery per item.
  return Each(Rows(HeldItems().Field("event", ContentOfHeldItem("event"))), ParseHeldItem);
}

Value ItemQueries::GetAmuletInfo(std::string_view name) const { return Lookup("items:name", name); }

Value ItemQueries::GetModifierInfo(std::string_view name) const { return Lookup("modifiers:name", name); }

std::optional<std::string> ItemQueries::GetDescriptionArgument(std::string_view name) const {
  const Value item = GetAmuletInfo(name);
  // Amulets are decided first, so a day limit on an amulet is ignored.
  if (item["type"].TextView() == "IT_Amulet") {
    const Value finish = GetModifierInfo(item["modifier"].TextView())["conditions"]["finish"];
    // The duration sits in the modifier that the amulet names, in seconds: a global_time of 600
    // gives 10.
    return FormatNumber(finish["global_time"].Number() / kSecondsPerMinute);
  }
  if (item.Has("day_limit")) return FormatNumber(item["day_limit"].Number());
  return std::nullopt;
}

}  // namespace curio
