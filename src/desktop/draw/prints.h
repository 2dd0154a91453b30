#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "desktop/draw/artwork.h"
#include "desktop/draw/cache.h"
#include "desktop/draw/drawing_pace.h"
#include "desktop/draw/drawing_threads.h"

namespace curio::desktop {

// The bitmaps made of artworks. What stands still gets one of exactly its size in the window, to be copied pixel for
// pixel, and so does what slides at a size that it keeps, as a drifting mist or a bobbing badge, laid at whole pixels.
// What turns or grows makes do with one of about its size, so that a zoom draws only a few.
class Prints {
 public:
  // What a thread's processor clock reads. Tests give one of their own.
  using ProcessorClock = DrawingThreads::ProcessorClock;
  static std::chrono::nanoseconds ReadProcessorClock(clockid_t clock) {
    return DrawingThreads::ReadProcessorClock(clock);
  }

  // A drawing is given up once all the threads and copies that draw it together have taken the processor time that
  // the machine's pace allows for the picture's estimate (`DrawingPace`): one that takes longer is hostile or broken,
  // and ends then: at once where it is costly, as a copy of the program draws it, and otherwise after the band under
  // way. The pack's pictures are measured as they are read, and those that would cost too much are never drawn, so that
  // this is only the last guard; the pack's costliest draws within a third of it, at each device's largest backdrop
  // (`make bench` holds it there, and docs/architecture.md tells the figures). A picture given up is told, and drawn
  // again once more when it is next needed, at another size or on another visit, with `kRetriedTime` times the time;
  // given up again, it is left blank for good. Processor time, as the wall clock's would run out on a busy machine; and
  // counted from the drawing's start, so that a clock whose readings are moved, as a whole, moves nothing.
  static constexpr int kTries = 2;
  static constexpr double kRetriedTime = 2;
  // How long a window's frame waits, at most, for the pictures that it began to draw; those still unfinished then are
  // shown blank until they are done, so that no picture holds the rest of the window back. Frames that nobody watches
  // being drawn, as a test's or the gallery's, wait until their pictures are done.
  static constexpr std::chrono::nanoseconds kLongestWait = std::chrono::milliseconds(500);
  static constexpr std::chrono::nanoseconds kUntilDone = std::chrono::nanoseconds::max();

  // The prints learn the machine's pace from the drawings that they finish, and give drawings up by it.
  explicit Prints(ProcessorClock clock = ReadProcessorClock, std::chrono::nanoseconds longest_wait = kUntilDone,
                  std::shared_ptr<DrawingPace> pace = DrawingPace::OfThisProcess());
  ~Prints();

  // For a window of that size.
  void BeginFrame(PixelSize window);
  // Waits for the bitmaps that other threads are drawing, for as long as the frame may, and notes those that were
  // drawn since. Until then their pixels are not to be read. What their artworks were made from must stand until they
  // are done. A picture that takes far longer to draw than any should is left blank for good, with a warning; and
  // the wait ends at once when the user asks to close the window, leaving the pictures still being drawn blank.
  void EndFrame();
  // Notes that the artwork is shown so in this frame. True if it has been for some frames, or has just appeared.
  bool StandsStill(const Artwork& artwork, const Transform& transform);
  // True if the artwork, as noted by `StandsStill` in this frame, has kept its size for some frames, wherever it went.
  bool KeepsItsSize(const Artwork& artwork, const Transform& transform) const;

  // `scale` is the pixels to a unit of the artwork's rectangle. A print of outlandish size comes out smaller.
  std::shared_ptr<const Bitmap> Exact(const Artwork& artwork, PixelSize size, Vec2 scale);
  // With `margin` transparent pixels all round, which smooth the edges of a turned picture.
  std::shared_ptr<const Bitmap> Near(const Artwork& artwork, Vec2 scale, int margin = 0);
  // Of only `part` of the artwork, in fractions of its rectangle. The artwork must be able to draw parts.
  std::shared_ptr<const Bitmap> Part(const Artwork& artwork, const Rect& part, PixelSize size);

  // Prints are made no larger than this, as the window shows no more of them. A picture that would be larger at rest
  // is printed only in the part that shows.
  double most_pixels() const { return most_pixels_; }

  // Whether the bitmap, as a print handed out in this frame, is still being drawn.
  bool IsBeingDrawn(const Bitmap* bitmap) const {
    return std::ranges::any_of(drawing_, [&](const Drawing& drawing) { return drawing.bitmap.get() == bitmap; });
  }

  // Whether a print of the artwork, at any size, has come out with no pixel that lets light through.
  bool IsOpaque(const Artwork& artwork) const { return opaque_.contains(artwork.id); }

  // How many bitmaps have been drawn, as opposed to found made.
  int made() const { return made_; }

 private:
  // A print's key as it is looked up, owning nothing. The hash of the id comes first, so that keys mostly differ
  // without their ids being compared; those of one artwork and margin still stand together, ordered by size.
  struct KeyView {
    std::size_t hash;
    std::string_view id;
    int margin;
    PixelSize size;
    auto operator<=>(const KeyView&) const = default;
  };
  struct Key {
    std::size_t hash;
    std::string id;
    int margin;
    PixelSize size;
    operator KeyView() const { return {hash, id, margin, size}; }
  };
  struct KeyOrder {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a < b; }
  };

  // Numbers of frames by hashes, in slots that are kept from frame to frame.
  class Counts {
   public:
    // Forgets all, at once.
    void Clear();
    // Null if the hash has none.
    const int* Find(std::size_t hash) const;
    void Set(std::size_t hash, int frames);

   private:
    struct Slot {
      std::size_t hash;
      int frames;
      // The slot is taken while this is that of the counts.
      std::uint32_t stamp;
    };
    std::size_t SlotOf(std::size_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 1;
    std::size_t taken_ = 0;
  };

  // What one frame showed, by hashes: of the artwork, of it at its size, and of it at its size and place.
  struct Shown {
    Counts artworks;
    Counts frames_sized;
    Counts frames_still;
    void Clear();
  };

  struct Job;
  struct Board;
  // A bitmap being drawn on a thread of its own, which the job tells of.
  struct Drawing {
    std::string id;
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<Job> job;
    bool notes_opacity;
    Key key = {};
    // Whether a frame has shown it blank, as it was not done in time.
    bool shown = false;
    // How many times the picture had been given up for its time as this began.
    int tries = 0;
  };

  std::shared_ptr<const Bitmap> Print(const Artwork& artwork, PixelSize size, Vec2 scale, int margin);
  Drawing Start(const Artwork& artwork, PixelSize allowed, Vec2 reduced, int margin, int tries);
  // Waits until the drawing is done, or has drawn for too long, or the user asks to close the window, and false if
  // none of these came by `end`. The drawing's bitmap is then what it drew.
  bool Await(Drawing& drawing, std::chrono::steady_clock::time_point end);
  // Tells that the drawing was given up for its time, and notes it.
  void GivenUp(const Drawing& drawing);
  // Leaves the drawing behind, no longer waited for, as the window closes.
  void Abandon(Drawing drawing);
  // Whether the drawing's threads have drawn for longer than it may, together, in their processor time. The time drawn
  // is read before the time allowed, which grows as the drawing tells its estimate: read the other way round, a
  // drawing that has just told it could be found to have drawn for longer than it was allowed before.
  static bool OutOfTime(const Job& job);
  void NoteOpacity(const std::string& id, const Bitmap& bitmap);

  ProcessorClock clock_;
  std::chrono::nanoseconds longest_wait_;
  std::shared_ptr<DrawingPace> pace_;
  // Until when this frame waits for the pictures that it begins to draw, all of them together.
  std::chrono::steady_clock::time_point wait_end_;
  BitmapCache<Key, KeyOrder> cache_;
  Shown now_;
  Shown before_;
  int made_ = 0;
  long frame_ = 0;
  double most_pixels_ = std::numeric_limits<double>::infinity();
  std::shared_ptr<Board> board_;
  // Those begun in this frame, and those that earlier frames showed blank.
  std::vector<Drawing> drawing_;
  // Whether the user asked to close the window while this frame's pictures were drawn.
  bool closing_ = false;
  // The drawings no longer waited for since the user asked to close it.
  std::vector<Drawing> left_;
  std::unordered_set<std::string> opaque_;
  // How many times each artwork has been given up for its time; one given up `kTries` times is not drawn again.
  std::unordered_map<std::string, int> given_up_;
  // The prints left blank as their drawing was given up, to be drawn again once they are next needed, with the frame
  // that last needed each: a frame after one that did not.
  std::map<Key, long, KeyOrder> blank_for_now_;
};

}  // namespace curio::desktop
