#include "engine/notes.h"

namespace curio {
namespace {

constexpr std::size_t kLongestName = 120;

bool IsPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ' ' || c >= 0x80;
}

}  // namespace

std::string PlainFileName(std::string_view name) {
  std::string plain;
  for (const unsigned char c : name.substr(0, kLongestName)) plain.push_back(IsPlain(c) ? static_cast<char>(c) : '_');
  if (!plain.empty() && plain.front() == '.') plain.front() = '_';
  return plain;
}

}  // namespace curio
