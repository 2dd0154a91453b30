#include "storage/picture_size.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "base/text.h"
#include "storage/content_error.h"

namespace curio::storage {
namespace {

// What a picture may cost to draw, measured as it is read; docs/content.md tells them to the pack's authors. Each is
// two to nine times what the pack's largest pictures need (50,384 segments, 4,500 in one shape, 1,388 shapes,
// 446 KB). Drawing a shape compares each of its edges with the others that cross the same rows, so that its cost grows
// with the square of its segments, and lays each pixel that it covers on its own. What these cannot see, as the length
// of the segments, the time bound of the drawing still catches.
constexpr std::size_t kMostSegments = 100'000;
constexpr std::size_t kMostSegmentsInAShape = 10'000;
constexpr std::size_t kMostShapes = 4'000;
constexpr std::size_t kMostBytes = 4 << 20;
// A PNG file is unpacked whole, four bytes a pixel.
constexpr std::size_t kMostPngPixels = 4096 * 4096;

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

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t DigitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// Where the number that starts at `at` ends: one character on at least.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
  const std::size_t start = at;
  if (text[at] == '+' || text[at] == '-') ++at;
  at = DigitsEnd(text, at);
  if (at < text.size() && text[at] == '.') at = DigitsEnd(text, at + 1);
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) at = DigitsEnd(text, exponent);
  }
  return std::max(at, start + 1);
}

bool StartsNumber(char c) { return IsDigit(c) || c == '.' || c == '+' || c == '-'; }

std::size_t CountNumbers(std::string_view text) {
  std::size_t numbers = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (StartsNumber(text[at])) {
      ++numbers;
      at = NumberEnd(text, at);
    } else {
      ++at;
    }
  }
  return numbers;
}

// The numbers that one segment of a path's command takes; 0 for a close, -1 for no command.
int NumbersPerSegment(char command) {
  switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 'h':
    case 'v':
      return 1;
    case 's':
    case 'q':
      return 4;
    case 'c':
      return 6;
    case 'a':
      return 7;
    case 'z':
      return 0;
    default:
      return -1;
  }
}

// A command followed by more numbers than it takes repeats itself.
std::size_t PathSegments(std::string_view path) {
  std::size_t segments = 0;
  std::size_t numbers = 0;
  int per_segment = -1;
  const auto end_command = [&] {
    if (per_segment == 0) ++segments;
    if (per_segment > 0) segments += std::max<std::size_t>(1, numbers / per_segment);
    numbers = 0;
  };
  for (std::size_t at = 0; at < path.size();) {
    if (StartsNumber(path[at])) {
      ++numbers;
      at = NumberEnd(path, at);
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(path[at])) != 0) {
      end_command();
      per_segment = NumbersPerSegment(path[at]);
    }
    ++at;
  }
  end_command();
  return segments;
}

// Of one element, the segments of its outline; 0 for what is not a shape.
std::optional<std::size_t> ShapeSegments(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  if (name == "path") return PathSegments(element.attribute("d").value());
  if (name == "polyline" || name == "polygon") return CountNumbers(element.attribute("points").value()) / 2 + 1;
  if (name == "line") return 1;
  if (name == "rect" || name == "circle" || name == "ellipse") return 8;
  return std::nullopt;
}

// What drawing the figure would cost beyond the bounds, at the shape where it first does.
std::string TooCostly(const SourceFile& file, const pugi::xml_node& svg) {
  if (file.text().size() > kMostBytes) {
    return Concat(file.name(), ": a picture of more than ", kMostBytes, " bytes is left blank");
  }
  std::size_t segments = 0;
  std::size_t shapes = 0;
  const auto at = [&](const pugi::xml_node& element, const std::string& what) {
    const std::ptrdiff_t offset = element.offset_debug();
    return Concat(file.name(), ':', offset < 0 ? 1 : file.LineAt(static_cast<std::size_t>(offset)), ": ", what,
                  " is left blank");
  };
  for (pugi::xml_node element = svg.first_child(); element && element != svg;) {
    if (const auto outline = ShapeSegments(element)) {
      segments += *outline;
      if (++shapes > kMostShapes) return at(element, Concat("a picture of more than ", kMostShapes, " shapes"));
      if (*outline > kMostSegmentsInAShape) {
        return at(element, Concat("a shape of more than ", kMostSegmentsInAShape, " segments"));
      }
      if (segments > kMostSegments) return at(element, Concat("a picture of more than ", kMostSegments, " segments"));
    }
    // Through the whole tree, without a call for each level.
    if (element.first_child()) {
      element = element.first_child();
      continue;
    }
    while (element != svg && !element.next_sibling()) element = element.parent();
    if (element != svg) element = element.next_sibling();
  }
  return "";
}

}  // namespace

PictureFile ReadSvg(const SourceFile& file) {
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
  return {size, TooCostly(file, svg)};
}

PictureFile ReadPng(const SourceFile& file) {
  const std::string_view bytes = file.text();
  if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 2 * kPngNumberBytes) {
    throw ContentError({file.name()}, "not a PNG picture");
  }
  const Size size{BigEndian(bytes.substr(kPngStart.size(), kPngNumberBytes)),
                  BigEndian(bytes.substr(kPngStart.size() + kPngNumberBytes, kPngNumberBytes))};
  if (size.w * size.h <= static_cast<double>(kMostPngPixels)) return {size, ""};
  return {size, Concat(file.name(), ": a picture of more than ", kMostPngPixels, " pixels is left blank")};
}

}  // namespace curio::storage
