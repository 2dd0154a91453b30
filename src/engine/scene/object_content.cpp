// The members of `Object` for pictures, texts and grids.

#include "base/text.h"
#include "engine/misses.h"
#include "engine/scene/stage/edit.h"

namespace curio {

using stage::Node;
using stage::Stage;

namespace {

// Changes what an object shows as picture, text or grid, and reads it back. Setters pass a lambda
// to Edit, which runs it on the node. Strings go through Replace, which reports to the stage's
// appearance only when the value differs. A setter for one style field copies the present style,
// alters that field and hands the whole to SetStyle. Reading and writing vertices share
// FindVertex, so both agree on the range and on the default frame.
template <typename Field>
TextStyle With(TextStyle style, Field TextStyle::*field, Field value) {
  style.*field = value;
  return style;
}

// Counters set the same text every tick; that must not cost a new layout.
void Replace(Node& node, std::string& field, std::string_view value) {
  if (field == value) return;
  field = std::string(value);
  node.name->stage->appearance.Changed(node);
}

// Null when the grid has no such vertex.
GridVertex* FindVertex(Node& node, int index, std::optional<int> frame) {
  auto& frames = node.props.grid.frames;
  // The casts turn a negative frame or index into a huge number, so the one comparison below
  // refuses it too: -1 becomes the largest size_t.
  const auto at = static_cast<std::size_t>(frame.value_or(node.props.frame));
  return at < frames.size() && static_cast<std::size_t>(index) < frames[at].size() ? &frames[at][index] : nullptr;
}

void SetVertexField(Node& node, int index, std::optional<int> frame, double GridVertex::*field, double value) {
  if (GridVertex* vertex = FindVertex(node, index, frame)) {
    vertex->*field = value;
  } else {
    // The object is there but the vertex is not, so the miss bears both, as in "flag (vertex 9)".
    node.name->stage->misses.Record(MissKind::kObject, Concat(node.name->text, " (vertex ", index, ")"));
  }
}

}  // namespace

Object Object::SetResource(std::string_view resource) const {
  return Edit(__func__, [&](Node& node) {
    // Setting the same resource again must leave live particles and the running clip alone.
    if (node.props.resource == resource) return;
    node.emitter.reset();
    // Called while the node still holds the old resource name; Replace stores the new one last.
    stage::Playback::ResourceChanged(node);
    Replace(node, node.props.resource, resource);
  });
}

Object Object::SetSize(Size size) const {
  return Edit(__func__, [&](Node& node) { node.props.size = size; });
}

Object Object::SetDrawOffset(Vec2 offset) const {
  return Edit(__func__, [&](Node& node) { node.props.draw_offset = offset; });
}

std::string Object::DisplayedText() const { return Exists() ? name_->stage->appearance.Text(*node()).text : ""; }

Object Object::SetText(std::string_view id_or_text) const {
  return Edit(__func__, [&](Node& node) { Replace(node, node.props.text, id_or_text); });
}

Object Object::SetNumber(double number) const { return SetText(FormatNumber(number)); }

Object Object::SetParam(int index, std::string_view text) const {
  return Edit(__func__, [&](Node& node) {
    // An index outside 0 to 4 is passed over without a miss, unlike a wrong vertex index.
    if (static_cast<std::size_t>(index) < kTextParamCount) Replace(node, node.props.params[index], text);
  });
}

Object Object::SetParam(int index, double number) const { return SetParam(index, FormatNumber(number)); }

Object Object::SetRaw(bool raw) const {
  return Edit(__func__, [&](Node& node, Stage& stage) {
    if (node.props.raw == raw) return;
    node.props.raw = raw;
    stage.appearance.Changed(node);
  });
}

Object Object::SetStyle(const TextStyle& style) const {
  return Edit(__func__, [&](Node& node, Stage& stage) {
    // Nothing is compared here, so an equal style also counts as a change.
    node.props.style = style;
    stage.appearance.Changed(node);
  });
}

// With takes the style by value, so the edit never works on a reference into the properties that
// it overwrites.
Object Object::SetFontSize(double size) const { return SetStyle(With(style(), &TextStyle::size, size)); }
Object Object::SetTextColor(Color color) const { return SetStyle(With(style(), &TextStyle::color, color)); }
Object Object::SetAlign(Align align) const { return SetStyle(With(style(), &TextStyle::align, align)); }
Object Object::SetMaxChars(int count) const { return SetStyle(With(style(), &TextStyle::max_chars, count)); }

GridVertex Object::Vertex(int index, std::optional<int> frame) const {
  // A missing object or vertex reads as all zeros, and no miss is recorded for the vertex.
  const GridVertex* vertex = Exists() ? FindVertex(*node(), index, frame) : nullptr;
  return vertex ? *vertex : GridVertex{};
}

Object Object::SetVertex(int index, Vec2 position, std::optional<int> frame) const {
  // Two edits in turn; u and v keep their values.
  return SetVertexX(index, position.x, frame).SetVertexY(index, position.y, frame);
}

Object Object::SetVertexX(int index, double x, std::optional<int> frame) const {
  return Edit(__func__, [&](Node& node) { SetVertexField(node, index, frame, &GridVertex::x, x); });
}

Object Object::SetVertexY(int index, double y, std::optional<int> frame) const {
  return Edit(__func__, [&](Node& node) { SetVertexField(node, index, frame, &GridVertex::y, y); });
}

Object Object::SetVertexV(int index, double v, std::optional<int> frame) const {
  return Edit(__func__, [&](Node& node) { SetVertexField(node, index, frame, &GridVertex::v, v); });
}

}  // namespace curio
