#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/metrics.h"
#include "engine/scene/object.h"
#include "engine/scene/stage/emitter.h"
#include "engine/scene/stage/text_layout.h"

// What stands behind the scene's handles. Nothing outside engine/scene includes this folder.
namespace curio::stage {

class Stage;
struct Track;

inline constexpr std::size_t kChannelCount = static_cast<std::size_t>(Channel::kCropHeight) + 1;

// Sums of frame times fall a hair short of the round lengths that they should reach.
inline constexpr Seconds kTimeTolerance = 1e-9;

// What relative tracks lay over the stored values.
struct Offsets {
  Vec2 position;
  Vec2 scale{1, 1};
  double angle = 0;
  double alpha = 0;
};
inline constexpr Offsets kNoOffsets{};

// How far an object's clip or timer has come.
struct Playhead {
  Seconds elapsed = 0;
  bool is_timer = false;
  bool finished = false;
  bool end_due = false;  // finished in this tick, and the end action has yet to run
  bool listed = false;
  // What the metrics told of the clip, asked once for each resource and clip rather than at every tick.
  bool clip_known = false;
  std::optional<ClipInfo> clip;
};

struct Node {
  Name* name = nullptr;
  Kind kind = Kind::kPlain;
  bool fixed = false;
  // Whether a relative track has laid offsets that may differ from none. Each frame reads the offsets of every node
  // that it shows, where they lie far from the rest that it reads; while there are none, they are not fetched.
  bool has_offsets = false;
  Node* parent = nullptr;
  std::vector<Node*> children;  // back to front
  std::uint64_t attach_order = 0;

  ObjectProperties props;
  Offsets offsets;
  std::array<Track*, kChannelCount> tracks{};
  Playhead playhead;
  std::unique_ptr<Emitter> emitter;

  bool awaits_audit = false;
  mutable std::optional<Size> picture_size;
  // What the metrics told of the pictures that it may show, asked once for each name rather than at every frame.
  mutable bool resource_measured = false;
  mutable std::optional<Size> resource_size;
  mutable std::string clip_picture;  // "<resource>/<clip>", which is shown if there is such a picture
  mutable std::optional<Size> clip_picture_size;
  mutable std::unique_ptr<TextLayout> text_layout;

  const Offsets& LaidOffsets() const { return has_offsets ? offsets : kNoOffsets; }

  bool IsText() const { return kind == Kind::kText || kind == Kind::kAdaptiveText || kind == Kind::kEditableText; }
  bool IsPicture() const { return kind == Kind::kSprite || kind == Kind::kDynamicSprite || kind == Kind::kAnimation; }

  // Whether time passes for it: neither it nor an ancestor is inactive.
  bool Runs() const {
    for (const Node* node = this; node; node = node->parent) {
      if (!node->props.active) return false;
    }
    return true;
  }

  bool IsInside(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent) {
      if (node == &ancestor) return true;
    }
    return false;
  }
};

// A name once used lasts as long as the scene. Handles point at it, so finding their object costs no lookup.
struct Name {
  std::string text;
  Stage* stage = nullptr;
  std::unique_ptr<Node> node;

  Object Handle() { return Object(this); }
  static Node* NodeOf(Object object) { return object.name_ ? object.name_->node.get() : nullptr; }
};

inline Node* NodeOf(Object object) { return Name::NodeOf(object); }
inline Object HandleOf(const Node* node) { return node ? node->name->Handle() : Object(); }

}  // namespace curio::stage
