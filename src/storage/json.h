#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/value.h"
#include "storage/asset_folder.h"
#include "storage/content_error.h"

namespace curio::storage {

// One member of a JSON file's outermost list or record. Members of a list have no key.
struct JsonEntry {
  std::string key;
  Value value;
  Place place;
};

// The members of a file that must hold one list or one record, as `kind` says. Throws ContentError.
std::vector<JsonEntry> ParseJson(const SourceFile& file, Value::Kind kind);

// JSON's binary form, CBOR. Unlike the text it keeps every number and every byte of a text. Actions become nothing.
std::vector<std::uint8_t> EncodeValue(const Value& value);
std::optional<Value> DecodeValue(std::span<const std::uint8_t> bytes);

}  // namespace curio::storage
