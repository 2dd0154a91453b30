/*
 * Holds a value of one of several kinds: flags and numbers sit in `number_`, while texts, lists,
 * records and actions sit in a payload behind a shared pointer. `kind_` alone tells which type the
 * untyped payload has, so it is checked before the payload is read. Copies share a payload, and
 * Set and Append go through OwnPayload, which gives the value one of its own before it changes.
 * Reads that find nothing end at one lasting empty value, so lookups can be chained.
 */
#include "base/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "base/text.h"

namespace curio {
namespace {

using ItemList = std::vector<Value>;
using FieldList = std::vector<Field>;

// Beyond this a double no longer holds every whole number.
constexpr double kLargestExactWhole = 9007199254740992.0;

// Lives until the program ends, so a reference to it can be returned where a field or an element
// is missing.
const Value& Nothing() {
  static const Value kNothing;
  return kNothing;
}

// Written out in full up to where a double holds every whole number; beyond, in the shortest form that reads back the
// same, so that a description never runs to hundreds of digits.
std::string DescribeNumber(double number) {
  if (!std::isfinite(number) || std::abs(number) < kLargestExactWhole) return FormatNumber(number);
  std::array<char, 32> buffer;
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

// A binary search, right only while the fields are sorted by key, as Set keeps them. It gives the
// first field whose key is not less than the wanted one, which may be the end or another key, so
// callers compare the key as well.
auto PlaceOf(auto& fields, std::string_view key) {
  return std::lower_bound(fields.begin(), fields.end(), key,
                          [](const Field& field, std::string_view wanted) { return field.key < wanted; });
}

}  // namespace

Value::Value() : Value(Kind::kNothing) {}
Value::Value(Kind kind, double number) : kind_(kind), number_(number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(std::string text) : Value(Kind::kText) { payload_ = std::make_shared<std::string>(std::move(text)); }

Value::Value(std::vector<Value> items) : Value(Kind::kList) { payload_ = std::make_shared<ItemList>(std::move(items)); }

Value::Value(const std::vector<std::string>& texts) : Value(ItemList(texts.begin(), texts.end())) {}

// An empty action becomes nothing, so a value of kind kAction made here has something to call.
Value::Value(Action action) : Value(action ? Kind::kAction : Kind::kNothing) {
  if (action) payload_ = std::make_shared<Action>(std::move(action));
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Taking the source by value makes `v = v["field"]` safe.
Value& Value::operator=(Value other) noexcept {
  kind_ = other.kind_;
  number_ = other.number_;
  // The old payload leaves with `other` and is let go only when the new one is in place.
  payload_.swap(other.payload_);
  return *this;
}

// T must be the type that belongs to `kind_`, for the cast is unchecked. A value made from its
// kind alone, such as an empty list, has no payload and reads as the static empty one.
template <class T>
const T& Value::Payload() const {
  static const T kEmpty;
  return payload_ ? *static_cast<const T*>(payload_.get()) : kEmpty;
}

// The payload, ready to be changed. Another kind is first replaced by an empty value of the wanted
// one, or the old payload would be read as the wrong type.
template <class T>
T& Value::OwnPayload(Kind kind) {
  if (kind_ != kind) *this = Value(kind);
  // A use count of 0 means no payload yet, and above 1 that copies share it. Both get a new one
  // here, so after `b = a`, a change to `b` leaves `a` as it was.
  if (payload_.use_count() != 1) payload_ = std::make_shared<T>(Payload<T>());
  return *static_cast<T*>(payload_.get());
}

bool Value::IsSet() const { return IsFlag() ? number_ != 0 : !IsNothing(); }

std::optional<bool> Value::AsFlag() const { return IsFlag() ? std::optional(number_ != 0) : std::nullopt; }

std::optional<double> Value::AsNumber() const {
  if (IsNumber()) return number_;
  return IsText() ? ParseNumber(TextView()) : std::nullopt;
}

std::optional<int> Value::AsInt() const {
  if (!AsNumber()) return std::nullopt;
  using Limits = std::numeric_limits<int>;
  // 3.9 gives 3, and 1e12 gives the largest int. NaN gives 0, the fallback of Int64.
  return static_cast<int>(std::clamp<std::int64_t>(Int64(), Limits::min(), Limits::max()));
}

std::optional<std::string> Value::AsText() const {
  if (IsText()) return Payload<std::string>();
  return IsNumber() ? std::optional(FormatNumber(number_)) : std::nullopt;
}

bool Value::Flag(bool fallback) const { return AsFlag().value_or(fallback); }
double Value::Number(double fallback) const { return AsNumber().value_or(fallback); }
int Value::Int(int fallback) const { return AsInt().value_or(fallback); }

std::int64_t Value::Int64(std::int64_t fallback) const {
  const std::optional<double> number = AsNumber();
  // Only NaN differs from itself.
  if (!number || *number != *number) return fallback;
  // Held in range before the cast, since casting a double that the integer cannot hold is
  // undefined. Infinity ends at the largest exact whole number.
  return static_cast<std::int64_t>(std::clamp(*number, -kLargestExactWhole, kLargestExactWhole));
}

std::string Value::Text(std::string_view fallback) const {
  std::optional<std::string> text = AsText();
  return text ? std::move(*text) : std::string(fallback);
}

std::string_view Value::TextView() const { return IsText() ? Payload<std::string>() : std::string_view(); }

Action Value::GetAction() const { return IsAction() ? Payload<Action>() : Action(); }

const Value& Value::operator[](std::string_view key) const {
  const FieldList& fields = Fields();
  const auto place = PlaceOf(fields, key);
  return place != fields.end() && place->key == key ? place->value : Nothing();
}

const Value& Value::At(std::size_t index) const { return index < Items().size() ? Items()[index] : Nothing(); }

// Any other kind is swapped for Nothing(), which has no payload, so a text is never cast to a
// list. Fields does the same for records.
const ItemList& Value::Items() const { return (IsList() ? *this : Nothing()).Payload<ItemList>(); }

const FieldList& Value::Fields() const { return (IsRecord() ? *this : Nothing()).Payload<FieldList>(); }

std::vector<std::string> Value::Texts() const {
  std::vector<std::string> texts;
  // An element with no text form, such as a flag or a list, becomes an empty text, so positions
  // still match the list's.
  for (const Value& item : Items()) texts.push_back(item.Text());
  return texts;
}

std::size_t Value::size() const { return IsList() ? Items().size() : Fields().size(); }

Value& Value::Set(std::string_view key, Value value) {
  // Key and value are taken over before the fields are touched, since the key may be a view into
  // this very record.
  Field field{std::string(key), std::move(value)};
  FieldList& fields = OwnPayload<FieldList>(Kind::kRecord);
  const auto place = PlaceOf(fields, field.key);
  const bool present = place != fields.end() && place->key == field.key;
  if (field.value.IsNothing()) {
    if (present) fields.erase(place);
  } else if (present) {
    place->value = std::move(field.value);
  } else {
    // Inserting at the place found keeps the order: "b" set in {a, c} finds "c" and goes before
    // it.
    fields.insert(place, std::move(field));
  }
  return *this;
}

Value& Value::Append(Value item) {
  OwnPayload<ItemList>(Kind::kList).push_back(std::move(item));
  return *this;
}

// Kinds must match, so the number 3 and the text "3" differ, though each reads as the other.
bool Value::operator==(const Value& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::kText:
      return TextView() == other.TextView();
    case Kind::kList:
      return Items() == other.Items();
    case Kind::kRecord:
      // Both sides are sorted by key, so the order in which fields were set does not matter.
      return std::ranges::equal(Fields(), other.Fields(),
                                [](const Field& a, const Field& b) { return a.key == b.key && a.value == b.value; });
    case Kind::kAction:
      return GetAction() == other.GetAction();
    default:
      return number_ == other.number_;
  }
}

std::string Value::Describe() const {
  std::vector<std::string> parts;
  switch (kind_) {
    case Kind::kNothing:
      return "nothing";
    case Kind::kFlag:
      return Flag() ? "true" : "false";
    case Kind::kNumber:
      return DescribeNumber(number_);
    case Kind::kText:
      return Concat('"', TextView(), '"');
    case Kind::kList:
      for (const Value& item : Items()) parts.push_back(item.Describe());
      return Concat('[', Join(parts, ", "), ']');
    case Kind::kRecord:
      for (const Field& field : Fields()) parts.push_back(Concat(field.key, ": ", field.value.Describe()));
      return Concat('{', Join(parts, ", "), '}');
    case Kind::kAction:
      break;
  }
  return "<action>";
}

Record::Record() : Value(Kind::kRecord) {}

Record::Record(std::initializer_list<Field> fields) : Record() {
  // Going through Set sorts the fields, lets the later of two equal keys win and leaves out fields
  // set to nothing.
  for (const Field& field : fields) Set(field.key, field.value);
}

List::List() : Value(Kind::kList) {}
List::List(std::initializer_list<Value> items) : Value(ItemList(items)) {}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.Describe(); }

}  // namespace curio
