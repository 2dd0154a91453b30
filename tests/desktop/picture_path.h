// A picture's whole path through the game, from the bytes of its file: read, measured, estimated and drawn at a few
// sizes, whole, in part and in bands, as the fuzz target runs it on each input and the tests replay the inputs that it
// kept. What goes wrong on the way is told, and a crash or an overflow ends the run under the sanitizers.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/geometry.h"
#include "base/text.h"
#include "desktop/draw/bitmap.h"
#include "desktop/draw/drawing_pace.h"
#include "desktop/draw/picture_file.h"
#include "engine/picture_source.h"
#include "storage/asset_folder.h"
#include "storage/content_error.h"
#include "storage/picture/measure.h"
#include "storage/picture/svg_reading.h"

namespace curio::desktop::picture_path {

// How a drawing's processor time is held, from the pace at which this build draws the pack's costliest picture (none
// where that is 0). As the game gives a drawing up: to `kMargin` times its estimate, and never less than `kLeastTime`.
// Strictly, as the fuzz target holds it, so that any drawing far beyond its estimate is found: to `kMargin` times its
// estimate and `kStartingSeconds` more for what any drawing takes to start; and to `kMostSecondsInTheGame` at the
// game's prior pace, whatever it estimates, as this build, under the sanitizers, takes longer.
struct Timing {
  double nanoseconds_per_step = 0;
  bool strict = false;
};
inline constexpr double kStartingSeconds = 0.05;
inline constexpr double kMostSecondsInTheGame = 1;
// A drawing that takes longer is drawn again, up to this many times in all, and its least time is taken: another
// process that shares its core, or the sanitizers' own work, may make any drawing slower, never faster.
inline constexpr int kDrawingsTimed = 3;

// Processor time of every thread of this process, in seconds.
inline double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the drawing writes to the standard error while it stands, which it gathers in place of showing it. The
// sanitizers and the fuzzer write there as ever, as neither writes through `stderr`.
class Told {
 public:
  Told() : file_(std::tmpfile()), shown_(stderr) {
    if (file_ != nullptr) stderr = file_;
  }
  Told(const Told&) = delete;
  Told& operator=(const Told&) = delete;
  ~Told() {
    stderr = shown_;
    if (file_ != nullptr) std::fclose(file_);
  }

  std::string Text() {
    stderr = shown_;
    if (file_ == nullptr) return "";
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, read);
    return text;
  }

 private:
  std::FILE* file_;
  std::FILE* shown_;
};

struct Drawing {
  // The longest side, in pixels, of the picture drawn in its own proportions, or its size where it is stretched.
  double longest;
  Rect part;
  // Whether each band lays only the shapes that the measure tells reach it.
  bool culled;
  const char* what;
  PixelSize stretched{};
};

// Small, in part, stretched, and large enough for two bands or more, each of which lays the shapes that reach it.
inline constexpr Drawing kDrawings[] = {
    {40, {0, 0, 1, 1}, false, "whole"},
    {150, {0.25, 0.5, 0.5, 0.5}, true, "the middle of its bottom half"},
    {0, {0, 0, 1, 1}, true, "stretched", {240, 32}},
    {720, {0, 0, 1, 1}, true, "whole, in bands"},
};

// The size that a picture that declares `declared` is drawn at, as the game draws it at its own proportions.
inline PixelSize SizeOf(const Drawing& drawing, Size declared) {
  if (drawing.stretched.width > 0) return drawing.stretched;
  const double scale = drawing.longest / std::max(declared.w, declared.h);
  if (!(declared.w > 0 && declared.h > 0 && std::isfinite(scale))) return {WholePixels(drawing.longest), 1};
  return {WholePixels(declared.w * scale), WholePixels(declared.h * scale)};
}

// The picture of an SVG file as the game's index of pictures reads it: read, measured, and its document kept for its
// drawing; none where it is refused, or left blank as it would cost too much.
inline std::optional<Picture> ReadAsTheGameDoes(const std::string& file) {
  const storage::SourceFile source(file);
  const storage::PictureFile read = storage::ReadSvg(source);
  if (!read.too_costly.empty()) return std::nullopt;
  Picture picture{Picture::Kind::kSvg, file, read.size};
  picture.cost_at = storage::MeasureWhenDrawnLarger(file, read);
  picture.document = storage::picture::ReadSvgDocument(source).document;
  return picture;
}

// Draws the picture as the game does at `drawing`'s size, and answers what went wrong, if anything, its time held as
// `timing` says. What the drawing tells is added to `told_so_far`, its processor time in seconds to `seconds`, and its
// steps as estimated to `steps`. It is drawn here, never by a copy of the program, so that the sanitizers see all that
// it does.
inline std::string FaultOfDrawing(const Picture& picture, const Drawing& drawing, const Timing& timing,
                                  std::string& told_so_far, double* seconds = nullptr, double* steps = nullptr) {
  const PixelSize size = SizeOf(drawing, picture.size);
  const std::string where = Concat(drawing.what, " at ", size.width, 'x', size.height, ": ");
  PictureCost cost;
  try {
    cost = picture.cost_at({1.0 * size.width, 1.0 * size.height}, drawing.part);
  } catch (const std::exception& error) {
    return where + "the measure threw: " + error.what();
  }
  if (!cost.too_costly.empty()) return "";
  if (!(std::isfinite(cost.steps) && cost.steps >= 0 && std::isfinite(cost.edges) && cost.edges >= 0)) {
    return Concat(where, "the measure estimates ", cost.steps, " steps and ", cost.edges, " edges");
  }
  const double estimate = DrawingPace::StepsOfDrawing(cost.steps, 1.0 * size.width * size.height);
  const double pace = timing.nanoseconds_per_step;
  const double allowed = timing.strict ? DrawingPace::kMargin * estimate * pace * 1e-9 + kStartingSeconds
                                       : std::chrono::duration<double>(DrawingPace::BackstopAt(estimate, pace)).count();
  const double in_the_game = kMostSecondsInTheGame * pace / DrawingPace::kPriorNanosecondsPerStep;
  const double most = timing.strict ? std::min(allowed, in_the_game) : allowed;
  Bitmap bitmap;
  double spent = 0;
  for (int drawn = 0; drawn < (pace > 0 ? kDrawingsTimed : 1) && (drawn == 0 || spent > most); ++drawn) {
    Told told;
    const double start = ProcessorSeconds();
    try {
      bitmap =
          LoadPictureFile(picture, size, drawing.part, cost.edges, 0, drawing.culled ? cost.shapes.get() : nullptr);
    } catch (const std::exception& error) {
      return where + "the drawing threw: " + error.what();
    }
    const double taken = ProcessorSeconds() - start;
    spent = drawn == 0 ? taken : std::min(spent, taken);
    told_so_far += told.Text();
  }
  if (seconds != nullptr) *seconds += spent;
  if (steps != nullptr) *steps += estimate;
  if (pace > 0 && spent > allowed) {
    return Concat(where, "drawn in ", spent, " s of processor, where its estimate of ", cost.steps, " steps allows ",
                  allowed, " s at this build's pace of ", pace, " ns a step");
  }
  if (pace > 0 && timing.strict && spent > in_the_game) {
    return Concat(where, "drawn in ", spent, " s of processor, more than ", kMostSecondsInTheGame,
                  " s at the game's pace of ", DrawingPace::kPriorNanosecondsPerStep,
                  " ns a step, where this build takes ", pace);
  }
  if (bitmap.empty()) {
    // The drawing tells why once for each file.
    if (told_so_far.find(picture.source) == std::string::npos) return where + "left blank without a word at its file";
  } else if (bitmap.size() != size) {
    return Concat(where, "drawn at ", bitmap.width(), 'x', bitmap.height());
  }
  return "";
}

// Runs the whole path on the picture of `file`, and answers what went wrong, if anything. A file that the reading
// refuses, or that its measure tells would cost too much, goes no further, as in the game.
inline std::string FaultOfPath(const std::string& file, const Timing& timing) {
  std::optional<Picture> picture;
  try {
    picture = ReadAsTheGameDoes(file);
  } catch (const storage::ContentError&) {
    return "";
  } catch (const std::exception& error) {
    return Concat("the reading threw: ", error.what());
  }
  if (!picture) return "";
  std::string told;
  for (const Drawing& drawing : kDrawings) {
    if (std::string fault = FaultOfDrawing(*picture, drawing, timing, told); !fault.empty()) {
      return fault;
    }
  }
  return "";
}

// This build's processor time for a step of the drawing, in nanoseconds, from the pack's costliest picture drawn as
// the path draws it, the least of a few drawings, or 0 where it cannot be drawn.
inline double NanosecondsPerStep(const std::string& pack) {
  double least = 0;
  try {
    const std::optional<Picture> picture = ReadAsTheGameDoes(pack + "/content/ho_carriage/back.svg");
    for (int round = 0; picture && round < 3; ++round) {
      double seconds = 0;
      double steps = 0;
      std::string told;
      for (const Drawing& drawing : kDrawings) FaultOfDrawing(*picture, drawing, {}, told, &seconds, &steps);
      if (steps > 0 && (least == 0 || seconds / steps * 1e9 < least)) least = seconds / steps * 1e9;
    }
  } catch (const std::exception&) {
    return 0;
  }
  return least;
}

}  // namespace curio::desktop::picture_path
