#include "desktop/draw/svg_text.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace curio::desktop {
namespace {

bool SpaceInXml(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the library reads the character as a space between the items of a path's data.
bool SpaceInPath(char c) { return SpaceInXml(c) || c == ',' || c == '\v' || c == '\f'; }

// The bytes of the value of the opening tag's attribute `name`, from `first` up to `second`, if it has one and only
// one, and the tag reads as one.
std::optional<std::pair<std::size_t, std::size_t>> ValueIn(std::string_view tag, std::string_view name) {
  std::size_t at = 1;
  while (at < tag.size() && !SpaceInXml(tag[at]) && tag[at] != '/' && tag[at] != '>') ++at;
  std::optional<std::pair<std::size_t, std::size_t>> value;
  for (;;) {
    while (at < tag.size() && SpaceInXml(tag[at])) ++at;
    if (at >= tag.size() || tag[at] == '/' || tag[at] == '>') return value;
    const std::size_t name_at = at;
    while (at < tag.size() && tag[at] != '=' && !SpaceInXml(tag[at])) ++at;
    const std::string_view named = tag.substr(name_at, at - name_at);
    while (at < tag.size() && SpaceInXml(tag[at])) ++at;
    if (at >= tag.size() || tag[at] != '=') return std::nullopt;
    ++at;
    while (at < tag.size() && SpaceInXml(tag[at])) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return std::nullopt;
    const std::size_t close = tag.find(tag[at], at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (named == name) {
      if (value) return std::nullopt;
      value.emplace(at + 1, close);
    }
    at = close + 1;
  }
}

}  // namespace

std::string Attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name + "=", 1); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    const std::size_t quote = at + name.size() + 1;
    if (tag[at - 1] > ' ' || quote >= tag.size()) continue;
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  return "";
}

std::vector<Insertion> GradientsInPercent(const std::string& text) {
  std::vector<Insertion> insertions;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const std::string_view element = std::string_view(text).substr(at);
    if (!element.starts_with("<linearGradient") && !element.starts_with("<radialGradient")) continue;
    const std::size_t close = text.find('>', at);
    std::string tag = text.substr(at, close - at);
    if (tag.ends_with('/')) tag.pop_back();
    if (Attribute(tag, "gradientUnits") != "userSpaceOnUse") {
      std::string added;
      for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        const std::string value = Attribute(tag, name);
        if (value.empty() || value.ends_with('%')) continue;
        added += Concat(' ', name, "='", std::atof(value.c_str()) * 100, "%'");
      }
      if (!added.empty()) insertions.push_back({at + tag.size(), std::move(added)});
    }
    // The next tag begins after this one.
    if (close == std::string::npos) break;
    at = close;
  }
  return insertions;
}

std::string WithInsertions(const std::string& text, const std::vector<Insertion>& insertions) {
  std::size_t bytes = text.size();
  for (const Insertion& insertion : insertions) bytes += insertion.text.size();
  std::string result;
  result.reserve(bytes);
  std::size_t from = 0;
  for (const Insertion& insertion : insertions) {
    result.append(text, from, insertion.at - from);
    result += insertion.text;
    from = insertion.at;
  }
  result.append(text, from);
  return result;
}

std::vector<ShapeRows> ShapesIn(const std::string& text, std::size_t offset, const std::vector<ShapeRows>& shapes,
                                const std::vector<Insertion>& insertions) {
  std::vector<ShapeRows> within;
  within.reserve(shapes.size());
  std::size_t least = 0;
  for (ShapeRows shape : shapes) {
    if (shape.begin < offset + least || shape.end <= shape.begin || shape.end - offset > text.size()) return {};
    shape.begin -= offset;
    shape.end -= offset;
    if (text[shape.begin] != '<' || text[shape.end - 1] != '>') return {};
    least = shape.end;
    within.push_back(shape);
  }
  // What is inserted before a shape's first byte moves it; what is inserted inside it lengthens it.
  std::size_t before_begin = 0;
  std::size_t before_end = 0;
  std::size_t moved_begin = 0;
  std::size_t moved_end = 0;
  for (ShapeRows& shape : within) {
    for (; before_begin < insertions.size() && insertions[before_begin].at <= shape.begin; ++before_begin) {
      moved_begin += insertions[before_begin].text.size();
    }
    for (; before_end < insertions.size() && insertions[before_end].at < shape.end; ++before_end) {
      moved_end += insertions[before_end].text.size();
    }
    shape.begin += moved_begin;
    shape.end += moved_end;
  }
  return within;
}

void LeaveOutClosings(std::string& text, const std::vector<ShapeRows>& shapes) {
  for (const ShapeRows& shape : shapes) {
    const std::string_view tag = std::string_view(text).substr(shape.begin, shape.end - shape.begin);
    if (shape.stroked || !tag.starts_with("<path") || tag.size() < 6 || !SpaceInXml(tag[5])) continue;
    const auto data = ValueIn(tag, "d");
    if (!data) continue;
    const std::size_t end = shape.begin + data->second;
    for (std::size_t at = shape.begin + data->first; at < end; ++at) {
      if (text[at] != 'z' && text[at] != 'Z') continue;
      std::size_t next = at + 1;
      while (next < end && SpaceInPath(text[next])) ++next;
      if (next == end || text[next] == 'M') text[at] = ' ';
    }
  }
}

}  // namespace curio::desktop
