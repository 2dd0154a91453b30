/*
 * Formats, parses, cuts and joins UTF-8 text for the rest of the program. Numbers go through
 * std::to_chars and std::from_chars, which ignore the locale. The functions that count or cut
 * characters tell them apart by their first bytes, and the ones that return a view point into the
 * caller's text, which must outlive the result.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace curio {
namespace {

// Room for the largest double written out in full, with decimals.
using NumberBuffer = std::array<char, 400>;

// Bytes of the form 10xxxxxx continue a character; every other byte starts one.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

}  // namespace

std::string FormatNumber(double number) {
  if (number == 0) return "0";  // also -0
  NumberBuffer buffer;
  // With no precision given, std::to_chars writes the fewest digits that read back the same, and
  // the fixed format keeps out exponents.
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
}

std::string FormatFixed(double number, int decimals) {
  NumberBuffer buffer;
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, decimals).ptr};
}

std::string ZeroPadded(std::int64_t number, int width) {
  std::string text = std::to_string(number);
  const int lacking = width - static_cast<int>(text.size());
  // The width counts the sign, and the zeros go after it: ZeroPadded(-7, 3) is "-07".
  if (lacking > 0) text.insert(number < 0 ? 1 : 0, lacking, '0');
  return text;
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping early means that something else follows, so "12px" is refused; so are a leading space
  // and a leading "+".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string detail::Concat(std::initializer_list<TextPiece> pieces) {
  std::string whole;
  for (const TextPiece& piece : pieces) whole += piece.text();
  return whole;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever, so it replaces nothing. Replaced text is not
  // searched again: ReplaceAll("aa", "a", "aa") is "aaaa".
  while (!from.empty()) {
    const std::size_t at = text.find(from);
    if (at == std::string_view::npos) break;
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  // What follows the last separator is a piece even when empty, so the result has at least one,
  // also for an empty text.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string whole;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) whole += separator;
    whole += piece;
  }
  return whole;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool IsPlainName(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::size_t CharacterCount(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The cut falls at the start of the character after the last one wanted, so no character is
    // split: two characters of "né!" are three bytes.
    if (StartsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

std::string_view WithoutLastCharacter(std::string_view text) {
  const std::size_t count = CharacterCount(text);
  // At a count of 0, `count - 1` would wrap to the largest size and return the whole text.
  return count == 0 ? std::string_view() : FirstCharacters(text, count - 1);
}

}  // namespace curio
