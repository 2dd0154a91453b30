/*
 * Turns pairs of name and text into typed members of ObjectProperties. SetAttribute finds the name
 * in a constant table whose rows hold a reader function; most readers are instances of Field,
 * which fixes the member at compile time and lets that member's type pick the `Read` overload. The
 * overloads share a few helpers that split words, convert numbers and match keywords. Parsing is
 * finished before the target is written, so a text that turns bad halfway changes nothing. No
 * state is kept between calls.
 */
#include "engine/scene/attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/text.h"

namespace curio {
namespace {

using Text = std::string_view;
using Properties = ObjectProperties;

// Keeps the conversion to int in range, and leaves room for the `frame + 1` in AddGridFrame.
constexpr double kLargestWhole = 1e6;
// Frame numbers run from 0 to 255. A frame's number sets the length of the frame list, so without
// a limit a short text such as "1000000=" could ask for a huge one.
constexpr int kMostGridFrames = 256;

// Commas, newlines and tabs count as blanks, and the empty pieces between neighbouring separators
// are dropped, so "1, 2" gives "1" and "2".
std::vector<std::string> Words(Text text) {
  std::string spaced(text);
  std::replace_if(
      spaced.begin(), spaced.end(), [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
  std::vector<std::string> words = Split(spaced, ' ');
  std::erase(words, "");
  return words;
}

// Empty unless every word is a number.
std::vector<double> Numbers(Text text) {
  // A blank text gives an empty list too. The callers refuse both alike.
  std::vector<double> numbers;
  for (const std::string& word : Words(text)) {
    const std::optional<double> number = ParseNumber(word);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// The match is exact and minds case. T is deduced from `out` alone, since the nested braces deduce
// nothing; that lets KindFromName pass an optional.
template <typename T>
bool Choose(Text text, T& out, std::initializer_list<std::pair<Text, T>> choices) {
  for (const auto& [word, value] : choices) {
    if (word != text) continue;
    out = value;
    return true;
  }
  return false;
}

// Too many numbers are as bad as too few. The fields are written in the order they are listed, and
// only after the whole text has been converted.
bool Fill(Text text, std::initializer_list<double*> fields) {
  const std::vector<double> numbers = Numbers(text);
  if (numbers.size() != fields.size()) return false;
  auto number = numbers.begin();
  for (double* field : fields) *field = *number++;
  return true;
}

// Each `Read` answers whether the text was good, and leaves `out` alone if not.

bool Read(Text text, std::string& out) {
  // Any text will do, even an empty one, so a string attribute cannot give kBadValue.
  out = text;
  return true;
}

bool Read(Text text, bool& out) {
  return Choose(text, out, {{"true", true}, {"1", true}, {"false", false}, {"0", false}});
}
bool Read(Text text, double& out) { return Fill(text, {&out}); }
bool Read(Text text, Vec2& out) { return Fill(text, {&out.x, &out.y}); }
bool Read(Text text, Size& out) { return Fill(text, {&out.w, &out.h}); }
bool Read(Text text, Rect& out) { return Fill(text, {&out.x, &out.y, &out.w, &out.h}); }

bool Read(Text text, int& out) {
  double number = 0;
  // 12 passes, 2.5 differs from its floor, and -1 and 1000001 are out of range. NaN is unequal to
  // itself and infinity is above the limit, so neither reaches the cast, which is undefined for a
  // double that does not fit.
  if (!Read(text, number) || number != std::floor(number) || number < 0 || number > kLargestWhole) return false;
  out = static_cast<int>(number);
  return true;
}

bool Read(Text text, Color& out) {
  if (!text.starts_with('#')) return Fill(text, {&out.r, &out.g, &out.b});
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  // The length is checked because from_chars would take fewer or more digits; the end is checked
  // because it stops quietly at the first character that is not a hex digit, as in "#12345g".
  if (text.size() != Text("#rrggbb").size() || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return false;
  // "#ff8000" is read as 0xff8000, whose bytes 255, 128 and 0 become 1, about 0.5 and 0.
  out = {(rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
  return true;
}

bool Read(Text text, Border& out) {
  const std::vector<double> numbers = Numbers(text);
  const std::size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) return false;
  // The remainders repeat a short list: "4 8" uses the indices 0, 1, 0, 1 and gives 4, 8, 4, 8,
  // while a single number serves all four sides. The check above also keeps `count` from being
  // zero here.
  out = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
  return true;
}

bool Read(Text text, Align& out) {
  return Choose(text, out, {{"left", Align::kLeft}, {"center", Align::kCenter}, {"right", Align::kRight}});
}

bool Read(Text text, VerticalAlign& out) {
  using enum VerticalAlign;
  return Choose(text, out, {{"top", kTop}, {"middle", kMiddle}, {"bottom", kBottom}});
}

bool Read(Text text, Axis& out) {
  return Choose(text, out, {{"horizontal", Axis::kHorizontal}, {"vertical", Axis::kVertical}});
}

// A column or row of a grid: where it stands, and where it is in the picture.
struct GridLine {
  // GridLines fills in each missing `texture` before it returns, and AddGridFrame counts on that
  // when it dereferences.
  double at = 0;
  std::optional<double> texture;
};

// Empty when the text is bad.
std::vector<GridLine> GridLines(Text text) {
  std::vector<GridLine> lines;
  for (const std::string& word : Words(text)) {
    // With the colon turned into a blank, "-80:0.25" becomes the two numbers -80 and 0.25, and a
    // plain "-80" stays one.
    const std::vector<double> numbers = Numbers(ReplaceAll(word, ":", " "));
    if (numbers.empty() || numbers.size() > 2) return {};
    lines.push_back({numbers[0], numbers.size() == 2 ? std::optional(numbers[1]) : std::nullopt});
  }
  // A grid needs two lines to enclose anything, and the division by `lines.size() - 1` below needs
  // them too.
  if (lines.size() < 2) return {};
  const double first = lines.front().at;
  const double span = lines.back().at - first;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double by_count = static_cast<double>(i) / static_cast<double>(lines.size() - 1);
    // Places follow the distances: lines at -100, 0 and 300 get 0, 0.25 and 1. If the first and
    // last line stand at the same spot there is no distance to divide by, so three lines get 0,
    // 0.5 and 1 by their index.
    if (!lines[i].texture) lines[i].texture = span != 0 ? (lines[i].at - first) / span : by_count;
  }
  return lines;
}

// Adds one frame, "columns / rows" with an optional number and "=" in front. Without a number it
// takes the next free index. A number may skip ahead but not go back to a frame that is already
// there.
bool AddGridFrame(Text text, Grid& grid) {
  int frame = static_cast<int>(grid.frames.size());
  if (const std::size_t equals = text.find('='); equals != Text::npos) {
    if (!Read(text.substr(0, equals), frame)) return false;
    text.remove_prefix(equals + 1);
  }
  const std::vector<std::string> halves = Split(text, '/');
  if (halves.size() != 2 || frame >= kMostGridFrames || std::cmp_less(frame, grid.frames.size())) return false;
  const std::vector<GridLine> columns = GridLines(halves[0]);
  const std::vector<GridLine> rows = GridLines(halves[1]);
  if (columns.empty() || rows.empty()) return false;
  // All frames share one column count, since the vertices are stored flat and cut into rows by it.
  // Zero means that no frame has been read yet.
  if (grid.columns != 0 && std::cmp_not_equal(grid.columns, columns.size())) return false;

  grid.columns = static_cast<int>(columns.size());
  // Frames that were skipped stay as empty lists. After frame 0, "9=" leaves 1 to 8 empty, and the
  // next frame without a number becomes 10.
  grid.frames.resize(frame + 1);
  // The column varies fastest, so the vertex of row r and column c is at r * columns + c, as
  // GridDraw expects.
  for (const GridLine& row : rows) {
    for (const GridLine& column : columns)
      grid.frames.back().push_back({column.at, row.at, *column.texture, *row.texture});
  }
  return true;
}

bool Read(Text text, Grid& out) {
  // Built aside, because a later frame may be bad after earlier ones have been added.
  Grid grid;
  for (const std::string& frame : Split(text, ';')) {
    if (!AddGridFrame(frame, grid)) return false;
  }
  out = std::move(grid);
  return true;
}

// The overloads for plain values must stand above this template. Its inner call finds only what is
// declared before it, as argument-dependent lookup does not reach into an unnamed namespace.
template <typename T>
bool Read(Text text, std::optional<T>& out) {
  T value;
  if (!Read(text, value)) return false;
  out = value;
  return true;
}

// Reads into the member that the path of member pointers leads to.
template <auto... kPath>
bool Field(Text text, Properties& properties) {
  // A left fold over `.*`: for "x" it becomes (properties.*position).*x, a double, which selects
  // the overload for one number.
  return Read(text, (properties.*....*kPath));
}

template <auto kMember>
constexpr auto kStyle = Field<&Properties::style, kMember>;

// A member pointer cannot name an element of an array, so the params need a reader of their own.
template <std::size_t kIndex>
bool Param(Text text, Properties& properties) {
  return Read(text, properties.params[kIndex]);
}

// The text is read once, into `active`, and copied from there; a bad text returns before any of
// the three flags changes.
bool Shown(Text text, Properties& properties) {
  if (!Read(text, properties.active)) return false;
  properties.visible = properties.input = properties.active;
  return true;
}

// "2" sets both axes to 2. "2 3" fails the first read without touching scale.x, because the count
// is wrong for one number, and is then read as a pair.
bool Scale(Text text, Properties& properties) {
  if (!Read(text, properties.scale.x)) return Read(text, properties.scale);
  properties.scale.y = properties.scale.x;
  return true;
}

struct Attribute {
  Text name;
  bool (*read)(Text, Properties&);
};

// The first row with a matching name wins, so names must be unique. A new row needs a `Read`
// overload for its member's type.
constexpr Attribute kAttributes[] = {
    {"active", Field<&Properties::active>},
    {"visible", Field<&Properties::visible>},
    {"input", Field<&Properties::input>},
    {"shown", Shown},
    {"x", Field<&Properties::position, &Vec2::x>},
    {"y", Field<&Properties::position, &Vec2::y>},
    {"z", Field<&Properties::z>},
    {"pos", Field<&Properties::position>},
    {"scale", Scale},
    {"scale_x", Field<&Properties::scale, &Vec2::x>},
    {"scale_y", Field<&Properties::scale, &Vec2::y>},
    {"angle", Field<&Properties::angle>},
    {"alpha", Field<&Properties::alpha>},
    {"color", Field<&Properties::color>},
    {"res", Field<&Properties::resource>},
    {"url", Field<&Properties::url>},
    {"pivot", Field<&Properties::pivot>},
    {"offset", Field<&Properties::draw_offset>},
    {"size", Field<&Properties::size>},
    {"border", Field<&Properties::border>},
    {"clip", Field<&Properties::clip>},
    {"frame", Field<&Properties::frame>},
    {"playing", Field<&Properties::playing>},
    {"loop", Field<&Properties::loop>},
    {"anim_tag", Field<&Properties::animation_tag>},
    {"time", Field<&Properties::time>},
    {"input_rect", Field<&Properties::input_rect>},
    {"crop", Field<&Properties::crop>},
    {"drag", Field<&Properties::draggable>},
    {"zoom", Field<&Properties::zoomable>},
    {"text", Field<&Properties::text>},
    {"param0", Param<0>},
    {"param1", Param<1>},
    {"param2", Param<2>},
    {"param3", Param<3>},
    {"param4", Param<4>},
    {"raw", Field<&Properties::raw>},
    {"font", kStyle<&TextStyle::font>},
    {"font_size", kStyle<&TextStyle::size>},
    {"bold", kStyle<&TextStyle::bold>},
    {"line_spacing", kStyle<&TextStyle::line_spacing>},
    {"text_color", kStyle<&TextStyle::color>},
    {"align", kStyle<&TextStyle::align>},
    {"valign", kStyle<&TextStyle::vertical_align>},
    {"outline", kStyle<&TextStyle::outline>},
    {"outline_color", kStyle<&TextStyle::outline_color>},
    {"shadow", kStyle<&TextStyle::shadow>},
    {"shadow_color", kStyle<&TextStyle::shadow_color>},
    {"max_width", kStyle<&TextStyle::max_width>},
    {"max_height", kStyle<&TextStyle::max_height>},
    {"shorten", kStyle<&TextStyle::shorten>},
    {"max_chars", kStyle<&TextStyle::max_chars>},
    {"cell_size", Field<&Properties::cell_size>},
    {"axis", Field<&Properties::axis>},
    {"scroll_position", Field<&Properties::scroll_position>},
    {"grid", Field<&Properties::grid>},
};

}  // namespace

// The object's kind plays no part: a name from the table is accepted for whatever object the
// properties belong to.
AttributeResult SetAttribute(ObjectProperties& properties, std::string_view name, std::string_view text) {
  for (const Attribute& attribute : kAttributes) {
    if (attribute.name == name)
      return attribute.read(text, properties) ? AttributeResult::kSet : AttributeResult::kBadValue;
  }
  return AttributeResult::kUnknownName;
}

std::optional<Kind> KindFromName(std::string_view name) {
  // Stays empty when no name matches, so the answer of Choose can be ignored.
  std::optional<Kind> kind;
  Choose(name, kind,
         {{"object", Kind::kPlain},
          {"transparent", Kind::kTransparent},
          {"sprite", Kind::kSprite},
          {"dynamic_sprite", Kind::kDynamicSprite},
          {"animation", Kind::kAnimation},
          {"text", Kind::kText},
          {"adaptive_text", Kind::kAdaptiveText},
          {"editable_text", Kind::kEditableText},
          {"grid", Kind::kGrid},
          {"timer", Kind::kTimer},
          {"particles", Kind::kParticles},
          {"scroll", Kind::kScroll}});
  return kind;
}

}  // namespace curio
