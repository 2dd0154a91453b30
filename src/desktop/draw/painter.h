#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/draw/frame.h"
#include "desktop/draw/prints.h"
#include "desktop/draw/screen_hold.h"
#include "engine/scene/draw_list.h"

namespace curio::desktop {

class Viewport;

// Turns what the scene wants drawn into a frame for a window of some size. Keep one for all frames: it holds the
// bitmaps, and knows what is moving.
class Painter {
 public:
  // How long frames are held back at most while their backdrop is drawn (see `ScreenHold`).
  static constexpr std::chrono::nanoseconds kLongestHold = std::chrono::seconds(4);

  // `longest_wait` is how long a frame may wait for the pictures that it draws (see `Prints`); by default until they
  // are done, as a picture of the window would be incomplete without them. `longest_hold` is how long frames are held
  // back while their backdrop is being drawn.
  Painter(const PictureSource& pictures, const Fonts& fonts, std::chrono::nanoseconds longest_wait = Prints::kUntilDone,
          std::chrono::nanoseconds longest_hold = kLongestHold);

  Frame Paint(const DrawList& list, PixelSize window);
  // Whether the frame painted last is to be held back, not shown: it lays its backdrop blank, as that is still being
  // drawn, and not yet for `longest_hold`. Only where frames do not wait for their pictures until they are done.
  bool holds_back() const { return holds_back_; }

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
    // The colour and alpha as a pixel.
    Pixel tint = kWhite;
    // The pixels to a unit of the item's content, across and down.
    Vec2 scale;
  };
  // The last colour and alpha made a tint, which most items share.
  struct Tinted {
    Color color;
    double alpha = 1;
    Pixel tint = MakePixel(1, 1, 1, 1);
  };

  // A picture that a name in the drawing lists stood for, and its artwork, whose rectangle is set at each use. Found
  // by where the name lies, which mostly stays from frame to frame, and kept while the frames show it.
  struct Found {
    std::string name;
    const Picture* picture = nullptr;
    Artwork artwork;
    // The last frame that showed it.
    long frame = 0;
  };
  using Triangle = std::array<Corner, 3>;
  using Corners = std::array<Corner, 4>;
  // The corners of a grid of nine slices, and all that they were made of.
  struct Sliced {
    // Numbers only, compared as bits.
    struct Key {
      Transform transform;
      Rect rect;
      Border border;
      Size size;
      Size bitmap;
      double still;
    };
    static_assert(sizeof(Key) == 19 * sizeof(double));
    Key key;
    std::array<Corners, 9> corners;
    bool made = false;
  };

  static Pen PenOf(const DrawItem& item, const Viewport& viewport);
  Pixel TintOf(Color color, double alpha);
  // Null if there is no such picture.
  Found* Find(std::string_view resource);
  // Forgets the names that the last frame did not show once there are many of them.
  void ForgetUnshown();
  std::size_t FirstShown(const DrawList& list, const Viewport& viewport);
  void NoteHidden(const Pen& pen, const decltype(DrawItem::content)& content);
  void Draw(const Pen& pen, const PictureDraw& draw);
  void Draw(const Pen& pen, const GridDraw& draw);
  void Draw(const Pen& pen, const TextDraw& draw);
  void Draw(const Pen& pen, const ParticlesDraw& draw);
  void DrawArtwork(const Pen& pen, const Artwork& artwork);
  void DrawShownPart(const Pen& pen, const Artwork& artwork, const std::array<Corner, 4>& place);
  bool DrawSliding(const Pen& pen, const Artwork& artwork);
  // `artwork` is the picture's, over its own size at the corner of `rect`.
  void DrawNineSlices(const Pen& pen, const Picture& picture, const Artwork& artwork, const Rect& rect,
                      const Border& border);
  // Row by row, from the top left, over `rect` from a bitmap of the picture, whose own size is `size`.
  static std::array<Corners, 9> SliceCorners(const Pen& pen, const Bitmap& bitmap, Size size, const Rect& rect,
                                             const Border& border, bool still);
  void DrawRepeating(const Pen& pen, const std::shared_ptr<const Bitmap>& bitmap, const Triangle& triangle);
  void Add(const Pen& pen, const std::shared_ptr<const Bitmap>& bitmap, const std::array<Corner, 4>& corners);
  // Whether the item's picture fills the window, as a screen's backdrop does.
  static bool Fills(const Pen& pen, const Picture& picture, const Rect& rect, const PixelBox& box);

  const PictureSource& pictures_;
  const Fonts& fonts_;
  Prints prints_;
  std::shared_ptr<const Bitmap> white_;
  Frame frame_;
  // As many as the last frame had, which the next is likely to have too.
  std::size_t patches_before_ = 0;
  Tinted tinted_;
  // The grids of nine slices in the order that the last frame drew them, and how many this frame has drawn.
  std::vector<Sliced> sliced_;
  std::size_t sliced_now_ = 0;
  // By where their names lie.
  std::unordered_map<const char*, Found> found_;
  long frames_ = 0;
  // How many of `found_` this frame has shown so far.
  std::size_t found_now_ = 0;
  // The window's box in this frame, and whether the frame lays a backdrop blank.
  PixelBox box_;
  bool backdrop_blank_ = false;
  ScreenHold hold_;
  bool holds_back_ = false;
};

}  // namespace curio::desktop
