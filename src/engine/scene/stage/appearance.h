#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/stage/node.h"
#include "engine/scene/transform.h"

namespace curio {
class Metrics;
class Misses;
class Strings;
}  // namespace curio

namespace curio::stage {

// Where a node stands and what room it takes. Texts and pictures are measured when first asked for, then kept.
class Appearance {
 public:
  Appearance(Misses& misses, const Strings& strings, const Metrics& metrics)
      : misses_(misses), strings_(strings), metrics_(metrics) {}

  // To be called when a node's picture, text or text style has changed.
  void Changed(Node& node);
  // Records the pictures and display strings that changed nodes name in vain. It waits for the tick because a
  // template's value is often replaced at once, and a module's strings are loaded after its layout.
  void Audit();

  Transform ToParent(const Node& node) const;
  Transform ToScreen(const Node& node) const;
  // Under a scale of 0 every point maps to the origin.
  Vec2 FromScreen(const Node& node, Vec2 point) const;

  const std::string& Picture(const Node& node) const;
  RichText Text(const Node& node) const;
  const TextLayout& Layout(const Node& node) const;

  // In the node's own space, without its draw offset.
  std::optional<Rect> ContentBounds(const Node& node) const;
  // Where it can be hit: its input rectangle, or else what it draws.
  std::optional<Rect> Area(const Node& node) const;

 private:
  bool LacksString(const Node& node) const;
  const std::string& LookUp(const std::string& id_or_text) const;
  std::optional<Rect> PictureBounds(const Node& node) const;
  // Of "<resource>/<clip>", if there is such a picture.
  const std::optional<Size>& ClipPictureSize(const Node& node) const;
  // Of `picture`, which is one that `Picture` answers for the node.
  std::optional<Size> SizeOf(const Node& node, const std::string& picture) const;

  Misses& misses_;
  const Strings& strings_;
  const Metrics& metrics_;
  std::vector<Object> unaudited_;
};

// The vertices that a grid shows: those of its frame, or of the nearest one before it that has any.
std::span<const GridVertex> ShownVertices(const ObjectProperties& properties);

}  // namespace curio::stage
