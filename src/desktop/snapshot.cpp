/*
 * Paints a draw list into a bitmap in memory and saves it as a PNG, with one set of fonts for
 * measuring and painting.
 */
#include "desktop/snapshot.h"

#include "desktop/draw/font_metrics.h"
#include "desktop/draw/painter.h"
#include "desktop/draw/picture_file.h"
#include "desktop/draw/rasterizer.h"

namespace curio::desktop {

struct Snapshot::Tools {
  explicit Tools(const PictureSource& source) : pictures(source) {}

  const PictureSource& pictures;
  Fonts fonts;
  // Built from the two members above, so it must stay below them: members are initialised in the
  // order of declaration.
  FontMetrics metrics{pictures, fonts};
};

Snapshot::Snapshot(const PictureSource& pictures) : tools_(std::make_unique<Tools>(pictures)) {}

Snapshot::~Snapshot() = default;

Metrics& Snapshot::metrics() { return tools_->metrics; }

void Snapshot::Save(const DrawList& list, const std::string& file, double zoom) {
  Painter painter(tools_->pictures, tools_->fonts);
  Bitmap canvas;
  Rasterize(painter.Paint(list, {WholePixels(list.screen.w * zoom), WholePixels(list.screen.h * zoom)}), canvas);
  SavePng(canvas, file);
}

}  // namespace curio::desktop
