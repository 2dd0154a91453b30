#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"
#include "engine/picture_source.h"

namespace curio::desktop {

// A picture to be drawn by another process: an SVG picture's document, and the size and part of it to draw. What it
// names is held by its maker while it is drawn; in the copy, it lies in the memory that the copy was handed, and is
// read there in place.
struct DrawingOrder {
  // As `svg::ToBytes` gives it.
  std::string_view document;
  PixelSize size;
  Rect part;
  // The most edges that one of its shapes is laid in, as estimated.
  double edges = 0;
  // Where each of its document's shapes may draw; none if that is not known.
  std::span<const ShapeRows> shapes;
};

// Draws the order in a copy of this program started for it alone, for the drawing that the calling thread draws for,
// if any, as one of its threads would: the copy's processor time counts among theirs, and it is ended at once, wherever
// it stands inside a band, as soon as the drawing is given up or its threads have drawn for their time together, and
// it is ended by the system once it has drawn for what is left of that time. A picture whose drawing would never
// finish, or would bring the copy down, takes nothing of the program's own with it. At most four copies draw at once;
// a drawing waits for its turn. Empty if the copy ended as the drawing would have in the program: given up, out of its
// time, or with nothing that the drawing could draw. A copy ended by any signal or a status of its own once it had
// begun, which the program sent it no signal for, ends without its pixels, which the program may fail to draw as well;
// one that could not be started, or ended before it began, leaves the picture to the caller to draw.
struct CopysEnd {
  // Its pixels, or none where it ended without them.
  Bitmap drawn;
  // Whether the caller is to draw the picture itself.
  bool draw_here = false;
  // How it ended, where it was started and ended without its pixels otherwise than the drawing would have in the
  // program: "was ended by signal 11 (Segmentation fault)".
  std::string failure;
};
CopysEnd DrawInAProcess(const DrawingOrder& order);

// In a copy started by `DrawInAProcess`, draws its order with `draw`, hands the pixels over and ends the copy, before
// anything of the program's own has started; in any other program, does nothing. `draw` may use nothing of the
// program's that is made as it starts.
void DrawTheOrderIfStartedFor(Bitmap (*draw)(const DrawingOrder& order));

}  // namespace curio::desktop
