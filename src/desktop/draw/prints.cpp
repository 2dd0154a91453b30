#include "desktop/draw/prints.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "base/text.h"
#include "desktop/draw/drawing_threads.h"

namespace curio::desktop {
namespace {

// The bitmaps kept for later cover this many windows: those of the screen shown, of the room behind it and of a dialog
// or two, so that coming back to any of them draws nothing new.
constexpr std::size_t kBudgetWindows = 8;
constexpr std::size_t kBudgetBytes = 256 << 20;  // until the window is known
constexpr int kLongestSide = 4096;
constexpr int kFramesToSettle = 4;
// A print serves while it is between these multiples of the size shown: below it would blur, above it would shimmer.
constexpr double kLeastRatio = 0.8;
constexpr double kMostRatio = 1.8;
constexpr double kStepsPerDoubling = 2;
// Taller than this it is a stretched strip, which a wider print would only make costly.
constexpr double kMostTurningScale = 4;
// A print covers at most this many windows: enough for a picture that fills the window zoomed to twice its size.
constexpr double kMostWindowsPerPrint = 4;
// A picture of fewer pixels is waited for at once, where a larger one is drawn beside the others of its frame.
constexpr double kLeastPixelsAside = 256 * 256;
// How often a drawing is looked at while it is waited for.
constexpr auto kLook = std::chrono::milliseconds(10);
// How long the end waits for drawings still going: long enough for each to have read its file, whatever is left of it.
constexpr auto kLongestFarewell = std::chrono::seconds(1);

// The next scale up of those that prints for moving things are made at.
double Stepped(double scale) { return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling); }

// Of a number, its bits well stirred. Zero is one number, whatever its sign.
std::size_t HashOf(double number) {
  auto bits = std::bit_cast<std::uint64_t>(number + 0.0);
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

std::size_t Hashed(std::size_t hash, double part) { return hash * 31 + HashOf(part); }

// Of an artwork shown at a size, wherever.
std::size_t SizeHash(const Artwork& artwork, const Transform& transform) {
  const Rect& rect = artwork.rect;
  std::size_t sized = artwork.hash;
  for (const double part : {transform.a, transform.d, rect.x, rect.y, rect.w, rect.h}) sized = Hashed(sized, part);
  return sized;
}

PixelSize Scaled(const Rect& rect, Vec2 scale) {
  return {WholePixels(std::abs(rect.w) * scale.x), WholePixels(std::abs(rect.h) * scale.y)};
}

// With its margin, and knowing its opaque parts.
Bitmap Finished(Bitmap bitmap, int margin) {
  if (margin > 0) bitmap = bitmap.Padded(margin);
  bitmap.NoteOpaqueParts();
  return bitmap;
}

// The picture that a print's artwork draws, whatever part of it.
std::string_view PictureOf(std::string_view id) { return id.substr(0, id.find('#')); }

// Whether the user has asked to close the window, which SDL also makes of SIGINT and SIGTERM. The request stays for
// the window's own loop to take.
bool ClosingAsked() { return SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_QuitRequested(); }

}  // namespace

// What a drawing's thread hands over. It outlives the prints if the drawing does.
struct Prints::Job {
  bool done = false;
  // Once the drawing is no longer waited for, it keeps nothing of what it drew.
  bool abandoned = false;
  // What it drew, for the prints to take once it is done.
  Bitmap drawn;
  // The thread that it began on, and those of the bands that it draws beside, with the processor time after which it
  // is given up.
  std::shared_ptr<DrawingThreads> threads;
};

struct Prints::Board {
  std::mutex mutex;
  std::condition_variable changed;
};

Prints::Prints(ProcessorClock clock, std::chrono::nanoseconds longest_wait, std::shared_ptr<DrawingPace> pace)
    : clock_(std::move(clock)),
      longest_wait_(longest_wait),
      pace_(std::move(pace)),
      cache_(kBudgetBytes),
      board_(std::make_shared<Board>()) {}

// A frame cut short by an error or by a request to close leaves drawings behind. A drawing that outlasts the wait
// runs on by itself until the process ends; it holds nothing of these prints.
Prints::~Prints() {
  const auto end = std::chrono::steady_clock::now() + kLongestFarewell;
  std::unique_lock lock(board_->mutex);
  drawing_.insert(drawing_.end(), left_.begin(), left_.end());
  for (const Drawing& drawing : drawing_) {
    board_->changed.wait_until(lock, end, [&] { return drawing.job->done || OutOfTime(*drawing.job); });
  }
}

void Prints::Counts::Clear() {
  taken_ = 0;
  if (++stamp_ != 0) return;
  for (Slot& slot : slots_) slot.stamp = 0;
  stamp_ = 1;
}

// Where the hash is, or the free slot where it would go. There is always a free one.
std::size_t Prints::Counts::SlotOf(std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = (hash * 0x9e3779b97f4a7c15) >> 32 & mask;
  while (slots_[slot].stamp == stamp_ && slots_[slot].hash != hash) slot = (slot + 1) & mask;
  return slot;
}

const int* Prints::Counts::Find(std::size_t hash) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[SlotOf(hash)];
  return slot.stamp == stamp_ ? &slot.frames : nullptr;
}

void Prints::Counts::Set(std::size_t hash, int frames) {
  if (2 * (taken_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(hash)];
  if (slot.stamp != stamp_) ++taken_;
  slot = {hash, frames, stamp_};
}

void Prints::Counts::Grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(64, 2 * slots_.size())));
  const std::uint32_t stamp = stamp_;
  stamp_ = 1;
  taken_ = 0;
  for (const Slot& slot : old) {
    if (slot.stamp == stamp) Set(slot.hash, slot.frames);
  }
}

void Prints::Shown::Clear() {
  artworks.Clear();
  frames_sized.Clear();
  frames_still.Clear();
}

void Prints::BeginFrame(PixelSize window) {
  closing_ = false;
  ++frame_;
  wait_end_ = longest_wait_ == kUntilDone ? std::chrono::steady_clock::time_point::max()
                                          : std::chrono::steady_clock::now() + longest_wait_;
  std::swap(before_, now_);
  now_.Clear();
  cache_.NextFrame();
  most_pixels_ = kMostWindowsPerPrint * window.width * window.height;
  cache_.SetBudget(kBudgetWindows * sizeof(Pixel) * window.width * window.height);
}

void Prints::EndFrame() {
  const auto now = std::chrono::steady_clock::now();
  for (Drawing& drawing : std::exchange(drawing_, {})) {
    if (closing_) {
      Abandon(std::move(drawing));
    } else if (!Await(drawing, drawing.shown ? now : wait_end_)) {
      drawing.shown = true;
      drawing.job->threads->Overdue();
      drawing_.push_back(std::move(drawing));
    }
  }
}

Prints::Drawing Prints::Start(const Artwork& artwork, PixelSize allowed, Vec2 reduced, int margin, int tries) {
  // Its time grows with the picture's estimate, once the drawing has told it, and doubles at each try.
  const double times = std::pow(kRetriedTime, tries);
  auto threads = std::make_shared<DrawingThreads>(clock_, [pace = pace_, times](double steps) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(pace->Backstop(steps) * times);
  });
  // The bitmap has its size at once, which is all that the frame needs of it until it is shown, and takes no memory
  // until the drawing takes its place; a picture that cannot be drawn stays transparent.
  Drawing drawing{artwork.id,
                  std::make_shared<Bitmap>(PixelSize{allowed.width + 2 * margin, allowed.height + 2 * margin}),
                  std::make_shared<Job>(Job{.threads = std::move(threads)}),
                  margin == 0,
                  {},
                  false,
                  tries};
  const auto draw = [board = board_, job = drawing.job, pace = pace_, make = artwork.draw, allowed, reduced,
                     margin](bool at_hand) {
    const DrawingThreads::Member member(job->threads, at_hand);
    Bitmap made = make(allowed, reduced);
    // The pace is learnt from drawings that end whole within their time, as their threads tell it before they leave.
    if (made.size() == allowed && !job->threads->given_up() && !OutOfTime(*job)) {
      pace->Learn(job->threads->expected_steps(), job->threads->DrawnInAll());
    }
    Bitmap drawn = Finished(std::move(made), margin);
    {
      const std::lock_guard lock(board->mutex);
      if (!job->abandoned) job->drawn = std::move(drawn);
      job->done = true;
    }
    board->changed.notify_all();
  };
  // Where no other thread is to be had, as for a user who may start no more, the picture is drawn on the thread at
  // hand, under the same guard.
  try {
    std::thread(draw, false).detach();
  } catch (const std::system_error&) {
    draw(true);
  }
  return drawing;
}

bool Prints::Await(Drawing& drawing, std::chrono::steady_clock::time_point end) {
  std::unique_lock lock(board_->mutex);
  for (;;) {
    // One that has run out of its time may also have ended by itself, at its next band, with nothing drawn; and one
    // that a copy of the program draws may have been ended by the system a little before its clocks here tell. A
    // drawing waited for is given up by nothing else.
    const bool finished = drawing.job->done && drawing.job->drawn.size() == drawing.bitmap->size();
    if (!finished && (OutOfTime(*drawing.job) || drawing.job->threads->given_up())) {
      drawing.job->abandoned = true;
      drawing.job->threads->GiveUp();
      lock.unlock();
      GivenUp(drawing);
      return true;
    }
    if (drawing.job->done) break;
    board_->changed.wait_until(lock, std::min(end, std::chrono::steady_clock::now() + kLook));
    if (drawing.job->done) continue;
    lock.unlock();
    closing_ = ClosingAsked();
    if (closing_) {
      Abandon(drawing);
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    lock.lock();
  }
  Bitmap drawn = std::move(drawing.job->drawn);
  lock.unlock();
  if (drawn.size() != drawing.bitmap->size()) return true;
  // A bitmap that a frame has shown blank is not drawn on: the print is kept anew, which later frames tell apart.
  if (drawing.shown) {
    drawing.bitmap = std::make_shared<Bitmap>(std::move(drawn));
    cache_.Replace(drawing.key, drawing.bitmap);
  } else {
    *drawing.bitmap = std::move(drawn);
  }
  if (drawing.notes_opacity) NoteOpacity(drawing.id, *drawing.bitmap);
  return true;
}

// Told once for each time that the picture is given up, however many of its prints were being drawn; each of those is
// drawn again when it is next needed, while the picture has a try left.
void Prints::GivenUp(const Drawing& drawing) {
  const int times = drawing.tries + 1;
  if (times < kTries) blank_for_now_[drawing.key] = frame_;
  const std::string_view picture = PictureOf(drawing.id);
  int& told = given_up_[std::string(picture)];
  if (told >= times) return;
  told = times;
  const std::string_view what = picture.substr(picture.starts_with("file:") ? 5 : 0);
  std::fprintf(stderr, "curio: %.*s takes too long to draw, and is left blank%s\n", static_cast<int>(what.size()),
               what.data(), times < kTries ? " until it is next needed, with twice the time" : "");
}

// What the drawing goes on to draw is never shown: it ends at once where a copy of the program draws it, and otherwise
// after the band under way, or with the program.
void Prints::Abandon(Drawing drawing) {
  {
    const std::lock_guard lock(board_->mutex);
    drawing.job->abandoned = true;
  }
  drawing.job->threads->GiveUpAsTheProgramCloses();
  left_.push_back(std::move(drawing));
}

bool Prints::OutOfTime(const Job& job) {
  const std::chrono::nanoseconds drawn = job.threads->DrawnInAll();
  return drawn > job.threads->most_time();
}

void Prints::NoteOpacity(const std::string& id, const Bitmap& bitmap) {
  const auto& parts = bitmap.opaque_parts();
  if (parts.size() == 1 && parts.front() == PixelBox{0, 0, bitmap.width(), bitmap.height()}) opaque_.insert(id);
}

bool Prints::StandsStill(const Artwork& artwork, const Transform& transform) {
  const std::size_t what = artwork.hash;
  const std::size_t sized = SizeHash(artwork, transform);
  const std::size_t where = Hashed(Hashed(sized, transform.tx), transform.ty);
  const bool appears = before_.artworks.Find(what) == nullptr;
  // Counts the frames for which the hash has stood, up to `kFramesToSettle`, at which what has just appeared starts.
  const auto count = [&](const Counts& before, Counts& now, std::size_t hash) {
    int frames = appears ? kFramesToSettle : 0;
    if (const int* earlier = before.Find(hash)) frames = std::min(*earlier + 1, kFramesToSettle);
    now.Set(hash, frames);
    return frames == kFramesToSettle;
  };
  now_.artworks.Set(what, 0);
  count(before_.frames_sized, now_.frames_sized, sized);
  return count(before_.frames_still, now_.frames_still, where);
}

bool Prints::KeepsItsSize(const Artwork& artwork, const Transform& transform) const {
  const int* frames = now_.frames_sized.Find(SizeHash(artwork, transform));
  return frames != nullptr && *frames == kFramesToSettle;
}

std::shared_ptr<const Bitmap> Prints::Exact(const Artwork& artwork, PixelSize size, Vec2 scale) {
  return Print(artwork, size, scale, 0);
}

std::shared_ptr<const Bitmap> Prints::Near(const Artwork& artwork, Vec2 scale, int margin) {
  // What turns like a card keeps its height, and must not be printed anew at every width on the way.
  scale.x = std::max(scale.x, std::min(scale.y, kMostTurningScale));
  const PixelSize least = Scaled(artwork.rect, scale * kLeastRatio);
  const PixelSize most = Scaled(artwork.rect, scale * kMostRatio);
  if (auto kept = cache_.FindBetween(KeyView{artwork.hash, artwork.id, margin, least},
                                     KeyView{artwork.hash, artwork.id, margin, most})) {
    const int height = kept->height() - 2 * margin;
    if (height >= least.height && height <= most.height) return kept;
  }
  const Vec2 stepped{Stepped(scale.x), Stepped(scale.y)};
  return Print(artwork, Scaled(artwork.rect, stepped), stepped, margin);
}

std::shared_ptr<const Bitmap> Prints::Part(const Artwork& artwork, const Rect& part, PixelSize size) {
  const Artwork shown{Concat(artwork.id, "#", part.x, ",", part.y, ",", part.w, ",", part.h), artwork.rect,
                      [draw = artwork.draw_part, part](PixelSize size, Vec2) { return draw(size, part); },
                      artwork.draws_anywhere};
  return Print(shown, size, {}, 0);
}

std::shared_ptr<const Bitmap> Prints::Print(const Artwork& artwork, PixelSize size, Vec2 scale, int margin) {
  const double shrink = std::min(1.0, std::sqrt(most_pixels_ / (1.0 * size.width * size.height)));
  const PixelSize allowed{std::min(WholePixels(size.width * shrink), kLongestSide),
                          std::min(WholePixels(size.height * shrink), kLongestSide)};
  const Vec2 reduced{scale.x * allowed.width / size.width, scale.y * allowed.height / size.height};
  const KeyView looked_up{artwork.hash, artwork.id, margin, allowed};
  const auto blank = blank_for_now_.find(looked_up);
  auto kept = cache_.Find(looked_up);
  // A print left blank as its drawing was given up stays so while it is shown, frame after frame; the next time that
  // it is needed, it is drawn again.
  if (kept && (blank == blank_for_now_.end() || blank->second >= frame_ - 1)) {
    if (blank != blank_for_now_.end()) blank->second = frame_;
    return kept;
  }
  if (blank != blank_for_now_.end()) blank_for_now_.erase(blank);
  const Key key{artwork.hash, artwork.id, margin, allowed};
  ++made_;
  const auto given_up = given_up_.find(std::string(PictureOf(artwork.id)));
  const int tries = given_up == given_up_.end() ? 0 : given_up->second;
  const auto put = [&](std::shared_ptr<const Bitmap> bitmap) {
    if (!kept) return cache_.Put(key, std::move(bitmap));
    cache_.Replace(key, bitmap);
    return bitmap;
  };
  if (tries >= kTries) {
    return put(std::make_shared<const Bitmap>(PixelSize{allowed.width + 2 * margin, allowed.height + 2 * margin}));
  }
  if (!artwork.draws_anywhere) {
    auto made = std::make_shared<const Bitmap>(Finished(artwork.draw(allowed, reduced), margin));
    if (margin == 0) NoteOpacity(artwork.id, *made);
    return put(std::move(made));
  }
  // A picture file is drawn on a thread of its own, which can be left behind if it never ends. The frame's large
  // pictures are drawn side by side, and waited for at its end; a small one is waited for at once, and kept drawn.
  Drawing drawing = Start(artwork, allowed, reduced, margin, tries);
  drawing.key = key;
  put(drawing.bitmap);
  if (1.0 * allowed.width * allowed.height < kLeastPixelsAside && !closing_ && Await(drawing, wait_end_)) {
    return drawing.bitmap;
  }
  auto bitmap = drawing.bitmap;
  drawing_.push_back(std::move(drawing));
  return bitmap;
}

}  // namespace curio::desktop
