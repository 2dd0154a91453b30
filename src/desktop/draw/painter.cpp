#include "desktop/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "desktop/draw/polygon.h"
#include "desktop/draw/viewport.h"

namespace curio::desktop {
namespace {

constexpr double kLeastAlpha = 0.5 / 255;
constexpr double kLeastScale = 1e-4;
// Filtering softens a turned picture; a somewhat larger print makes up for it.
constexpr double kTurnedOversize = 1.25;
constexpr double kMostRepeats = 256;
// The names of pictures that the last frame did not show are forgotten once they are more than this beside twice
// those it showed.
constexpr std::size_t kMostNamesUnshown = 256;

using Corners = std::array<Corner, 4>;

Vec2 ScaleOf(const Transform& transform) {
  return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

bool IsUpright(const Transform& transform) { return std::abs(transform.b) + std::abs(transform.c) < kLeastScale; }

// Shows the part `source` of a bitmap over `rect`.
Corners CornersOf(const Transform& transform, const Rect& rect, const Rect& source) {
  const auto corner = [&](double across, double down) {
    const Vec2 place = transform.Apply({rect.x + across * rect.w, rect.y + down * rect.h});
    return Corner{place.x, place.y, source.x + across * source.w, source.y + down * source.h};
  };
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

Rect Whole(const Bitmap& bitmap) { return {0, 0, 1.0 * bitmap.width(), 1.0 * bitmap.height()}; }

// The corners of `CornersOf` with no source, showing all of the bitmap instead.
Corners Over(Corners corners, const Bitmap& bitmap) {
  corners[1].u = corners[2].u = 1.0 * bitmap.width();
  corners[2].v = corners[3].v = 1.0 * bitmap.height();
  return corners;
}

// Moved to whole pixels. Pictures that meet still do; the nudge sees to it that rounding errors cannot part them.
Corners Snapped(Corners corners) {
  for (Corner& corner : corners) {
    corner.x = std::floor(corner.x + 0.501);
    corner.y = std::floor(corner.y + 0.501);
  }
  return corners;
}

bool Shows(const Rect& bounds, const PixelBox& clip) {
  return bounds.Right() > clip.left && bounds.x < clip.right && bounds.Bottom() > clip.top && bounds.y < clip.bottom;
}

// The edges of the three slices along one axis. Rims that do not fit into the length give way alike.
std::array<double, 4> Slices(double start, double length, double first_rim, double last_rim) {
  const double fit =
      first_rim + last_rim > std::abs(length) ? length / (first_rim + last_rim) : std::copysign(1, length);
  return {start, start + first_rim * fit, start + length - last_rim * fit, start + length};
}

std::shared_ptr<const Bitmap> WhitePixel() {
  auto bitmap = std::make_shared<Bitmap>(PixelSize{1, 1});
  *bitmap->Row(0) = kWhite;
  bitmap->NoteOpaqueParts();
  return bitmap;
}

}  // namespace

Painter::Painter(const PictureSource& pictures, const Fonts& fonts, std::chrono::nanoseconds longest_wait,
                 std::chrono::nanoseconds longest_hold)
    : pictures_(pictures),
      fonts_(fonts),
      prints_(Prints::ReadProcessorClock, longest_wait),
      white_(WhitePixel()),
      hold_(longest_hold) {}

Frame Painter::Paint(const DrawList& list, PixelSize window) {
  const Viewport viewport(list.screen, window);
  prints_.BeginFrame(window);
  ForgetUnshown();
  frame_.size = window;
  frame_.patches.reserve(patches_before_);
  sliced_now_ = 0;
  box_ = viewport.box();
  backdrop_blank_ = false;
  const std::size_t first_shown = FirstShown(list, viewport);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    Pen pen = PenOf(item, viewport);
    pen.scale = ScaleOf(pen.transform);
    const Vec2 scale = pen.scale;
    if (pen.alpha < kLeastAlpha || pen.clip.empty() || !(scale.x > kLeastScale && scale.y > kLeastScale)) continue;
    if (i < first_shown) {
      NoteHidden(pen, item.content);
    } else {
      pen.tint = TintOf(pen.color, pen.alpha);
      std::visit([&](const auto& content) { Draw(pen, content); }, item.content);
    }
  }
  prints_.EndFrame();
  holds_back_ = hold_.Note(backdrop_blank_);
  NoteShown(frame_);
  patches_before_ = frame_.patches.size();
  return std::exchange(frame_, {});
}

Painter::Pen Painter::PenOf(const DrawItem& item, const Viewport& viewport) {
  return {viewport.to_window() * item.transform, item.clip ? viewport.Cover(*item.clip) : viewport.box(), item.color,
          item.alpha};
}

Pixel Painter::TintOf(Color color, double alpha) {
  if (color != tinted_.color || alpha != tinted_.alpha)
    tinted_ = {color, alpha, MakePixel(color.r, color.g, color.b, alpha)};
  return tinted_.tint;
}

Painter::Found* Painter::Find(std::string_view resource) {
  const auto [entry, added] = found_.try_emplace(resource.data());
  Found& found = entry->second;
  if (added || found.name != resource) {
    const Picture* picture = pictures_.FindPicture(resource);
    if (picture == nullptr) {
      found_.erase(entry);
      return nullptr;
    }
    found = {std::string(resource), picture, PictureArtwork(*picture, {}, fonts_), frames_ - 1};
  }
  if (found.frame != frames_) ++found_now_;
  found.frame = frames_;
  return &found;
}

void Painter::ForgetUnshown() {
  const std::size_t shown = std::exchange(found_now_, 0);
  if (found_.size() > 2 * shown + kMostNamesUnshown) {
    std::erase_if(found_, [&](const auto& entry) { return entry.second.frame != frames_; });
  }
  ++frames_;
}

// What lies under an opaque picture that fills the window is not drawn, as while the loading screen covers a room.
std::size_t Painter::FirstShown(const DrawList& list, const Viewport& viewport) {
  const PixelBox& box = viewport.box();
  for (std::size_t i = list.items.size(); i-- > 0;) {
    const DrawItem& item = list.items[i];
    const auto* draw = std::get_if<PictureDraw>(&item.content);
    if (draw == nullptr || draw->border || item.alpha < 1) continue;
    const Found* found = Find(draw->resource);
    if (found == nullptr) continue;
    if (Fills(PenOf(item, viewport), *found->picture, draw->rect, box) && prints_.IsOpaque(found->artwork)) return i;
  }
  return 0;
}

bool Painter::Fills(const Pen& pen, const Picture& picture, const Rect& rect, const PixelBox& box) {
  if (!IsUpright(pen.transform) || pen.clip != box) return false;
  const Rect covered = pen.transform.Bounds(PictureRect(picture, rect));
  return covered.x <= box.left && covered.y <= box.top && covered.Right() >= box.right &&
         covered.Bottom() >= box.bottom;
}

// A hidden artwork is still followed, so that it is known to be moving when it comes to light.
void Painter::NoteHidden(const Pen& pen, const decltype(DrawItem::content)& content) {
  if (const auto* draw = std::get_if<PictureDraw>(&content)) {
    Found* found = Find(draw->resource);
    if (found == nullptr || draw->rect.Normalized().IsEmpty()) return;
    const Size size = found->picture->size;
    const Rect& rect = draw->rect;
    found->artwork.rect = PictureRect(*found->picture, draw->border ? Rect{rect.x, rect.y, size.w, size.h} : rect);
    prints_.StandsStill(found->artwork, pen.transform);
  } else if (const auto* text = std::get_if<TextDraw>(&content); text && !text->runs.empty() && text->font_size > 0) {
    prints_.StandsStill(TextArtwork(*text, fonts_), pen.transform);
  }
}

void Painter::Draw(const Pen& pen, const PictureDraw& draw) {
  Found* found = Find(draw.resource);
  if (found == nullptr || draw.rect.Normalized().IsEmpty()) return;
  const Picture& picture = *found->picture;
  const Rect& rect = draw.rect;
  if (draw.border) {
    found->artwork.rect = PictureRect(picture, {rect.x, rect.y, picture.size.w, picture.size.h});
    DrawNineSlices(pen, picture, found->artwork, rect, *draw.border);
  } else {
    found->artwork.rect = PictureRect(picture, rect);
    const std::size_t first = frame_.patches.size();
    DrawArtwork(pen, found->artwork);
    // A backdrop laid while it is being drawn holds the frame back, even where its drawing ends with the frame: the
    // next frame shows it.
    if (!Fills(pen, picture, rect, box_)) return;
    for (std::size_t i = first; i < frame_.patches.size(); ++i)
      backdrop_blank_ = backdrop_blank_ || prints_.IsBeingDrawn(frame_.patches[i].bitmap.get());
  }
}

void Painter::Draw(const Pen& pen, const GridDraw& draw) {
  Found* found = Find(draw.resource);
  if (found == nullptr || draw.columns < 2) return;
  const Picture& picture = *found->picture;
  found->artwork.rect = PictureRect(picture, Rect::Centered(picture.size));
  const auto bitmap = prints_.Near(found->artwork, pen.scale);
  const auto corner = [&](std::size_t index) {
    const GridVertex& vertex = draw.vertices[index];
    const Vec2 place = pen.transform.Apply({vertex.x, vertex.y});
    return Corner{place.x, place.y, vertex.u, vertex.v};
  };
  const auto columns = static_cast<std::size_t>(draw.columns);
  for (std::size_t i = 0; i + columns + 1 < draw.vertices.size(); ++i) {
    if (i % columns == columns - 1) continue;
    DrawRepeating(pen, bitmap, {corner(i), corner(i + 1), corner(i + columns + 1)});
    DrawRepeating(pen, bitmap, {corner(i), corner(i + columns + 1), corner(i + columns)});
  }
}

void Painter::Draw(const Pen& pen, const TextDraw& draw) {
  if (!draw.runs.empty() && draw.font_size > 0) DrawArtwork(pen, TextArtwork(draw, fonts_));
  if (draw.caret) {
    Pen ink = pen;
    ink.color = pen.color * draw.style->color;
    ink.tint = TintOf(ink.color, ink.alpha);
    Add(ink, white_, CornersOf(pen.transform, *draw.caret, Whole(*white_)));
  }
}

void Painter::Draw(const Pen& pen, const ParticlesDraw& draw) {
  const Artwork artwork = ParticleArtwork(draw.shape);
  const Vec2 scale = pen.scale;
  for (const ParticleSprite& particle : draw.particles) {
    if (particle.size <= 0) continue;
    Pen own = pen;
    own.color = pen.color * particle.color;
    own.alpha = pen.alpha * particle.alpha;
    own.additive = draw.additive;
    own.tint = TintOf(own.color, own.alpha);
    const auto bitmap = prints_.Near(artwork, scale * particle.size);
    const Rect rect = Rect::Centered({particle.size, particle.size}, particle.position);
    Add(own, bitmap, CornersOf(pen.transform, rect, Whole(*bitmap)));
  }
}

void Painter::DrawArtwork(const Pen& pen, const Artwork& artwork) {
  const Rect& rect = artwork.rect;
  const Vec2 scale = pen.scale;
  // Asked of what is out of sight too, so that it is known to be moving when it slides in.
  const bool still = prints_.StandsStill(artwork, pen.transform);
  if (!Shows(pen.transform.Bounds(rect), pen.clip)) return;

  if (!IsUpright(pen.transform)) {
    const auto bitmap = prints_.Near(artwork, scale * kTurnedOversize, 1);
    const Size pixel{rect.w / (bitmap->width() - 2), rect.h / (bitmap->height() - 2)};
    const Rect with_margin = Rect::Centered({rect.w + 2 * pixel.w, rect.h + 2 * pixel.h}, rect.Center());
    Add(pen, bitmap, CornersOf(pen.transform, with_margin, Whole(*bitmap)));
  } else if (still) {
    const Corners place = Snapped(CornersOf(pen.transform, rect, {}));
    const PixelSize size{WholePixels(std::abs(place[2].x - place[0].x)),
                         WholePixels(std::abs(place[2].y - place[0].y))};
    if (artwork.draw_part && 1.0 * size.width * size.height > prints_.most_pixels()) {
      DrawShownPart(pen, artwork, place);
      return;
    }
    const auto bitmap = prints_.Exact(artwork, size, scale);
    Add(pen, bitmap, Over(place, *bitmap));
  } else if (!prints_.KeepsItsSize(artwork, pen.transform) || !DrawSliding(pen, artwork)) {
    const auto bitmap = prints_.Near(artwork, scale);
    Add(pen, bitmap, CornersOf(pen.transform, rect, Whole(*bitmap)));
  }
}

// What slides at a size that it keeps, as a drifting mist or a bobbing badge, is printed once at that size and laid
// from the whole pixel nearest its corner: it is copied pixel for pixel, and the window changes only when its place
// does by a pixel. Answers false for what would be too large a print.
bool Painter::DrawSliding(const Pen& pen, const Artwork& artwork) {
  const Corners place = CornersOf(pen.transform, artwork.rect, {});
  const double across = place[2].x - place[0].x;
  const double down = place[2].y - place[0].y;
  const PixelSize size{WholePixels(std::abs(across)), WholePixels(std::abs(down))};
  if (1.0 * size.width * size.height > prints_.most_pixels()) return false;
  const auto bitmap = prints_.Exact(artwork, size, pen.scale);
  const Corner first{std::floor(place[0].x + 0.501), std::floor(place[0].y + 0.501)};
  const Corner last{first.x + std::copysign(size.width, across), first.y + std::copysign(size.height, down),
                    1.0 * bitmap->width(), 1.0 * bitmap->height()};
  Add(pen, bitmap, {first, Corner{last.x, first.y, last.u, 0}, last, Corner{first.x, last.y, 0, last.v}});
  return true;
}

// `place` has the corners of the whole artwork, upright and on whole pixels.
void Painter::DrawShownPart(const Pen& pen, const Artwork& artwork, const Corners& place) {
  const PixelBox whole{
      static_cast<int>(std::min(place[0].x, place[2].x)), static_cast<int>(std::min(place[0].y, place[2].y)),
      static_cast<int>(std::max(place[0].x, place[2].x)), static_cast<int>(std::max(place[0].y, place[2].y))};
  const PixelBox shown = whole.Within(pen.clip);
  if (shown.empty()) return;
  // From a place in the window to the share of the artwork's width or height that lies before it.
  const auto share = [](double at, double start, double end) { return (at - start) / (end - start); };
  const auto [left, right] =
      std::minmax({share(shown.left, place[0].x, place[2].x), share(shown.right, place[0].x, place[2].x)});
  const auto [top, bottom] =
      std::minmax({share(shown.top, place[0].y, place[2].y), share(shown.bottom, place[0].y, place[2].y)});
  const Rect part{left, top, right - left, bottom - top};
  const Rect& rect = artwork.rect;
  const Rect covered{rect.x + part.x * rect.w, rect.y + part.y * rect.h, part.w * rect.w, part.h * rect.h};
  const auto bitmap = prints_.Part(artwork, part, shown.size());
  Add(pen, bitmap, Snapped(CornersOf(pen.transform, covered, Whole(*bitmap))));
}

void Painter::DrawNineSlices(const Pen& pen, const Picture& picture, const Artwork& artwork, const Rect& rect,
                             const Border& border) {
  const Size size = picture.size;
  const bool still = prints_.StandsStill(artwork, pen.transform) && IsUpright(pen.transform);
  if (!Shows(pen.transform.Bounds(rect), pen.clip)) return;
  const Vec2 scale = pen.scale;
  const auto bitmap =
      still ? prints_.Exact(artwork, {WholePixels(size.w * scale.x), WholePixels(size.h * scale.y)}, scale)
            : prints_.Near(artwork, scale);

  // The grid that the last frame drew in this turn is used again where all that it was made of is the same, to the bit.
  const Size pixels{1.0 * bitmap->width(), 1.0 * bitmap->height()};
  const Sliced::Key key{pen.transform, rect, border, size, pixels, still ? 1.0 : 0.0};
  if (sliced_now_ == sliced_.size()) sliced_.emplace_back();
  Sliced& sliced = sliced_[sliced_now_++];
  if (!sliced.made || std::memcmp(&sliced.key, &key, sizeof key) != 0) {
    sliced = {key, SliceCorners(pen, *bitmap, size, rect, border, still), true};
  }
  for (const Corners& corners : sliced.corners) Add(pen, bitmap, corners);
}

std::array<Painter::Corners, 9> Painter::SliceCorners(const Pen& pen, const Bitmap& bitmap, Size size, const Rect& rect,
                                                      const Border& border, bool still) {
  const Vec2 scale = pen.scale;
  // The rims are made whole pixels of the bitmap, so that at rest the corners are copied as they are.
  const Vec2 density{bitmap.width() / size.w, bitmap.height() / size.h};
  const Border rim{std::round(border.left * density.x), std::round(border.top * density.y),
                   std::round(border.right * density.x), std::round(border.bottom * density.y)};
  const Vec2 shown = still && Distance(density, scale) < 0.1 ? scale : density;
  const auto xs = Slices(rect.x, rect.w, rim.left / shown.x, rim.right / shown.x);
  const auto ys = Slices(rect.y, rect.h, rim.top / shown.y, rim.bottom / shown.y);
  const auto us = Slices(0, bitmap.width(), rim.left, rim.right);
  const auto vs = Slices(0, bitmap.height(), rim.top, rim.bottom);
  std::array<Corners, 9> cells;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& across, const auto& down) {
        return Rect{across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
      };
      Rect source = cell(us, vs);
      // Stretched, the middle would smear the rim's last pixel far into itself; so it keeps half a pixel clear.
      if (column == 1 && source.w >= 1) source = {source.x + 0.5, source.y, source.w - 1, source.h};
      if (row == 1 && source.h >= 1) source = {source.x, source.y + 0.5, source.w, source.h - 1};
      const Corners corners = CornersOf(pen.transform, cell(xs, ys), source);
      cells[3 * row + column] = still ? Snapped(corners) : corners;
    }
  }
  return cells;
}

// `triangle` has its places in the picture in fractions. It is cut wherever v passes a whole number.
void Painter::DrawRepeating(const Pen& pen, const std::shared_ptr<const Bitmap>& bitmap, const Triangle& triangle) {
  const auto [low, high] = std::minmax({triangle[0].v, triangle[1].v, triangle[2].v});
  const double first = std::floor(low);
  const double count = std::clamp(std::ceil(high) - first, 1.0, kMostRepeats);
  for (int i = 0; i < count; ++i) {
    const Polygon above = CutAtV(triangle, triangle.size(), first + i, 1);
    Polygon part = CutAtV(above.corners, above.size, first + i + 1, -1);
    for (std::size_t j = 0; j < part.size; ++j) {
      Corner& corner = part.corners[j];
      corner.u *= bitmap->width();
      corner.v = (corner.v - first - i) * bitmap->height();
    }
    const auto& corners = part.corners;
    for (std::size_t last = 2; last < part.size; ++last)
      Add(pen, bitmap, {corners[0], corners[last - 1], corners[last], corners[last]});
  }
}

void Painter::Add(const Pen& pen, const std::shared_ptr<const Bitmap>& bitmap, const Corners& corners) {
  if (bitmap->empty()) return;
  frame_.patches.push_back({bitmap, corners, pen.clip, pen.tint, pen.additive});
}

}  // namespace curio::desktop
