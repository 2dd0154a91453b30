/*
 * Cuts object names at underscores and strips white space from text.
 */
#include "game/runtime/names.h"

namespace curio {

std::string GetObjectName(std::string_view object) {
  const std::size_t cut = object.find('_');
  // "btn_int_guide_close" gives "int_guide_close": later underscores stay.
  return cut == std::string_view::npos ? std::string() : std::string(object.substr(cut + 1));
}

std::string GetObjectPrefix(std::string_view object) {
  const std::size_t cut = object.find('_');
  return cut == std::string_view::npos ? std::string() : std::string(object.substr(0, cut));
}

std::optional<ObjectEnding> GetObjectEnding(std::string_view object) {
  const std::size_t cut = object.rfind('_');
  // Tells a name without an underscore from one that ends in it: "btn_" gives an empty ending and
  // the rest "btn".
  if (cut == std::string_view::npos) return std::nullopt;
  return ObjectEnding{.ending = std::string(object.substr(cut + 1)), .rest = std::string(object.substr(0, cut))};
}

std::string StringTrim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
  std::string result(text);
  std::erase_if(result, [&](char character) { return kWhiteSpace.find(character) != std::string_view::npos; });
  return result;
}

}  // namespace curio
