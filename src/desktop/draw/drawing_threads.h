#pragma once

#include <time.h>

#include <memory>
#include <mutex>
#include <vector>

namespace curio::desktop {

// The threads that draw one picture. Once the picture is given up they are held back: each sleeps for a second after
// every millisecond of the processor that it takes, so that a drawing that would never end takes next to nothing of
// the machine, and yet goes on to its end and lets go of what it holds.
class DrawingThreads {
 public:
  static constexpr char kName[] = "curio-drawing";

  // Those that the calling thread draws for, or null.
  static std::shared_ptr<DrawingThreads> OfThisThread();

  // The calling thread draws for those threads while this lives; with null, for none. It is named so, for the tools
  // that list a program's threads.
  class Member {
   public:
    explicit Member(std::shared_ptr<DrawingThreads> threads);
    ~Member();
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

   private:
    std::shared_ptr<DrawingThreads> threads_;
    std::shared_ptr<DrawingThreads> before_;
    timer_t timer_{};
    bool timed_ = false;
  };

  // Holds back each of the threads, and those that join later.
  void GiveUp();
  bool given_up() const;

 private:
  mutable std::mutex mutex_;
  bool given_up_ = false;
  // One for each member, on its own processor time.
  std::vector<timer_t> timers_;
};

}  // namespace curio::desktop
