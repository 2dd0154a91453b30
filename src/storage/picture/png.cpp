/*
 * Takes a PNG picture's width and height from its first 24 bytes, and leaves its pixels undecoded.
 * Bytes that do not start as a PNG throw; a size that is zero or too large comes back with the
 * reason that it is left blank.
 */
#include "storage/picture/measure.h"

#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "storage/content_error.h"
#include "storage/picture/bounds.h"

namespace curio::storage {
namespace {

// The signature, then the length and the name of the first chunk, which starts with the width and the height.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kPngNumberBytes = 4;

// The cast keeps a byte of 0x80 or above from being extended by its sign into the higher bits. The
// bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
double BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

}  // namespace

PictureFile ReadPng(const SourceFile& file) {
  const std::string_view bytes = file.text();
  if (!bytes.starts_with(kPngStart) || bytes.size() < kPngStart.size() + 2 * kPngNumberBytes) {
    throw ContentError({file.name()}, "not a PNG picture");
  }
  const Size size{BigEndian(bytes.substr(kPngStart.size(), kPngNumberBytes)),
                  BigEndian(bytes.substr(kPngStart.size() + kPngNumberBytes, kPngNumberBytes))};
  const auto refused = [&](std::string_view what) { return PictureFile{size, Concat(file.name(), ": ", what), 0}; };
  if (size.w == 0 || size.h == 0) return refused("a picture of no width or no height is left blank");
  if (size.w > picture::kMostPngSide || size.h > picture::kMostPngSide) {
    return refused(Concat("a picture wider or taller than ", static_cast<std::size_t>(picture::kMostPngSide),
                          " pixels is left blank"));
  }
  // The sides are doubles, so their product cannot wrap round as one of 32-bit integers could.
  if (size.w * size.h > static_cast<double>(picture::kMostPngPixels)) {
    return refused(Concat("a picture of more than ", picture::kMostPngPixels, " pixels is left blank"));
  }
  return {size, "", 0};
}

}  // namespace curio::storage
