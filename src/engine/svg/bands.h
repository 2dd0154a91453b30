// How the drawing shares a picture out in bands of rows and sizes it before it is resized, written once for the drawing
// (src/desktop/draw/picture_file.cpp) and for the estimate of what it costs (src/storage/picture/), which counts it so.
#pragma once

namespace curio::svg {

// Stretched further than this, strokes and round gradients would come out wrong if the SVG itself were stretched: it is
// drawn at its own proportions, within `kMostInterimPixels`, and then resized.
inline constexpr double kMostDistortion = 1.1;
inline constexpr double kMostInterimPixels = 4e6;
// A band is made no thinner than this, as each walks the whole document; a picture is drawn on `kMostThreads` threads
// at most, a band for each.
inline constexpr double kPixelsPerBand = 160'000;
inline constexpr int kMostThreads = 4;
// A picture of more pixels than this, a backdrop on the largest screens, is drawn on twice the threads, in at least
// `kBandsPerThread` bands for each so that they end together however its cost gathers in its rows: on a busy machine
// the scheduler shares the processors by thread, and the wall time that the picture takes goes with the threads that
// draw it.
inline constexpr double kVeryLargePixels = 6e6;
inline constexpr int kMostThreadsVeryLarge = 8;
inline constexpr int kBandsPerThread = 3;

}  // namespace curio::svg
