#include "storage/picture_size.h"

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "base/text.h"
#include "storage/content_error.h"

namespace curio::storage {
namespace {

// The signature, then the length and the name of the first chunk, which starts with the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kPngNumberBytes = 4;

double BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

std::optional<double> Pixels(std::string_view length) {
  if (length.ends_with("px")) length.remove_suffix(2);
  return ParseNumber(length);
}

}  // namespace

Size SvgSize(const SourceFile& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(file.text().data(), file.text().size());
  if (!result) {
    throw ContentError({file.name(), file.LineAt(static_cast<std::size_t>(result.offset))}, result.description());
  }
  const pugi::xml_node svg = document.child("svg");
  Rect view;
  std::istringstream(ReplaceAll(svg.attribute("viewBox").value(), ",", " ")) >> view.x >> view.y >> view.w >> view.h;
  const Size size{Pixels(svg.attribute("width").value()).value_or(view.w),
                  Pixels(svg.attribute("height").value()).value_or(view.h)};
  if (size.w <= 0 || size.h <= 0)
    throw ContentError({file.name(), 1}, "<svg> needs a width and a height, or a viewBox");
  return size;
}

Size PngSize(const SourceFile& file) {
  const std::string_view bytes = file.text();
  if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 2 * kPngNumberBytes) {
    throw ContentError({file.name()}, "not a PNG picture");
  }
  return {BigEndian(bytes.substr(kPngStart.size(), kPngNumberBytes)),
          BigEndian(bytes.substr(kPngStart.size() + kPngNumberBytes, kPngNumberBytes))};
}

}  // namespace curio::storage
