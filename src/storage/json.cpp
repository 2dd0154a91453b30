/*
 * Turns JSON text and CBOR bytes into Values, and Values back into CBOR. Both readers feed the
 * parser's events to one builder, which keeps a stack of open containers and hands each finished
 * value to the container around it, or to the root when none is left. While only the outermost
 * container is open, the builder also records each member with its place; ParseJson returns those
 * records, DecodeValue the root alone. A handler that returns false stops the parser, and the
 * builder then holds the reason.
 */
#include "storage/json.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace curio::storage {
namespace {

using Json = nlohmann::json;

// Bounds the recursion of whatever later walks the value.
constexpr std::size_t kMaxDepth = 100;

// Builds a Value straight from the parser's events, noting where each outermost member began.
class ValueBuilder final : public nlohmann::json_sax<Json> {
 public:
  explicit ValueBuilder(std::function<Place()> current_place) : current_place_(std::move(current_place)) {}

  const Value& root() const { return root_; }
  std::vector<JsonEntry> TakeEntries() { return std::move(entries_); }
  const std::string& problem() const { return problem_; }

  bool null() override { return Scalar({}); }
  bool boolean(bool flag) override { return Scalar(flag); }
  bool number_integer(number_integer_t number) override { return Scalar(number); }
  bool number_unsigned(number_unsigned_t number) override { return Scalar(number); }
  bool number_float(number_float_t number, const string_t&) override { return Scalar(number); }
  bool string(string_t& text) override { return Scalar(std::move(text)); }
  bool binary(binary_t&) override { return Fail("unexpected binary data"); }
  bool start_object(std::size_t) override { return Open(Record()); }
  bool start_array(std::size_t) override { return Open(List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // The key waits in its own container until the value is complete, so the keys of a nested record
  // cannot overwrite it.
  bool key(string_t& key) override {
    if (open_.back().fields.contains(key)) return Fail("\"" + key + "\" is written twice");
    open_.back().key = std::move(key);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // The library's own prefix gives an error number and the position, which the caller reports in its own way.
    const std::string message = error.what();
    const std::size_t prefix_end = message.find(": ");
    return Fail(prefix_end == std::string::npos ? message : message.substr(prefix_end + 2));
  }

 private:
  struct Container {
    Value value;
    std::string key;  // of the member being read
    // A record's members so far, which join it at its end. The record keeps its fields in the order of their keys, and
    // putting each in its place as it is read would take a time that grows with the square of their number.
    std::map<std::string, Value, std::less<>> fields;
  };

  bool Scalar(Value value) {
    BeginMember();
    return EndMember(std::move(value));
  }

  bool Open(Value container) {
    // Checked before the push, so 100 containers may be open at once and the 101st is refused.
    if (open_.size() >= kMaxDepth) return Fail("nested too deeply");
    BeginMember();
    open_.push_back({std::move(container), {}});
    return true;
  }

  // Pops before EndMember, so that the finished container is judged as a member of the one around
  // it. A list has no fields, so the loop does nothing for it.
  bool Close() {
    Value container = std::move(open_.back().value);
    for (auto& [key, value] : open_.back().fields) container.Set(key, std::move(value));
    open_.pop_back();
    return EndMember(std::move(container));
  }

  void BeginMember() {
    // Runs before a nested container is pushed, so size 1 means a member of the outermost one. The
    // key is copied, as EndMember still needs it.
    if (open_.size() == 1) entries_.push_back({open_.back().key, {}, current_place_()});
  }

  bool EndMember(Value value) {
    if (open_.size() == 1) entries_.back().value = value;
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().value.IsList()) {
      open_.back().value.Append(std::move(value));
    } else if (!value.IsNothing()) {
      // A null member is left out of its record, though an outermost one still has its entry in
      // entries_.
      open_.back().fields.emplace(std::move(open_.back().key), std::move(value));
    }
    return true;
  }

  bool Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  std::function<Place()> current_place_;
  std::vector<Container> open_;
  std::vector<JsonEntry> entries_;
  Value root_;
  std::string problem_;
};

Json ToJson(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::kFlag:
      return value.Flag();
    case Value::Kind::kNumber:
      return value.Number();
    case Value::Kind::kText:
      return value.Text();
    case Value::Kind::kList: {
      Json list = Json::array();
      for (const Value& item : value.Items()) list.push_back(ToJson(item));
      return list;
    }
    case Value::Kind::kRecord: {
      Json record = Json::object();
      for (const Field& field : value.Fields()) record[field.key] = ToJson(field.value);
      return record;
    }
    case Value::Kind::kNothing:
    case Value::Kind::kAction:
      break;
  }
  return nullptr;
}

}  // namespace

std::vector<JsonEntry> ParseJson(const SourceFile& file, Value::Kind kind) {
  std::istringstream stream(file.text());
  // The parser takes characters from the stream as it goes, so what is left tells how far it came:
  // of 10 characters with 4 unread, 6 are read and the last has offset 5. At the end in_avail may
  // return -1, which the cast turns into a huge number; that counts as everything read.
  const auto last_read = [&] {
    const std::size_t unread = static_cast<std::size_t>(stream.rdbuf()->in_avail());
    const std::size_t read = unread > file.text().size() ? file.text().size() : file.text().size() - unread;
    return Place{file.name(), file.LineAt(read == 0 ? 0 : read - 1)};
  };
  ValueBuilder builder(last_read);
  if (!Json::sax_parse(stream, &builder)) throw ContentError(last_read(), builder.problem());
  // A lone number or text parses without fault but has no members, so it is refused here too.
  if (builder.root().kind() != kind) {
    throw ContentError({file.name(), 1}, kind == Value::Kind::kList ? "the file must hold a list: [...]"
                                                                    : "the file must hold a record: {...}");
  }
  return builder.TakeEntries();
}

std::vector<std::uint8_t> EncodeValue(const Value& value) { return Json::to_cbor(ToJson(value)); }

std::optional<Value> DecodeValue(std::span<const std::uint8_t> bytes) {
  ValueBuilder builder([] { return Place(); });
  // Truncated bytes, byte strings, repeated keys and too deep nesting end here as nullopt, not as
  // an exception.
  if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder, Json::input_format_t::cbor)) return std::nullopt;
  return builder.root();
}

}  // namespace curio::storage
