#pragma once

#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

namespace curio {

bool StartsNumber(char c);
// Where the number that starts at `at` ends: one character on at least.
std::size_t NumberEnd(std::string_view text, std::size_t at);
std::size_t CountNumbers(std::string_view text);

// Of a number of a picture's geometry, one that the measures below can add up: what could not be read is 0.
double Finite(double number);
// The size of a measure, at most `most`, which one that overflowed to no number is.
double AtMost(double measure, double most);

// A length in pixels, as "12" or "12px"; none if it is no number.
std::optional<double> Pixels(std::string_view length);
// A length of a shape's own in pixels, as both the measure and the drawing read it: a number, which may have a sign
// and an exponent, then its unit if any, at 96 pixels to an inch; a percentage is of `whole`, an em `em`, which the
// measure takes as the size of the shape's font and the drawing as kFontSize. None if it starts with no number.
std::optional<double> LengthOf(std::string_view value, double whole, double em);
// The same, 0 if it starts with no number.
double Length(std::string_view value, double whole, double em);
// Whether a length is in percent, which the measure counts, as a position, from where the picture's units start, as
// the picture library did; the drawing counts it from 0.
bool InPercent(std::string_view value);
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

// A font's size, where a shape gives none.
constexpr double kFontSize = 16;

// The numbers of a path's data, a list of points or a transform, one after another, whatever separates them.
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
  // Takes what comes next, which is 0 if it is no number.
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
