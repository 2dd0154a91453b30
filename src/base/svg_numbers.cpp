/*
 * Finds where a number ends in SVG text and builds two readers on that: one for a single length
 * with its unit, one that steps through a row of numbers. NumberEnd sets the bounds and
 * std::from_chars does the conversion, so both readers agree on where a number stops. Numbers
 * keeps its place between calls, and its caller decides at each step whether a number, a letter or
 * a flag is due.
 */
#include "base/svg_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "base/text.h"

namespace curio {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t DigitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

}  // namespace

// `at` must lie inside the text. A second sign or point ends the number, so "10-5" ends at 2 and
// "1.5.5" at 3, where the next begins.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
  const std::size_t start = at;
  if (text[at] == '+' || text[at] == '-') ++at;
  at = DigitsEnd(text, at);
  if (at < text.size() && text[at] == '.') at = DigitsEnd(text, at + 1);
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    // An "e" belongs to the number only if digits follow it: "2e3" is taken whole, while "2em"
    // ends at 1 and leaves "em" as the unit.
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) at = DigitsEnd(text, exponent);
  }
  return std::max(at, start + 1);
}

bool StartsNumber(char c) { return IsDigit(c) || c == '.' || c == '+' || c == '-'; }

std::optional<LengthGiven> ReadLength(std::string_view text) {
  text = Trim(text);
  if (text.empty() || !StartsNumber(text.front())) return std::nullopt;
  const std::size_t end = NumberEnd(text, 0);
  // std::from_chars takes a leading "-" but no "+", so the plus is stepped over here and in Next.
  const std::size_t start = text.front() == '+' ? 1 : 0;
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, number);
  if (error != std::errc() || stop != text.data() + end || !std::isfinite(number)) return std::nullopt;
  const std::string unit = ToLower(text.substr(end));
  using Unit = LengthGiven::Unit;
  static constexpr std::pair<std::string_view, Unit> kUnits[] = {
      {"", Unit::kNone}, {"px", Unit::kPx}, {"pt", Unit::kPt}, {"pc", Unit::kPc}, {"mm", Unit::kMm},
      {"cm", Unit::kCm}, {"in", Unit::kIn}, {"em", Unit::kEm}, {"ex", Unit::kEx}, {"%", Unit::kPercent},
  };
  // The rest must equal a unit exactly. "5 px" leaves " px", which matches none, so it is no
  // length.
  for (const auto& [name, kind] : kUnits) {
    if (unit == name) return LengthGiven{number, kind};
  }
  return std::nullopt;
}

std::optional<double> UserUnits(const LengthGiven& length, double whole, double em) {
  constexpr double kPerInch = 96;
  double scale = 1;
  switch (length.unit) {
    case LengthGiven::Unit::kNone:
    case LengthGiven::Unit::kPx:
      break;
    case LengthGiven::Unit::kPt:
      // 72 points make an inch: 12pt is 12 * 96 / 72 = 16 units.
      scale = kPerInch / 72;
      break;
    case LengthGiven::Unit::kPc:
      scale = kPerInch / 6;
      break;
    case LengthGiven::Unit::kMm:
      scale = kPerInch / 25.4;
      break;
    case LengthGiven::Unit::kCm:
      scale = kPerInch / 2.54;
      break;
    case LengthGiven::Unit::kIn:
      scale = kPerInch;
      break;
    case LengthGiven::Unit::kEm:
      scale = em;
      break;
    case LengthGiven::Unit::kEx:
      scale = em / 2;
      break;
    case LengthGiven::Unit::kPercent:
      scale = whole / 100;
      break;
  }
  const double units = length.number * scale;
  // A finite number can still overflow when scaled, as 1e308in does.
  if (!std::isfinite(units)) return std::nullopt;
  return units;
}

// Where no number begins, only separators are taken, so a loop must use Letter or Pass to get on.
double Numbers::Next() {
  if (!NumberNext()) return 0;
  const std::size_t end = NumberEnd(text_, at_);
  const std::size_t start = at_ + (text_[at_] == '+' ? 1 : 0);
  double number = 0;
  std::from_chars(text_.data() + start, text_.data() + end, number);
  at_ = end;
  return std::isfinite(number) ? number : 0;
}

double Numbers::Flag() {
  Skip();
  // Takes one digit only: "01" is two flags here, where Next would read it as the single number 1.
  if (at_ < text_.size() && (text_[at_] == '0' || text_[at_] == '1')) return text_[at_++] == '1' ? 1 : 0;
  return Next();
}

void Numbers::Skip() {
  while (at_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == ',')) {
    ++at_;
  }
}

}  // namespace curio
