/*
 * Walks the node tree from the root and writes a flat draw list, back to front. Each node combines
 * what its parent handed down with its own transform, colour, alpha and crop, adds its own content
 * if that can be seen, and passes the result on to its children. A node that is hidden, fully
 * transparent, collapsed or cropped away ends the walk for its whole subtree.
 */
#include "engine/scene/stage/painter.h"

#include <algorithm>

namespace curio::stage {
namespace {

// Outlines and shadows reach beyond a text's bounds.
constexpr double kCullMargin = 16;

// What an object hands down to its children and its own drawing.
struct Handed {
  // Leads from the node's own space to the screen once Visit has multiplied in ToParent; before
  // that, from its parent's.
  Transform transform;
  Color color;
  double alpha = 1;
  std::optional<Rect> clip;
};

class Painter {
 public:
  Painter(const Stage& stage, const Node* caret_owner, DrawList& list)
      : stage_(stage), appearance_(stage.appearance), caret_owner_(caret_owner), list_(list) {}

  // `handed` comes by value, so what a node changes reaches its descendants but not its siblings.
  void Visit(const Node& node, Handed handed) {
    if (!stage_.Shows(node)) return;
    handed.alpha *= std::clamp(node.props.alpha + node.LaidOffsets().alpha, 0.0, 1.0);
    if (handed.alpha <= 0) return;
    handed.transform = handed.transform * appearance_.ToParent(node);
    // A scale of zero leaves nothing to draw here or below.
    if (!handed.transform.Invertible()) return;
    handed.color = handed.color * node.props.color;
    // Dims the rooms under the hub, while the interface layer, which hangs beside it, keeps its
    // brightness.
    if (&node == &stage_.hub) handed.color = handed.color * Color::Grey(stage_.room_brightness);
    if (node.props.crop) {
      // The clip is an upright box on the screen, so a turned crop clips to the box around it.
      // Nested crops can only narrow the area.
      const Rect crop = handed.transform.Bounds(*node.props.crop);
      handed.clip = handed.clip ? handed.clip->Intersection(crop) : crop;
      if (handed.clip->IsEmpty()) return;
    }
    // Comes before the children, so that they are drawn over their parent.
    AddContent(node, handed);
    for (const Node* child : node.children) Visit(*child, handed);
  }

 private:
  void AddContent(const Node& node, const Handed& handed) {
    const std::optional<Rect> bounds = appearance_.ContentBounds(node);
    // Only particles draw without bounds.
    if (!bounds && node.kind != Kind::kParticles) return;
    const ObjectProperties& props = node.props;
    // The draw offset shifts this node's own picture only; the children and the crop use the
    // transform without it.
    const Transform transform = handed.transform * Transform{.tx = props.draw_offset.x, .ty = props.draw_offset.y};
    if (bounds && !IsInView(transform, handed.clip, *bounds)) return;

    DrawContent content;
    if (node.IsText()) {
      const TextLayout& layout = appearance_.Layout(node);
      const std::optional<Rect> caret = &node == caret_owner_ ? std::optional(layout.caret) : std::nullopt;
      // An empty text is still drawn while it holds the caret.
      if (layout.runs.empty() && !caret) return;
      content = TextDraw{&props.style, layout.font_size, layout.runs, caret};
    } else if (const std::string* picture = node.IsPicture() && bounds ? &appearance_.Picture(node) : nullptr;
               picture && !picture->empty()) {
      content = PictureDraw{*picture, props.clip, props.frame, *bounds, props.border};
    } else if (node.kind == Kind::kGrid && bounds && !props.resource.empty()) {
      content = GridDraw{props.resource, props.grid.columns, ShownVertices(props)};
    } else if (node.kind == Kind::kParticles && node.emitter && !node.emitter->sprites().empty()) {
      content = node.emitter->Draw();
    } else {
      return;
    }
    list_.items.push_back({transform, handed.color, handed.alpha, handed.clip, content});
  }

  // A clip, where there is one, takes the place of the screen as the area to meet. The margin
  // widens the box on every side: a box 100 wide is tested as 132 wide.
  bool IsInView(const Transform& transform, const std::optional<Rect>& clip, Rect bounds) const {
    const Rect box = transform.Bounds(bounds);
    const Rect reach = Rect::Centered({box.w + 2 * kCullMargin, box.h + 2 * kCullMargin}, box.Center());
    return reach.Intersects(clip.value_or(Rect{0, 0, list_.screen.w, list_.screen.h}));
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
