/*
 * Turns the elements of an expanded layout into the engine's objects, one recursive walk for each
 * root. One LayoutReader serves all the roots, so a name used twice is found across the whole
 * layout. ReadObject takes name and parent itself, offers the other attributes to a WiringReader,
 * and hands what that declines to the engine as a property. The order after the attributes
 * matters: the wiring is settled once they are all read, then the name is claimed, and then the
 * children are read, whose default names build on it.
 */
#include "storage/layout/layout_reader.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/scene/attributes.h"

namespace curio::storage {
namespace {

// XML's habit is the hyphen and the engine's the underscore; either is understood.
std::string Underscored(const std::string& name) { return ReplaceAll(name, "-", "_"); }

// Quotes the name as the layout wrote it, hyphens included, not the underscored form that the
// readers compare.
ContentError BadValue(const Attribute& attribute) {
  return {attribute.place, "'" + attribute.name + "' cannot be \"" + attribute.value + "\""};
}

template <class T>
T Choose(const Attribute& attribute, std::initializer_list<std::pair<std::string_view, T>> choices) {
  // Words match exactly, so hover="True" is refused.
  for (const auto& [word, meaning] : choices) {
    if (attribute.value == word) return meaning;
  }
  throw BadValue(attribute);
}

// Gathers an object's wiring attributes, which may come in any order.
class WiringReader {
 public:
  // False if the attribute is not about taps.
  bool Read(const std::string& name, const Attribute& attribute) {
    if (name == "tap") {
      ReadAnimation(attribute);
      return true;
    }
    if (name == "rest_scale") {
      const std::optional<double> scale = ParseNumber(attribute.value);
      if (!scale) throw BadValue(attribute);
      wiring_.rest_scale = *scale;
    } else if (name == "hover") {
      wiring_.hover = Choose<bool>(attribute, {{"1", true}, {"true", true}, {"0", false}, {"false", false}});
    } else if (name == "cursor") {
      wiring_.cursor = attribute.value;
    } else if (name == "enter_type") {
      wiring_.enter_type = attribute.value;
    } else if (name == "command") {
      wiring_.command = attribute.value;
    } else if (name == "tooltip") {
      wiring_.tooltip = attribute.value;
    } else {
      return false;
    }
    detail_ = &attribute;
    return true;
  }

  // Details without a tap are an error that names the last of them, while tap="none" drops them
  // silently, so they may stay on an object that is not wired.
  std::optional<TapWiring> Result() const {
    if (is_wired_.value_or(false)) return wiring_;
    if (!is_wired_ && detail_ != nullptr) throw ContentError(detail_->place, "'" + detail_->name + "' needs 'tap'");
    return std::nullopt;
  }

 private:
  void ReadAnimation(const Attribute& tap) {
    using enum TapWiring::Animation;
    is_wired_ = tap.value != "none";
    if (!*is_wired_) return;
    wiring_.animation =
        Choose<TapWiring::Animation>(tap, {{"plain", kPlain}, {"glow", kGlow}, {"icon", kIcon}, {"grow", kGrow}});
  }

  TapWiring wiring_;
  // Empty until a tap is read, which Result tells apart from the false of "none".
  std::optional<bool> is_wired_;
  // Points into the element's own attributes, which outlive the reader in ReadObject.
  const Attribute* detail_ = nullptr;
};

void ReadProperty(const std::string& name, const Attribute& attribute, ObjectProperties& properties) {
  // Only res gets the content prefix; an error still quotes the value as written.
  switch (SetAttribute(properties, name, name == "res" ? WithContentPrefix(attribute.value) : attribute.value)) {
    case AttributeResult::kSet:
      return;
    case AttributeResult::kUnknownName:
      throw ContentError(attribute.place, "unknown attribute '" + attribute.name + "'");
    case AttributeResult::kBadValue:
      throw BadValue(attribute);
  }
}

class LayoutReader {
 public:
  Layout::Root ReadRoot(const Element& element) {
    Layout::Root root;
    root.object = ReadObject(element, "", &root.parent);
    return root;
  }

 private:
  // `parent` receives a root's attribute of that name, and is null for all other objects.
  LayoutObject ReadObject(const Element& element, std::string default_name, std::string* parent) {
    const std::optional<Kind> kind = KindFromName(Underscored(element.tag));
    if (!kind) throw ContentError(element.place, "unexpected element <" + element.tag + ">");

    LayoutObject object{.kind = *kind, .name = std::move(default_name)};
    WiringReader wiring;
    for (const Attribute& attribute : element.attributes) {
      const std::string name = Underscored(attribute.name);
      if (name == "name") {
        object.name = attribute.value;
      } else if (name == "parent") {
        if (parent == nullptr) throw ContentError(attribute.place, "only a root can name its parent");
        *parent = attribute.value;
      } else if (!wiring.Read(name, attribute)) {
        ReadProperty(name, attribute, object.properties);
      }
    }
    object.tap = wiring.Result();
    // A root comes with an empty default name, so one without a name attribute is refused here.
    ClaimName(object.name, element.place);

    for (const Element& child : element.children) {
      // The number is the child's place among its siblings, named ones counted too: under "menu"
      // an unnamed second child is "menu~2", and its own unnamed first child "menu~2~1".
      object.children.push_back(ReadObject(child, Concat(object.name, '~', object.children.size() + 1), nullptr));
    }
    return object;
  }

  void ClaimName(const std::string& name, const Place& place) {
    if (name.empty()) throw ContentError(place, "this object needs a name");
    // An earlier entry is left alone by try_emplace, so `first` holds the place of the first use.
    // Generated names are claimed too and may clash with written ones.
    if (const auto [first, is_new] = names_.try_emplace(name, place); !is_new) {
      throw ContentError(place, "the name '" + name + "' is already used at " + first->second.ToText());
    }
  }

  std::map<std::string, Place> names_;
};

}  // namespace

Layout ReadLayout(const std::vector<Element>& roots) {
  LayoutReader reader;
  Layout layout;
  for (const Element& root : roots) layout.roots.push_back(reader.ReadRoot(root));
  return layout;
}

}  // namespace curio::storage
