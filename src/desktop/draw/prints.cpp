#include "desktop/draw/prints.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"

namespace curio::desktop {
namespace {

// The bitmaps kept for later cover this many windows: those of the screen shown, of the room behind it and of a dialog
// or two, so that coming back to any of them draws nothing new.
constexpr std::size_t kBudgetWindows = 8;
constexpr std::size_t kBudgetBytes = 256 << 20;  // until the window is known
constexpr int kLongestSide = 4096;
constexpr int kFramesToSettle = 4;
// A print serves while it is between these multiples of the size shown: below it would blur, above it would shimmer.
constexpr double kLeastRatio = 0.8;
constexpr double kMostRatio = 1.8;
constexpr double kStepsPerDoubling = 2;
// Taller than this it is a stretched strip, which a wider print would only make costly.
constexpr double kMostTurningScale = 4;
// A print covers at most this many windows: enough for a picture that fills the window zoomed to twice its size.
constexpr double kMostWindowsPerPrint = 4;
// A picture of fewer pixels is drawn at once, as a thread would cost more than it saves.
constexpr double kLeastPixelsAside = 256 * 256;

// The next scale up of those that prints for moving things are made at.
double Stepped(double scale) { return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling); }

// Of an artwork shown at a size, wherever.
std::size_t SizeHash(std::size_t what, const Artwork& artwork, const Transform& transform) {
  const Rect& rect = artwork.rect;
  std::size_t sized = what;
  for (const double part : {transform.a, transform.d, rect.x, rect.y, rect.w, rect.h}) {
    sized = sized * 31 + std::hash<double>()(part);
  }
  return sized;
}

PixelSize Scaled(const Rect& rect, Vec2 scale) {
  return {WholePixels(std::abs(rect.w) * scale.x), WholePixels(std::abs(rect.h) * scale.y)};
}

}  // namespace

Prints::Prints() : cache_(kBudgetBytes) {}

// A frame cut short by an error may leave drawings behind, which are waited for but whose errors are dropped.
Prints::~Prints() {
  for (const std::future<void>& drawing : drawing_) drawing.wait();
}

void Prints::BeginFrame(PixelSize window) {
  before_ = std::exchange(now_, {});
  cache_.NextFrame();
  most_pixels_ = kMostWindowsPerPrint * window.width * window.height;
  cache_.SetBudget(kBudgetWindows * sizeof(Pixel) * window.width * window.height);
}

void Prints::EndFrame() {
  for (std::future<void>& drawing : std::exchange(drawing_, {})) drawing.get();
  for (const auto& [id, bitmap] : std::exchange(pending_, {})) NoteOpacity(id, *bitmap);
}

void Prints::NoteOpacity(const std::string& id, const Bitmap& bitmap) {
  const auto& parts = bitmap.opaque_parts();
  if (parts.size() == 1 && parts.front() == PixelBox{0, 0, bitmap.width(), bitmap.height()}) opaque_.insert(id);
}

bool Prints::StandsStill(const Artwork& artwork, const Transform& transform) {
  const std::size_t what = std::hash<std::string>()(artwork.id);
  const std::size_t sized = SizeHash(what, artwork, transform);
  const std::size_t where = (sized * 31 + std::hash<double>()(transform.tx)) * 31 + std::hash<double>()(transform.ty);
  const bool appears = !before_.artworks.contains(what);
  // Counts the frames for which the hash has stood, up to `kFramesToSettle`, at which what has just appeared starts.
  const auto count = [&](const std::unordered_map<std::size_t, int>& before, std::unordered_map<std::size_t, int>& now,
                         std::size_t hash) {
    int frames = appears ? kFramesToSettle : 0;
    if (const auto earlier = before.find(hash); earlier != before.end()) {
      frames = std::min(earlier->second + 1, kFramesToSettle);
    }
    now[hash] = frames;
    return frames == kFramesToSettle;
  };
  now_.artworks.insert(what);
  count(before_.frames_sized, now_.frames_sized, sized);
  return count(before_.frames_still, now_.frames_still, where);
}

bool Prints::KeepsItsSize(const Artwork& artwork, const Transform& transform) const {
  const auto frames = now_.frames_sized.find(SizeHash(std::hash<std::string>()(artwork.id), artwork, transform));
  return frames != now_.frames_sized.end() && frames->second == kFramesToSettle;
}

std::shared_ptr<const Bitmap> Prints::Exact(const Artwork& artwork, PixelSize size, Vec2 scale) {
  return Print(artwork, size, scale, 0);
}

std::shared_ptr<const Bitmap> Prints::Near(const Artwork& artwork, Vec2 scale, int margin) {
  // What turns like a card keeps its height, and must not be printed anew at every width on the way.
  scale.x = std::max(scale.x, std::min(scale.y, kMostTurningScale));
  const PixelSize least = Scaled(artwork.rect, scale * kLeastRatio);
  const PixelSize most = Scaled(artwork.rect, scale * kMostRatio);
  if (auto kept = cache_.FindBetween({artwork.id, margin, least}, {artwork.id, margin, most})) {
    const int height = kept->height() - 2 * margin;
    if (height >= least.height && height <= most.height) return kept;
  }
  const Vec2 stepped{Stepped(scale.x), Stepped(scale.y)};
  return Print(artwork, Scaled(artwork.rect, stepped), stepped, margin);
}

std::shared_ptr<const Bitmap> Prints::Part(const Artwork& artwork, const Rect& part, PixelSize size) {
  const Artwork shown{Concat(artwork.id, "#", part.x, ",", part.y, ",", part.w, ",", part.h), artwork.rect,
                      [draw = artwork.draw_part, part](PixelSize size, Vec2) { return draw(size, part); },
                      artwork.draws_anywhere};
  return Print(shown, size, {}, 0);
}

std::shared_ptr<const Bitmap> Prints::Print(const Artwork& artwork, PixelSize size, Vec2 scale, int margin) {
  const double shrink = std::min(1.0, std::sqrt(most_pixels_ / (1.0 * size.width * size.height)));
  const PixelSize allowed{std::min(WholePixels(size.width * shrink), kLongestSide),
                          std::min(WholePixels(size.height * shrink), kLongestSide)};
  const Vec2 reduced{scale.x * allowed.width / size.width, scale.y * allowed.height / size.height};
  const Key key{artwork.id, margin, allowed};
  if (auto kept = cache_.Find(key)) return kept;
  ++made_;
  const auto draw = [allowed, reduced, margin](const auto& make) {
    Bitmap bitmap = make(allowed, reduced);
    if (margin > 0) bitmap = bitmap.Padded(margin);
    bitmap.NoteOpaqueParts();
    return bitmap;
  };
  if (!artwork.draws_anywhere || 1.0 * allowed.width * allowed.height < kLeastPixelsAside) {
    auto bitmap = std::make_shared<const Bitmap>(draw(artwork.draw));
    if (margin == 0) NoteOpacity(artwork.id, *bitmap);
    return cache_.Put(key, std::move(bitmap));
  }
  // The frame's large pictures are drawn side by side. The bitmap has its size at once, which is all that the frame
  // needs of it until it is shown, and takes no memory until the drawing takes its place; a picture that cannot be
  // drawn stays transparent.
  auto bitmap = std::make_shared<Bitmap>(PixelSize{allowed.width + 2 * margin, allowed.height + 2 * margin});
  drawing_.push_back(std::async(std::launch::async, [draw, bitmap, make = artwork.draw] {
    Bitmap drawn = draw(make);
    if (drawn.size() == bitmap->size()) *bitmap = std::move(drawn);
  }));
  if (margin == 0) pending_.emplace_back(artwork.id, bitmap);
  return cache_.Put(key, bitmap);
}

}  // namespace curio::desktop
