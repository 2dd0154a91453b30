#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "desktop/sdl.h"

namespace curio::desktop {

// 0xAARRGGBB, with the colour already multiplied by the alpha. Filtering such pixels cannot drag the colour of the
// transparent ones into an edge, which is where dark fringes come from.
using Pixel = std::uint32_t;

inline constexpr Pixel kBlack = 0xff000000;
inline constexpr Pixel kWhite = 0xffffffff;

// A pixel from a plain colour and its opacity, each from 0 to 1.
Pixel MakePixel(double red, double green, double blue, double alpha);

// `pixel` times `factor` / 255, worked out two channels at a time.
constexpr Pixel Faded(Pixel pixel, std::uint32_t factor) {
  const Pixel even = (pixel & 0x00ff00ff) * factor + 0x00800080;
  const Pixel odd = (pixel >> 8 & 0x00ff00ff) * factor + 0x00800080;
  return ((even + (even >> 8 & 0x00ff00ff)) >> 8 & 0x00ff00ff) | ((odd + (odd >> 8 & 0x00ff00ff)) & 0xff00ff00);
}

constexpr Pixel Over(Pixel top, Pixel bottom) { return top + Faded(bottom, 255 - (top >> 24)); }

// The nearest whole number of pixels to a length, but at least one.
int WholePixels(double length);

struct PixelSize {
  int width = 0;
  int height = 0;
  auto operator<=>(const PixelSize&) const = default;
};

// The pixels from (left, top) up to, but without, (right, bottom).
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  PixelSize size() const { return {right - left, bottom - top}; }
  bool empty() const { return right <= left || bottom <= top; }
  PixelBox Within(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

// Memory that comes zeroed from the system, and null if there is none. That of a large bitmap is the system's own
// pages: it takes none until it is drawn on, and goes back as soon as it is freed, not kept for later by the heap.
void* AllocateZeroed(std::size_t bytes);
void FreeZeroed(void* memory, std::size_t bytes);

// Memory for pixels that comes zeroed from the system, so that a large bitmap takes none until it is drawn on.
template <typename T>
struct ZeroedPixels {
  using value_type = T;
  ZeroedPixels() = default;
  template <typename U>
  ZeroedPixels(const ZeroedPixels<U>&) {}  // NOLINT(google-explicit-constructor): allocators convert implicitly

  T* allocate(std::size_t count) {
    if (void* memory = AllocateZeroed(count * sizeof(T))) return static_cast<T*>(memory);
    throw std::bad_alloc();
  }
  void deallocate(T* memory, std::size_t count) { FreeZeroed(memory, count * sizeof(T)); }
  // Left as the memory came: zero, which is a transparent pixel.
  template <typename U>
  void construct(U*) {}
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const ZeroedPixels<U>&) const {
    return true;
  }
};

// Whether a bitmap has been shown in a frame. A window draws a frame only where it differs from the one shown, and
// tells a picture that changed only by its bitmap being another: a bitmap once shown never changes, and in a debug
// build what writes one after fails there. In a release build it is nothing.
class ShownMark {
 public:
  ShownMark() = default;
  // A copy is a bitmap of its own, not yet shown.
  ShownMark(const ShownMark& /*from*/) {}
  ShownMark(ShownMark&& from) noexcept { from.Written(); }
  ShownMark& operator=(const ShownMark& /*from*/) {
    Written();
    return *this;
  }
  ShownMark& operator=(ShownMark&& from) noexcept {
    Written();
    from.Written();
    return *this;
  }
  ~ShownMark() = default;

#ifdef NDEBUG
  void Note() const {}
  void Written() const {}
#else
  void Note() const { shown_ = true; }
  void Written() const {
    if (shown_) WrittenAfterShown();
  }

 private:
  [[noreturn]] static void WrittenAfterShown();
  mutable bool shown_ = false;
#endif
};

// The most rectangles that a bitmap's opaque parts are told in.
inline constexpr std::size_t kMostOpaqueParts = 4;

// A picture in memory. A new one is transparent.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(PixelSize size);
  static Bitmap FromSurface(SDL_Surface& surface);
  // Reads a surface as wide as this bitmap into the rows from `top` down, without a copy in between. False, with
  // nothing read, if it is not of that width or runs past the bottom.
  bool ReadSurface(SDL_Surface& surface, int top);

  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  bool empty() const { return pixels_.empty(); }
  std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel* Row(int y) {
    shown_.Written();
    return pixels_.data() + static_cast<std::ptrdiff_t>(y) * size_.width;
  }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * size_.width; }

  // Every source pixel counts, however far the picture shrinks.
  Bitmap Resized(PixelSize size) const&;
  Bitmap Resized(PixelSize size) &&;
  // With a transparent margin all round.
  Bitmap Padded(int margin) const;
  // The pixels of `box`, which lies within.
  Bitmap Cropped(const PixelBox& box) const;
  // The shape alone in one colour, grown by `radius` pixels with round corners: an outline or a shadow.
  Bitmap Silhouette(Pixel color, double radius) const;
  // Lays a picture of the same size over this one.
  void Overlay(const Bitmap& top);
  // A copy with plain alpha, as SDL's cursors, icons and files have it.
  Surface ToSurface() const;

  // Finds the parts of the bitmap that let no light through, as a few rectangles, which may overlap, and whether all
  // its pixels are alike. A bitmap that is to be shown is asked once it is drawn: what is drawn on it after goes
  // unnoticed. Until then it has no opaque parts.
  void NoteOpaqueParts();
  const std::vector<PixelBox>& opaque_parts() const { return opaque_parts_; }
  // Of one colour throughout, as a plain fill, which looks the same however it is filtered.
  bool solid() const { return solid_; }

  // Notes that the bitmap is shown in a frame: from now on it is not to be written (see `ShownMark`).
  void NoteShown() const { shown_.Note(); }

 private:
  PixelSize size_;
  std::vector<Pixel, ZeroedPixels<Pixel>> pixels_;
  std::vector<PixelBox> opaque_parts_;
  bool solid_ = false;
  [[no_unique_address]] ShownMark shown_;
};

}  // namespace curio::desktop
