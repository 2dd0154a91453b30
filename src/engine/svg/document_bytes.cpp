/*
 * Turns a document into one run of bytes and back. `ToBytes` walks the document through a
 * `Writer`, which appends value after value with no names or field tags, so `FromBytes` must ask
 * its `Reader` for the same fields in the same order and widths. A list goes as its count, then
 * its items. The `Reader` keeps one position and reports failure rather than read past the end,
 * and the first failure makes `FromBytes` give none. The indices that tie the lists together are
 * checked once all are read.
 */
#include "engine/svg/document_bytes.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace curio::svg {
namespace {

// Goes first, so that bytes beginning otherwise are refused before anything else is read.
constexpr std::uint64_t kMark = 0x63'75'72'69'6f'73'76'31;  // "curiosv1"

// Each number as its bytes are in memory: the bytes go only to a copy of the same program on the same machine.
class Writer {
 public:
  template <typename Number>
  void Put(Number number) {
    // An enumeration goes as one byte, which `Choice` reads back. The document's kinds are all
    // declared over `std::uint8_t`, so none is cut short.
    if constexpr (std::is_enum_v<Number>) {
      Put(static_cast<std::uint8_t>(number));
    } else {
      // Structs are taken apart by the overloads below and their fields put one at a time, so no
      // padding gets into the bytes.
      bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
  }
  void Put(bool flag) { Put(static_cast<std::uint8_t>(flag ? 1 : 0)); }
  void Put(std::string_view text) { bytes_.append(text); }
  void Put(Vec2 point) {
    Put(point.x);
    Put(point.y);
  }
  void Put(const Transform& m) {
    for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Put(number);
  }
  void Put(const Rgba& color) {
    for (const double number : {color.color.r, color.color.g, color.color.b, color.alpha}) Put(number);
  }
  // The colour and the index go in whatever the kind, so a paint always takes 1 + 32 + 8 = 41
  // bytes.
  void Put(const Paint& paint) {
    Put(paint.kind);
    Put(paint.color);
    Put(static_cast<std::uint64_t>(paint.gradient));
  }
  void Count(std::size_t count) { Put(static_cast<std::uint64_t>(count)); }

  // Leaves the writer without its bytes, so it is the last call on it.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  template <typename Number>
  bool Get(Number& number) {
    // `at_` never passes the end, so the subtraction cannot wrap. A failed read leaves both the
    // number and the position as they were.
    if (bytes_.size() - at_ < sizeof number) return false;
    std::memcpy(&number, bytes_.data() + at_, sizeof number);
    at_ += sizeof number;
    return true;
  }
  bool Get(bool& flag) {
    std::uint8_t byte = 0;
    if (!Get(byte) || byte > 1) return false;
    flag = byte == 1;
    return true;
  }
  // An enumeration of kinds from 0 to `last`.
  template <typename Kind>
  bool Choice(Kind& kind, Kind last) {
    // The byte is compared before the cast, so no value outside the enumeration is ever made.
    // `last` must be the highest enumerator: a kind added after it is refused until the callers
    // name the new one.
    std::uint8_t byte = 0;
    if (!Get(byte) || byte > static_cast<std::uint8_t>(last)) return false;
    kind = static_cast<Kind>(byte);
    return true;
  }
  bool Get(Vec2& point) { return Get(point.x) && Get(point.y); }
  bool Get(Transform& m) { return Get(m.a) && Get(m.b) && Get(m.c) && Get(m.d) && Get(m.tx) && Get(m.ty); }
  bool Get(Rgba& color) { return Get(color.color.r) && Get(color.color.g) && Get(color.color.b) && Get(color.alpha); }
  bool Get(Paint& paint) {
    std::uint64_t gradient = 0;
    if (!Choice(paint.kind, Paint::Kind::kGradient) || !Get(paint.color) || !Get(gradient)) return false;
    paint.gradient = static_cast<std::size_t>(gradient);
    // Where `std::size_t` is narrower than 64 bits, an index that lost its upper bits no longer
    // equals the number read, and is refused.
    return gradient == paint.gradient;
  }
  // A count of items of at least `least_bytes` each, which the bytes left can hold.
  bool Count(std::size_t& count, std::size_t least_bytes) {
    std::uint64_t number = 0;
    // Dividing avoids the overflow that multiplying a huge count could bring. With 300 bytes left
    // and shapes of at least 193, 300 / 193 gives 1, so a count of 2 fails here, before a caller
    // resizes a vector to it.
    if (!Get(number) || number > (bytes_.size() - at_) / least_bytes) return false;
    count = static_cast<std::size_t>(number);
    return true;
  }
  bool Text(std::string& text) {
    std::size_t length = 0;
    // At one byte a character, a length that passes lies wholly within the bytes left, so the copy
    // needs no check of its own.
    if (!Count(length, 1)) return false;
    text.assign(bytes_.data() + at_, length);
    at_ += length;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The fewest bytes that each kind of item takes, as `ToBytes` writes it.
constexpr std::size_t kPieceBytes = 3 + 6 * sizeof(double);
// In the order written, with the piece count first and the line last: 193 bytes for a shape with
// no pieces and no dashes. A field added to `ToBytes` belongs here too. Too small a figure only
// loosens the bound on a count, but too large a one can refuse a genuine document.
constexpr std::size_t kShapeBytes = 8 + 6 * 8 + 2 * (1 + 4 * 8 + 8) + 8 + 1 + 8 + 8 + 2 + 8 + 8 + 8 + 4;
constexpr std::size_t kStopBytes = 5 * sizeof(double);
// 139 bytes for a gradient without stops, the last 8 being the count of them.
constexpr std::size_t kGradientBytes = 3 + 6 * 8 + 4 * 8 + 2 * 8 + 8 + 2 * 8 + 8 + 8;
constexpr std::size_t kItemBytes = 1 + 8;

bool ReadShape(Reader& reader, Shape& shape) {
  std::size_t pieces = 0;
  if (!reader.Count(pieces, kPieceBytes)) return false;
  // A path packs its pieces in memory, but here each comes with all three points whatever its
  // kind, so it is read whole and `push_back` packs it again.
  for (std::size_t read = 0; read < pieces; ++read) {
    PathPiece piece;
    if (!reader.Choice(piece.kind, PathPiece::Kind::kClose) || !reader.Get(piece.large_arc) ||
        !reader.Get(piece.sweep) || !reader.Get(piece.to) || !reader.Get(piece.control1) ||
        !reader.Get(piece.control2)) {
      return false;
    }
    shape.path.push_back(piece);
  }
  shape.path.shrink_to_fit();
  Pen& pen = shape.pen;
  std::size_t dashes = 0;
  // The chain follows the order of `ToBytes`, and `||` stops it at the first failure, so no field
  // is taken from the wrong place.
  if (!reader.Get(shape.to_root) || !reader.Get(shape.fill) || !reader.Get(shape.fill_opacity) ||
      !reader.Choice(shape.fill_rule, FillRule::kEvenOdd) || !reader.Get(shape.stroke) ||
      !reader.Get(shape.stroke_opacity) || !reader.Get(pen.width) || !reader.Choice(pen.cap, Cap::kSquare) ||
      !reader.Choice(pen.join, Join::kBevel) || !reader.Get(pen.miter_limit) || !reader.Count(dashes, sizeof(double))) {
    return false;
  }
  pen.dashes.resize(dashes);
  for (double& dash : pen.dashes) {
    if (!reader.Get(dash)) return false;
  }
  // `line` is an `int` read at its own size, which has to be the four bytes that `ToBytes` writes.
  return reader.Get(pen.dash_offset) && reader.Get(shape.line);
}

bool ReadGradient(Reader& reader, Gradient& gradient) {
  std::size_t stops = 0;
  if (!reader.Choice(gradient.kind, Gradient::Kind::kRadial) || !reader.Get(gradient.in_user_space) ||
      !reader.Choice(gradient.spread, Spread::kRepeat) || !reader.Get(gradient.transform) ||
      !reader.Get(gradient.start) || !reader.Get(gradient.end) || !reader.Get(gradient.centre) ||
      !reader.Get(gradient.radius) || !reader.Get(gradient.focus) || !reader.Get(gradient.focal_radius) ||
      !reader.Count(stops, kStopBytes)) {
    return false;
  }
  gradient.stops.resize(stops);
  for (Gradient::Stop& stop : gradient.stops) {
    if (!reader.Get(stop.offset) || !reader.Get(stop.color)) return false;
  }
  return true;
}

// Whether every index of the document is one of its own.
bool IndicesHold(const Document& document) {
  // A paint of another kind may carry any index, as it refers to no gradient. With 2 gradients, a
  // gradient paint holds at index 1 and fails at 2.
  const auto paint_holds = [&](const Paint& paint) {
    return paint.kind != Paint::Kind::kGradient || paint.gradient < document.gradients.size();
  };
  for (const Shape& shape : document.shapes) {
    if (!paint_holds(shape.fill) || !paint_holds(shape.stroke)) return false;
  }
  for (const Item& item : document.items) {
    // The beginning and the end of a layer both index `layers`. An empty list gives a count of 0,
    // which no index is below.
    const std::size_t count = item.kind == Item::Kind::kShape ? document.shapes.size() : document.layers.size();
    if (item.index >= count) return false;
  }
  return true;
}

}  // namespace

std::string ToBytes(const Document& document) {
  Writer writer;
  writer.Put(kMark);
  const Rect& box = document.view_box;
  for (const double number : {box.x, box.y, box.w, box.h, document.size.w, document.size.h}) writer.Put(number);
  writer.Put(document.fit.keep_proportions);
  writer.Put(document.fit.x);
  writer.Put(document.fit.y);
  writer.Put(document.fit.slice);
  writer.Count(document.shapes.size());
  for (const Shape& shape : document.shapes) {
    // Counts pieces, not the bytes that the path packs them into.
    writer.Count(shape.path.size());
    for (const PathPiece& piece : shape.path) {
      writer.Put(piece.kind);
      writer.Put(piece.large_arc);
      writer.Put(piece.sweep);
      writer.Put(piece.to);
      writer.Put(piece.control1);
      writer.Put(piece.control2);
    }
    writer.Put(shape.to_root);
    writer.Put(shape.fill);
    writer.Put(shape.fill_opacity);
    writer.Put(shape.fill_rule);
    writer.Put(shape.stroke);
    writer.Put(shape.stroke_opacity);
    writer.Put(shape.pen.width);
    writer.Put(shape.pen.cap);
    writer.Put(shape.pen.join);
    writer.Put(shape.pen.miter_limit);
    writer.Count(shape.pen.dashes.size());
    for (const double dash : shape.pen.dashes) writer.Put(dash);
    writer.Put(shape.pen.dash_offset);
    // Fixed at 32 bits, the 4 that end the sum in `kShapeBytes`.
    writer.Put(static_cast<std::int32_t>(shape.line));
  }
  writer.Count(document.layers.size());
  for (const Layer& layer : document.layers) writer.Put(layer.opacity);
  writer.Count(document.gradients.size());
  for (const Gradient& gradient : document.gradients) {
    writer.Put(gradient.kind);
    writer.Put(gradient.in_user_space);
    writer.Put(gradient.spread);
    writer.Put(gradient.transform);
    writer.Put(gradient.start);
    writer.Put(gradient.end);
    writer.Put(gradient.centre);
    writer.Put(gradient.radius);
    writer.Put(gradient.focus);
    writer.Put(gradient.focal_radius);
    writer.Count(gradient.stops.size());
    for (const Gradient::Stop& stop : gradient.stops) {
      writer.Put(stop.offset);
      writer.Put(stop.color);
    }
  }
  writer.Count(document.items.size());
  for (const Item& item : document.items) {
    writer.Put(item.kind);
    writer.Put(static_cast<std::uint64_t>(item.index));
  }
  writer.Count(document.told.size());
  for (const std::string& told : document.told) {
    writer.Count(told.size());
    // The view is needed: a `std::string` passed as it is would match the template better, and the
    // bytes of the string object would go in instead of its text.
    writer.Put(std::string_view(told));
  }
  return writer.Take();
}

std::optional<Document> FromBytes(std::string_view bytes) {
  Reader reader(bytes);
  std::uint64_t mark = 0;
  Document document;
  Rect& box = document.view_box;
  Fit& fit = document.fit;
  std::size_t count = 0;
  if (!reader.Get(mark) || mark != kMark || !reader.Get(box.x) || !reader.Get(box.y) || !reader.Get(box.w) ||
      !reader.Get(box.h) || !reader.Get(document.size.w) || !reader.Get(document.size.h) ||
      !reader.Get(fit.keep_proportions) || !reader.Choice(fit.x, Fit::Align::kMax) ||
      !reader.Choice(fit.y, Fit::Align::kMax) || !reader.Get(fit.slice) || !reader.Count(count, kShapeBytes)) {
    return std::nullopt;
  }
  // `Count` has already held the number to what the bytes left could contain, so damaged bytes
  // cannot ask for an arbitrarily large list. The lists below rely on the same.
  document.shapes.resize(count);
  for (Shape& shape : document.shapes) {
    if (!ReadShape(reader, shape)) return std::nullopt;
  }
  if (!reader.Count(count, sizeof(double))) return std::nullopt;
  document.layers.resize(count);
  for (Layer& layer : document.layers) {
    if (!reader.Get(layer.opacity)) return std::nullopt;
  }
  if (!reader.Count(count, kGradientBytes)) return std::nullopt;
  document.gradients.resize(count);
  for (Gradient& gradient : document.gradients) {
    if (!ReadGradient(reader, gradient)) return std::nullopt;
  }
  if (!reader.Count(count, kItemBytes)) return std::nullopt;
  document.items.resize(count);
  for (Item& item : document.items) {
    std::uint64_t index = 0;
    if (!reader.Choice(item.kind, Item::Kind::kEndLayer) || !reader.Get(index)) return std::nullopt;
    item.index = static_cast<std::size_t>(index);
    if (item.index != index) return std::nullopt;
  }
  // An empty text still takes the 8 bytes of its length, the least that an entry can be.
  if (!reader.Count(count, sizeof(std::uint64_t))) return std::nullopt;
  document.told.resize(count);
  for (std::string& told : document.told) {
    if (!reader.Text(told)) return std::nullopt;
  }
  // Bytes left over are refused as well as missing ones. The indices wait until here because
  // shapes are read before the gradients that they name.
  if (!reader.AtEnd() || !IndicesHold(document)) return std::nullopt;
  return document;
}

}  // namespace curio::svg
