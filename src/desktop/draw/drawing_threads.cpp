#include "desktop/draw/drawing_threads.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace curio::desktop {
namespace {

// The kindest to others of the niceness values, for a scheduler that does not know the idle policy.
constexpr int kNicest = 19;

thread_local std::shared_ptr<DrawingThreads> drawing_for;

// A copy is shared among threads by parts of at least this many bytes, on at most so many threads.
constexpr double kBytesCopiedPerThread = 4 << 20;
constexpr double kMostCopyingThreads = 8;

// Runs the thread only where no other wants the processor. A thread may always lower its own and its process's other
// threads' standing, so this fails only on a system without the policy, where the niceness still tells.
void GiveWay(pid_t thread) {
  const sched_param none{};
  sched_setscheduler(thread, SCHED_IDLE, &none);
  setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kNicest);
}

// The rooms of the drawings going on, which every change of what they hold is told to.
struct RoomBoard {
  std::mutex mutex;
  std::condition_variable freed;
  std::vector<std::pair<std::size_t, const DrawingThreads*>> rooms;
  // The turns of the drawings that wait for room, in the order that they came; and the next turn to be handed out.
  std::deque<std::uint64_t> waiting;
  std::uint64_t next_turn = 0;

  // What the drawings hold that counts against the room: those waited for in full, and those that their frames no
  // longer wait for beyond a room of their own. Those given up count for nothing.
  std::size_t Held() const {
    std::size_t waited = 0;
    std::size_t overdue = 0;
    for (const auto& [pixels, threads] : rooms) {
      if (threads == nullptr || (!threads->given_up() && !threads->overdue())) {
        waited += pixels;
      } else if (!threads->given_up()) {
        overdue += pixels;
      }
    }
    return waited + (overdue > DrawingRoom::kMostPixels ? overdue - DrawingRoom::kMostPixels : 0);
  }

  // Wakes those that wait for room, once what the rooms hold has changed. The board's lock is taken between, so that
  // none that has just found no room misses it.
  void Changed() {
    { const std::lock_guard lock(mutex); }
    freed.notify_all();
  }
};

// Never destroyed, as a drawing that was given up may still wait for room, or leave it, while the program ends.
RoomBoard& board = *new RoomBoard;

}  // namespace

std::chrono::nanoseconds DrawingThreads::ReadProcessorClock(clockid_t clock) {
  timespec time{};
  if (clock_gettime(clock, &time) != 0) return {};
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

DrawingThreads::DrawingThreads(ProcessorClock clock, std::chrono::nanoseconds most_time)
    : clock_(std::move(clock)), most_time_(most_time) {}

DrawingThreads::DrawingThreads(ProcessorClock clock, Allowance allowance)
    : clock_(std::move(clock)), allowance_(std::move(allowance)), most_time_(allowance_(0)) {}

void DrawingThreads::Expect(double steps) {
  steps_ = steps;
  if (allowance_) most_time_ = allowance_(steps);
}

std::shared_ptr<DrawingThreads> DrawingThreads::OfThisThread() { return drawing_for; }

DrawingThreads::Member::Member(std::shared_ptr<DrawingThreads> threads, bool at_hand)
    : threads_(std::move(threads)), before_(std::exchange(drawing_for, threads_)), at_hand_(at_hand) {
  if (!threads_) return;
  thread_ = gettid();
  pthread_getcpuclockid(pthread_self(), &clock_);
  // Read before the lock is taken, as a test's clock may wait on what the drawings do.
  const std::chrono::nanoseconds started = threads_->clock_(clock_);
  const std::lock_guard lock(threads_->mutex_);
  threads_->threads_.push_back({.thread = thread_, .clock = clock_, .started = started, .at_hand = at_hand});
  threads_->most_at_once_ = std::max(threads_->most_at_once_, static_cast<int>(threads_->threads_.size()));
  if (at_hand) return;
  if (threads_->giving_way_) GiveWay(thread_);
  // Named once it gives way if it is to, so that the tools never see a drawing given up that does not.
  pthread_setname_np(pthread_self(), kName);
}

// The thread's id is let go of while the drawing's lock is held, so that a thread that takes it over later is never
// the one given way. Its clock is read while it is still a member, without the lock, and it leaves as what it drew is
// counted among what those that left drew, so that the drawing never reads, even for a moment, as having drawn less.
DrawingThreads::Member::~Member() {
  drawing_for = std::move(before_);
  if (!at_hand_) SDL_TLSCleanup();
  if (!threads_) return;
  const auto is_this = [&](const Drawer& drawer) { return !drawer.process && drawer.thread == thread_; };
  std::unique_lock lock(threads_->mutex_);
  const Drawer left = *std::find_if(threads_->threads_.begin(), threads_->threads_.end(), is_this);
  lock.unlock();
  const std::chrono::nanoseconds drawn = threads_->DrawnFor(left);
  lock.lock();
  threads_->threads_.erase(std::find_if(threads_->threads_.begin(), threads_->threads_.end(), is_this));
  threads_->drawn_by_left_ += drawn;
}

void DrawingThreads::JoinProcess(pid_t process, clockid_t clock) {
  const std::chrono::nanoseconds started = clock_(clock);
  const std::lock_guard lock(mutex_);
  threads_.push_back({.thread = process, .clock = clock, .started = started, .process = true, .waiter = gettid()});
  if (given_up_) kill(process, SIGKILL);
}

std::vector<DrawingThreads::Drawer>::iterator DrawingThreads::ProcessMember(pid_t process) {
  return std::find_if(threads_.begin(), threads_.end(),
                      [&](const Drawer& drawer) { return drawer.process && drawer.thread == process; });
}

void DrawingThreads::ProcessBegins(pid_t process) {
  std::unique_lock lock(mutex_);
  const auto member = ProcessMember(process);
  if (member == threads_.end()) return;
  const clockid_t clock = member->clock;
  lock.unlock();
  const std::chrono::nanoseconds begins = clock_(clock);
  lock.lock();
  const auto still = ProcessMember(process);
  if (still != threads_.end()) {
    still->started = begins;
    still->begun = true;
  }
}

std::chrono::nanoseconds DrawingThreads::Starting(pid_t process) const {
  std::unique_lock lock(mutex_);
  const auto member = std::find_if(threads_.begin(), threads_.end(),
                                   [&](const Drawer& drawer) { return drawer.process && drawer.thread == process; });
  if (member == threads_.end() || member->begun) return {};
  const Drawer starting = *member;
  lock.unlock();
  return std::max(std::chrono::nanoseconds{}, clock_(starting.clock) - starting.started);
}

int DrawingThreads::ReapProcess(pid_t process) {
  // Waited for without being let go of, so that its clock can still be read, and its id is still its own, until it is.
  siginfo_t ended{};
  while (waitid(P_PID, static_cast<id_t>(process), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  std::unique_lock lock(mutex_);
  const auto member = ProcessMember(process);
  if (member != threads_.end()) {
    // Read without the lock, as a member's clock is; the process stays a member, and drawn, until its time is counted.
    const Drawer left = *member;
    const bool counts = left.begun || !given_up_;
    lock.unlock();
    const std::chrono::nanoseconds drawn =
        counts ? std::max(std::chrono::nanoseconds{}, clock_(left.clock) - left.started) : std::chrono::nanoseconds{};
    lock.lock();
    if (const auto still = ProcessMember(process); still != threads_.end()) {
      threads_.erase(still);
      drawn_by_left_ += drawn;
    }
  }
  int status = 0;
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

void DrawingThreads::Stop(bool give_way) {
  {
    const std::lock_guard lock(mutex_);
    if (std::exchange(given_up_, true)) return;
    giving_way_ = give_way;
    for (const Drawer& drawer : threads_) {
      const auto waits = [&](const Drawer& other) { return other.process && other.waiter == drawer.thread; };
      if (drawer.process) {
        kill(drawer.thread, SIGKILL);
      } else if (give_way && !drawer.at_hand && drawer.thread != gettid() && std::ranges::none_of(threads_, waits)) {
        GiveWay(drawer.thread);
      }
    }
  }
  board.Changed();
}

int DrawingThreads::most_at_once() const {
  const std::lock_guard lock(mutex_);
  return most_at_once_;
}

std::chrono::nanoseconds DrawingThreads::DrawnFor(const Drawer& drawer) const {
  if (drawer.process && !drawer.begun) return {};
  return clock_(drawer.clock) - drawer.started;
}

// The members' clocks are read without the lock, so that one which has left meanwhile reads as having drawn nothing;
// it then counts among those that have left.
std::chrono::nanoseconds DrawingThreads::DrawnInAll() const {
  std::unique_lock lock(mutex_);
  const std::vector<Drawer> drawers = threads_;
  std::chrono::nanoseconds drawn = drawn_by_left_;
  lock.unlock();
  for (const Drawer& drawer : drawers) drawn += std::max(std::chrono::nanoseconds{}, DrawnFor(drawer));
  return drawn;
}

bool DrawingThreads::given_up() const {
  const std::lock_guard lock(mutex_);
  return given_up_;
}

void DrawingThreads::Overdue() {
  {
    const std::lock_guard lock(mutex_);
    if (std::exchange(overdue_, true)) return;
  }
  board.Changed();
}

bool DrawingThreads::overdue() const {
  const std::lock_guard lock(mutex_);
  return overdue_;
}

namespace {

// Does `part` for each of the parts of `bytes`, a large number of them on several threads side by side, and tells
// whether it did all of them.
bool InPartsOnThreads(std::size_t bytes, const std::function<bool(std::size_t begin, std::size_t end)>& part) {
  if (bytes == 0) return true;
  const auto parts =
      static_cast<std::size_t>(std::clamp<double>(bytes / kBytesCopiedPerThread, 1, kMostCopyingThreads));
  std::atomic<bool> done = true;
  const auto run = [&](std::size_t at) {
    if (!part(bytes * at / parts, bytes * (at + 1) / parts)) done = false;
  };
  const std::shared_ptr<DrawingThreads> threads = DrawingThreads::OfThisThread();
  std::vector<std::thread> others;
  std::size_t at = 1;
  // Where no more threads are to be had, the parts left are done on this one.
  try {
    for (; at < parts; ++at) {
      others.emplace_back([&, at] {
        const DrawingThreads::Member member(threads);
        run(at);
      });
    }
  } catch (const std::system_error&) {
  }
  for (std::size_t left = at; left < parts; ++left) run(left);
  run(0);
  for (std::thread& other : others) other.join();
  return done;
}

}  // namespace

void CopyOnThreads(void* to, const void* from, std::size_t bytes) {
  InPartsOnThreads(bytes, [&](std::size_t begin, std::size_t end) {
    std::memcpy(static_cast<char*>(to) + begin, static_cast<const char*>(from) + begin, end - begin);
    return true;
  });
}

bool ReadOnThreads(pid_t process, std::uintptr_t address, void* to, std::size_t bytes) {
  return InPartsOnThreads(bytes, [&](std::size_t begin, std::size_t end) {
    // The system may read less than asked at a time, as where it meets the end of a mapping.
    while (begin < end) {
      const iovec local{static_cast<char*>(to) + begin, end - begin};
      // NOLINTNEXTLINE(performance-no-int-to-ptr): an address in the other process's memory
      const iovec remote{reinterpret_cast<void*>(address + begin), end - begin};
      const ssize_t read = process_vm_readv(process, &local, 1, &remote, 1, 0);
      if (read <= 0) return false;
      begin += static_cast<std::size_t>(read);
    }
    return true;
  });
}

DrawingRoom::DrawingRoom(std::size_t pixels) : pixels_(pixels), threads_(DrawingThreads::OfThisThread()) {
  std::unique_lock lock(board.mutex);
  const std::uint64_t turn = board.next_turn++;
  board.waiting.push_back(turn);
  board.freed.wait(lock, [&] {
    if (threads_ && threads_->given_up()) return true;
    const std::size_t held = board.Held();
    return board.waiting.front() == turn && (held == 0 || held + pixels_ <= kMostPixels);
  });
  board.waiting.erase(std::find(board.waiting.begin(), board.waiting.end(), turn));
  board.rooms.emplace_back(pixels_, threads_.get());
  lock.unlock();
  // The next in turn may have room beside this one.
  board.freed.notify_all();
}

std::size_t DrawingRoom::Waiting() {
  const std::lock_guard lock(board.mutex);
  return board.waiting.size();
}

DrawingRoom::~DrawingRoom() {
  {
    const std::lock_guard lock(board.mutex);
    board.rooms.erase(std::find(board.rooms.begin(), board.rooms.end(),
                                std::pair<std::size_t, const DrawingThreads*>{pixels_, threads_.get()}));
  }
  board.freed.notify_all();
}

}  // namespace curio::desktop
