#include "storage/picture/path_data.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>

namespace curio::storage::picture {
namespace {

using svg::Path;
using svg::PathPiece;
using Kind = svg::PathPiece::Kind;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers and flags of path data and of points lists, as SVG writes them: each after any white space and at most
// one comma, and one after another without a separator where that is unambiguous, "1.5.5-2" being 1.5, .5 and -2.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void SkipSpaces() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  // Past white space and a comma, if there is one.
  void SkipSeparator() {
    SkipSpaces();
    if (at_ < text_.size() && text_[at_] == ',') {
      ++at_;
      SkipSpaces();
    }
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  char Take() { return text_[at_++]; }
  bool AtNumber() const {
    if (AtEnd()) return false;
    const char c = text_[at_];
    return IsDigit(c) || c == '.' || c == '-' || c == '+';
  }

  // The number that starts here, finite, taken; none, taking nothing, if there is none.
  std::optional<double> Number() {
    std::size_t end = at_;
    const auto digits = [&] {
      const std::size_t begin = end;
      while (end < text_.size() && IsDigit(text_[end])) ++end;
      return end > begin;
    };
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
    const bool whole = digits();
    bool fraction = false;
    if (end < text_.size() && text_[end] == '.') {
      ++end;
      fraction = digits();
    }
    if (!whole && !fraction) return std::nullopt;
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
      const std::size_t mantissa_end = end++;
      if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
      if (!digits()) end = mantissa_end;
    }
    const char* first = text_.data() + at_ + (text_[at_] == '+' ? 1 : 0);
    const char* last = text_.data() + end;
    double number = 0;
    const auto [stop, error] = std::from_chars(first, last, number);
    if (error != std::errc() || stop != last || !std::isfinite(number)) return std::nullopt;
    at_ = end;
    return number;
  }

  // A flag is one character, so that flags may be packed: "1010" is two flags and the number 10.
  std::optional<bool> Flag() {
    if (AtEnd() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
    return Take() == '1';
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// How many numbers a command takes; -1 for a letter that is no command.
int Arity(char upper) {
  switch (upper) {
    case 'Z':
      return 0;
    case 'H':
    case 'V':
      return 1;
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'S':
    case 'Q':
      return 4;
    case 'C':
      return 6;
    case 'A':
      return 7;
    default:
      return -1;
  }
}

bool Finite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// The path as it is read, with where it stands.
struct Pen {
  Path path;
  Vec2 current{0, 0};
  // Where the current part began.
  Vec2 start{0, 0};
  // The last control point of the command before, which a smooth curve reflects.
  Vec2 control{0, 0};
  // The command before, in upper case; none before the first.
  char previous = 0;
};

// Reads the numbers of one command and adds its piece. Adds nothing and answers false where they are not all there,
// or a point that they reach is no finite number.
bool Read(char command, Reader& reader, Pen& pen) {
  const char upper = command >= 'a' && command <= 'z' ? static_cast<char>(command - 'a' + 'A') : command;
  const int arity = Arity(upper);
  if (arity < 0) return false;
  double n[7] = {};
  for (int i = 0; i < arity; ++i) {
    if (i > 0) reader.SkipSeparator();
    if (upper == 'A' && (i == 3 || i == 4)) {
      const std::optional<bool> flag = reader.Flag();
      if (!flag) return false;
      n[i] = *flag ? 1 : 0;
    } else if (const std::optional<double> number = reader.Number()) {
      n[i] = *number;
    } else {
      return false;
    }
  }
  const bool relative = command != upper;
  const Vec2 from = pen.current;
  const auto point = [&](int i) { return relative ? Vec2{n[i], n[i + 1]} + from : Vec2{n[i], n[i + 1]}; };
  // What a smooth curve takes as its first control point: the last one reflected, after a curve of its kind.
  const auto reflected = [&](char kind1, char kind2) {
    return pen.previous == kind1 || pen.previous == kind2 ? from * 2 - pen.control : from;
  };
  PathPiece piece;
  switch (upper) {
    case 'M':
      piece = {Kind::kMove, false, false, point(0)};
      pen.start = piece.to;
      break;
    case 'L':
      piece = {Kind::kLine, false, false, point(0)};
      break;
    case 'H':
      piece = {Kind::kLine, false, false, {relative ? from.x + n[0] : n[0], from.y}};
      break;
    case 'V':
      piece = {Kind::kLine, false, false, {from.x, relative ? from.y + n[0] : n[0]}};
      break;
    case 'C':
      piece = {Kind::kCubic, false, false, point(4), point(0), point(2)};
      break;
    case 'S':
      piece = {Kind::kCubic, false, false, point(2), reflected('C', 'S'), point(0)};
      break;
    case 'Q':
      piece = {Kind::kQuad, false, false, point(2), point(0)};
      break;
    case 'T':
      piece = {Kind::kQuad, false, false, point(0), reflected('Q', 'T')};
      break;
    case 'A':
      piece = {Kind::kArc, n[3] != 0, n[4] != 0, point(5), {n[0], n[1]}, {n[2], 0}};
      break;
    case 'Z':
      piece = {Kind::kClose, false, false, pen.start};
      break;
  }
  if (!Finite(piece.to) || !Finite(piece.control1) || !Finite(piece.control2)) return false;
  // A part that goes on after its close begins where the closed part did.
  if (pen.previous == 'Z' && upper != 'M') pen.path.push_back({Kind::kMove, false, false, pen.start});
  pen.path.push_back(piece);
  pen.current = piece.to;
  if (upper == 'C' || upper == 'S') pen.control = piece.control2;
  if (upper == 'Q' || upper == 'T') pen.control = piece.control1;
  pen.previous = upper;
  return true;
}

}  // namespace

Path ReadPathData(std::string_view data) {
  Pen pen;
  Reader reader(data);
  char command = 0;
  reader.SkipSpaces();
  while (!reader.AtEnd()) {
    if (reader.AtNumber()) {
      // A command takes as many groups of numbers as follow it; a move's later ones are lines.
      if (command == 0 || command == 'Z' || command == 'z') break;
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
    } else {
      command = reader.Take();
      if (pen.previous == 0 && command != 'M' && command != 'm') break;
      reader.SkipSpaces();
    }
    if (!Read(command, reader, pen)) break;
    reader.SkipSeparator();
  }
  return std::move(pen.path);
}

Path ReadPoints(std::string_view points, bool closed) {
  Path path;
  Reader reader(points);
  reader.SkipSpaces();
  while (!reader.AtEnd()) {
    const std::optional<double> x = reader.Number();
    if (!x) break;
    reader.SkipSeparator();
    const std::optional<double> y = reader.Number();
    if (!y) break;
    reader.SkipSeparator();
    path.push_back({path.empty() ? Kind::kMove : Kind::kLine, false, false, {*x, *y}});
  }
  if (closed && !path.empty()) path.push_back({Kind::kClose, false, false, path.front().to});
  return path;
}

}  // namespace curio::storage::picture
