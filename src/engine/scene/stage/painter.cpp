#include "engine/scene/stage/painter.h"

#include <algorithm>

namespace curio::stage {
namespace {

// Outlines and shadows reach beyond a text's bounds.
constexpr double kCullMargin = 16;

class Painter {
 public:
  Painter(const Stage& stage, const Node* caret_owner, DrawList& list)
      : stage_(stage), appearance_(stage.appearance), caret_owner_(caret_owner), list_(list) {}

  // `item` carries what the ancestors hand down.
  void Visit(const Node& node, DrawItem item) {
    if (!stage_.Shows(node)) return;
    item.alpha *= std::clamp(node.props.alpha + node.offsets.alpha, 0.0, 1.0);
    item.transform = item.transform * appearance_.ToParent(node);
    if (item.alpha <= 0 || !item.transform.Inverse()) return;
    item.color = item.color * node.props.color;
    if (&node == &stage_.hub) item.color = item.color * Color::Grey(stage_.room_brightness);
    if (node.props.crop) {
      const Rect crop = item.transform.Bounds(*node.props.crop);
      item.clip = item.clip ? item.clip->Intersection(crop) : crop;
      if (item.clip->IsEmpty()) return;
    }
    AddContent(node, item);
    for (const Node* child : node.children) Visit(*child, item);
  }

 private:
  void AddContent(const Node& node, DrawItem item) {
    const ObjectProperties& props = node.props;
    item.transform = item.transform * Transform{.tx = props.draw_offset.x, .ty = props.draw_offset.y};
    const std::optional<Rect> bounds = appearance_.ContentBounds(node);
    if (bounds && !IsInView(item, *bounds)) return;

    if (node.IsText()) {
      const TextLayout& layout = appearance_.Layout(node);
      const std::optional<Rect> caret = &node == caret_owner_ ? std::optional(layout.caret) : std::nullopt;
      if (layout.runs.empty() && !caret) return;
      item.content = TextDraw{&props.style, layout.font_size, layout.runs, caret};
    } else if (node.IsPicture() && bounds && !appearance_.Picture(node).empty()) {
      item.content = PictureDraw{appearance_.Picture(node), props.clip, props.frame, *bounds, props.border};
    } else if (node.kind == Kind::kGrid && bounds && !props.resource.empty()) {
      item.content = GridDraw{props.resource, props.grid.columns, ShownVertices(props)};
    } else if (node.emitter && !node.emitter->sprites().empty()) {
      item.content = node.emitter->Draw();
    } else {
      return;
    }
    list_.items.push_back(item);
  }

  bool IsInView(const DrawItem& item, Rect bounds) const {
    const Rect box = item.transform.Bounds(bounds);
    const Rect reach = Rect::Centered({box.w + 2 * kCullMargin, box.h + 2 * kCullMargin}, box.Center());
    return reach.Intersects(item.clip.value_or(Rect{0, 0, list_.screen.w, list_.screen.h}));
  }

  const Stage& stage_;
  const Appearance& appearance_;
  const Node* caret_owner_;
  DrawList& list_;
};

}  // namespace

void Paint(const Stage& stage, const Node* caret_owner, DrawList& list) {
  list.screen = stage.screen;
  list.items.clear();
  Painter(stage, caret_owner, list).Visit(stage.root, {});
}

}  // namespace curio::stage
