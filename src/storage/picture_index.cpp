/*
 * Gathers the pack's pictures under their names in two passes and then answers lookups. The
 * picture files go into the map first; the entries of the index files are collected into a pending
 * map, since an entry may refer to one that is read later. Resolving empties that map, each entry
 * being built on a finished picture or on a glyph. The table for lookups is made last, as it
 * points into the finished map.
 */
#include "storage/picture_index.h"

#include <cctype>
#include <optional>
#include <utility>

#include "base/text.h"
#include "storage/definitions.h"
#include "storage/json.h"
#include "storage/picture/measure.h"

namespace curio::storage {
namespace {

constexpr Size kDefaultGlyphSize{64, 64};
constexpr std::string_view kGlyphSizeKey = "$size";
// Far longer than any pack needs, and short enough for the resolving, one call a link.
constexpr int kLongestChain = 64;

using Pictures = std::map<std::string, Picture, std::less<>>;

// One entry of an index file. With neither a glyph nor an alias it describes the file of its name.
struct Entry {
  Place place;
  std::string glyph;
  std::string alias;
  // Unset, the size of the picture that the entry builds on is kept.
  std::optional<Size> size;
  decltype(Picture::clips) clips;
};
using Entries = std::map<std::string, Entry>;

Vec2 ReadPair(const Value& value, const Place& place) {
  if (value.size() != 2 || !value.At(0).IsNumber() || !value.At(1).IsNumber()) {
    throw ContentError(place, "expected two numbers, not " + value.Describe());
  }
  return {value.At(0).Number(), value.At(1).Number()};
}

// A single number gives a square: 32 is read as 32 by 32.
Size ReadSize(const Value& value, const Place& place) {
  const Vec2 size = value.IsNumber() ? Vec2{value.Number(), value.Number()} : ReadPair(value, place);
  if (size.x <= 0 || size.y <= 0) throw ContentError(place, "a size must be above 0");
  return {size.x, size.y};
}

PictureClip ReadClip(const Value& value, const Place& place) {
  PictureClip clip;
  for (const auto& [key, field] : value.Fields()) {
    if (key == "length") {
      clip.length = field.Number();
    } else if (key == "frames") {
      clip.frames = field.Int();
    } else if (key == "loops") {
      clip.loops = field.Flag();
    } else if (key == "points") {
      for (const auto& [name, point] : field.Fields()) clip.points[name] = ReadPair(point, place);
    } else {
      throw ContentError(place, "a clip has no field \"" + key + "\"");
    }
  }
  // Checked after all the fields, so that one left out is judged by its default.
  if (clip.length <= 0 || clip.frames < 1) throw ContentError(place, "a clip's length and frames must be above 0");
  return clip;
}

Entry ReadEntry(const JsonEntry& json, Size glyph_size) {
  Value fields = json.value;
  if (const std::string_view text = json.value.TextView(); !text.empty()) {
    // Short text is an alias if it starts with a letter, else a glyph: "hero" becomes {"alias":
    // "hero"} and "?" becomes {"glyph": "?"}. A glyph that is itself a letter thus needs the
    // record form. The cast is needed because `isalpha` is undefined for negative chars, which the
    // bytes of UTF-8 text may be.
    fields = Record{{std::isalpha(static_cast<unsigned char>(text.front())) != 0 ? "alias" : "glyph", text}};
  }
  if (!fields.IsRecord()) throw ContentError(json.place, "expected a glyph, an alias or a record");

  Entry entry;
  entry.place = json.place;
  for (const auto& [key, field] : fields.Fields()) {
    if (key == "glyph") {
      entry.glyph = field.Text();
    } else if (key == "alias") {
      entry.alias = WithContentPrefix(field.Text());
    } else if (key == "size") {
      entry.size = ReadSize(field, json.place);
    } else if (key == "clips") {
      for (const auto& [name, clip] : field.Fields()) entry.clips[name] = ReadClip(clip, json.place);
    } else {
      throw ContentError(json.place, "a picture has no field \"" + key + "\"");
    }
  }
  if (!entry.glyph.empty() && !entry.alias.empty()) throw ContentError(json.place, "both a glyph and an alias");
  // Only glyphs take the file's size; an alias without one must stay unset to inherit its
  // target's.
  if (!entry.glyph.empty() && !entry.size) entry.size = glyph_size;
  return entry;
}

void ReadIndexFile(const SourceFile& file, Definitions& definitions, Entries& entries) {
  Size glyph_size = kDefaultGlyphSize;
  for (const JsonEntry& json : ParseJson(file, Value::Kind::kRecord)) {
    if (json.key == kGlyphSizeKey) {
      // Holds for the entries read after it, and for this file alone.
      glyph_size = ReadSize(json.value, json.place);
      continue;
    }
    const std::string name = WithContentPrefix(json.key);
    // An entry whose name is refused here is not read at all, so mistakes in its fields throw
    // nothing.
    if (definitions.Add(name, json.place)) entries.emplace(name, ReadEntry(json, glyph_size));
  }
}

void AddFiles(const AssetFolder& assets, std::string_view extension, Picture::Kind kind, Pictures& pictures,
              std::vector<std::string>& left_blank) {
  for (const std::string& path : assets.List(kContentPrefix, extension)) {
    const SourceFile file(*assets.Locate(path));
    const PictureFile read = kind == Picture::Kind::kSvg ? ReadSvg(file) : ReadPng(file);
    if (!read.too_costly.empty()) left_blank.push_back(read.too_costly);
    // What the picture holds that is not drawn is told at every run, as what is left blank is.
    if (read.document != nullptr)
      left_blank.insert(left_blank.end(), read.document->told.begin(), read.document->told.end());
    Picture picture{kind, file.name(), read.size, {}, !read.too_costly.empty()};
    if (kind == Picture::Kind::kSvg && !picture.blank) {
      picture.cost_at = MeasureWhenDrawnLarger(file.name(), read);
      picture.document = read.document;
    }
    // Keeps a picture already there, so of two files that differ only in extension the kind added
    // first wins.
    pictures.try_emplace(path.substr(0, path.size() - extension.size()), std::move(picture));
  }
}

// Moves one entry from `pending` to `pictures`, after the one it is an alias of. A circle of aliases thus ends at a
// name that is in neither.
void Resolve(Entries::iterator which, Entries& pending, Pictures& pictures, int links = 0) {
  // The node handle owns the entry from here on, so `name` and `entry` stay valid while the calls
  // below take others out of `pending`.
  const auto node = pending.extract(which);
  const std::string& name = node.key();
  const Entry& entry = node.mapped();
  if (const auto target = pending.find(entry.alias); target != pending.end()) {
    if (links == kLongestChain) {
      throw ContentError(entry.place,
                         Concat("a chain of more than ", kLongestChain, " aliases leads to \"", name, '"'));
    }
    Resolve(target, pending, pictures, links + 1);
  }

  Picture picture{Picture::Kind::kGlyph, entry.glyph, {}, {}};
  if (entry.glyph.empty()) {
    // With no alias the entry builds on the file of its own name, and so can give that file a size
    // or clips.
    const std::string& base = entry.alias.empty() ? name : entry.alias;
    const auto found = pictures.find(base);
    if (found == pictures.end()) throw ContentError(entry.place, "there is no picture \"" + base + "\"");
    picture = found->second;
  }
  picture.size = entry.size.value_or(picture.size);
  // Clips replace the inherited ones as a whole; the two sets are not merged.
  if (!entry.clips.empty()) picture.clips = entry.clips;
  // Overwrites a file's picture of the same name. Aliases of that name see the new one, as their
  // target is resolved before them.
  pictures[name] = std::move(picture);
}

}  // namespace

PictureIndex::PictureIndex(const AssetFolder& assets, std::vector<std::string>& warnings,
                           std::vector<std::string>& left_blank) {
  AddFiles(assets, ".svg", Picture::Kind::kSvg, pictures_, left_blank);
  AddFiles(assets, ".png", Picture::Kind::kPng, pictures_, left_blank);
  Entries pending;
  Definitions definitions(warnings);
  for (const std::string& path : assets.List(kFolder, ".json")) {
    ReadIndexFile(SourceFile(*assets.Locate(path)), definitions, pending);
  }
  while (!pending.empty()) Resolve(pending.begin(), pending, pictures_);
  by_name_.reserve(pictures_.size());
  // The keys view the map's strings and the values point at its pictures. Both hold because a
  // map's nodes stay where they are, but a picture added later would be missing here.
  for (const auto& [name, picture] : pictures_) by_name_.emplace(name, &picture);
}

const Picture* PictureIndex::FindPicture(std::string_view resource) const {
  const auto found = by_name_.find(resource);
  return found == by_name_.end() ? nullptr : found->second;
}

bool PictureIndex::HasUnder(std::string_view folder) const {
  // Names that share a beginning stand together in the sorted map, so the first one not before
  // `folder` decides: for "ui/" among "ui.x", "ui/a" and "units/b" that is "ui/a".
  const auto first = pictures_.lower_bound(folder);
  return first != pictures_.end() && std::string_view(first->first).starts_with(folder);
}

}  // namespace curio::storage
