// An SVG file parsed, with what each step of its reading shares: its ids, its style sheets, the bounds on its nesting
// and counts, and what it tells.
#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/svg/document.h"
#include "storage/asset_folder.h"
#include "storage/picture/properties.h"
#include "storage/picture/style_rules.h"

namespace curio::storage::picture {

// The last of an attribute given twice; empty where it is not given.
std::string_view Attribute(const pugi::xml_node& element, std::string_view name);
bool Given(const pugi::xml_node& element, std::string_view name);
// What an element refers to by `href`, or by `xlink:href` where it gives none.
std::string_view Reference(const pugi::xml_node& element);
// Whether the element is of that name, and whether it is a gradient, linear or radial.
bool Named(const pugi::xml_node& element, std::string_view name);
bool IsGradient(const pugi::xml_node& element);

class SvgTree {
 public:
  explicit SvgTree(const SourceFile& file) : file_(file) {}

  // Parses the file and takes its sheets and ids, its root's size and view box into `document`; false, with why it is
  // refused, where it is no SVG picture or passes a bound.
  bool Parse(svg::Document& document);

  const pugi::xml_node& root() const { return root_; }
  const LengthBasis& basis() const { return basis_; }
  // The first element of the id.
  pugi::xml_node Find(std::string_view id) const;

  // The element's computed style over `parent`'s; where `tell`, what it declares and is not read is told.
  Style StyleOf(const pugi::xml_node& element, const Style& parent, bool tell);
  // The style of an element that is not walked through, as a gradient's, from the root down.
  Style StyleAt(const pugi::xml_node& element);

  int LineOf(const pugi::xml_node& node) const;
  // Tells what is not drawn, once for each kind at each element, and no more than so much of a picture, as every run
  // tells it.
  void Tell(const pugi::xml_node& node, std::string_view what);
  // False, keeping the first refusal: "file:line: what", and " is left blank" where `left_blank`.
  bool Refuse(const pugi::xml_node& node, const std::string& what, bool left_blank = true);

  const std::string& refused() const { return refused_; }
  std::vector<std::string> TakeTold() { return std::move(told_); }

 private:
  bool Survey();
  bool View(svg::Document& document);
  // Tells each entity that the picture declares and the element refers to, in its attributes or its text.
  void TellEntities(const pugi::xml_node& element);
  std::vector<Declaration> Declared(const pugi::xml_node& element);

  const SourceFile& file_;
  pugi::xml_document xml_;
  pugi::xml_node root_;
  StyleRules rules_;
  std::unordered_map<std::string_view, pugi::xml_node> ids_;
  // The styles of the elements whose styles hold comments, without them.
  std::unordered_map<pugi::xml_node_struct*, std::string> styles_;
  LengthBasis basis_;
  // The general entities that the picture's document type declares.
  std::unordered_set<std::string> entities_;
  double looked_at_ = 0;
  std::string refused_;
  static constexpr std::size_t kMostTold = 100;
  std::vector<std::string> told_;
  std::unordered_set<std::string> told_kinds_;
};

}  // namespace curio::storage::picture
