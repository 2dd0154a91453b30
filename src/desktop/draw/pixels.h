// The arithmetic of pixels that every layer is laid with: mixing, tinting, fading and laying one pixel over another,
// a pixel at a time and four at a time, the channels of two pixels side by side in the lanes of one vector.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "desktop/draw/bitmap.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace curio::desktop {

// From `a` at a share of 0 to `b` at 256.
inline Pixel Mixed(Pixel a, Pixel b, std::uint32_t share) {
  const Pixel even = (a & 0x00ff00ff) * (256 - share) + (b & 0x00ff00ff) * share;
  const Pixel odd = (a >> 8 & 0x00ff00ff) * (256 - share) + (b >> 8 & 0x00ff00ff) * share;
  return (even >> 8 & 0x00ff00ff) | (odd & 0xff00ff00);
}

inline Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto channel = [=](int shift) {
    return ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1)) >> 8 << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

// As `Tinted` with a tint of one grey, as a fade gives: two channels at a time.
inline Pixel Greyed(Pixel pixel, std::uint32_t factor) {
  return ((pixel & 0x00ff00ff) * factor >> 8 & 0x00ff00ff) | ((pixel >> 8 & 0x00ff00ff) * factor & 0xff00ff00);
}

inline bool IsGrey(Pixel tint) { return tint == (tint & 0xff) * 0x01010101u; }

// Two pixels, a channel to a lane; four pixels as bytes and as whole pixels.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Quad = std::uint8_t __attribute__((vector_size(16)));
using Four = std::uint32_t __attribute__((vector_size(16)));
constexpr int kWide = 4;

inline Four Loaded(const Pixel* pixels) {
  Four four;
  std::memcpy(&four, pixels, sizeof four);
  return four;
}

// The first two pixels of four, or the last two, a channel to a lane: each byte beside a zero.
inline Lanes FirstTwo(Four pixels) {
  const Quad bytes = std::bit_cast<Quad>(pixels);
  return std::bit_cast<Lanes>(
      __builtin_shufflevector(bytes, Quad{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

inline Lanes LastTwo(Four pixels) {
  const Quad bytes = std::bit_cast<Quad>(pixels);
  return std::bit_cast<Lanes>(
      __builtin_shufflevector(bytes, Quad{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}

// Four pixels from two pairs whose lanes hold no more than a byte.
inline Four Joined(Lanes first, Lanes last) {
#ifdef __SSE2__
  // Packed at once: no lane is more than a byte, so that none is held at 255.
  return std::bit_cast<Four>(_mm_packus_epi16(std::bit_cast<__m128i>(first), std::bit_cast<__m128i>(last)));
#else
  using Sixteen = std::uint16_t __attribute__((vector_size(32)));
  const Sixteen both = __builtin_shufflevector(first, last, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return std::bit_cast<Four>(__builtin_convertvector(both, Quad));
#endif
}

// Each lane's product of two bytes, and 128, over 255 rounded down, as `(mixed + (mixed >> 8)) >> 8` gives it: the
// high half of the lane times 257, one multiplication where there is SSE2.
inline Lanes Over255(Lanes mixed) {
#ifdef __SSE2__
  return std::bit_cast<Lanes>(_mm_mulhi_epu16(std::bit_cast<__m128i>(mixed), _mm_set1_epi16(257)));
#else
  return (mixed + (mixed >> 8)) >> 8;
#endif
}

// Whether four pixels are all clear, and whether all four are opaque, told without taking them apart.
inline bool AllClear(Four four) {
#ifdef __SSE2__
  return _mm_movemask_epi8(_mm_cmpeq_epi32(std::bit_cast<__m128i>(four), _mm_setzero_si128())) == 0xffff;
#else
  return (four[0] | four[1] | four[2] | four[3]) == 0;
#endif
}

inline bool AllOpaque(Four four) {
#ifdef __SSE2__
  // The bytes that hold the four alphas.
  constexpr int kAlphaBytes = 0x8888;
  const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(std::bit_cast<__m128i>(four), _mm_set1_epi8(-1)));
  return (full & kAlphaBytes) == kAlphaBytes;
#else
  return (four[0] & four[1] & four[2] & four[3]) >= kBlack;
#endif
}

// As `Mixed`, in each lane, with one product: the sum never exceeds 255 * 256, so that it comes out right although
// its parts wrap round.
inline Lanes Mixed(Lanes a, Lanes b, Lanes share) { return ((a << 8) + (b - a) * share) >> 8; }

// The share of each of two pixels, the first two of `shares` or the last two, in all four lanes of its pixel.
inline Lanes FirstShares(Four shares) {
  const Four twice = shares | shares << 16;
  return std::bit_cast<Lanes>(__builtin_shufflevector(twice, twice, 0, 0, 1, 1));
}

inline Lanes LastShares(Four shares) {
  const Four twice = shares | shares << 16;
  return std::bit_cast<Lanes>(__builtin_shufflevector(twice, twice, 2, 2, 3, 3));
}

// Four pixels, given whole and as two pairs, laid over the four at `target`: as `Over` works them out, a pixel at a
// time.
inline void LaidOver(Four top, Lanes first, Lanes last, Pixel* target) {
  const Four under = Loaded(target);
  const auto faded = [](Lanes top, Lanes below) {
    const Lanes kept = 255 - __builtin_shufflevector(top, top, 3, 3, 3, 3, 7, 7, 7, 7);
    return Over255(below * kept + 128);
  };
  // Added as whole pixels, just as `Over` adds them.
  const Four laid = top + Joined(faded(first, FirstTwo(under)), faded(last, LastTwo(under)));
  std::memcpy(target, &laid, sizeof laid);
}

inline void LaidOver(Lanes first, Lanes last, Pixel* target) { LaidOver(Joined(first, last), first, last, target); }

inline void LaidOver(Four top, Pixel* target) { LaidOver(top, FirstTwo(top), LastTwo(top), target); }

// The factors that a tint multiplies the channels of two pixels by, a channel to a lane, as `Tinted` and `Greyed` do:
// each of its channels and one, in 256ths.
inline Lanes TintFactors(Pixel tint) { return FirstTwo(Four{} + tint) + 1; }

// Four pixels, given as two pairs, tinted by `factors` and laid over the four at `target`: as `Tinted` and `Over` work
// them out, a pixel at a time.
inline void LaidOver(Lanes first, Lanes last, Lanes factors, Pixel* target) {
  LaidOver(first * factors >> 8, last * factors >> 8, target);
}

// Lays `count` pixels over those of `target`, each first tinted by `factors`, unless they are laid as they come: four
// at a time, and `one(color, under)` for each of the few left over.
template <bool kAsTheyCome, typename OnOne>
void LayRow(const Pixel* colors, Lanes factors, int count, Pixel* target, OnOne one) {
  int i = 0;
  for (; i + kWide <= count; i += kWide) {
    // Opaque pixels hide what is under them, and clear ones leave it as it was, as in a picture's body and round it.
    const Four four = Loaded(colors + i);
    if (kAsTheyCome && AllOpaque(four)) {
      std::memcpy(target + i, &four, sizeof four);
      continue;
    }
    if (AllClear(four)) continue;
    if constexpr (kAsTheyCome) {
      LaidOver(four, target + i);
    } else {
      LaidOver(FirstTwo(four), LastTwo(four), factors, target + i);
    }
  }
  for (; i < count; ++i) target[i] = one(colors[i], target[i]);
}

// Lays `count` pixels over those of `target`, each first tinted with the grey `factor` (256 leaves it as it is): four
// at a time, as `Greyed` and `Over` work them out.
inline void LayOver(const Pixel* colors, std::uint32_t factor, int count, Pixel* target) {
  if (factor == 256) {
    LayRow<true>(colors, Lanes{}, count, target, [](Pixel color, Pixel under) { return Over(color, under); });
  } else {
    LayRow<false>(colors, Lanes{} + static_cast<std::uint16_t>(factor), count, target,
                  [factor](Pixel color, Pixel under) { return Over(Greyed(color, factor), under); });
  }
}

// Lays `count` pixels over those of `target`, each first tinted with `tint`: four at a time, as `Tinted` and `Over`
// work them out.
inline void LayTinted(const Pixel* colors, Pixel tint, int count, Pixel* target) {
  LayRow<false>(colors, TintFactors(tint), count, target,
                [tint](Pixel color, Pixel under) { return Over(Tinted(color, tint), under); });
}

// Tints `count` pixels with `tint` into `target`, which may be where they come from: four at a time, as `Tinted`
// works them out.
inline void Tint(const Pixel* colors, Pixel tint, int count, Pixel* target) {
  const Lanes factors = TintFactors(tint);
  int i = 0;
  for (; i + kWide <= count; i += kWide) {
    const Four four = Loaded(colors + i);
    const Four tinted = Joined(FirstTwo(four) * factors >> 8, LastTwo(four) * factors >> 8);
    std::memcpy(target + i, &tinted, sizeof tinted);
  }
  for (; i < count; ++i) target[i] = Tinted(colors[i], tint);
}

inline Pixel Added(Pixel light, Pixel bottom) {
  const auto channel = [=](int shift) {
    return std::min(255u, (light >> shift & 0xff) + (bottom >> shift & 0xff)) << shift;
  };
  return channel(0) | channel(8) | channel(16) | kBlack;
}

// Lays `top` over `count` pixels of `target`: four at a time, as `Over` works it out a pixel at a time.
inline void LaySolid(Pixel top, int count, Pixel* target) {
  const Four tops = Four{} + top;
  const Lanes kept = Lanes{} + static_cast<std::uint16_t>(255 - (top >> 24));
  const auto faded = [&](Lanes below) { return Over255(below * kept + 128); };
  int i = 0;
  for (; i + kWide <= count; i += kWide) {
    const Four under = Loaded(target + i);
    const Four laid = tops + Joined(faded(FirstTwo(under)), faded(LastTwo(under)));
    std::memcpy(target + i, &laid, sizeof laid);
  }
  for (; i < count; ++i) target[i] = Over(top, target[i]);
}

}  // namespace curio::desktop
