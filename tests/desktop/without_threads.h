#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <system_error>
#include <thread>

namespace curio::desktop {

// Runs `run` in a process of its own where no other thread nor process is to be had, as for a user who may start no
// more, and answers what it answered; or how that process ended, after "failed: ", if it did not end well.
inline std::string WhereNoThreadIsToBeHad(const std::function<std::string()>& run) {
  int ends[2];
  if (pipe(ends) != 0) return "failed: no pipe";
  const pid_t child = fork();
  if (child < 0) return "failed: no process";
  if (child == 0) {
    close(ends[0]);
    // The system does not bound the processes of the administrator.
    if (getuid() == 0 && setuid(65534) != 0) _exit(2);
    const rlimit none{1, 1};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(3);
    try {
      std::thread([] {}).join();
      _exit(4);
    } catch (const std::system_error&) {
    }
    const std::string answer = run();
    for (std::size_t written = 0; written < answer.size();) {
      const ssize_t now = write(ends[1], answer.data() + written, answer.size() - written);
      if (now <= 0) _exit(5);
      written += static_cast<std::size_t>(now);
    }
    _exit(0);
  }
  close(ends[1]);
  std::string answer;
  char buffer[1 << 16];
  for (ssize_t now = 0; (now = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, now);
  close(ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return "failed: not waited for";
  if (WIFSIGNALED(status)) return "failed: ended by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "failed: ended with status " + std::to_string(WEXITSTATUS(status));
  return answer;
}

}  // namespace curio::desktop
