// Every SVG picture of the pack, and a table of small pictures of each property that the drawing reads, drawn as the
// game draws them (read, measured, then drawn in bands) and by the system's SVG library, differ in few pixels. Where
// that library is itself wrong, the case tells why, and the library draws instead a picture that SVG draws the same,
// which it gets right.

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "desktop/draw/bitmap.h"
#include "desktop/draw/picture_file.h"
#include "engine/picture_source.h"
#include "storage/asset_folder.h"
#include "storage/picture/measure.h"
#include "storage/picture/svg_reading.h"

namespace curio::desktop {
namespace {

namespace fs = std::filesystem;

// A pixel differs where one of its channels, with the colour multiplied by the alpha, is off by more than this many
// levels of 255: two drawings that smooth their edges each their own way differ by less.
constexpr int kLevels = 24;
// The most pixels that may differ, as a share of a picture's: the pack's pictures, and each small case.
constexpr double kMostOfThePack = 0.005;
constexpr double kMostOfACase = 0.005;
// The pack's pictures are drawn no larger than this on either side, keeping their proportions.
constexpr double kPackSide = 320;
constexpr int kThreads = 3;

// The picture of the file as the game draws it at `size`: read, measured at that size, then drawn in bands that each
// lay the shapes that reach them. Empty where it is left blank, with the reason in `blank`.
Bitmap AsTheGameDraws(const std::string& file, PixelSize size, std::string& blank) {
  const storage::PictureFile read = storage::ReadSvg(storage::SourceFile(file));
  if (!read.too_costly.empty()) {
    blank = read.too_costly;
    return {};
  }
  const PictureCost cost =
      storage::MeasureWhenDrawnLarger(file, read)({1.0 * size.width, 1.0 * size.height}, {0, 0, 1, 1});
  if (!cost.too_costly.empty()) {
    blank = cost.too_costly;
    return {};
  }
  Picture picture{Picture::Kind::kSvg, file};
  picture.document = storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
  return LoadPictureFile(picture, size, {0, 0, 1, 1}, cost.edges, cost.steps, cost.shapes.get());
}

// The picture of the file as the system's SVG library draws it, stretched to `size` as the game stretches a picture
// from the size that it declares. Empty where the library cannot read it.
Bitmap AsTheLibraryDraws(const std::string& file, PixelSize size) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (handle == nullptr) {
    g_error_free(error);
    return {};
  }
  // At 96 pixels to an inch, as SVG's units are, where the library takes 90 unless told.
  rsvg_handle_set_dpi(handle, 96);
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || !(width > 0 && height > 0)) {
    g_object_unref(handle);
    return {};
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  cairo_t* context = cairo_create(surface);
  cairo_scale(context, size.width / width, size.height / height);
  const RsvgRectangle viewport{0, 0, width, height};
  const bool drawn = rsvg_handle_render_document(handle, context, &viewport, &error);
  cairo_destroy(context);
  cairo_surface_flush(surface);
  Bitmap bitmap(size);
  // The library's pixels are 0xAARRGGBB with the colour multiplied by the alpha, as ours are.
  const unsigned char* rows = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; drawn && y < size.height; ++y) {
    std::copy_n(reinterpret_cast<const Pixel*>(rows + static_cast<std::ptrdiff_t>(y) * stride), size.width,
                bitmap.Row(y));
  }
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  if (error != nullptr) g_error_free(error);
  return drawn ? std::move(bitmap) : Bitmap();
}

// How far two drawings of one size differ: in how many pixels, and where the first of the most different is.
struct Difference {
  std::size_t pixels = 0;
  double share = 0;
  int most = 0;
  int x = 0;
  int y = 0;
  Pixel ours = 0;
  Pixel theirs = 0;
};

Difference Compare(const Bitmap& ours, const Bitmap& theirs) {
  Difference difference;
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      const Pixel a = ours.Row(y)[x];
      const Pixel b = theirs.Row(y)[x];
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
      }
      if (most > kLevels) ++difference.pixels;
      if (most > difference.most) difference = {difference.pixels, 0, most, x, y, a, b};
    }
  }
  difference.share = static_cast<double>(difference.pixels) / (static_cast<double>(ours.width()) * ours.height());
  return difference;
}

std::string Hex(Pixel pixel) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", pixel);
  return text;
}

// What is wrong with the game's drawing of `file` beside the library's drawing of `reference`, if anything, as drawn
// at `size`; each drawing is kept beside the file where they differ too much.
std::string Fault(const std::string& file, const std::string& reference, PixelSize size, double most_share) {
  std::string blank;
  const Bitmap ours = AsTheGameDraws(file, size, blank);
  const Bitmap theirs = AsTheLibraryDraws(reference, size);
  if (theirs.empty()) return "the library cannot draw it";
  if (ours.empty()) return "left blank: " + (blank.empty() ? "it could not be drawn" : blank);
  if (ours.size() != size) return "drawn at another size";
  const Difference difference = Compare(ours, theirs);
  if (difference.share <= most_share) return "";
  const std::string kept = fs::path(file).replace_extension().string();
  SavePng(ours, kept + ".ours.png");
  SavePng(theirs, kept + ".library.png");
  return Concat(difference.pixels, " pixels differ by more than ", kLevels, " levels, ", difference.share * 100,
                "% of them, where ", most_share * 100, "% may; the most at ", difference.x, ',', difference.y, ": ",
                Hex(difference.ours), " where the library draws ", Hex(difference.theirs), " (drawings in ", kept,
                ".ours.png and .library.png)");
}

fs::path Pack() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets"; }

TEST(SvgLibraryTest, EveryPictureOfThePackDrawsAsTheLibraryDrawsIt) {
  // The files that the library draws wrong, and why: each is held by a small case of what it is wrong about.
  const std::map<std::string, const char*, std::less<>> library_wrong{
      {"content/mtg_compass/needle_icon.svg",
       "its box gradients, on shapes turned and squashed, are stretched over the boxes of the shapes in the picture's "
       "axes; with each written in user space, as SVG lays them, the library draws it as the game does"},
  };
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(Pack())) {
    if (entry.path().extension() == ".svg") files.push_back(entry.path().string());
  }
  std::ranges::sort(files);
  ASSERT_GT(files.size(), 300u);
  const std::string copies = Concat(testing::TempDir(), "curio_svg_library_", getpid());
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::vector<std::string> faults;
  fs::create_directories(copies);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&] {
      for (std::size_t index = 0; (index = next++) < files.size();) {
        const std::string name = fs::path(files[index]).lexically_relative(Pack()).string();
        if (library_wrong.contains(name)) continue;
        std::string fault;
        try {
          const Size declared = storage::ReadSvg(storage::SourceFile(files[index])).size;
          const double scale = std::min(1.0, kPackSide / std::max(declared.w, declared.h));
          const PixelSize size{WholePixels(declared.w * scale), WholePixels(declared.h * scale)};
          // Drawn from a copy, beside which the drawings are kept where they differ.
          const std::string copy = Concat(copies, "/", ReplaceAll(name, "/", "_"));
          fs::copy_file(files[index], copy, fs::copy_options::overwrite_existing);
          fault = Fault(copy, copy, size, kMostOfThePack);
        } catch (const std::exception& error) {
          fault = error.what();
        }
        if (fault.empty()) continue;
        const std::lock_guard lock(mutex);
        faults.push_back(name + ": " + fault);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::ranges::sort(faults);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  if (faults.empty()) fs::remove_all(copies);
}

// A small picture of one property. Drawn at twice its size of 80 by 60, from `svg` inside an <svg> root of that size,
// or from `svg` whole where it is a root of its own.
struct Case {
  const char* name;
  std::string svg;
  // Where the library is itself wrong: why, and the same picture written so that it draws it right.
  const char* library_wrong = nullptr;
  std::string reference;
};

const std::string kBack = "<rect width='80' height='60' fill='#345'/>";
const std::string kStops =
    "<stop offset='0' stop-color='#fd4'/><stop offset='.5' stop-color='#c24'/>"
    "<stop offset='1' stop-color='#238'/>";

std::string Rows(const std::vector<std::string>& fills) {
  std::string rows;
  const double height = 60.0 / static_cast<double>(fills.size());
  for (std::size_t row = 0; row < fills.size(); ++row) {
    rows += Concat("<rect y='", height * static_cast<double>(row), "' width='80' height='", height, "' fill='",
                   fills[row], "'/>");
  }
  return rows;
}

// Every colour that CSS names, in a grid of cells 5 by 6 wide, in lower case, capitalised and in capitals by turns.
std::string EveryNamedColour() {
  const std::string names =
      "aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet brown burlywood "
      "cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan darkblue darkcyan darkgoldenrod "
      "darkgray darkgreen darkgrey darkkhaki darkmagenta darkolivegreen darkorange darkorchid darkred darksalmon "
      "darkseagreen darkslateblue darkslategray darkslategrey darkturquoise darkviolet deeppink deepskyblue dimgray "
      "dimgrey dodgerblue firebrick floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray green "
      "greenyellow grey honeydew hotpink indianred indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon "
      "lightblue lightcoral lightcyan lightgoldenrodyellow lightgray lightgreen lightgrey lightpink lightsalmon "
      "lightseagreen lightskyblue lightslategray lightslategrey lightsteelblue lightyellow lime limegreen linen "
      "magenta "
      "maroon mediumaquamarine mediumblue mediumorchid mediumpurple mediumseagreen mediumslateblue mediumspringgreen "
      "mediumturquoise mediumvioletred midnightblue mintcream mistyrose moccasin navajowhite navy oldlace olive "
      "olivedrab orange orangered orchid palegoldenrod palegreen paleturquoise palevioletred papayawhip peachpuff peru "
      "pink plum powderblue purple rebeccapurple red rosybrown royalblue saddlebrown salmon sandybrown seagreen "
      "seashell sienna silver skyblue slateblue slategray slategrey snow springgreen steelblue tan teal thistle tomato "
      "turquoise violet wheat white whitesmoke yellow yellowgreen";
  std::string cells;
  std::istringstream words(names);
  std::string name;
  for (int cell = 0; words >> name; ++cell) {
    if (cell % 3 == 1) name[0] = static_cast<char>(std::toupper(name[0]));
    if (cell % 3 == 2) std::ranges::transform(name, name.begin(), [](char c) { return std::toupper(c); });
    cells += Concat("<rect x='", cell % 16 * 5, "' y='", cell / 16 * 6, "' width='5' height='6' fill='", name, "'/>");
  }
  return cells;
}

const Case kCases[] = {
    // Colours in every CSS form.
    {"NamedColours", Rows({"teal", "White", "rebeccapurple", "darkolivegreen", "LightGoldenRodYellow", "crimson"})},
    {"EveryNamedColourInAnyCase", kBack + EveryNamedColour()},
    {"StopColoursInEveryForm",
     kBack + "<linearGradient id='g' color='#0c8'><stop offset='0' stop-color='rgba(255, 0, 0, 0.5)'/>"
             "<stop offset='.25' stop-color='transparent'/><stop offset='.5' stop-color='White' stop-opacity='.6'/>"
             "<stop offset='.75' style='stop-color:hsl(200, 80%, 40%);stop-opacity:.8'/>"
             "<stop offset='1' stop-color='currentColor'/></linearGradient><rect width='80' height='60' "
             "fill='url(#g)'/>"},
    {"TransparentIsNone", kBack + "<rect x='10' y='10' width='60' height='40' fill='transparent' stroke='none'/>"},
    {"HexColoursWithAlpha", kBack + Rows({"#f80", "#f808", "#ff880080", "#12345678", "#ABCDEF"})},
    {"FunctionalColours", kBack + Rows({"rgb(10%, 50%, 90%)", "rgba(255, 0, 0, 0.5)", "hsl(120, 100%, 25%)",
                                        "hsla(240, 100%, 50%, 0.3)", "rgb(300, -20, 128)"})},
    {"CurrentColour",
     "<g color='#c48'><rect width='80' height='30' fill='currentColor'/>"
     "<circle cx='40' cy='40' r='15' fill='none' stroke='currentColor' stroke-width='4'/></g>"},
    // Opacity of an element and of a group, each laid as one.
    {"ElementOpacityFadesItWhole",
     kBack + "<circle cx='40' cy='30' r='18' fill='#fd4' stroke='#c24' stroke-width='10' opacity='0.5'/>"},
    {"OpacityInAttributeAndStyleIsOne",
     kBack + "<rect x='10' y='10' width='60' height='40' fill='#fff' opacity='0.5' style='opacity:0.5'/>"},
    {"GroupOpacityFadesItWhole", kBack + "<g opacity='0.6'><rect x='10' y='10' width='40' height='30' fill='#fd4'/>"
                                         "<rect x='30' y='20' width='40' height='30' fill='#c24'/></g>"},
    {"NestedOpacities", kBack + "<g opacity='0.7'><rect x='5' y='5' width='50' height='40' fill='#fd4'/>"
                                "<g opacity='0.5'><circle cx='50' cy='35' r='20' fill='#c24' stroke='#fff' "
                                "stroke-width='4' stroke-opacity='0.5' fill-opacity='0.8'/></g></g>"},
    // Gradients: over the shape's box, in user space, their transforms, their references and their spreads.
    {"LinearBoxGradientOverAWideBox", "<linearGradient id='g' x2='1' y2='1'>" + kStops +
                                          "</linearGradient><rect x='5' y='15' width='70' height='30' "
                                          "fill='url(#g)'/>"},
    {"RadialBoxGradientOverAWideBox",
     "<radialGradient id='g'>" + kStops +
         "</radialGradient><rect x='5' y='15' width='70' height='30' fill='url(#g)'/>"},
    {"BoxGradientTransformInTheBoxsUnits",
     "<radialGradient id='g' r='0.3' gradientTransform='rotate(30 0.5 0.5) scale(1 0.6)' spreadMethod='reflect'>" +
         kStops + "</radialGradient><rect x='5' y='10' width='70' height='40' fill='url(#g)'/>"},
    {"BoxGradientOfARotatedAndSquashedShape",
     "<radialGradient id='g' r='0.4'>" + kStops +
         "</radialGradient><rect x='10' y='10' width='60' height='40' "
         "fill='url(#g)' transform='rotate(25 40 30) scale(1 0.7)'/>",
     "the library stretches a box gradient over the box of a turned shape in the picture's axes, rather than over the "
     "shape's own box",
     "<radialGradient id='g' r='0.4' gradientUnits='userSpaceOnUse' gradientTransform='translate(10 10) "
     "scale(60 40)' cx='0.5' cy='0.5'>" +
         kStops +
         "</radialGradient><rect x='10' y='10' width='60' height='40' "
         "fill='url(#g)' transform='rotate(25 40 30) scale(1 0.7)'/>"},
    {"UserSpaceGradientWithATransform",
     "<linearGradient id='g' gradientUnits='userSpaceOnUse' x1='10' y1='0' x2='30' y2='0' spreadMethod='repeat' "
     "gradientTransform='rotate(40 40 30)'>" +
         kStops +
         "</linearGradient><rect width='80' height='60' "
         "fill='url(#g)'/>"},
    {"RadialSpreadsAndFocus",
     "<radialGradient id='g' gradientUnits='userSpaceOnUse' cx='40' cy='30' r='12' fx='34' fy='26' "
     "spreadMethod='reflect'>" +
         kStops +
         "</radialGradient><radialGradient id='h' href='#g' spreadMethod='repeat'/>"
         "<rect width='40' height='60' fill='url(#g)'/><rect x='40' width='40' height='60' fill='url(#h)'/>"},
    {"GradientsTakeWhatTheyReferTo",
     "<linearGradient id='stops'>" + kStops +
         "</linearGradient>"
         "<linearGradient id='a' xlink:href='#stops' x2='0' y2='1' xmlns:xlink='http://www.w3.org/1999/xlink'/>"
         "<radialGradient id='b' href='#a' r='0.7'/>"
         "<rect width='40' height='60' fill='url(#a)'/><rect x='40' width='40' height='60' fill='url(#b)'/>"},
    {"LinearGradientsTakeTheAttributesTheyReferTo",
     "<linearGradient id='p' x1='.2' x2='.4' y2='.3' spreadMethod='reflect' gradientTransform='rotate(10)'>" + kStops +
         "</linearGradient><linearGradient id='q' href='#p'/><linearGradient id='r' href='#q' spreadMethod='repeat'>"
         "<stop offset='0' stop-color='#fff'/><stop offset='1' stop-color='#000'/></linearGradient>"
         "<linearGradient id='u' gradientUnits='userSpaceOnUse' x1='0' x2='15'>" +
         kStops +
         "</linearGradient><linearGradient id='v' href='#u' spreadMethod='reflect' x2='10'/>"
         "<rect width='40' height='30' fill='url(#q)'/><rect x='40' width='40' height='30' fill='url(#r)'/>"
         "<rect y='30' width='80' height='30' fill='url(#v)'/>"},
    {"PaintOfNoGradientIsNone", kBack + "<rect x='10' y='10' width='60' height='40' fill='url(#missing)' "
                                        "stroke='url(#missing)' stroke-width='6'/>"},
    {"PaintFallbacks", kBack + "<rect width='40' height='30' fill='url(#missing) #fd4'/>"
                               "<linearGradient id='none'/><rect x='40' width='40' height='30' fill='url(#none) red'/>"
                               "<linearGradient id='one'><stop stop-color='#c24'/></linearGradient>"
                               "<rect y='30' width='40' height='30' fill='url(#one)'/>"
                               "<rect x='40' y='30' width='40' height='30' fill='none' stroke='url(#missing) #fff' "
                               "stroke-width='6'/>"},
    // What is hidden, and what is shown under it.
    {"Visibility", kBack + "<g visibility='hidden'><rect width='40' height='30' fill='red'/>"
                           "<rect x='40' width='40' height='30' fill='#fd4' visibility='visible'/></g>"
                           "<g display='none'><rect y='30' width='80' height='30' fill='red' visibility='visible'/></g>"
                           "<rect y='30' width='40' height='30' fill='#c24' style='visibility:collapse'/>"},
    // Strokes: under a scale that is not the same both ways, their joins, caps and dashes, and as one shape.
    {"StrokeUnderANonUniformScale",
     kBack + "<g transform='scale(3 1)'><circle cx='13' cy='30' r='9' fill='none' stroke='#fd4' stroke-width='4'/>"
             "</g><path d='M5 55L75 45' stroke='#c24' stroke-width='3' transform='matrix(1 0 0.5 0.4 -10 30)'/>"},
    {"Joins", kBack + "<path d='M5 25L20 5L35 25' fill='none' stroke='#fd4' stroke-width='6'/>"
                      "<path d='M45 25L60 5L75 25' fill='none' stroke='#fd4' stroke-width='6' stroke-linejoin='round'/>"
                      "<path d='M5 55L20 35L35 55' fill='none' stroke='#fd4' stroke-width='6' stroke-linejoin='bevel'/>"
                      "<path d='M45 55L75 50L45 45' fill='none' stroke='#fd4' stroke-width='4' "
                      "stroke-miterlimit='2'/>"},
    {"Caps", kBack + "<path d='M15 10H65' stroke='#fd4' stroke-width='8'/>"
                     "<path d='M15 30H65' stroke='#fd4' stroke-width='8' stroke-linecap='round'/>"
                     "<path d='M15 50H65' stroke='#fd4' stroke-width='8' stroke-linecap='square'/>"
                     "<path d='M5 5M75 55' stroke='red' stroke-width='8' stroke-linecap='round'/>"},
    {"Dashes", kBack + "<circle cx='25' cy='30' r='18' fill='none' stroke='#fd4' stroke-width='4' "
                       "stroke-dasharray='6 3 2'/><path d='M50 10C80 10 40 50 75 50' fill='none' stroke='#c24' "
                       "stroke-width='3' stroke-dasharray='4 5' stroke-dashoffset='3' stroke-linecap='round'/>"},
    {"DashesUnderANonUniformScale",
     kBack + "<g transform='scale(2.5 1)'><path d='M4 12H28' stroke='#fd4' stroke-width='4' stroke-dasharray='3 2'/>"
             "<circle cx='16' cy='38' r='14' fill='none' stroke='#c24' stroke-width='3' stroke-dasharray='5 3'/></g>"},
    {"ZeroLengthSubpathsWithCaps",
     kBack + "<path d='M20 15h0' stroke='#fd4' stroke-width='12' stroke-linecap='round'/>"
             "<path d='M60 15L60 15' stroke='#fd4' stroke-width='12' stroke-linecap='square'/>"
             "<path d='M20 45v0' stroke='red' stroke-width='12'/>"
             "<path d='M50 45h0M70 45l0 0' stroke='#c24' stroke-width='10' stroke-linecap='round'/>"},
    {"StrokeLaidAsOneShape", kBack + "<path d='M10 10L70 50M10 50L70 10M40 5V55' fill='none' stroke='#fff' "
                                     "stroke-width='8' stroke-opacity='0.5' stroke-linecap='round'/>"},
    // Fill rules, and edges that cross the picture's sides.
    {"EvenOddAndNonZero", kBack + "<path d='M20 5L31 40L2 18H38L9 40Z' fill='#fd4' fill-rule='evenodd'/>"
                                  "<path d='M60 5L71 40L42 18H78L49 40Z' fill='#fd4'/>"
                                  "<path d='M5 45H75V58H5ZM10 48V55H70V48Z' fill='#c24' fill-rule='evenodd'/>"},
    {"ShallowEdgesCrossingTheSides",
     kBack + "<path d='M-60 10L140 25L140 35L-60 30Z' fill='#fd4'/><path d='M-30 50L110 44V60H-30Z' fill='#c24'/>"},
    // Far points and large radii.
    {"FarPoint", kBack + "<polygon points='5,5 1e12,5e11 5,55' fill='#fd4'/>",
     "the library lays a point beyond some millions of pixels somewhere else",
     kBack + "<polygon points='5,5 10000,5002.5 10000,5052.5 5,55' fill='#fd4'/>"},
    {"HugeCircle", kBack + "<circle r='1e308' fill='#fd4'/>",
     "the library draws nothing of a circle of a radius beyond some millions of pixels",
     "<rect width='80' height='60' fill='#fd4'/>"},
    {"LargeRadius", kBack + "<circle cx='20030' cy='30' r='20000' fill='#fd4'/>"
                            "<circle cx='40' cy='-19970' r='20000' fill='none' stroke='#c24' stroke-width='2'/>"},
    // Shapes, paths, transforms, units, the style sheet and the root's fit.
    {"BasicShapes", kBack + "<rect x='5' y='5' width='30' height='20' rx='6' ry='4' fill='#fd4'/>"
                            "<ellipse cx='60' cy='15' rx='15' ry='9' fill='#c24'/>"
                            "<line x1='5' y1='55' x2='35' y2='32' stroke='#fff' stroke-width='2'/>"
                            "<polyline points='45,55 55,32 65,55 75,32' fill='none' stroke='#fd4' stroke-width='2'/>"},
    {"PathsWithArcsAndSmoothCurves",
     kBack + "<path d='M10 30a15 10 30 1 1 20 5A10 10 0 0 0 10 30z' fill='#fd4'/>"
             "<path d='M40 50Q50 20 60 50T75 45M40 10C45 0 55 20 60 10S70 0 75 10' fill='none' stroke='#c24' "
             "stroke-width='2'/>"},
    {"Transforms", kBack + "<g transform='translate(40 30) rotate(30)'><rect x='-20' y='-5' width='40' height='10' "
                           "fill='#fd4' transform='skewX(20)'/></g><rect width='10' height='10' fill='#c24' "
                           "transform='matrix(0.8 0.6 -0.6 0.8 60 35)'/>"},
    {"UnitsAndStyleSheets", "<style>.a{fill:#fd4}#b{fill:#c24;stroke:#fff}rect.c{stroke-width:2px}</style>" + kBack +
                                "<g font-size='10'><rect class='a' x='1em' y='10%' width='3em' height='25%'/>"
                                "<rect id='b' class='c' x='50%' y='0.5in' width='10mm' height='8pt'/>"
                                "<rect x='&#49;0' y='45' width='60' height='5' style='fill:#fff;opacity:.8'/></g>"},
    {"ViewBoxFit",
     "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='60' viewBox='0 0 20 20' "
     "preserveAspectRatio='xMaxYMin meet'><rect width='20' height='20' fill='#fd4'/>"
     "<circle cx='10' cy='10' r='8' fill='#c24'/></svg>"},
    {"ViewBoxSlice",
     "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='60' viewBox='0 0 20 20' "
     "preserveAspectRatio='xMidYMax slice'><rect width='20' height='20' fill='#fd4'/>"
     "<circle cx='10' cy='10' r='8' fill='#c24'/></svg>"},
};

std::string Picture(const std::string& svg) {
  if (svg.starts_with("<svg")) return svg;
  return "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='60'>" + svg + "</svg>";
}

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class SvgLibraryCaseTest : public testing::TestWithParam<Case> {};

TEST_P(SvgLibraryCaseTest, DrawsAsTheLibraryDrawsIt) {
  const Case& test = GetParam();
  const std::string stem = Concat(testing::TempDir(), "curio_svg_library_", getpid(), "_", test.name);
  std::ofstream(stem + ".svg") << Picture(test.svg);
  std::ofstream(stem + ".reference.svg") << Picture(test.library_wrong ? test.reference : test.svg);
  EXPECT_EQ(Fault(stem + ".svg", stem + ".reference.svg", {160, 120}, kMostOfACase), "");
  if (!HasFailure()) {
    fs::remove(stem + ".svg");
    fs::remove(stem + ".reference.svg");
  }
}

// Where the library is said to be wrong, it is: it draws the case otherwise than the picture written so that it draws
// it right.
TEST(SvgLibraryTest, IsWrongWhereTheCasesSaySo) {
  for (const Case& test : kCases) {
    if (test.library_wrong == nullptr) continue;
    SCOPED_TRACE(test.name);
    const std::string stem = Concat(testing::TempDir(), "curio_svg_library_wrong_", getpid(), "_", test.name);
    std::ofstream(stem + ".svg") << Picture(test.svg);
    std::ofstream(stem + ".reference.svg") << Picture(test.reference);
    const Bitmap wrong = AsTheLibraryDraws(stem + ".svg", {160, 120});
    const Bitmap right = AsTheLibraryDraws(stem + ".reference.svg", {160, 120});
    fs::remove(stem + ".svg");
    fs::remove(stem + ".reference.svg");
    ASSERT_FALSE(right.empty());
    EXPECT_TRUE(wrong.empty() || Compare(wrong, right).share > kMostOfACase);
  }
}

INSTANTIATE_TEST_SUITE_P(Properties, SvgLibraryCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curio::desktop
