#include "engine/scene/transform_list.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "base/svg_numbers.h"

namespace curio {
namespace {

// The transform functions, found by their names wherever they begin, and the counts of numbers that each is read with
// as the SVG means it; any other count is read otherwise. Between its brackets, what is not a number is passed over.
struct TransformFunction {
  std::string_view name;
  std::array<bool, 7> takes;
};
constexpr TransformFunction kTransformFunctions[] = {
    {"matrix", {false, false, false, false, false, false, true}},
    {"translate", {false, true, true}},
    {"scale", {false, true, true}},
    {"rotate", {false, true, false, true}},
    {"skewX", {false, true}},
    {"skewY", {false, true}},
};

}  // namespace

bool ComposeTransformList(std::string_view text, Transform& transform) {
  bool as_meant = true;
  for (std::size_t at = 0; at < text.size();) {
    const TransformFunction* function = nullptr;
    for (const TransformFunction& each : kTransformFunctions) {
      if (text.substr(at).starts_with(each.name)) function = &each;
    }
    if (function == nullptr) {
      ++at;
      continue;
    }
    const std::size_t open = text.find('(', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos) return false;
    std::array<double, 6> n{};
    std::size_t count = 0;
    Numbers numbers(text.substr(open + 1, close - open - 1));
    while (!numbers.AtEnd()) {
      if (!numbers.NumberNext()) {
        numbers.Pass();
        continue;
      }
      const double number = numbers.Next();
      if (count < n.size()) n[count] = number;
      ++count;
    }
    at = close + 1;
    if (count >= function->takes.size() || !function->takes[count]) {
      as_meant = false;
      continue;
    }
    const std::string_view name = function->name;
    Transform next;
    if (name == "matrix") {
      next = {n[0], n[1], n[2], n[3], n[4], n[5]};
    } else if (name == "translate") {
      next.tx = n[0];
      next.ty = count > 1 ? n[1] : 0;
    } else if (name == "scale") {
      next.a = n[0];
      next.d = count > 1 ? n[1] : n[0];
    } else if (name == "rotate") {
      const double angle = n[0] * std::numbers::pi / 180;
      const Transform turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
      next = count > 1 ? Transform{1, 0, 0, 1, n[1], n[2]} * turn * Transform{1, 0, 0, 1, -n[1], -n[2]} : turn;
    } else if (name == "skewX") {
      next.c = std::tan(n[0] * std::numbers::pi / 180);
    } else {
      next.b = std::tan(n[0] * std::numbers::pi / 180);
    }
    transform = transform * next;
  }
  return as_meant;
}

}  // namespace curio
