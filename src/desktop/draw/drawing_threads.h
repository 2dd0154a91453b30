#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <vector>

namespace curio::desktop {

// The threads that draw one picture. Once the picture is given up they give way to every other thread of the machine,
// by the scheduler's own means: they run only on a processor that nothing else wants, and so keep no other thread
// waiting long for what they hold. None is ever paused where it stands, which could be while it holds a lock that
// others need. Each ends at the next point where the drawing's own code takes over again, between its bands; what
// the picture library draws meanwhile, the measures of the pack's pictures keep within bounds.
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
    pid_t thread_ = 0;
  };

  // Lets each of the threads give way, and those that join later.
  void GiveUp();
  // Whether the drawing has been given up, and is to end at the next point where it can.
  bool given_up() const;

 private:
  mutable std::mutex mutex_;
  bool given_up_ = false;
  // The kernel's ids of the members.
  std::vector<pid_t> threads_;
};

}  // namespace curio::desktop
