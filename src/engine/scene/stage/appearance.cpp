/*
 * Works out a node's transforms, picture, text layout and bounds, and keeps the measurements in
 * the node itself, even from const calls. Changed drops them and queues the node for Audit, which
 * records the names that lead nowhere. Bounds follow from what the node's kind draws, and the hit
 * area builds on them. A resource or text altered without a call to Changed may go on showing its
 * old measurements.
 */
#include "engine/scene/stage/appearance.h"

#include <algorithm>
#include <utility>

#include "engine/misses.h"
#include "engine/scene/metrics.h"
#include "engine/strings.h"

namespace curio::stage {
namespace {

// What a player has typed is never an id or markup.
bool IsRaw(const Node& node) { return node.props.raw || node.kind == Kind::kEditableText; }

std::optional<Rect> GridBounds(std::span<const GridVertex> vertices) {
  if (vertices.empty()) return std::nullopt;
  Vec2 low{vertices[0].x, vertices[0].y};
  Vec2 high = low;
  for (const GridVertex& vertex : vertices) {
    low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
    high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
  }
  // Vertices at (2, 5) and (8, 1) give a rectangle at (2, 1), 6 wide and 4 high.
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void Appearance::Changed(Node& node) {
  node.picture_size.reset();
  node.resource_measured = false;
  node.text_layout.reset();
  // The flag keeps a node from being queued twice. The measurements above are dropped in any case.
  if (node.awaits_audit || (node.props.resource.empty() && node.props.text.empty())) return;
  node.awaits_audit = true;
  unaudited_.push_back(HandleOf(&node));
}

void Appearance::Audit() {
  for (const Object object : std::exchange(unaudited_, {})) {
    Node* node = NodeOf(object);
    // The node may have been deleted since it was queued. If its name was then taken and queued
    // again, the list holds two handles for it, and clearing the flag lets only the first count.
    if (!node || !std::exchange(node->awaits_audit, false)) continue;
    const std::string& resource = node->props.resource;
    const bool draws_picture = node->IsPicture() || node->kind == Kind::kGrid;
    if (draws_picture && !resource.empty() && !metrics_.PictureSize(resource)) {
      misses_.Record(MissKind::kPicture, resource);
    }
    if (node->IsText() && LacksString(*node)) misses_.Record(MissKind::kString, node->props.text);
  }
}

Transform Appearance::ToParent(const Node& node) const {
  const ObjectProperties& props = node.props;
  const Offsets& offsets = node.LaidOffsets();
  Vec2 position = props.position + offsets.position;
  // The tag names a point in the parent's current clip and frame, and the node rides on it. A tag
  // without such a point adds nothing.
  if (!props.animation_tag.empty() && node.parent) {
    const ObjectProperties& host = node.parent->props;
    position =
        position + metrics_.ClipPoint(host.resource, host.clip, host.frame, props.animation_tag).value_or(Vec2{});
  }
  // Offsets add to position and angle but multiply the scale, the same rule by which the animator
  // folds them in.
  return Transform::Of(position, {props.scale.x * offsets.scale.x, props.scale.y * offsets.scale.y},
                       props.angle + offsets.angle);
}

Transform Appearance::ToScreen(const Node& node) const {
  return node.parent ? ToScreen(*node.parent) * ToParent(node) : ToParent(node);
}

Vec2 Appearance::FromScreen(const Node& node, Vec2 point) const {
  const std::optional<Transform> inverse = ToScreen(node).Inverse();
  return inverse ? inverse->Apply(point) : Vec2{};
}

const std::string& Appearance::Picture(const Node& node) const {
  const ObjectProperties& props = node.props;
  // A dynamic sprite shows its resource or clip until the picture at its url has a known size.
  const bool arrived = node.kind == Kind::kDynamicSprite && !props.url.empty() && metrics_.PictureSize(props.url);
  if (arrived) return props.url;
  if (props.clip.empty()) return props.resource;
  // The answer refers to a string held by the node, and SizeOf tells by that address which
  // measurement applies. A copy would miss the kept sizes.
  return ClipPictureSize(node) ? node.clip_picture : props.resource;
}

const std::optional<Size>& Appearance::ClipPictureSize(const Node& node) const {
  const std::string& resource = node.props.resource;
  const std::string& clip = node.props.clip;
  std::string& name = node.clip_picture;
  // Compares the parts in place, so no string is built while the name still fits. For "hero" and
  // "walk" the kept name must be the 9 characters of "hero/walk". A missing size is kept as well,
  // until either part changes.
  const bool named = name.size() == resource.size() + 1 + clip.size() && name.starts_with(resource) &&
                     name[resource.size()] == '/' && name.ends_with(clip);
  if (!named) {
    name.assign(resource).append("/").append(clip);
    node.clip_picture_size = metrics_.PictureSize(name);
  }
  return node.clip_picture_size;
}

std::optional<Size> Appearance::SizeOf(const Node& node, const std::string& picture) const {
  if (&picture == &node.clip_picture) return node.clip_picture_size;
  if (&picture != &node.props.resource) return metrics_.PictureSize(picture);
  // The flag is set even if no size is found, so a missing picture is not looked up again before
  // the next Changed.
  if (!std::exchange(node.resource_measured, true)) node.resource_size = metrics_.PictureSize(picture);
  return node.resource_size;
}

bool Appearance::LacksString(const Node& node) const {
  return !IsRaw(node) && Strings::LooksLikeId(node.props.text) && !strings_.Find(node.props.text);
}

const std::string& Appearance::LookUp(const std::string& id_or_text) const {
  const std::string* found = strings_.Find(id_or_text);
  // An id without a string is shown as it stands.
  return found ? *found : id_or_text;
}

RichText Appearance::Text(const Node& node) const {
  const ObjectProperties& props = node.props;
  if (IsRaw(node)) return RichText::Plain(props.text);
  std::vector<std::string> params;
  for (const std::string& param : props.params) params.push_back(Strings::LooksLikeId(param) ? LookUp(param) : param);
  return RichText::FromMarkup(Strings::Substitute(LookUp(props.text), params));
}

const TextLayout& Appearance::Layout(const Node& node) const {
  std::unique_ptr<TextLayout>& layout = node.text_layout;
  // A layout made while its string was missing is made anew once the string can be found.
  if (!layout || (layout->awaits_string && !LacksString(node))) {
    const Fit fit = node.kind == Kind::kText ? Fit::kKeepSize : Fit::kShrink;
    layout = std::make_unique<TextLayout>(LayOutText(Text(node), node.props.style, fit, metrics_));
    layout->awaits_string = LacksString(node);
  }
  return *layout;
}

std::optional<Rect> Appearance::PictureBounds(const Node& node) const {
  const ObjectProperties& props = node.props;
  // A node with a clip asks each time, because the clip's name can change which picture is shown.
  // An explicit size needs no picture at all.
  if (!props.size && (!node.picture_size || !props.clip.empty())) {
    const std::string& picture = Picture(node);
    if (!picture.empty()) node.picture_size = SizeOf(node, picture);
  }
  const std::optional<Size>& size = props.size ? props.size : node.picture_size;
  if (!size) return std::nullopt;
  // The pivot is a fraction of the size and lands on the node's origin: 0.5 by 0.5 on a picture of
  // 100 by 40 puts the corner at (-50, -20).
  return Rect{-props.pivot.x * size->w, -props.pivot.y * size->h, size->w, size->h};
}

std::optional<Rect> Appearance::ContentBounds(const Node& node) const {
  if (node.IsPicture()) return PictureBounds(node);
  if (node.IsText()) return Layout(node).bounds;
  if (node.kind == Kind::kGrid) return GridBounds(ShownVertices(node.props));
  if (node.kind == Kind::kScroll) return node.props.crop;
  return std::nullopt;
}

std::optional<Rect> Appearance::Area(const Node& node) const {
  // An input rectangle is taken as it is; the draw offset moves only what is drawn.
  if (node.props.input_rect) return node.props.input_rect->Normalized();
  const std::optional<Rect> bounds = ContentBounds(node);
  if (!bounds) return std::nullopt;
  const Vec2 offset = node.props.draw_offset;
  return Rect{bounds->x + offset.x, bounds->y + offset.y, bounds->w, bounds->h}.Normalized();
}

std::span<const GridVertex> ShownVertices(const ObjectProperties& properties) {
  const auto& frames = properties.grid.frames;
  // Frame 7 of a grid with 3 frames starts the search at 2. Without frames it starts at -1 and the
  // span is empty. The span points into the properties and lasts only as long as their frames are
  // left alone.
  for (int frame = std::min(properties.frame, static_cast<int>(frames.size()) - 1); frame >= 0; --frame) {
    if (!frames[frame].empty()) return frames[frame];
  }
  return {};
}

}  // namespace curio::stage
