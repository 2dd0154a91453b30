// The gradients of an SVG picture, each read once, as the shapes that it paints first ask for it.
#pragma once

#include <cstddef>
#include <optional>
#include <pugixml.hpp>
#include <unordered_map>

#include "engine/svg/document.h"
#include "storage/picture/svg_tree.h"

namespace curio::storage::picture {

class Gradients {
 public:
  Gradients(SvgTree& tree, svg::Document& document) : tree_(tree), document_(document) {}

  // The index in the document of the gradient of the element, with its stops and its attributes, or those of the
  // gradients that it refers to, one after another, where it gives none.
  std::size_t At(const pugi::xml_node& element);

 private:
  SvgTree& tree_;
  svg::Document& document_;
  std::unordered_map<pugi::xml_node_struct*, std::size_t> read_;
};

}  // namespace curio::storage::picture
