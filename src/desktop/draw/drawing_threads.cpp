#include "desktop/draw/drawing_threads.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

// Older C libraries name the thread that a timer tells only by the field itself.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace curio::desktop {
namespace {

// How long a thread that is held back may take the processor before it sleeps again, and for how long it sleeps.
constexpr timespec kLeash{0, 1'000'000};
constexpr timespec kRest{1, 0};

thread_local std::shared_ptr<DrawingThreads> drawing_for;

int HoldBackSignal() { return SIGRTMAX - 3; }

void Rest(int /*signal*/) {
  const int saved = errno;
  nanosleep(&kRest, nullptr);
  errno = saved;
}

void AcceptHoldingBack() {
  static const bool accepted = [] {
    struct sigaction rest {};
    rest.sa_handler = Rest;
    rest.sa_flags = SA_RESTART;
    sigemptyset(&rest.sa_mask);
    return sigaction(HoldBackSignal(), &rest, nullptr) == 0;
  }();
  (void)accepted;
}

void Leash(timer_t timer) {
  const itimerspec leash{.it_interval = kLeash, .it_value = kLeash};
  timer_settime(timer, 0, &leash, nullptr);
}

}  // namespace

std::shared_ptr<DrawingThreads> DrawingThreads::OfThisThread() { return drawing_for; }

DrawingThreads::Member::Member(std::shared_ptr<DrawingThreads> threads)
    : threads_(std::move(threads)), before_(std::exchange(drawing_for, threads_)) {
  if (!threads_) return;
  pthread_setname_np(pthread_self(), kName);
  AcceptHoldingBack();
  sigevent told{};
  told.sigev_notify = SIGEV_THREAD_ID;
  told.sigev_signo = HoldBackSignal();
  told.sigev_notify_thread_id = gettid();
  // A thread that cannot be held back draws on unleashed, as it would have without.
  const std::lock_guard lock(threads_->mutex_);
  timed_ = timer_create(CLOCK_THREAD_CPUTIME_ID, &told, &timer_) == 0;
  if (!timed_) return;
  threads_->timers_.push_back(timer_);
  if (threads_->given_up_) Leash(timer_);
}

DrawingThreads::Member::~Member() {
  drawing_for = std::move(before_);
  if (!timed_) return;
  const std::lock_guard lock(threads_->mutex_);
  std::erase(threads_->timers_, timer_);
  timer_delete(timer_);
}

void DrawingThreads::GiveUp() {
  const std::lock_guard lock(mutex_);
  if (std::exchange(given_up_, true)) return;
  for (const timer_t timer : timers_) Leash(timer);
}

bool DrawingThreads::given_up() const {
  const std::lock_guard lock(mutex_);
  return given_up_;
}

}  // namespace curio::desktop
