/*
 * Turns a text id into display text: the string is looked up and split at its '#' marks, and each
 * marked word is replaced by its display name, wrapped in bold and colour tags when the type has a
 * row in the colour table. A text whose marks do not pair up is traced and returned unchanged.
 */
#include "game/ui/markup.h"

#include <algorithm>
#include <vector>

#include "engine/strings.h"
#include "engine/trace.h"
#include "game/runtime/names.h"

namespace curio {
namespace {

struct TextColourTable {
  std::string_view type;
  Color place;  // rooms, zoom zones, scenes, buildings and characters
  Color other;
};

constexpr Color kInk{0.274510, 0.117647, 0.117647};
constexpr Color kLinen{0.862745, 0.784313, 0.666666};
constexpr Color kCream{1, 0.921569, 0.705882};

// Only "ach_dialog" tells places from other words.
constexpr TextColourTable kColours[] = {
    {"item", kInk, kInk},
    {"quest", kInk, kInk},
    {"task", kInk, kInk},
    {"character", kInk, kInk},
    {"event", kLinen, kLinen},
    {"ach", kCream, kCream},
    {"ach_dialog", {0.478431, 0.137254, 0.015686}, {0.235294, 0.196078, 0.156863}},
};

bool IsPlace(std::string_view prefix) {
  return prefix == "rm" || prefix == "zz" || prefix == "ho" || prefix == "bld" || prefix == "chr";
}

std::string Fraction(double value) { return FormatFixed(value, 6); }

}  // namespace

std::string Markup::GetColoredString(std::string_view id, std::string_view type,
                                     const std::optional<std::string>& argument) const {
  std::string text = type == "mail" ? std::string(id) : LookUp(id, argument);

  // Plain stretches and marked words alternate.
  std::vector<std::string> pieces = Split(text, '#');
  // Paired marks give an odd number of pieces: "Bring #item_key#" splits into "Bring ", "item_key"
  // and an empty end.
  if (!text.empty() && pieces.size() % 2 == 0) {
    trace().Write(Concat("Warning: text from id = '", id, "' miss character '#' "));
    return text;
  }
  for (std::size_t word = 1; word < pieces.size(); word += 2) pieces[word] = GetColoredWord(pieces[word], type);
  return Join(pieces, "");
}

std::string Markup::GetColoredWord(std::string_view word, std::string_view type) const {
  // The type "mail" has no row, so its words come out as plain names.
  const auto* colours = std::ranges::find(kColours, type, &TextColourTable::type);
  if (colours == std::end(kColours)) return strings().Get(Concat("str_", word));

  const Color color = IsPlace(GetObjectPrefix(word)) ? colours->place : colours->other;
  // The word item_key is looked up as str_item_key, a word without an underscore as it stands.
  const std::string name = strings().Get(Concat(Contains(word, "_") ? "str_" : "", word));
  return Concat("<b><color r='", Fraction(color.r), "' g='", Fraction(color.g), "' b='", Fraction(color.b), "'>", name,
                "</color></b>");
}

// Without an argument the parameters stay, for the text object to fill.
std::string Markup::LookUp(std::string_view id, const std::optional<std::string>& argument) const {
  if (argument) return strings().Get(id, {*argument});
  // Find gives the stored text with its parameters; an id that is not found is left to Get.
  const std::string* found = strings().Find(id);
  return found ? *found : strings().Get(id);
}

}  // namespace curio
