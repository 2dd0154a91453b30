#pragma once

#include <cstddef>

#include "engine/svg/bands.h"

namespace curio::storage::picture {

// What a picture may cost to draw, measured as it is read; docs/content.md tells them to the pack's authors. Each is
// two to nine times what the pack's largest pictures need (50,384 segments, 4,500 in one shape, 1,388 shapes,
// 446 KB).
constexpr std::size_t kMostSegments = 100'000;
constexpr std::size_t kMostSegmentsInAShape = 10'000;
constexpr std::size_t kMostShapes = 4'000;
constexpr std::size_t kMostBytes = 4 << 20;
// Reading a picture takes time and memory with its elements, and drawing it with its gradients and their stops, each
// laid out in its colours for each opacity that a shape paints it with, and with its style rules, which every class
// that an element names is looked up among. Each is five to ten times what the pack's pictures keep (nested 6 deep,
// 1,617 elements, 119 gradients, 10 stops in one gradient and 385 in all, no style rule).
constexpr int kMostDepth = 32;
constexpr std::size_t kMostElements = 10'000;
constexpr std::size_t kMostGradients = 600;
constexpr std::size_t kMostStopsInAGradient = 100;
constexpr std::size_t kMostStops = 2'000;
constexpr std::size_t kMostStyleRules = 1'000;
// Each rule of the style sheets that may apply to an element, by its name, classes or id, is looked at, and each
// declaration of those that do is taken, at about a tenth of a microsecond each: a picture's elements may look at and
// take so many in all, a fifth of a second's reading.
constexpr double kMostRuleComparisons = 2e6;

// What these counts cannot see is how far the segments reach and how much the shapes cover, which the drawing costs in
// the end: thousands of shapes that each cover the picture, or of thin curves or lines across it, take far longer
// within them than the pack's largest picture. So a picture's drawing is also estimated from its document, at the size
// that it is drawn, in steps of `kNanosecondsPerStep` of this drawing's time on the machine of `make bench`, as the
// drawing spends it (src/desktop/draw/vector/):
// - each curve and arc is flattened in as many lines as keep it within `kFlatness` pixels of itself, and each line of
//   a shape's fill costs `kFillLine`, of its stroke's two sides, joins and ends `kStrokeLine` (each dash ends a line
//   of each side), and each paint `kShapePaint`, once for each band of rows that the shape reaches; each band makes a
//   gradient's ramp for each opacity that it is painted at once, `kRamp`; each dash costs `kDash` once, as a band lays
//   finely only the dashes that it sees;
// - each line is laid as an edge in each band that it crosses, `kEdgeLaid` each, which is sorted among the others
//   and taken in and out of the rows as it begins and ends; it lays its area over the rows that it crosses,
//   `kRowCrossed` a row, and the pixels that it crosses along them, `kPixelCrossed` a pixel;
// - edges that meet in a row have the winding between them worked out together: where more edges cross a row than two
//   for each of its pixels, each meets the others, `kMeeting` a meeting; and where they run across the row, each meets
//   those that lie beside it over the same pixels, `kBeside` each, as many as their runs along the row cover its span;
// - each row that a paint covers costs `kRowSpanned`, and is summed and painted from its first edge to its last,
//   `kPixelSummed` a pixel and the paint's own cost for each: `kOpaque` or `kClear` for a colour, and a gradient's by
//   its kind and spread; where more edges than two cross a row standing apart, each lays a run of whole or of clear
//   pixels between it and the next, `kRun` each, as the teeth of a comb do, though no more than the row holds side by
//   side where a stroke's pieces lie over one another;
// - each layer, which an element's or a group's opacity makes, is cleared and laid over the picture, `kLayerPixel` for
//   each pixel of the box of what it holds;
// - a picture drawn stretched is resized, `kResizedTap` for each tap of its kernel, and `kNewPixel` for each pixel
//   of the bitmaps that it goes through.
// Against the drawing's processor time, the estimate is within a factor of two both ways for each kind of shape, paint,
// stroke and layer (`make bench` shows them, beside the pack's pictures).
constexpr double kNanosecondsPerStep = 10;
constexpr double kFlatness = 0.1;
// However large a curve, it is counted in no more lines than this, as the drawing lays finely only what each band sees
// of it.
constexpr double kMostLinesOfACurve = 256;
// A few points of each curve, along which its spans are followed.
constexpr double kMostPointsFollowed = 8;
constexpr double kPi = 3.14159265358979323846;
// In nanoseconds.
constexpr double kFillLine = 86;
constexpr double kStrokeLine = 3.6;
constexpr double kRowCrossed = 10;
constexpr double kEdgeLaid = 165;
constexpr double kMeeting = 1.3;
constexpr double kBeside = 4.7;
constexpr double kRun = 12;
// Of the edges that meet in a row, each is met by so many others at most, and these more, as the drawing lays a group
// that would cost more as its edges sweep it.
constexpr double kMostMeetings = 128;
constexpr double kLeastMeetings = 4'096;
constexpr double kPixelCrossed = 0.17;
constexpr double kRowSpanned = 57;
constexpr double kPixelSummed = 0.25;
constexpr double kShapePaint = 3'700;
constexpr double kRamp = 3'000;
constexpr double kDash = 300;
constexpr double kLayerPixel = 0.75;
// The drawing shares a picture out in bands of rows, `kBands` at most of `kPixelsPerBand` each, and one of more than
// `kVeryLargePixels` in `kBandsOfVeryLarge` (src/engine/svg/bands.h); each band lays every shape that reaches it, its
// outline flattened, stroked and its edges set up anew.
constexpr double kPixelsPerBand = svg::kPixelsPerBand;
constexpr double kBands = svg::kMostThreads;
constexpr double kVeryLargePixels = svg::kVeryLargePixels;
constexpr double kBandsOfVeryLarge = svg::kMostThreadsVeryLarge * svg::kBandsPerThread;
// Its pixels then hold more than the machine's caches, and each costs more to lay and to resize, and the more unevenly
// as other drawings share the machine.
constexpr double kVeryLargePixelCost = 1.3;
// A picture stretched more one way than the other is drawn at its own proportions, within `kMostInterimPixels`, and
// then resized, side by side, `kResizedTap` for each source pixel that each resized pixel is made from, and
// `kNewPixel` for each pixel of the bitmaps that it is drawn and resized through, which are new memory.
constexpr double kMostDistortion = svg::kMostDistortion;
constexpr double kMostInterimPixels = svg::kMostInterimPixels;
constexpr double kResizedTap = 1;
constexpr double kNewPixel = 0.7;
// A pixel's paint: of a colour laid whole and one laid over, and of a linear and a radial gradient by their spread,
// padded, reflected and repeated.
constexpr double kOpaque = 0.16;
constexpr double kClear = 0.32;
constexpr double kLinear[] = {1.7, 11.5, 5.5};
constexpr double kRadial[] = {2.6, 18.9, 6.6};
// A gradient all of whose colours are opaque costs this less, and a radial one out from a focus off its centre this
// more.
constexpr double kOpaqueRamp = 0.56;
constexpr double kFocal = 5.7;
// So that no picture that passes costs more than 1.5 s of processor to draw at 2048 by 1536 pixels, where the
// estimate is within a factor of two of it, a picture drawn at up to `kPixelsOfTheMost` may take `kMostDrawingSteps`,
// and one drawn larger as many more as it has more pixels; what passes at a size up to that passes at every smaller.
// The pack's costliest are estimated at 8.6 million steps drawn at 2048 by 1536, and 22 million at 4096 by 3072; of the
// pictures of each kind built to pass in `make bench`, the costliest took 0.7 s at 2048 by 1536.
constexpr double kMostDrawingSteps = 60e6;
constexpr double kPixelsOfTheMost = 2048.0 * 1536;
// Drawing a shape holds all the edges that it is laid in, as estimated here, at up to about 30 bytes each: a stroke of
// fine dashes may be laid in millions of them, and each band of the picture drawn at once holds its own. The pack's
// shapes are laid in at most 6,538.
constexpr double kMostEdgesInAShape = 500'000;
// A PNG file is unpacked whole, four bytes a pixel. The image library reads none that is wider or taller than
// `kMostPngSide`, nor one of no width or no height, and tells only its own words, without the file.
constexpr std::size_t kMostPngPixels = 4096 * 4096;
constexpr double kMostPngSide = 1'000'000;

}  // namespace curio::storage::picture
