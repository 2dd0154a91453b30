#pragma once

#include "engine/picture_source.h"
#include "engine/scene/metrics.h"

namespace curio {

// Measures without a window: pictures and clips as the pack has them, and text as if every character were as wide as
// the game's face is on average. A window overrides the two text measures with those of real fonts.
class FixedMetrics : public Metrics {
 public:
  // `pictures` must outlive it.
  explicit FixedMetrics(const PictureSource& pictures) : pictures_(pictures) {}

  double TextWidth(std::string_view text, const Font& font) const override;
  double LineHeight(const Font& font) const override;

  std::optional<Size> PictureSize(std::string_view resource) const override;
  std::optional<ClipInfo> Clip(std::string_view resource, std::string_view clip) const override;
  std::optional<Vec2> ClipPoint(std::string_view resource, std::string_view clip, int frame,
                                std::string_view point) const override;

 private:
  const PictureClip* FindClip(std::string_view resource, std::string_view clip) const;

  const PictureSource& pictures_;
};

}  // namespace curio
