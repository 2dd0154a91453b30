/*
 * Reads a CSS colour from text, giving nothing where it cannot. ReadColor trims the text and picks
 * the form: "#" goes to Hex, a bracket to Rgb or Hsl, and anything else is taken for a name. Both
 * functions get their numbers from ArgumentsOf, which checks the separators and marks where the
 * alpha begins, and they check the count and units themselves. Channels and alpha end up between 0
 * and 1.
 */
#include "storage/picture/css_color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "base/text.h"

namespace curio::storage::picture {
namespace {

// Keep the table sorted and in lower case, as ReadColor searches it by halves with a lowered name;
// an entry out of order could be missed or hide others.
struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};
// Every colour that CSS names, in order of their names.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xf0f8ff},
    {"antiquewhite", 0xfaebd7},
    {"aqua", 0x00ffff},
    {"aquamarine", 0x7fffd4},
    {"azure", 0xf0ffff},
    {"beige", 0xf5f5dc},
    {"bisque", 0xffe4c4},
    {"black", 0x000000},
    {"blanchedalmond", 0xffebcd},
    {"blue", 0x0000ff},
    {"blueviolet", 0x8a2be2},
    {"brown", 0xa52a2a},
    {"burlywood", 0xdeb887},
    {"cadetblue", 0x5f9ea0},
    {"chartreuse", 0x7fff00},
    {"chocolate", 0xd2691e},
    {"coral", 0xff7f50},
    {"cornflowerblue", 0x6495ed},
    {"cornsilk", 0xfff8dc},
    {"crimson", 0xdc143c},
    {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},
    {"darkcyan", 0x008b8b},
    {"darkgoldenrod", 0xb8860b},
    {"darkgray", 0xa9a9a9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xa9a9a9},
    {"darkkhaki", 0xbdb76b},
    {"darkmagenta", 0x8b008b},
    {"darkolivegreen", 0x556b2f},
    {"darkorange", 0xff8c00},
    {"darkorchid", 0x9932cc},
    {"darkred", 0x8b0000},
    {"darksalmon", 0xe9967a},
    {"darkseagreen", 0x8fbc8f},
    {"darkslateblue", 0x483d8b},
    {"darkslategray", 0x2f4f4f},
    {"darkslategrey", 0x2f4f4f},
    {"darkturquoise", 0x00ced1},
    {"darkviolet", 0x9400d3},
    {"deeppink", 0xff1493},
    {"deepskyblue", 0x00bfff},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1e90ff},
    {"firebrick", 0xb22222},
    {"floralwhite", 0xfffaf0},
    {"forestgreen", 0x228b22},
    {"fuchsia", 0xff00ff},
    {"gainsboro", 0xdcdcdc},
    {"ghostwhite", 0xf8f8ff},
    {"gold", 0xffd700},
    {"goldenrod", 0xdaa520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xadff2f},
    {"grey", 0x808080},
    {"honeydew", 0xf0fff0},
    {"hotpink", 0xff69b4},
    {"indianred", 0xcd5c5c},
    {"indigo", 0x4b0082},
    {"ivory", 0xfffff0},
    {"khaki", 0xf0e68c},
    {"lavender", 0xe6e6fa},
    {"lavenderblush", 0xfff0f5},
    {"lawngreen", 0x7cfc00},
    {"lemonchiffon", 0xfffacd},
    {"lightblue", 0xadd8e6},
    {"lightcoral", 0xf08080},
    {"lightcyan", 0xe0ffff},
    {"lightgoldenrodyellow", 0xfafad2},
    {"lightgray", 0xd3d3d3},
    {"lightgreen", 0x90ee90},
    {"lightgrey", 0xd3d3d3},
    {"lightpink", 0xffb6c1},
    {"lightsalmon", 0xffa07a},
    {"lightseagreen", 0x20b2aa},
    {"lightskyblue", 0x87cefa},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xb0c4de},
    {"lightyellow", 0xffffe0},
    {"lime", 0x00ff00},
    {"limegreen", 0x32cd32},
    {"linen", 0xfaf0e6},
    {"magenta", 0xff00ff},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66cdaa},
    {"mediumblue", 0x0000cd},
    {"mediumorchid", 0xba55d3},
    {"mediumpurple", 0x9370db},
    {"mediumseagreen", 0x3cb371},
    {"mediumslateblue", 0x7b68ee},
    {"mediumspringgreen", 0x00fa9a},
    {"mediumturquoise", 0x48d1cc},
    {"mediumvioletred", 0xc71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xf5fffa},
    {"mistyrose", 0xffe4e1},
    {"moccasin", 0xffe4b5},
    {"navajowhite", 0xffdead},
    {"navy", 0x000080},
    {"oldlace", 0xfdf5e6},
    {"olive", 0x808000},
    {"olivedrab", 0x6b8e23},
    {"orange", 0xffa500},
    {"orangered", 0xff4500},
    {"orchid", 0xda70d6},
    {"palegoldenrod", 0xeee8aa},
    {"palegreen", 0x98fb98},
    {"paleturquoise", 0xafeeee},
    {"palevioletred", 0xdb7093},
    {"papayawhip", 0xffefd5},
    {"peachpuff", 0xffdab9},
    {"peru", 0xcd853f},
    {"pink", 0xffc0cb},
    {"plum", 0xdda0dd},
    {"powderblue", 0xb0e0e6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xff0000},
    {"rosybrown", 0xbc8f8f},
    {"royalblue", 0x4169e1},
    {"saddlebrown", 0x8b4513},
    {"salmon", 0xfa8072},
    {"sandybrown", 0xf4a460},
    {"seagreen", 0x2e8b57},
    {"seashell", 0xfff5ee},
    {"sienna", 0xa0522d},
    {"silver", 0xc0c0c0},
    {"skyblue", 0x87ceeb},
    {"slateblue", 0x6a5acd},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xfffafa},
    {"springgreen", 0x00ff7f},
    {"steelblue", 0x4682b4},
    {"tan", 0xd2b48c},
    {"teal", 0x008080},
    {"thistle", 0xd8bfd8},
    {"tomato", 0xff6347},
    {"turquoise", 0x40e0d0},
    {"violet", 0xee82ee},
    {"wheat", 0xf5deb3},
    {"white", 0xffffff},
    {"whitesmoke", 0xf5f5f5},
    {"yellow", 0xffff00},
    {"yellowgreen", 0x9acd32},
};

Color ColorOf(std::uint32_t rgb) {
  // The shift binds tighter than the mask, so each channel is moved down and then cut to its byte:
  // 0xff8c00 gives 255, 140 and 0, each divided by 255.
  return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes the digits after the "#": three or six for a colour, four or eight for one with alpha.
std::optional<CssColor> Hex(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const bool short_form = digits.size() <= 4;
  // The alpha starts out opaque and is overwritten only where the digits include one.
  std::array<double, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size() / (short_form ? 1 : 2); ++i) {
    // In the short form a single digit serves as both halves: "f80" reads as ff, 88 and 00, which
    // is 255, 136 and 0.
    const int high = HexDigit(digits[short_form ? i : 2 * i]);
    const int low = HexDigit(digits[short_form ? i : 2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  return CssColor{{{channels[0] / 255, channels[1] / 255, channels[2] / 255}, channels[3] / 255}};
}

// One number of a colour function, as a number alone or in percent, with any unit of an angle.
struct Argument {
  // As written, before its unit is applied: "50%" is 50 here, and the callers divide.
  double number = 0;
  std::string_view unit;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The arguments of a function, with whether they were separated by commas or by spaces, and where the alpha begins;
// none if they are not read so.
struct Arguments {
  std::vector<Argument> values;
  // The index of the alpha where a "/" sets it apart.
  std::size_t slash = 0;
  bool commas = false;
};

// Each turn of the loop reads a separator, except before the first value, and then a number with
// its unit. "255 0 0 / 50%" gives four values with `slash` at 3.
std::optional<Arguments> ArgumentsOf(std::string_view text) {
  Arguments read;
  std::size_t at = 0;
  int separators = 0;
  int commas = 0;
  const auto skip = [&] {
    while (at < text.size() && IsSpace(text[at])) ++at;
  };
  skip();
  while (at < text.size()) {
    if (!read.values.empty()) {
      if (text[at] == ',') {
        ++commas;
        ++at;
        skip();
      } else if (text[at] == '/') {
        // A second slash makes the whole unreadable.
        if (read.slash != 0) return std::nullopt;
        read.slash = read.values.size();
        ++at;
        skip();
      }
      // Counts every gap between values, whether comma, slash or space, or even nothing, as in
      // "50%20%".
      ++separators;
    }
    std::size_t end = at;
    // Gathers every character that a number may hold, and from_chars must then use them all:
    // "10-5" is gathered whole, but its number ends after the 10, so it is refused.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.' ||
                                 text[end] == '-' || text[end] == '+' || text[end] == 'e' || text[end] == 'E')) {
      // An "e" belongs to the number only before a digit or a sign; otherwise it begins the unit,
      // so "1em" is 1 with the unit "em".
      if ((text[end] == 'e' || text[end] == 'E') &&
          !(end + 1 < text.size() && (std::isdigit(static_cast<unsigned char>(text[end + 1])) != 0 ||
                                      text[end + 1] == '-' || text[end + 1] == '+'))) {
        break;
      }
      ++end;
    }
    // A leading plus is stepped over because from_chars does not accept one.
    const char* first = text.data() + at + (at < text.size() && text[at] == '+' ? 1 : 0);
    double number = 0;
    const auto [stop, error] = std::from_chars(first, text.data() + end, number);
    // Nothing gathered means that no number stands here, which also refuses a separator at the
    // very end, as in "1, 2,".
    if (end == at || error != std::errc() || stop != text.data() + end || !std::isfinite(number)) return std::nullopt;
    std::size_t unit_end = end;
    while (unit_end < text.size() &&
           (std::isalpha(static_cast<unsigned char>(text[unit_end])) != 0 || text[unit_end] == '%')) {
      ++unit_end;
    }
    read.values.push_back({number, text.substr(end, unit_end - end)});
    at = unit_end;
    skip();
  }
  if (read.values.empty()) return std::nullopt;
  // Commas between all, or none at all.
  read.commas = commas > 0;
  // "1, 2 3" has two gaps but one comma and is refused, as is a slash among commas.
  if (read.commas && (commas != separators || read.slash != 0)) return std::nullopt;
  // With commas the fourth value is the alpha without a slash. Marking it the same way lets Rgb
  // and Hsl treat both notations alike.
  if (read.commas && read.values.size() == 4) read.slash = 3;
  return read;
}

double Clamped(double value) { return std::clamp(value, 0.0, 1.0); }

// An alpha, as a number or in percent.
std::optional<double> AlphaOf(const Argument& alpha) {
  if (alpha.unit == "%") return Clamped(alpha.number / 100);
  if (!alpha.unit.empty()) return std::nullopt;
  return Clamped(alpha.number);
}

std::optional<CssColor> Rgb(std::string_view inside) {
  const std::optional<Arguments> read = ArgumentsOf(inside);
  if (!read) return std::nullopt;
  // How many values come before the alpha. "1 2 3 4" without a slash counts four channels and is
  // refused, so a fourth value that passes the check below is the alpha.
  const std::size_t channels = read->slash != 0 ? read->slash : read->values.size();
  if (channels != 3 || read->values.size() > 4) return std::nullopt;
  std::array<double, 3> rgb{};
  const bool percent = read->values[0].unit == "%";
  for (std::size_t i = 0; i < 3; ++i) {
    const Argument& value = read->values[i];
    // All three in percent, or none.
    if ((value.unit == "%") != percent || (!percent && !value.unit.empty())) return std::nullopt;
    // Out of range values are clamped, not refused: 300 becomes 1, and "-10%" becomes 0.
    rgb[i] = Clamped(percent ? value.number / 100 : value.number / 255);
  }
  CssColor color{{{rgb[0], rgb[1], rgb[2]}, 1}};
  if (read->values.size() == 4) {
    const std::optional<double> alpha = AlphaOf(read->values[3]);
    if (!alpha) return std::nullopt;
    color.rgba.alpha = *alpha;
  }
  return color;
}

// Shares Rgb's rules on the count of values and on the alpha, but the hue may have a unit of angle
// and the other two must be in percent.
std::optional<CssColor> Hsl(std::string_view inside) {
  const std::optional<Arguments> read = ArgumentsOf(inside);
  if (!read) return std::nullopt;
  const std::size_t channels = read->slash != 0 ? read->slash : read->values.size();
  if (channels != 3 || read->values.size() > 4) return std::nullopt;
  const Argument& hue = read->values[0];
  double degrees = hue.number;
  const std::string unit = ToLower(hue.unit);
  if (unit == "rad") {
    degrees = hue.number * 180 / 3.14159265358979323846;
  } else if (unit == "grad") {
    // A full circle has 400 gradians, so each is 0.9 of a degree.
    degrees = hue.number * 0.9;
  } else if (unit == "turn") {
    // The degrees may overflow to infinity here for a huge number; the check on `h` below catches
    // it.
    degrees = hue.number * 360;
  } else if (!unit.empty() && unit != "deg") {
    return std::nullopt;
  }
  if (read->values[1].unit != "%" || read->values[2].unit != "%") return std::nullopt;
  const double saturation = Clamped(read->values[1].number / 100);
  const double lightness = Clamped(read->values[2].number / 100);
  double h = std::fmod(degrees, 360.0);
  // The remainder keeps the sign of the angle, so -120 degrees stays -120 until a full circle is
  // added, making 240.
  if (h < 0) h += 360;
  // The remainder of an infinite angle is NaN, which the comparison above lets through.
  if (!std::isfinite(h)) return std::nullopt;
  // Largest at half lightness, and zero for black and white, whatever the saturation.
  const double chroma = (1 - std::abs(2 * lightness - 1)) * saturation;
  // Each channel follows the same curve around the hue circle in twelfths, shifted by `n`. For a
  // hue of 120 at full saturation and half lightness, `chroma` is 1: red has k = 4 and gives 0,
  // green has k = 0 and gives 1, and blue has k = 8 and gives 0.
  const auto channel = [&](double n) {
    const double k = std::fmod(n + h / 30, 12.0);
    return Clamped(lightness - chroma / 2 * std::max(-1.0, std::min({k - 3, 9 - k, 1.0})));
  };
  CssColor color{{{channel(0), channel(8), channel(4)}, 1}};
  if (read->values.size() == 4) {
    const std::optional<double> alpha = AlphaOf(read->values[3]);
    if (!alpha) return std::nullopt;
    color.rgba.alpha = *alpha;
  }
  return color;
}

}  // namespace

std::optional<CssColor> ReadColor(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('#')) return Hex(text.substr(1));
  const std::size_t open = text.find('(');
  if (open != std::string_view::npos) {
    // Also makes sure that the text holds both brackets, so the length taken below cannot go under
    // zero.
    if (!text.ends_with(')')) return std::nullopt;
    const std::string name = ToLower(Trim(text.substr(0, open)));
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    // Either name takes an alpha or goes without, as the number of values decides and not the
    // spelling.
    if (name == "rgb" || name == "rgba") return Rgb(inside);
    if (name == "hsl" || name == "hsla") return Hsl(inside);
    return std::nullopt;
  }
  const std::string name = ToLower(text);
  if (name == "transparent") return CssColor{{{0, 0, 0}, 0}};
  // Stands for the colour in force where it is used, which the text cannot tell, so it is flagged
  // and its own channels mean nothing.
  if (name == "currentcolor") return CssColor{{}, true};
  const auto found = std::lower_bound(std::begin(kNamedColors), std::end(kNamedColors), name,
                                      [](const NamedColor& named, const std::string& key) { return named.name < key; });
  // The search gives the first name not below the one wanted, which need not be equal: "blu" lands
  // on "blue" and must still be refused.
  if (found == std::end(kNamedColors) || found->name != name) return std::nullopt;
  return CssColor{{ColorOf(found->rgb), 1}};
}

}  // namespace curio::storage::picture
