#include "desktop/draw/drawing_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstddef>
#include <string>
#include <vector>

#include "desktop/draw/drawing_threads.h"

extern char** environ;

namespace curio::desktop {
namespace {

// A program that finds the variable that tells a copy its order set by chance, with no order handed to it, runs as
// itself: here this very program, which lists its tests.
TEST(DrawingProcessTest, AProgramStartedWithTheCopysVariableByChanceRunsAsItself) {
  std::vector<std::string> variables{"CURIO_DRAWING_ORDER=1"};
  for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = "desktop_tests";
  std::string filter = "--gtest_filter=DrawingProcessTest.None";
  char* arguments[] = {program.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t process = 0;
  ASSERT_EQ(posix_spawn(&process, "/proc/self/exe", &actions, nullptr, arguments, environment.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ASSERT_EQ(waitpid(process, &status, 0), process);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a program that runs no test ends well";
}

// The pixels that a copy of the program drew come over whole, byte for byte, whether copied on one thread or shared
// among several in parts that do not divide them evenly.
TEST(DrawingProcessTest, PixelsCopiedOnThreadsComeOverWhole) {
  for (const std::size_t bytes :
       {std::size_t{0}, std::size_t{3}, (std::size_t{4} << 20) + 3, (std::size_t{37} << 20) + 5}) {
    SCOPED_TRACE(bytes);
    std::vector<char> from(bytes);
    for (std::size_t at = 0; at < bytes; ++at) from[at] = static_cast<char>(at * 7 + at / 4099);
    std::vector<char> to(bytes);
    CopyOnThreads(to.data(), from.data(), bytes);
    EXPECT_TRUE(to == from);
  }
}

}  // namespace
}  // namespace curio::desktop
