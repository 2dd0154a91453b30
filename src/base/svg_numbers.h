#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

namespace curio {

// Numbers and lengths as an SVG picture writes them.
bool StartsNumber(char c);
// Where the number that starts at `at` ends: one character on at least.
std::size_t NumberEnd(std::string_view text, std::size_t at);

// A length as SVG writes it, the whole of a text but the white space around it: a number, with a sign and an exponent
// if any, then its unit, if any, in any case, or "%".
struct LengthGiven {
  enum class Unit { kNone, kPx, kPt, kPc, kMm, kCm, kIn, kEm, kEx, kPercent };
  double number = 0;
  Unit unit = Unit::kNone;
};
// None where the text is not one length, or its number is not finite.
std::optional<LengthGiven> ReadLength(std::string_view text);
// The length in user units, at 96 to an inch: a percentage of `whole`, an em `em` and an ex half of it; none where it
// is not finite.
std::optional<double> UserUnits(const LengthGiven& length, double whole, double em);

// A font's size, where no element gives one.
constexpr double kFontSize = 16;

// The numbers of a view box or a transform, one after another, whatever separates them.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  bool AtEnd() {
    Skip();
    return at_ >= text_.size();
  }
  bool NumberNext() {
    Skip();
    return at_ < text_.size() && StartsNumber(text_[at_]);
  }
  // The letter that comes next, taken; or none, taking nothing.
  std::optional<char> Letter() {
    Skip();
    if (at_ >= text_.size() || std::isalpha(static_cast<unsigned char>(text_[at_])) == 0) return std::nullopt;
    return text_[at_++];
  }
  // Takes what comes next, which is 0 if it is no finite number.
  double Next();
  // An arc's flag, which may stand without a separator before the next.
  double Flag();
  // Passes over a character that is neither a number, a letter nor a separator.
  void Pass() {
    if (at_ < text_.size()) ++at_;
  }

 private:
  void Skip();

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace curio
