#include "desktop/draw/drawing_threads.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace curio::desktop {
namespace {

// The kindest to others of the niceness values, for a scheduler that does not know the idle policy.
constexpr int kNicest = 19;

thread_local std::shared_ptr<DrawingThreads> drawing_for;

// Runs the thread only where no other wants the processor. A thread may always lower its own and its process's other
// threads' standing, so this fails only on a system without the policy, where the niceness still tells.
void GiveWay(pid_t thread) {
  const sched_param none{};
  sched_setscheduler(thread, SCHED_IDLE, &none);
  setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kNicest);
}

}  // namespace

std::shared_ptr<DrawingThreads> DrawingThreads::OfThisThread() { return drawing_for; }

DrawingThreads::Member::Member(std::shared_ptr<DrawingThreads> threads)
    : threads_(std::move(threads)), before_(std::exchange(drawing_for, threads_)) {
  if (!threads_) return;
  thread_ = gettid();
  const std::lock_guard lock(threads_->mutex_);
  threads_->threads_.push_back(thread_);
  if (threads_->given_up_) GiveWay(thread_);
  // Named once it gives way if it is to, so that the tools never see a drawing given up that does not.
  pthread_setname_np(pthread_self(), kName);
}

// The thread's id is let go of while the drawing's lock is held, so that a thread that takes it over later is never
// the one given way.
DrawingThreads::Member::~Member() {
  drawing_for = std::move(before_);
  if (!threads_) return;
  const std::lock_guard lock(threads_->mutex_);
  std::erase(threads_->threads_, thread_);
}

void DrawingThreads::GiveUp() {
  const std::lock_guard lock(mutex_);
  if (std::exchange(given_up_, true)) return;
  for (const pid_t thread : threads_) GiveWay(thread);
}

bool DrawingThreads::given_up() const {
  const std::lock_guard lock(mutex_);
  return given_up_;
}

}  // namespace curio::desktop
