#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/stage/node.h"

namespace curio::stage {

// Owns the nodes by name, and keeps each one's children in drawing order.
class Tree {
 public:
  explicit Tree(Stage& stage) : stage_(stage) {}

  Name& Intern(std::string_view text);
  Node* Lookup(std::string_view text) const;
  std::size_t size() const { return size_; }
  // The editable texts, attached or not, in no order: those that may take typing, where the rest cannot.
  const std::vector<Node*>& editable_texts() const { return editable_texts_; }

  Node& Add(Name& name, Kind kind);
  void Rename(Node& node, Name& free_name);
  void Attach(Node& node, Node& parent);
  void Detach(Node& node);
  // Unlinks the subtree and frees its names.
  std::vector<std::unique_ptr<Node>> Remove(Node& node);
  // The nodes, not fixed themselves, that are detached or hang from a fixed one.
  std::vector<Node*> Tops() const;

 private:
  Stage& stage_;
  std::unordered_map<std::string_view, std::unique_ptr<Name>> names_;
  std::size_t size_ = 0;
  std::vector<Node*> editable_texts_;
  std::uint64_t attachments_ = 0;
};

std::vector<Node*> ChildrenInAttachOrder(const Node& node);

// To be called when a node's z has changed.
void Restack(Node& node);
// To be called when a node's position has changed: a cell cannot leave its place along the list.
void Moved(Node& node);
// Puts a scroll container's cells where its position has them. Does nothing for other kinds.
void ArrangeCells(Node& node);

}  // namespace curio::stage
