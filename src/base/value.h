#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/callback.h"

namespace curio {

struct Field;

// What crosses a border: a message, a query, a bus parameter.
//
// Reads never fail. Asking for the wrong kind, a missing field or a missing element answers nothing or the fallback,
// so `answer["price"]["count"].Int()` is always safe. Copies are cheap and independent of each other.
class Value {
 public:
  enum class Kind { kNothing, kFlag, kNumber, kText, kList, kRecord, kAction };

  Value();
  Value(std::nullopt_t) : Value() {}
  template <class T>
  requires std::is_arithmetic_v<T> Value(T number)
      : Value(std::is_same_v<T, bool> ? Kind::kFlag : Kind::kNumber, static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(std::vector<Value> items);
  Value(const std::vector<std::string>& texts);
  Value(Action action);
  template <class T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value) noexcept;
  ~Value();

  Kind kind() const { return kind_; }
  bool IsNothing() const { return kind_ == Kind::kNothing; }
  bool IsFlag() const { return kind_ == Kind::kFlag; }
  bool IsNumber() const { return kind_ == Kind::kNumber; }
  bool IsText() const { return kind_ == Kind::kText; }
  bool IsList() const { return kind_ == Kind::kList; }
  bool IsRecord() const { return kind_ == Kind::kRecord; }
  bool IsAction() const { return kind_ == Kind::kAction; }
  // Anything but nothing and false: 0 and the empty text count as set.
  bool IsSet() const;

  // A text that spells a number reads as that number, and a number as its text ("3", not "3.0").
  std::optional<bool> AsFlag() const;
  std::optional<double> AsNumber() const;
  std::optional<int> AsInt() const;  // cut towards zero and held within the type's range
  std::optional<std::string> AsText() const;

  bool Flag(bool fallback = false) const;
  double Number(double fallback = 0) const;
  int Int(int fallback = 0) const;
  std::int64_t Int64(std::int64_t fallback = 0) const;
  std::string Text(std::string_view fallback = {}) const;
  // The text without a copy; empty for every other kind, numbers too.
  std::string_view TextView() const;
  Action GetAction() const;

  // References into a value last as long as it does, and `for (... : Query().Items())` does not keep it: name it first.
  const Value& operator[](std::string_view key) const;
  const Value& At(std::size_t index) const;
  const std::vector<Value>& Items() const;
  const std::vector<Field>& Fields() const;  // by ascending key
  std::vector<std::string> Texts() const;    // the elements of a list, each as a text
  bool Has(std::string_view key) const { return !(*this)[key].IsNothing(); }
  std::size_t size() const;  // of a list or a record, else 0

  // Set makes any other kind a record first, and setting nothing removes the field. Append likewise makes a list.
  Value& Set(std::string_view key, Value value);
  Value& Append(Value item);

  bool operator==(const Value& other) const;

  // For traces and test reports: {count: 2, name: "coin"}.
  std::string Describe() const;

 protected:
  explicit Value(Kind kind, double number = 0);

 private:
  template <class T>
  const T& Payload() const;
  template <class T>
  T& OwnPayload(Kind kind);

  Kind kind_;
  double number_;
  std::shared_ptr<void> payload_;  // shared between copies until one of them changes
};

struct Field {
  std::string key;
  Value value;
};

// The ways to write a value in place: Record{{"name", "coin"}, {"rooms", List{"rm_a", "rm_b"}}}.
struct Record : Value {
  Record();
  Record(std::initializer_list<Field> fields);
};

struct List : Value {
  List();
  List(std::initializer_list<Value> items);
};

std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace curio
