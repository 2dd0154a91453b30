#pragma once

#include <sys/types.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace curio::desktop {

// The threads that draw one picture, and the processes that draw for them. Once the picture is given up the threads
// give way to every other thread of the machine, by the scheduler's own means: they run only on a processor that
// nothing else wants, and so keep no other thread waiting long for what they hold. None is ever paused where it stands,
// which could be while it holds a lock that others need. Each ends as it next looks whether it is to, between its
// bands; what a band draws meanwhile, the measures of the pack's pictures keep within bounds. A costly picture is drawn
// by a process of its own instead, which holds nothing of the program's and is ended at once.
class DrawingThreads {
 public:
  static constexpr char kName[] = "curio-drawing";

  // What a thread's processor clock reads. Tests give one of their own.
  using ProcessorClock = std::function<std::chrono::nanoseconds(clockid_t clock)>;
  static std::chrono::nanoseconds ReadProcessorClock(clockid_t clock);

  // The processor time that the threads may draw for together, after which the drawing is given up, for a picture
  // estimated at so many steps of drawing.
  using Allowance = std::function<std::chrono::nanoseconds(double steps)>;

  // `most_time` is the processor time that the threads may draw for together, whatever the picture's estimate.
  explicit DrawingThreads(ProcessorClock clock = ReadProcessorClock,
                          std::chrono::nanoseconds most_time = std::chrono::nanoseconds::max());
  // As `allowance` tells, at no steps until the picture's estimate is told.
  DrawingThreads(ProcessorClock clock, Allowance allowance);

  // Those that the calling thread draws for, or null.
  static std::shared_ptr<DrawingThreads> OfThisThread();

  // The calling thread draws for those threads while this lives; with null, for none. It is named so, for the tools
  // that list a program's threads. One that draws `at_hand`, as the program's own thread does where no other is to be
  // had, keeps its name and its standing, as it goes on as that thread once the drawing ends; any other lets go, at the
  // end, of what SDL keeps for a thread that it did not start, as the words of an error that the image library met.
  class Member {
   public:
    explicit Member(std::shared_ptr<DrawingThreads> threads, bool at_hand = false);
    ~Member();
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

   private:
    std::shared_ptr<DrawingThreads> threads_;
    std::shared_ptr<DrawingThreads> before_;
    pid_t thread_ = 0;
    clockid_t clock_{};
    bool at_hand_ = false;
  };

  // A process started to draw for them, with its processor clock, which draws as one of their threads: its processor
  // time counts among theirs, from when it joined, and once the drawing is given up it is ended at once, wherever it
  // stands, as one that joins later is. The calling thread waits for it, and does not give way while it does, as it
  // takes no processor then, and would only be slow to end.
  void JoinProcess(pid_t process, clockid_t clock);
  // Tells that the process has started and begins to draw: what it takes to start does not count, as it is the same
  // for every picture, and it counts nothing until then. One that ends before it begins counts what it took, unless
  // the drawing was given up by then.
  void ProcessBegins(pid_t process);
  // What the process has taken so far to start, until it begins to draw; nothing once it has.
  std::chrono::nanoseconds Starting(pid_t process) const;
  // Waits until the process has ended, or been ended, counts what it drew for among what those that left drew for and
  // lets it go: its wait status, as `waitpid` tells it. It is no longer a member by the time its id is let go of, so
  // that the drawing never ends another process that takes the id over.
  int ReapProcess(pid_t process);

  // Lets each of the threads give way, and those that join later, but those at hand and the one that gives the drawing
  // up, which draws no further, and ends each of the processes. A copy ended by the system for its time is given up by
  // the thread that waited for it, once it is no longer waited for.
  void GiveUp() { Stop(true); }
  // Gives the drawing up as the program closes: ends each of the processes, and lets the threads keep their standing
  // until they end at the next point where they can, or with the program. One that gave way would hold the end of the
  // program back until the scheduler gave it a turn, seconds on a busy machine, even while it waits.
  void GiveUpAsTheProgramCloses() { Stop(false); }
  // Whether the drawing has been given up, and is to end at the next point where it can.
  bool given_up() const;
  // Tells that the frame which began the drawing no longer waits for it, and shows it blank while it draws on.
  void Overdue();
  bool overdue() const;
  // The processor time that the threads have drawn for together, each counted from when it joined, those that have
  // left among them. A clock whose readings are moved, as a whole, moves nothing.
  std::chrono::nanoseconds DrawnInAll() const;
  std::chrono::nanoseconds most_time() const { return most_time_; }
  // Tells the picture's drawing as estimated, in steps, before it begins, which its time then grows with.
  void Expect(double steps);
  double expected_steps() const { return steps_; }
  // The most threads that have drawn for it at the same time.
  int most_at_once() const;

 private:
  struct Drawer {
    // A thread's id, or a process's.
    pid_t thread;
    clockid_t clock;
    // What its clock read as it joined, or as the process began to draw.
    std::chrono::nanoseconds started;
    bool process = false;
    // Of a process, the thread that waits for it.
    pid_t waiter = 0;
    // A thread that never gives way.
    bool at_hand = false;
    // Of a process, whether it has begun to draw.
    bool begun = false;
  };
  // The member that the process is, or the end; the lock is held.
  std::vector<Drawer>::iterator ProcessMember(pid_t process);
  // How long a member has drawn, by its clock, which a process that has not begun to draw leaves at nothing.
  std::chrono::nanoseconds DrawnFor(const Drawer& drawer) const;
  // Gives the drawing up, letting its threads give way or not.
  void Stop(bool give_way);

  ProcessorClock clock_;
  Allowance allowance_;
  std::atomic<std::chrono::nanoseconds> most_time_;
  std::atomic<double> steps_ = 0;
  mutable std::mutex mutex_;
  bool given_up_ = false;
  bool giving_way_ = false;
  bool overdue_ = false;
  std::vector<Drawer> threads_;
  // What the members which have left drew for, together.
  std::chrono::nanoseconds drawn_by_left_{};
  int most_at_once_ = 0;
};

// Copies `bytes` from `from` to `to`, a large copy on several threads side by side, each of them drawing for the
// drawing that the calling thread draws for, if any: the pixels of a backdrop on the largest screens, copied on one
// thread of a busy machine, would take a good part of the time that it takes to draw it.
void CopyOnThreads(void* to, const void* from, std::size_t bytes);

// Reads `bytes` at `address` in the memory of `process` into `to`, on threads as `CopyOnThreads` copies; false where
// the system lets this program read none of that process's memory or the process has gone, `to` then left as it may
// stand.
bool ReadOnThreads(pid_t process, std::uintptr_t address, void* to, std::size_t bytes);

// Holds room for the pixels of a drawing among those of the large pictures being drawn at once, waiting until there is
// room. A new screen's large pictures are drawn on threads side by side, and would otherwise all hold their copies on
// the way together. One drawing goes ahead alone, whatever it holds. They go in the order that they came, so that the
// screen's backdrop, which needs the room alone, waits only for the pictures drawing as it came, and not behind every
// other that its screen starts meanwhile. A drawing given up holds no room, as it may never end, and goes at once; nor,
// up to a room as large again of their own, do those that their frames no longer wait for hold any, so that a picture
// that runs on keeps no other of the screen blank, and the pixels held stay bounded even then.
class DrawingRoom {
 public:
  // Room for the largest drawing alone, or for two that fill a wide window with a few smaller ones, so that a new
  // screen's pictures are not drawn one after another.
  static constexpr std::size_t kMostPixels = 8'000'000;

  // For the drawing that the calling thread draws for, if any.
  explicit DrawingRoom(std::size_t pixels);
  ~DrawingRoom();
  DrawingRoom(const DrawingRoom&) = delete;
  DrawingRoom& operator=(const DrawingRoom&) = delete;

  // How many drawings wait for room.
  static std::size_t Waiting();

 private:
  std::size_t pixels_;
  std::shared_ptr<DrawingThreads> threads_;
};

}  // namespace curio::desktop
