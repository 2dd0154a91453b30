/*
 * Keeps nodes in named slots and links them into trees whose child lists are sorted for drawing.
 * Names are interned once and keep their slot for the tree's lifetime, while the node inside comes
 * and goes through Add, Rename and Remove. Whatever changes a child list ends in ArrangeCells,
 * because a cell's rank among its siblings decides its place in a scroll container.
 */
#include "engine/scene/stage/tree.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace curio::stage {
namespace {

bool IsBehind(const Node* a, const Node* b) {
  return std::tie(a->props.z, a->attach_order) < std::tie(b->props.z, b->attach_order);
}

// The list must be sorted and without the child, as the place is found by binary search.
void InsertChild(Node& parent, Node& child) {
  parent.children.insert(std::upper_bound(parent.children.begin(), parent.children.end(), &child, IsBehind), &child);
  ArrangeCells(parent);
}

}  // namespace

Name& Tree::Intern(std::string_view text) {
  if (const auto found = names_.find(text); found != names_.end()) return *found->second;
  auto name = std::make_unique<Name>(std::string(text), &stage_);
  // The map stores only a view, so the key must point into the heap-held Name, which stays put
  // when the map rehashes, and not into the caller's text.
  const std::string_view key = name->text;
  return *names_.emplace(key, std::move(name)).first->second;
}

Node* Tree::Lookup(std::string_view text) const {
  const auto found = names_.find(text);
  return found == names_.end() ? nullptr : found->second->node.get();
}

// The name must have no node yet: one already there would be destroyed while its relatives and
// `editable_texts_` still pointed at it.
Node& Tree::Add(Name& name, Kind kind) {
  name.node = std::make_unique<Node>();
  name.node->name = &name;
  name.node->kind = kind;
  ++size_;
  if (kind == Kind::kEditableText) editable_texts_.push_back(name.node.get());
  return *name.node;
}

// Only the owning slot changes. The node keeps its address, so the pointers of its parent, its
// children and `editable_texts_` stay good.
void Tree::Rename(Node& node, Name& free_name) {
  free_name.node = std::move(node.name->node);
  node.name = &free_name;
}

void Tree::Attach(Node& node, Node& parent) {
  Detach(node);
  node.parent = &parent;
  // A fresh number even under the same parent: of two siblings at z 0 numbered 1 and 2, attaching
  // the first again makes it 3 and puts it last.
  node.attach_order = ++attachments_;
  InsertChild(parent, node);
}

void Tree::Detach(Node& node) {
  Node* parent = std::exchange(node.parent, nullptr);
  if (!parent) return;
  std::erase(parent->children, &node);
  ArrangeCells(*parent);
}

std::vector<std::unique_ptr<Node>> Tree::Remove(Node& node) {
  Detach(node);
  std::vector<std::unique_ptr<Node>> removed;
  removed.push_back(std::move(node.name->node));
  for (std::size_t i = 0; i < removed.size(); ++i) {
    // The vector is also the queue of a breadth-first walk. Growing it moves the owning pointers
    // but not the nodes, so the child list being read stays valid.
    for (Node* child : removed[i]->children) removed.push_back(std::move(child->name->node));
  }
  size_ -= removed.size();
  for (const std::unique_ptr<Node>& gone : removed) {
    if (gone->kind == Kind::kEditableText) std::erase(editable_texts_, gone.get());
  }
  return removed;
}

std::vector<Node*> Tree::Tops() const {
  std::vector<Node*> tops;
  for (const auto& [text, name] : names_) {
    Node* node = name->node.get();
    if (node && !node->fixed && (!node->parent || node->parent->fixed)) tops.push_back(node);
  }
  return tops;
}

std::vector<Node*> ChildrenInAttachOrder(const Node& node) {
  std::vector<Node*> children = node.children;
  std::sort(children.begin(), children.end(), [](Node* a, Node* b) { return a->attach_order < b->attach_order; });
  return children;
}

// The changed z may have left the list out of order, so the node is taken out by address before
// the sorted insertion. It keeps its `attach_order`.
void Restack(Node& node) {
  if (!node.parent) return;
  std::erase(node.parent->children, &node);
  InsertChild(*node.parent, node);
}

void Moved(Node& node) {
  if (node.parent) ArrangeCells(*node.parent);
}

void ArrangeCells(Node& node) {
  if (node.kind != Kind::kScroll) return;
  const ObjectProperties& list = node.props;
  const Rect window = list.crop.value_or(Rect{});
  const bool horizontal = list.axis == Axis::kHorizontal;
  double index = 0;
  for (Node* cell : node.children) {
    // `scroll_position` counts in cells. With cells of 100, the first one's position is 50 past
    // the window's at scroll 0, and 50 before it at scroll 1.
    const double offset = (index++ + 0.5 - list.scroll_position) * list.cell_size;
    if (horizontal) {
      cell->props.position.x = window.x + offset;
    } else {
      cell->props.position.y = window.y + offset;
    }
  }
}

}  // namespace curio::stage
