#pragma once

#include <cstddef>

namespace curio::storage::picture {

// What a picture may cost to draw, measured as it is read; docs/content.md tells them to the pack's authors. Each is
// two to nine times what the pack's largest pictures need (50,384 segments, 4,500 in one shape, 1,388 shapes,
// 446 KB). Drawing a shape lays each of its edges over the rows and pixels that it crosses, and sums each row that it
// covers from its first edge to its last, so that its cost grows with its segments and with the pixels that it covers.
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
// What these counts cannot see is how far the segments reach and how much the shapes cover, which the drawing costs in
// the end: thousands of shapes that each cover the picture, or of thin curves or lines across it, take far longer
// within them than the pack's largest picture. So a picture's drawing is also estimated as it is read, at its declared
// size with the scale of its transforms, in steps of about the time that laying one pixel takes:
// - each shape lays the pixels of its bounding box, once if it is filled and once more if it is stroked;
// - each segment costs `kStepsPerPixelReached` for each pixel that it reaches across and down, for each side of it
//   that is drawn, one where the shape is filled and two where it is stroked;
// - a shape's sides are laid in pieces, one for a straight segment and one for each `kPixelsPerPiece` that a curve
//   reaches, but at least twice the square root of the pixels that it reaches, as the drawing flattens a curve into
//   chords that stray no more than a tenth of a pixel from it, more of them the more it bends, so that a curve of a few
//   pixels is laid in several pieces;
// - each piece is also counted among the edges of its shape that cross its row, as the picture library that the
//   program drew with before sorted it among them, so that one shape of many long curves is estimated with the square
//   of their number: `kCrossingsPerStep` of these cost a step. The program's own drawing sorts no edges; the measure
//   keeps this estimate, which can only make a picture's cost the larger.
// Shapes neither filled nor stroked cost nothing. Against the time that the picture library took to draw them, these
// estimates were within a factor of three of one another: the pack's costliest pictures are estimated at up to 15
// million steps, and it drew them in at most 0.3 s; 5,000 rectangles that each cover the picture at 4 billion steps
// (37 s), one path of 10,000 thin curves across it at 1.6 billion (49 s), and 100,000 thin lines down it at 0.96
// billion (7.9 s). The bound stands between, thirteen times the pack's costliest. A picture drawn larger than it
// declares is measured again at the size that it is drawn, before its drawing starts.
// - A stroke's ends and joins, and each of its dashes, add to its sides: a round end or join is counted in pieces that
//   stray no more than `kRoundTolerance` pixels from its arc, where the drawing's stray a tenth of a pixel, each
//   reaching as far as its arc does, any other join reaches across the stroke as far as it turns, and every end of a
//   stroke, a dash's too, reaches across its width. A fine dash pattern along long curves is thus drawn in as many
//   pieces as it has dashes.
// - The crossings of a shape's pieces are counted over the rows that the shape covers, where they crowd: 10,000 thin
//   curves piled into 10 by 8 pixels are estimated at 225 million steps (3.4 s for the picture library to draw), and
//   half as many at 57 million (1 s).
// Of these, 400 thin curves across the picture with a dash and a gap of half a pixel are estimated at 16 billion steps
// (61 s for the picture library to draw), 10,000 short lines turning back on themselves in a round-joined stroke 256
// pixels wide at 0.4 billion (14 s), and 5,000 dots of that width with round ends at 0.25 billion (1.7 s).
// - The picture library kept a row's edges in order by bubbling them, a pass over all of the row's edges for each
//   place that one moved past another, and the measure still estimates that cost, which the program's own drawing does
//   not have: an edge that reaches far across the rows that it crosses, among many that stand across them, costs
//   passes over them all as many as it reaches past, `kPassesPerStep` such comparisons a step. Of these, a comb of
//   4,000 uprights down the picture crossed, in the same shape, by 133 near-flat edges is estimated at 190 million
//   steps, which the picture library drew in 2 s; ten such shapes it drew for 18 s.
// Lengths are read with a sign and an exponent, in pixels, points, picas, millimetres, centimetres, inches (96
// pixels), ems of the shape's font, or percent of the picture; a shape's properties from its attributes, its style
// and the rules of the picture's `<style>` elements that its class names, the later over the earlier. The drawing
// reads lengths with the same code, but takes an em as 16 pixels whatever the font.
constexpr double kStepsPerPixelReached = 4;
constexpr double kRoundTolerance = 0.25;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPixelsPerPiece = 16;
constexpr double kCrossingsPerStep = 12;
constexpr double kPassesPerStep = 12;
constexpr double kMostDrawingSteps = 200e6;
// A picture drawn larger than it declares lays more pixels, and may take longer: the pack's costliest is estimated at
// 214 million steps drawn at 4096 by 3072 pixels, the largest that a picture is drawn at, and the picture library drew
// it so in 1.4 s.
constexpr double kMostDrawingStepsWhenLarger = 500e6;
// Drawing a shape holds all the edges that it is laid in, as estimated here, at up to about 30 bytes each: a stroke of
// fine dashes may be laid in millions of them, and each band of the picture drawn at once holds its own. The pack's
// shapes are laid in at most 3,600, and 4,610 drawn at 4096 by 3072 pixels.
constexpr double kMostEdgesInAShape = 500'000;
// A style's declarations may name a style or a class in turn. The drawing follows them no more than this deep, and a
// picture that names them deeper, as one that names itself however far round, is refused.
constexpr int kMostStylesWithin = 8;
// Each rule of the style sheets that may apply to an element, by its name, classes or id, is looked at, and each
// declaration of those that do is taken, at about a tenth of a microsecond each: a picture's elements may look at and
// take so many in all, a fifth of a second's reading.
constexpr double kMostRuleComparisons = 2e6;
// A PNG file is unpacked whole, four bytes a pixel. The image library reads none that is wider or taller than
// `kMostPngSide`, nor one of no width or no height, and tells only its own words, without the file.
constexpr std::size_t kMostPngPixels = 4096 * 4096;
constexpr double kMostPngSide = 1'000'000;

}  // namespace curio::storage::picture
