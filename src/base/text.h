#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text is UTF-8 throughout. Nothing here depends on the locale.
namespace curio {

// The shortest text that reads back as the number; whole numbers have no ".0".
std::string FormatNumber(double number);
std::string FormatFixed(double number, int decimals);
// ZeroPadded(7, 2) is "07".
std::string ZeroPadded(std::int64_t number, int width);
// Nothing unless the whole text is one finite number.
std::optional<double> ParseNumber(std::string_view text);

namespace detail {
// One argument of Concat, as text.
class TextPiece {
 public:
  TextPiece(const char* text) : text_(text) {}
  TextPiece(std::string_view text) : text_(text) {}
  TextPiece(const std::string& text) : text_(text) {}
  TextPiece(char character) : text_(1, character) {}
  template <class T>
  requires std::is_arithmetic_v<T> TextPiece(T number) : text_(FormatNumber(static_cast<double>(number))) {}

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};
std::string Concat(std::initializer_list<TextPiece> pieces);
}  // namespace detail

// Texts, characters and numbers in a row: Concat("txt_", name, "_count_", 3).
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  return detail::Concat({pieces...});
}

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces: Split("a,,b", ',') has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
// ASCII letters only; all else stays.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Not empty, and made of ASCII letters, digits and underscores: safe inside a path or an object's name.
bool IsPlainName(std::string_view text);

std::size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);
std::string_view WithoutLastCharacter(std::string_view text);

}  // namespace curio
