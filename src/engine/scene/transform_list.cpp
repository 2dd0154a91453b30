#include "engine/scene/transform_list.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <system_error>

#include "base/svg_numbers.h"

namespace curio {
namespace {

// What the numbers of a function are: plain, angles or lengths, each with the units that a style may give it.
enum class Kind { kPlain, kAngle, kLength, kScale };

// The transform functions, the counts of numbers that each takes, and what its first number is, its others being
// lengths but for a matrix's and a scale's.
struct TransformFunction {
  std::string_view name;
  std::array<bool, 7> takes;
  Kind first;
};
constexpr TransformFunction kTransformFunctions[] = {
    {"matrix", {false, false, false, false, false, false, true}, Kind::kPlain},
    {"translate", {false, true, true}, Kind::kLength},
    {"scale", {false, true, true}, Kind::kScale},
    {"rotate", {false, true, false, true}, Kind::kAngle},
    {"skewX", {false, true}, Kind::kAngle},
    {"skewY", {false, true}, Kind::kAngle},
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%'; }

// The factor of a number's unit, as a style may write it; none for a unit that this kind of number does not take.
std::optional<double> UnitFactor(std::string_view unit, Kind kind) {
  if (unit.empty()) return 1.0;
  switch (kind) {
    case Kind::kPlain:
      return std::nullopt;
    case Kind::kLength:
      return unit == "px" ? std::optional<double>(1) : std::nullopt;
    case Kind::kScale:
      return unit == "%" ? std::optional<double>(0.01) : std::nullopt;
    case Kind::kAngle:
      if (unit == "deg") return 1.0;
      if (unit == "rad") return 180 / std::numbers::pi;
      if (unit == "grad") return 0.9;
      if (unit == "turn") return 360.0;
      return std::nullopt;
  }
  return std::nullopt;
}

// The numbers between a function's brackets, separated by white space or a comma; false where anything else stands
// there, or more than six.
bool ReadArguments(std::string_view text, const TransformFunction& function, std::array<double, 6>& n,
                   std::size_t& count) {
  count = 0;
  for (std::size_t at = 0;;) {
    while (at < text.size() && (IsSpace(text[at]) || (count > 0 && text[at] == ','))) ++at;
    if (at >= text.size()) return true;
    if (!StartsNumber(text[at]) || count == n.size()) return false;
    const std::size_t end = NumberEnd(text, at);
    double number = 0;
    const char* first = text.data() + at + (text[at] == '+' ? 1 : 0);
    const auto [stop, error] = std::from_chars(first, text.data() + end, number);
    if (error != std::errc() || stop != text.data() + end || !std::isfinite(number)) return false;
    std::size_t unit_end = end;
    while (unit_end < text.size() && IsLetter(text[unit_end])) ++unit_end;
    const Kind kind =
        count == 0 || function.first == Kind::kScale || function.first == Kind::kPlain ? function.first : Kind::kLength;
    const std::optional<double> factor = UnitFactor(text.substr(end, unit_end - end), kind);
    if (!factor) return false;
    n[count++] = number * *factor;
    at = unit_end;
  }
}

}  // namespace

bool ComposeTransformList(std::string_view text, Transform& transform) {
  Transform composed = transform;
  for (std::size_t at = 0;;) {
    while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
    if (at >= text.size()) break;
    const TransformFunction* function = nullptr;
    for (const TransformFunction& each : kTransformFunctions) {
      if (text.substr(at).starts_with(each.name)) function = &each;
    }
    if (function == nullptr) return false;
    at += function->name.size();
    while (at < text.size() && IsSpace(text[at])) ++at;
    const std::size_t close = text.find(')', at);
    if (at >= text.size() || text[at] != '(' || close == std::string_view::npos) return false;
    std::array<double, 6> n{};
    std::size_t count = 0;
    if (!ReadArguments(text.substr(at + 1, close - at - 1), *function, n, count)) return false;
    at = close + 1;
    if (count >= function->takes.size() || !function->takes[count]) return false;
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
    composed = composed * next;
  }
  transform = composed;
  return true;
}

}  // namespace curio
