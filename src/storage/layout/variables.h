#pragma once

#include <map>
#include <string>
#include <string_view>

namespace curio::storage {

// The variables and template parameters in reach of one element of a layout.
using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each "{name}" by the variable's text and each other "{…}" by the result of its arithmetic.
// Throws std::invalid_argument, saying what is wrong.
std::string Substitute(std::string_view text, const Variables& variables);

}  // namespace curio::storage
