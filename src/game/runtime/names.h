#pragma once

#include <optional>
#include <string>
#include <string_view>

// Objects are named "<prefix>_<name part>", where the prefix tells the kind: "rm_castlegate", "btn_int_guide_close".
namespace curio {

// What follows the first underscore; empty when there is none.
std::string GetObjectName(std::string_view object);
// What precedes the first underscore; empty when there is none.
std::string GetObjectPrefix(std::string_view object);

struct ObjectEnding {
  std::string ending;
  std::string rest;
};
// The name cut at its last underscore: "btn_bank_exit" ends in "exit" and leaves "btn_bank".
std::optional<ObjectEnding> GetObjectEnding(std::string_view object);

// Removes all white space, also between words.
std::string StringTrim(std::string_view text);

}  // namespace curio
