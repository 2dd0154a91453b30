/*
 * Expands a layout's templates, styles, repeats, variables and conditions into plain elements.
 * ExpandLayout first collects the layout's own definitions and turns its root attributes into
 * variables, then passes the other children in order to the Expander, which walks them recursively
 * and appends what they yield to an output list. A Scope goes down with the walk: it is copied
 * where variables must not leak out and shared where a <let> must reach its later siblings. A
 * <use> expands its own content in the caller's scope and the template's body in a fresh one.
 * Faults become ContentErrors with a place.
 */
#include "storage/layout/expansion.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "storage/layout/variables.h"

namespace curio::storage {
namespace {

// Templates or styles nested deeper than this are taken to include themselves.
constexpr int kMaxNesting = 32;
// Bounds only the from/to form of <repeat>; a list of words is as long as its text.
constexpr long kMaxRepeats = 10000;

using Elements = std::vector<Element>;

// What a <use> hands to one slot of its template. The unnamed slot's name is empty.
struct Filling {
  // The elements are already expanded. The place is set for <into> only, since just a named slot
  // that is missing gets reported.
  Elements elements;
  Place place;
  bool was_placed = false;
};
using Fillings = std::map<std::string, Filling>;

// Where each template parameter in reach was given, so that a fault in its value is told at the <use> that wrote it.
using Origins = std::map<std::string, Place, std::less<>>;

// Copies of a scope share the fillings, which belong to the ExpandUse call in progress; so a slot
// placed deep in a template is marked as placed for that call.
struct Scope {
  Variables variables;
  Fillings* fillings = nullptr;  // null outside templates
  int nesting = 0;
  Origins origins;
};

// The place of the first parameter that the text refers to as "{name}", or `written`.
Place OriginOf(const std::string& text, const Place& written, const Origins& origins) {
  // Names that are not parameters are passed over: in "{i} {title}", with i from a loop and title
  // a parameter, the result is the place where title was given.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const auto found = origins.find(std::string_view(text).substr(open + 1, close - open - 1));
    if (found != origins.end()) return found->second;
  }
  return written;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

bool IsAmong(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsCondition(const Attribute& attribute) { return IsAmong(attribute.name, {"if", "unless"}); }

// Conditions are let through on each element, as Expand and GatherFillings have judged them by
// then.
void AllowOnly(const Element& element, std::initializer_list<std::string_view> names) {
  for (const Attribute& attribute : element.attributes) {
    if (IsCondition(attribute) || IsAmong(attribute.name, names)) continue;
    throw ContentError(attribute.place, "<" + element.tag + "> has no attribute '" + attribute.name + "'");
  }
}

std::string Resolve(const Attribute& attribute, const Variables& variables) {
  try {
    // Substitute's error knows no place, so it is turned into one that does.
    return Substitute(attribute.value, variables);
  } catch (const std::invalid_argument& error) {
    throw ContentError(attribute.place, error.what());
  }
}

int ResolveWhole(const Attribute& attribute, const Variables& variables) {
  const std::string text = Resolve(attribute, variables);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12px" stops at 'p' and is refused, as are an empty text and a
  // number too large for int. Reading *end is valid even at the end, where a string keeps its
  // terminating zero.
  if (error == std::errc() && *end == '\0') return number;
  throw ContentError(attribute.place, "'" + attribute.name + "' must be a whole number, not \"" + text + "\"");
}

bool Holds(const Attribute& condition, const Variables& variables) {
  const std::string text = Resolve(condition, variables);
  const std::size_t equals = text.find("==");
  // Compared as lists of words, so blanks around and between them do not count: "{kind} == big"
  // holds when kind is "big", and "{kind} ==" when it is empty. Without "==" the text is matched
  // exactly.
  if (equals != std::string::npos) return Words(text.substr(0, equals)) == Words(text.substr(equals + 2));
  return !IsAmong(text, {"", "0", "false"});
}

bool IsWanted(const Element& element, const Variables& variables) {
  const Attribute* only_if = element.Find("if");
  const Attribute* unless = element.Find("unless");
  // When "if" fails, "unless" is not resolved at all.
  return (only_if == nullptr || Holds(*only_if, variables)) && (unless == nullptr || !Holds(*unless, variables));
}

void SetVariables(const Element& element, Variables& variables) {
  for (const Attribute& attribute : element.attributes) {
    // Each value is resolved after the ones before it are set: a="1" b="{a}2" makes b "12". A
    // variable may also build on its own former value, as the right side is evaluated first.
    if (!IsCondition(attribute)) variables[attribute.name] = Resolve(attribute, variables);
  }
}

std::vector<std::string> RepeatValues(const Element& repeat, const Variables& variables) {
  // "in" takes precedence, and from and to are then not read.
  if (const Attribute* words = repeat.Find("in")) return Words(Resolve(*words, variables));
  const Attribute* from = repeat.Find("from");
  const long first = from == nullptr ? 1 : ResolveWhole(*from, variables);
  const long last = ResolveWhole(repeat.Require("to"), variables);
  // Checked before any value is made. From 1 to 10000 the difference is 9999 and passes; to 10001
  // it is refused. A last value below the first gives no repeats and no error.
  if (last - first >= kMaxRepeats) throw ContentError(repeat.place, "too many repeats");
  std::vector<std::string> values;
  for (long value = first; value <= last; ++value) values.push_back(std::to_string(value));
  return values;
}

// The parameters of `definition` as `use` fills them, and where each was given. Defaults are resolved last, since
// they may refer to the others.
Variables BindParameters(const Element& definition, const Element& use, const Scope& outer, Origins& origins) {
  Variables parameters;
  // The names listed in "params" must be given, though their values may be empty. They are
  // resolved with the caller's variables, not the template's.
  if (const Attribute* required = definition.Find("params")) {
    for (const std::string& name : Words(required->value)) {
      const Attribute& given = use.Require(name);
      parameters[name] = Resolve(given, outer.variables);
      origins[name] = OriginOf(given.value, given.place, outer.origins);
    }
  }
  std::vector<const Attribute*> defaults;
  for (const Attribute& optional : definition.attributes) {
    if (IsAmong(optional.name, {"name", "params"})) continue;
    const Attribute* given = use.Find(optional.name);
    const std::string value = given == nullptr ? "" : Resolve(*given, outer.variables);
    // A value that was written but resolves to nothing, such as "{x}" with x empty, counts as not
    // given and yields to the default. An attribute written as "" is a deliberate empty value and
    // is kept.
    if (given != nullptr && (!value.empty() || given->value.empty())) {
      parameters[optional.name] = value;
      origins[optional.name] = OriginOf(given->value, given->place, outer.origins);
    } else {
      defaults.push_back(&optional);
    }
  }
  // Resolved in the order they are written, against parameters only: with width given as 4, a
  // default height="{width}" becomes 4. A default sees the defaults before it but none of the
  // caller's variables.
  for (const Attribute* optional : defaults) parameters[optional->name] = Resolve(*optional, parameters);
  return parameters;
}

void FillSlot(const Element& slot, const Scope& scope, Elements& out) {
  AllowOnly(slot, {"name"});
  if (scope.fillings == nullptr) throw ContentError(slot.place, "<slot> belongs in a template");
  const Attribute* name = slot.Find("name");
  const auto found = scope.fillings->find(name == nullptr ? "" : Resolve(*name, scope.variables));
  // A slot that the <use> does not fill simply vanishes.
  if (found == scope.fillings->end()) return;
  Filling& filling = found->second;
  // Copied, not moved, since the same slot may be placed again, for instance inside a <repeat>.
  out.insert(out.end(), filling.elements.begin(), filling.elements.end());
  filling.was_placed = true;
}

class Expander {
 public:
  // Keeps a reference, so the library must outlive the expander.
  explicit Expander(const TemplateLibrary& library) : library_(library) {}

  // The scope is a copy because a <let> reaches only as far as its parent's end.
  void ExpandAll(const Elements& elements, Scope scope, Elements& out) const {
    for (const Element& element : elements) Expand(element, scope, out);
  }

  // Takes the scope by reference so that a <let> changes it for the siblings that follow.
  void Expand(const Element& element, Scope& scope, Elements& out) const {
    if (!IsWanted(element, scope.variables)) return;
    if (element.tag == "let") {
      if (!element.children.empty()) throw ContentError(element.place, "<let> takes no children");
      SetVariables(element, scope.variables);
    } else if (element.tag == "repeat") {
      ExpandRepeat(element, scope, out);
    } else if (element.tag == "use") {
      ExpandUse(element, scope, out);
    } else if (element.tag == "slot") {
      FillSlot(element, scope, out);
    } else {
      Element object{.tag = element.tag, .attributes = {}, .children = {}, .place = element.place};
      ApplyAttributes(element.attributes, scope, 0, object);
      // ExpandAll copies the scope, so variables set among the children end with this element.
      if (!element.children.empty()) ExpandAll(element.children, scope, object.children);
      out.push_back(std::move(object));
    }
  }

 private:
  // The scope is a copy, so the loop's variables are gone after it. Each round's ExpandAll copies
  // it again, so a <let> in one round does not reach the next.
  void ExpandRepeat(const Element& repeat, Scope scope, Elements& out) const {
    AllowOnly(repeat, {"var", "from", "to", "in", "index"});
    const std::string& variable = repeat.Require("var").value;
    const Attribute* index = repeat.Find("index");
    int count = 0;
    // The range is computed once, before the variable is first set. The index counts from 0
    // whatever the values are: in="a b" gives 0 and 1.
    for (const std::string& value : RepeatValues(repeat, scope.variables)) {
      scope.variables[variable] = value;
      if (index != nullptr) scope.variables[index->value] = std::to_string(count++);
      ExpandAll(repeat.children, scope, out);
    }
  }

  void ExpandUse(const Element& use, const Scope& scope, Elements& out) const {
    const std::string name = Resolve(use.Require("template"), scope.variables);
    const Element& definition = library_.Get("template", name, use.place);
    // Ends endless recursion when templates use each other in a circle; 32 levels are allowed.
    if (scope.nesting >= kMaxNesting) throw ContentError(use.place, "the template '" + name + "' uses itself");

    // Done before the body and with the caller's scope, so the content sees the caller's
    // variables, and a <slot> in it refers to the template around this <use>.
    Fillings fillings = GatherFillings(use, scope);
    Origins origins;
    Variables parameters = BindParameters(definition, use, scope, origins);
    // Starts with the parameters alone: a template cannot read its caller's variables.
    const Scope inner{std::move(parameters), &fillings, scope.nesting + 1, std::move(origins)};
    Elements roots;
    try {
      ExpandAll(definition.children, inner, roots);
    } catch (const ContentError& error) {
      // Only the outermost <use> adds its place and template name; inner ones pass the error on,
      // so the prefix appears once.
      if (scope.nesting > 0) throw;
      throw ContentError(use.place, "in the template '" + name + "': " + error.what());
    }
    // With no root there is nowhere to put attributes or content, so both are dropped, along with
    // the check for unknown slots.
    if (roots.empty()) return;

    std::vector<Attribute> for_root = use.attributes;
    // What is neither "template" nor a parameter goes to the first root, after the attributes it
    // already has, and is resolved in the caller's scope.
    std::erase_if(for_root,
                  [&](const Attribute& a) { return a.name == "template" || inner.variables.contains(a.name); });
    ApplyAttributes(for_root, scope, 0, roots.front());
    for (auto& [slot, filling] : fillings) {
      // Content for the unnamed slot that the template did not place becomes the last children of
      // the first root; for a named slot it is an error.
      if (filling.was_placed) continue;
      if (!slot.empty()) throw ContentError(filling.place, "the template '" + name + "' has no slot '" + slot + "'");
      std::move(filling.elements.begin(), filling.elements.end(), std::back_inserter(roots.front().children));
    }
    for (Element& root : roots) {
      // Just the roots take the place of the <use>; their descendants keep their own.
      root.place = use.place;
      out.push_back(std::move(root));
    }
  }

  // The scope is a copy that all children share: a <let> among them reaches the later ones, <into>
  // included, but not past the <use>.
  Fillings GatherFillings(const Element& use, Scope scope) const {
    Fillings fillings;
    for (const Element& child : use.children) {
      if (child.tag != "into") {
        Expand(child, scope, fillings[""].elements);
      } else if (IsWanted(child, scope.variables)) {
        AllowOnly(child, {"slot"});
        // Two <into> for one slot add up in the order they are written, and the later one's place
        // is kept.
        Filling& filling = fillings[Resolve(child.Require("slot"), scope.variables)];
        filling.place = child.place;
        ExpandAll(child.children, scope, filling.elements);
      }
    }
    return fillings;
  }

  // Styles go first wherever they are written, so that the element's own attributes win.
  void ApplyAttributes(const std::vector<Attribute>& attributes, const Scope& scope, int nesting,
                       Element& target) const {
    for (const Attribute& attribute : attributes) {
      if (attribute.name == "style") ApplyStyles(attribute, scope, nesting, target);
    }
    for (const Attribute& attribute : attributes) {
      if (attribute.name == "style" || IsCondition(attribute)) continue;
      std::string value = Resolve(attribute, scope.variables);
      // An attribute whose text resolves to nothing is left out, so tip="{hint}" disappears when
      // hint is empty, while tip="" stays.
      if (value.empty() && !attribute.value.empty()) continue;
      // Appends without replacing, so the target may hold a name several times, the strongest
      // value last.
      target.attributes.push_back(
          {attribute.name, std::move(value), OriginOf(attribute.value, attribute.place, scope.origins)});
    }
  }

  void ApplyStyles(const Attribute& styles, const Scope& scope, int nesting, Element& target) const {
    if (nesting >= kMaxNesting) throw ContentError(styles.place, "the style includes itself");
    for (const std::string& name : Words(Resolve(styles, scope.variables))) {
      // A copy, because the style's own name must not reach the element. A "style" attribute in
      // the bundle stays and pulls in further styles, which the nesting limit bounds.
      std::vector<Attribute> bundle = library_.Get("style", name, styles.place).attributes;
      std::erase_if(bundle, [](const Attribute& attribute) { return attribute.name == "name"; });
      ApplyAttributes(bundle, scope, nesting + 1, target);
    }
  }

  const TemplateLibrary& library_;
};

}  // namespace

std::vector<Element> ExpandLayout(const Element& layout, const TemplateLibrary& shared) {
  TemplateLibrary library(&shared);
  // Definitions are collected in a pass of their own, so an element may use a template written
  // further down.
  for (const Element& child : layout.children) {
    if (TemplateLibrary::IsDefinition(child)) library.Define(child);
  }

  Scope scope;
  SetVariables(layout, scope.variables);
  const Expander expander(library);
  Elements roots;
  for (const Element& child : layout.children) {
    // Calls Expand directly on one scope, so a <let> at the top level reaches all later children.
    if (!TemplateLibrary::IsDefinition(child)) expander.Expand(child, scope, roots);
  }
  return roots;
}

}  // namespace curio::storage
