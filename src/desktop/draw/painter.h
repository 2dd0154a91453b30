#pragma once

#include "desktop/draw/frame.h"
#include "desktop/draw/prints.h"
#include "engine/scene/draw_list.h"

namespace curio::desktop {

class Viewport;

// Turns what the scene wants drawn into a frame for a window of some size. Keep one for all frames: it holds the
// bitmaps, and knows what is moving.
class Painter {
 public:
  Painter(const PictureSource& pictures, const Fonts& fonts);

  Frame Paint(const DrawList& list, PixelSize window);

  // The bitmaps of pictures, texts and particles drawn so far. A screen shown again draws none.
  int prints_made() const { return prints_.made(); }

 private:
  // What holds for all of one item.
  struct Pen {
    Transform transform;  // To the window's pixels.
    PixelBox clip;
    Color color;
    double alpha = 1;
    bool additive = false;
  };

  static Pen PenOf(const DrawItem& item, const Viewport& viewport);
  std::size_t FirstShown(const DrawList& list, const Viewport& viewport) const;
  void NoteHidden(const Pen& pen, const decltype(DrawItem::content)& content);
  void Draw(const Pen& pen, const PictureDraw& draw);
  void Draw(const Pen& pen, const GridDraw& draw);
  void Draw(const Pen& pen, const TextDraw& draw);
  void Draw(const Pen& pen, const ParticlesDraw& draw);
  void DrawArtwork(const Pen& pen, const Artwork& artwork);
  void DrawShownPart(const Pen& pen, const Artwork& artwork, const std::array<Corner, 4>& place);
  bool DrawSliding(const Pen& pen, const Artwork& artwork);
  void DrawNineSlices(const Pen& pen, const Picture& picture, const Rect& rect, const Border& border);
  void DrawRepeating(const Pen& pen, const std::shared_ptr<const Bitmap>& bitmap, const std::vector<Corner>& triangle);
  void Add(const Pen& pen, const std::shared_ptr<const Bitmap>& bitmap, const std::array<Corner, 4>& corners);

  const PictureSource& pictures_;
  const Fonts& fonts_;
  Prints prints_;
  std::shared_ptr<const Bitmap> white_;
  Frame frame_;
};

}  // namespace curio::desktop
