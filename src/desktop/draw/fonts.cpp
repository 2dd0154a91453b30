/*
 * Lays out a line of text in multiples of the font size, and uses that one layout both to measure
 * and to draw. The text is split into runs by the face that has each character, HarfBuzz turns
 * each run into placed glyphs, and drawing scales the places to pixels and has FreeType load the
 * glyphs, letters in the given color and emoji in their own. Drawing changes the state of the
 * shared FreeType faces, although the methods are const, so two threads must not draw with the
 * same Fonts at once.
 */
#include "desktop/draw/fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"

namespace curio::desktop {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr double kSubpixels = 64;
// Turned on, by the 1, from the first cluster to the last possible one, so for the whole of each
// run.
constexpr hb_feature_t kLiningFigures = {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u};
// How far an emoji in a line of text reaches above the baseline, in multiples of the font size.
constexpr double kEmojiAscent = 0.9;

using Pattern = Owned<FcPattern, FcPatternDestroy>;
using Buffer = Owned<hb_buffer_t, hb_buffer_destroy>;

// One font file: FreeType draws its glyphs, and HarfBuzz chooses and places them.
struct Face {
  Owned<FT_FaceRec, FT_Done_Face> shapes;
  Owned<hb_font_t, hb_font_destroy> layout;
};

// Places are in multiples of the font size, from the start of the baseline.
struct Glyph {
  const Face* face;
  unsigned index;
  Vec2 place;
  double advance;
};

// Returns a copy, as the string that fontconfig hands out belongs to the pattern and goes with it.
std::string Field(const FcPattern* pattern, const char* name) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

Face OpenFace(FT_Library freetype, FcConfig* installed, const std::string& name, const std::string& package) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
  // Lists only fonts that match the pattern, where FcFontMatch would settle for the nearest one,
  // so a missing font is noticed below.
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(installed, wanted.get(), fields.get()));
  const std::string file = found && found->nfont > 0 ? Field(found->fonts[0], FC_FILE) : "";
  FT_Face shapes = nullptr;
  if (file.empty() || FT_New_Face(freetype, file.c_str(), 0, &shapes) != 0) {
    throw std::runtime_error("the font " + name + " is not installed (Debian's package " + package + " has it)");
  }
  // HarfBuzz opens the same file at the same face index, 0, so the glyph indices that it chooses
  // are valid for FreeType. The font keeps its own references to face and blob, which these owners
  // may therefore drop on return.
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  return {decltype(Face::shapes)(shapes), decltype(Face::layout)(hb_font_create(face.get()))};
}

Buffer BufferOf(std::string_view text) {
  Buffer buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  return buffer;
}

// The codepoint of an item is a Unicode character before hb_shape and a glyph index after it; its
// cluster is a byte offset into the UTF-8 text.
std::span<const hb_glyph_info_t> Items(const Buffer& buffer) {
  return {hb_buffer_get_glyph_infos(buffer.get(), nullptr), hb_buffer_get_length(buffer.get())};
}

void AppendGlyphs(const Face& face, std::string_view text, std::vector<Glyph>& line, double& pen) {
  const Buffer buffer = BufferOf(text);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_shape(face.layout.get(), buffer.get(), &kLiningFigures, 1);
  // A new hb_font_t is scaled to the units per em, so dividing by them gives multiples of the font
  // size: an advance of 500 in a face of 1000 units is 0.5, or 10 pixels at size 20.
  const double em = hb_face_get_upem(hb_font_get_face(face.layout.get()));
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (const hb_glyph_info_t& item : Items(buffer)) {
    // HarfBuzz counts y upwards and the bitmap downwards, hence the sign.
    const Vec2 place{pen + position->x_offset / em, -position->y_offset / em};
    line.push_back({&face, item.codepoint, place, position->x_advance / em});
    pen += line.back().advance;
    ++position;
  }
}

// Lays `width` by `height` pixels, which `source(x, y)` gives, over the target at (left, top).
template <typename Source>
void Stamp(Bitmap& target, int left, int top, int width, int height, Source source) {
  // Clipped first, so source is asked only for pixels that land on the target: with left at -3,
  // the first column drawn is its x = 3.
  const PixelBox box = PixelBox{left, top, left + width, top + height}.Within({0, 0, target.width(), target.height()});
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) target.Row(y)[x] = Over(source(x - left, y - top), target.Row(y)[x]);
  }
}

void DrawLetter(const Glyph& glyph, Vec2 size, Pixel color, Vec2 at, Bitmap& target) {
  const FT_Face face = glyph.face->shapes.get();
  const Vec2 whole{std::floor(at.x), std::floor(at.y)};
  // The part of a pixel left over is given to FreeType before rendering, so letters keep their
  // exact spacing. At (10.25, 20.5) the whole is (10, 20) and the fraction (16, -32), as
  // FreeType's y points up.
  FT_Vector fraction{std::lround((at.x - whole.x) * kSubpixels), -std::lround((at.y - whole.y) * kSubpixels)};
  FT_Set_Transform(face, nullptr, &fraction);
  // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel. Width
  // and height are set apart, so text can be stretched.
  if (FT_Set_Char_Size(face, std::lround(size.x * kSubpixels), std::lround(size.y * kSubpixels), 0, 0) != 0) return;
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return;
  const FT_Bitmap& ink = face->glyph->bitmap;
  Stamp(target, static_cast<int>(whole.x) + face->glyph->bitmap_left,
        static_cast<int>(whole.y) - face->glyph->bitmap_top, static_cast<int>(ink.width), static_cast<int>(ink.rows),
        [&](int x, int y) { return Faded(color, ink.buffer[y * ink.pitch + x]); });
}

Bitmap ColorGlyph(const Glyph& glyph) {
  const FT_Face face = glyph.face->shapes.get();
  // Index 0 is the glyph for a missing character, which gives an empty bitmap rather than a
  // placeholder. Color bitmaps come in fixed sizes, of which the first is taken.
  if (glyph.index == 0 || FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) != 0)
    return {};
  const FT_Bitmap& ink = face->glyph->bitmap;
  if (ink.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  const auto width = static_cast<int>(ink.width);
  const auto height = static_cast<int>(ink.rows);
  const int side = std::max(width, height);
  // Centered in a square, so that scaling to equal sides does not distort it: a glyph of 136 by
  // 128 gets 4 empty rows above and below.
  Bitmap square({side, side});
  Stamp(square, (side - width) / 2, (side - height) / 2, width, height, [&](int x, int y) {
    const unsigned char* bytes = ink.buffer + y * ink.pitch + x * 4;
    return Pixel{bytes[3]} << 24 | Pixel{bytes[2]} << 16 | Pixel{bytes[1]} << 8 | bytes[0];
  });
  return square;
}

// Both sides come from the advance, so an advance of 1.25 at size 20 gives a square of 25 pixels,
// its top 18 above the baseline.
void DrawEmoji(const Glyph& glyph, Vec2 size, Vec2 at, Bitmap& target) {
  const Vec2 extent = size * glyph.advance;
  const Bitmap picture = ColorGlyph(glyph).Resized({WholePixels(extent.x), WholePixels(extent.y)});
  Stamp(target, static_cast<int>(at.x), static_cast<int>(at.y - kEmojiAscent * size.y), picture.width(),
        picture.height(), [&](int x, int y) { return picture.Row(y)[x]; });
}

}  // namespace

Typeface Typeface::Named(std::string_view name, bool bold) {
  return {.bold = bold || Contains(name, "bold"), .italic = Contains(name, "italic")};
}

struct Fonts::Library {
  struct Line {
    std::vector<Glyph> glyphs;
    double advance = 0;
  };

  // Prefers the text's own face, then emoji, then symbols. A character that none of them has stays
  // with the own face, which shows its missing glyph.
  const Face* FaceFor(hb_codepoint_t character, const Face* own, const Face* previous) const {
    // Joiners and marks belong to the character before them.
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    // Keeping these in the current run lets HarfBuzz join an emoji sequence into one glyph, which
    // it could not do across two runs.
    if (category == HB_UNICODE_GENERAL_CATEGORY_FORMAT || category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK) {
      return previous;
    }
    for (const Face* face : {own, &emoji, &symbols}) {
      if (FT_Get_Char_Index(face->shapes.get(), character) != 0) return face;
    }
    return own;
  }

  Line Shape(std::string_view text, Typeface typeface) const {
    // Matches the order of the serif array: bold is 1, italic 2, both 3.
    const Face* own = &serif[typeface.bold + 2 * typeface.italic];
    const Face* current = own;
    std::size_t start = 0;
    Line line;
    const Buffer characters = BufferOf(text);
    for (const hb_glyph_info_t& character : Items(characters)) {
      const Face* face = FaceFor(character.codepoint, own, current);
      if (face == current) continue;
      // A run is shaped only once the face changes, so the last one is left for after the loop. If
      // the first character already needs another face, this run is empty and adds nothing.
      AppendGlyphs(*current, text.substr(start, character.cluster - start), line.glyphs, line.advance);
      start = character.cluster;
      current = face;
    }
    AppendGlyphs(*current, text.substr(start), line.glyphs, line.advance);
    return line;
  }

  // Declared before the faces so that it is destroyed after them, as FT_Done_Face needs its
  // library alive.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freetype;
  std::array<Face, 4> serif;  // Regular, bold, italic, and both.
  Face symbols;
  Face emoji;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {
  FT_Library freetype = nullptr;
  if (FT_Init_FreeType(&freetype) != 0) throw std::runtime_error("cannot start FreeType");
  // Owned before any face is opened, so a missing font, which throws, still releases the library.
  library_->freetype.reset(freetype);
  const Owned<FcConfig, FcConfigDestroy> installed(FcInitLoadConfigAndFonts());
  const auto open = [&](const std::string& name, const char* package) {
    return OpenFace(freetype, installed.get(), name, package);
  };
  const auto serif = [&](const std::string& style) {
    return open("Vollkorn:fullname=Vollkorn " + style, "fonts-vollkorn");
  };
  library_->serif = {serif("Regular"), serif("Bold"), serif("Italic"), serif("Bold Italic")};
  library_->symbols = open("DejaVu Sans:fullname=DejaVu Sans", "fonts-dejavu-core");
  library_->emoji = open("Noto Color Emoji", "fonts-noto-color-emoji");
}

Fonts::~Fonts() = default;

double Fonts::Advance(std::string_view text, Typeface typeface) const {
  return library_->Shape(text, typeface).advance;
}

void Fonts::Draw(std::string_view text, Typeface typeface, Vec2 size, Pixel color, Vec2 origin, Bitmap& target) const {
  for (const Glyph& glyph : library_->Shape(text, typeface).glyphs) {
    const Vec2 at = origin + Vec2{glyph.place.x * size.x, glyph.place.y * size.y};
    // Glyphs point at the faces inside the library, so comparing addresses tells an emoji from a
    // letter.
    if (glyph.face == &library_->emoji) {
      DrawEmoji(glyph, size, at, target);
    } else {
      DrawLetter(glyph, size, color, at, target);
    }
  }
}

// Skips the choice of face and returns the picture at the size stored in the font. Only the first
// glyph counts, so a sequence that the font does not join shows just its first part.
Bitmap Fonts::Emoji(std::string_view glyph) const {
  Library::Line line;
  AppendGlyphs(library_->emoji, glyph, line.glyphs, line.advance);
  return line.glyphs.empty() ? Bitmap() : ColorGlyph(line.glyphs.front());
}

}  // namespace curio::desktop
