#include "desktop/draw/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace curio::desktop {
namespace {

constexpr double kLongest = 1e6;
// A quarter of a mebibyte: a picture of 256 by 256 pixels. The heap would keep such blocks once freed, and a screen's
// worth of large pictures drawn side by side would stay with the program.
constexpr std::size_t kLeastMappedBytes = 1 << 18;
// From two mebibytes, the size of the system's large pages, a bitmap asks for them. It is mostly drawn on whole, and
// the system then lays it out in a few large pages rather than in thousands of small ones, each a fault of its own:
// a backdrop of 2048 by 1536 pixels comes in a ninth of the processor time.
constexpr std::size_t kLeastLargePagedBytes = 2 << 20;
// None of a bitmap's opaque parts is smaller than a share of its area: what they leave out is drawn as the rest of the
// bitmap is.
constexpr int kLeastPartShare = 64;

// The source pixels that make one resized pixel, and their shares.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// The Catmull-Rom curve, which keeps edges crisper than a plain average does.
double Kernel(double distance) {
  const double d = std::abs(distance);
  if (d < 1) return (1.5 * d - 2.5) * d * d + 1;
  return d < 2 ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
}

Taps TapsAt(int index, int from, int to) {
  const double step = static_cast<double>(from) / to;
  const double spread = std::max(step, 1.0);
  const double centre = (index + 0.5) * step - 0.5;
  Taps taps{std::max(0, static_cast<int>(std::ceil(centre - 2 * spread))), {}};
  const int last = std::min(from - 1, static_cast<int>(centre + 2 * spread));
  float total = 0;
  for (int i = taps.first; i <= last; ++i) total += taps.weights.emplace_back(Kernel((i - centre) / spread));
  for (float& weight : taps.weights) weight /= total;
  return taps;
}

using Sums = std::array<float, 4>;

// The curve overshoots at edges, and no colour may exceed its alpha.
Pixel Packed(const Sums& sums) {
  const int alpha = std::clamp(static_cast<int>(sums[3]), 0, 255);
  Pixel result = static_cast<Pixel>(alpha) << 24;
  for (int channel = 0; channel < 3; ++channel) {
    result |= std::clamp(static_cast<int>(sums[channel]), 0, alpha) << 8 * channel;
  }
  return result;
}

void AddWeighted(Sums& sums, float weight, Pixel pixel) {
  for (int channel = 0; channel < 4; ++channel) sums[channel] += weight * (pixel >> 8 * channel & 0xff);
}

constexpr Sums kRounding = {0.5f, 0.5f, 0.5f, 0.5f};

Bitmap ResizedAcross(const Bitmap& source, int width) {
  std::vector<Taps> columns;
  for (int x = 0; x < width; ++x) columns.push_back(TapsAt(x, source.width(), width));
  Bitmap result({width, source.height()});
  for (int y = 0; y < source.height(); ++y) {
    const Pixel* row = source.Row(y);
    Pixel* to = result.Row(y);
    for (int x = 0; x < width; ++x) {
      Sums sums = kRounding;
      const Pixel* pixel = row + columns[x].first;
      for (const float weight : columns[x].weights) AddWeighted(sums, weight, *pixel++);
      to[x] = Packed(sums);
    }
  }
  return result;
}

// Row by row, so as to read the source in the order in which it lies.
Bitmap ResizedDown(const Bitmap& source, int height) {
  Bitmap result({source.width(), height});
  std::vector<Sums> sums(source.width());
  for (int y = 0; y < height; ++y) {
    const Taps taps = TapsAt(y, source.height(), height);
    std::fill(sums.begin(), sums.end(), kRounding);
    for (std::size_t i = 0; i < taps.weights.size(); ++i) {
      const Pixel* row = source.Row(taps.first + static_cast<int>(i));
      for (int x = 0; x < source.width(); ++x) AddWeighted(sums[x], taps.weights[i], row[x]);
    }
    std::transform(sums.begin(), sums.end(), result.Row(y), Packed);
  }
  return result;
}

// Which pixels let no light through, a byte to a pixel, row by row.
using Mask = std::vector<std::uint8_t>;

// The largest rectangle of those pixels that `mask` marks, row by row: each column's height of marked pixels down to
// the row is the tallest rectangle that reaches it there.
PixelBox LargestRectangle(const Mask& mask, PixelSize size) {
  std::vector<int> heights(size.width + 1);
  std::vector<int> rising;
  PixelBox best;
  long best_area = 0;
  for (int y = 0; y < size.height; ++y) {
    const std::uint8_t* row = mask.data() + static_cast<std::ptrdiff_t>(y) * size.width;
    for (int x = 0; x < size.width; ++x) heights[x] = row[x] != 0 ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= size.width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (const long area = 1L * height * (x - left); area > best_area) {
          best_area = area;
          best = {left, y + 1 - height, x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

// Grown on each side for as long as what it takes in is opaque.
PixelBox Grown(PixelBox box, const Mask& opaque, PixelSize size) {
  const auto at = [&](int x, int y) { return opaque[static_cast<std::size_t>(y) * size.width + x] != 0; };
  const auto row_opaque = [&](int y) {
    for (int x = box.left; x < box.right; ++x)
      if (!at(x, y)) return false;
    return true;
  };
  const auto column_opaque = [&](int x) {
    for (int y = box.top; y < box.bottom; ++y)
      if (!at(x, y)) return false;
    return true;
  };
  for (PixelBox before; box != before;) {
    before = box;
    if (box.top > 0 && row_opaque(box.top - 1)) --box.top;
    if (box.bottom < size.height && row_opaque(box.bottom)) ++box.bottom;
    if (box.left > 0 && column_opaque(box.left - 1)) --box.left;
    if (box.right < size.width && column_opaque(box.right)) ++box.right;
  }
  return box;
}

Pixel Unmultiplied(Pixel pixel) {
  const Pixel alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  Pixel result = alpha << 24;
  for (const int shift : {0, 8, 16}) result |= std::min(255u, (pixel >> shift & 0xff) * 255 / alpha) << shift;
  return result;
}

Pixel* SurfaceRow(SDL_Surface& surface, int y) {
  return static_cast<Pixel*>(surface.pixels) + static_cast<std::size_t>(y) * (surface.pitch / sizeof(Pixel));
}

}  // namespace

void* AllocateZeroed(std::size_t bytes) {
  if (bytes < kLeastMappedBytes) return std::calloc(bytes, 1);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return nullptr;
  if (bytes >= kLeastLargePagedBytes) madvise(memory, bytes, MADV_HUGEPAGE);
  return memory;
}

void FreeZeroed(void* memory, std::size_t bytes) {
  if (bytes < kLeastMappedBytes) {
    std::free(memory);
  } else if (memory != nullptr) {
    munmap(memory, bytes);
  }
}

Pixel MakePixel(double red, double green, double blue, double alpha) {
  const auto byte = [](double part) {
    return static_cast<Pixel>(std::lround(std::clamp(part, 0.0, 1.0) * 255)) & 0xff;
  };
  return Faded(kBlack | byte(red) << 16 | byte(green) << 8 | byte(blue), byte(alpha));
}

int WholePixels(double length) { return length > 1 ? static_cast<int>(std::lround(std::min(length, kLongest))) : 1; }

PixelBox PixelBox::Within(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

#ifndef NDEBUG
void ShownMark::WrittenAfterShown() {
  std::fputs("curio: a bitmap shown in a frame is written, which no frame after it can tell\n", stderr);
  std::abort();
}
#endif

Bitmap::Bitmap(PixelSize size) : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

Bitmap Bitmap::FromSurface(SDL_Surface& surface) {
  Bitmap result({surface.w, surface.h});
  result.ReadSurface(surface, 0);
  return result;
}

bool Bitmap::ReadSurface(SDL_Surface& surface, int top) {
  if (surface.w != width() || top < 0 || surface.h > height() - top) return false;
  // A PNG file with alpha comes from the image library with red and blue the other way round, which is swapped here
  // rather than by SDL.
  const bool swapped = surface.format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(&surface);
  const Surface converted(swapped ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!swapped && !converted) throw SdlError("cannot convert a picture");
  SDL_Surface& plain = swapped ? surface : *converted;
  for (int y = 0; y < plain.h; ++y) {
    const Pixel* row = SurfaceRow(plain, y);
    if (swapped) {
      std::transform(row, row + plain.w, Row(top + y), [](Pixel pixel) {
        return Faded((pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16 | kBlack, pixel >> 24);
      });
    } else {
      std::transform(row, row + plain.w, Row(top + y), [](Pixel pixel) { return Faded(pixel | kBlack, pixel >> 24); });
    }
  }
  return true;
}

Bitmap Bitmap::Resized(PixelSize size) && {
  if (size == size_ || empty()) return std::move(*this);
  return std::as_const(*this).Resized(size);
}

Bitmap Bitmap::Resized(PixelSize size) const& {
  if (size == size_ || empty()) return *this;
  if (size.width == width()) return ResizedDown(*this, size.height);
  if (size.height == height()) return ResizedAcross(*this, size.width);
  // The side that shrinks the more goes first, so that the bitmap in between is the smaller.
  if (1.0 * size.width / width() < 1.0 * size.height / height()) {
    return ResizedDown(ResizedAcross(*this, size.width), size.height);
  }
  return ResizedAcross(ResizedDown(*this, size.height), size.width);
}

Bitmap Bitmap::Padded(int margin) const {
  Bitmap result({width() + 2 * margin, height() + 2 * margin});
  for (int y = 0; y < height(); ++y) std::copy_n(Row(y), width(), result.Row(y + margin) + margin);
  return result;
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
  const PixelBox within = box.Within({0, 0, width(), height()});
  Bitmap result(within.size());
  for (int y = within.top; y < within.bottom; ++y) {
    std::copy_n(Row(y) + within.left, result.width(), result.Row(y - within.top));
  }
  return result;
}

Bitmap Bitmap::Silhouette(Pixel color, double radius) const {
  Bitmap result(size_);
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const auto cover = static_cast<Pixel>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      for (int y = std::max(0, dy); y < height() + std::min(0, dy); ++y) {
        const Pixel* from = Row(y - dy);
        Pixel* to = result.Row(y);
        const int end = width() + std::min(0, dx);
        for (int x = std::max(0, dx); x < end; ++x) to[x] = std::max(to[x], (from[x - dx] >> 24) * cover >> 8);
      }
    }
  }
  for (Pixel& pixel : result.pixels_) pixel = Faded(color, pixel);
  return result;
}

void Bitmap::Overlay(const Bitmap& top) {
  shown_.Written();
  std::transform(top.pixels_.begin(), top.pixels_.end(), pixels_.begin(), pixels_.begin(), Over);
}

// Each part is the largest rectangle of opaque pixels that no part found before holds, grown as far as it stays
// opaque: a window's frame with round corners comes out as a cross of two, which overlap.
void Bitmap::NoteOpaqueParts() {
  shown_.Written();
  opaque_parts_.clear();
  solid_ = !empty() && std::all_of(pixels_.begin(), pixels_.end(), [&](Pixel pixel) { return pixel == pixels_[0]; });
  const auto opaque = [](Pixel pixel) { return pixel >= kBlack; };
  if (empty() || std::all_of(pixels_.begin(), pixels_.end(), opaque)) {
    if (!empty()) opaque_parts_.push_back({0, 0, width(), height()});
    return;
  }
  Mask mask(pixels_.size());
  std::transform(pixels_.begin(), pixels_.end(), mask.begin(), opaque);
  const Mask all = mask;
  const long least = std::max<long>(1, 1L * width() * height() / kLeastPartShare);
  while (opaque_parts_.size() < kMostOpaqueParts) {
    const PixelBox seed = LargestRectangle(mask, size_);
    if (1L * seed.size().width * seed.size().height < least) break;
    const PixelBox part = Grown(seed, all, size_);
    opaque_parts_.push_back(part);
    for (int y = part.top; y < part.bottom; ++y) {
      std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>(y) * width() + part.left, part.size().width, 0);
    }
  }
}

Surface Bitmap::ToSurface() const {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw SdlError("cannot make room for a picture");
  for (int y = 0; y < height(); ++y) std::transform(Row(y), Row(y) + width(), SurfaceRow(*surface, y), Unmultiplied);
  return surface;
}

}  // namespace curio::desktop
