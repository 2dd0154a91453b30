#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace curio::stage {

// A text without its tags, and the stretches in which its weight and colour stay the same.
struct RichText {
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    std::optional<Color> color;
  };

  static RichText Plain(std::string_view text);
  // Knows <b> and <color r='' g='' b=''>. Any other "<" is text, and a closing tag with nothing to close is dropped.
  static RichText FromMarkup(std::string_view markup);

  std::string text;
  std::vector<Span> spans;
};

}  // namespace curio::stage
