#include "engine/notes.h"

#include <cstdint>
#include <ranges>

#include "base/text.h"

namespace curio {
namespace {

constexpr std::size_t kLongestName = 120;
// What a long name keeps of its end, where a caller puts the date and the extension.
constexpr std::size_t kKeptEnd = 40;

bool IsPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ' ' || c >= 0x80;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most `length` bytes from the front or the back, not splitting a character.
std::string_view Front(std::string_view text, std::size_t length) {
  if (text.size() <= length) return text;
  while (length > 0 && IsContinuation(text[length])) --length;
  return text.substr(0, length);
}
std::string_view Back(std::string_view text, std::size_t length) {
  if (text.size() <= length) return text;
  std::size_t start = text.size() - length;
  while (start < text.size() && IsContinuation(text[start])) ++start;
  return text.substr(start);
}

// FNV-1a: the same on every machine and in every run.
std::string Fingerprint(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
  constexpr char kDigits[] = "0123456789abcdef";
  std::string digits(8, '0');
  for (char& digit : digits | std::views::reverse) {
    digit = kDigits[hash % 16];
    hash /= 16;
  }
  return digits;
}

// A name too long for a file keeps its beginning and its end, and between them a mark of the whole, so that two long
// names that differ only in the middle stay two files.
std::string Shortened(std::string_view name) {
  if (name.size() <= kLongestName) return std::string(name);
  const std::string mark = "~" + Fingerprint(name);
  const std::string_view end = Back(name, kKeptEnd);
  return Concat(Front(name, kLongestName - end.size() - mark.size()), mark, end);
}

}  // namespace

std::string PlainFileName(std::string_view name) {
  std::string plain;
  for (const unsigned char c : Shortened(name)) plain.push_back(IsPlain(c) ? static_cast<char>(c) : '_');
  if (!plain.empty() && plain.front() == '.') plain.front() = '_';
  return plain;
}

}  // namespace curio
