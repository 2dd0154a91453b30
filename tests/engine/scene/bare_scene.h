#pragma once

#include "base/random.h"
#include "base/text.h"
#include "engine/content_source.h"
#include "engine/misses.h"
#include "engine/scene/metrics.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"

namespace curio::test {

// Round measures. At font size 20 a character is 10 by 20. The picture "box" is 100 by 60; its clip "open" has ten
// frames in a second and a point "lid" that rises a unit a frame. The picture "tall_box", 100 by 120, opens as slowly.
// The clip "shut" of "box" has a picture of its own, 80 by 50.
class RoundMetrics : public Metrics {
 public:
  double TextWidth(std::string_view text, const Font& font) const override {
    ++texts_measured;
    return static_cast<double>(CharacterCount(text)) * font.size / 2;
  }
  double LineHeight(const Font& font) const override { return font.size; }
  std::optional<Size> PictureSize(std::string_view resource) const override {
    if (resource == "tall_box") return Size{100, 120};
    if (resource == "box/shut") return Size{80, 50};
    return resource == "box" ? std::optional(Size{100, 60}) : std::nullopt;
  }
  std::optional<ClipInfo> Clip(std::string_view resource, std::string_view clip) const override {
    if (clip != "open") return std::nullopt;
    return ClipInfo{.length = resource == "tall_box" ? 2.0 : 1.0, .frames = 10};
  }
  std::optional<Vec2> ClipPoint(std::string_view, std::string_view, int frame, std::string_view point) const override {
    return point == "lid" ? std::optional(Vec2{0, -1.0 * frame}) : std::nullopt;
  }

  mutable int texts_measured = 0;
};

// A scene with no game and no content around it.
struct BareScene {
  struct NoContent : ContentSource {
    std::optional<Value> ReadCollection(std::string_view) override { return std::nullopt; }
    std::optional<StringTable> ReadStringTable(std::string_view) override { return std::nullopt; }
  };

  NoContent content;
  Misses misses;
  Strings strings{content, misses};
  RoundMetrics metrics;
  Random random{1};
  Scene scene{misses, strings, metrics, random};
};

}  // namespace curio::test
