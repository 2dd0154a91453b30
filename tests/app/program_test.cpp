// The real program, as a process of its own. SDL's dummy driver stands in for the display.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/text.h"
#include "storage/save/sqlite_save_store.h"

namespace curio {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

const Words kDummyDisplay = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=absent"};

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() { fs::create_directories(folder); }
  ~ProgramTest() override {
    if (process_ != 0) Stop(SIGKILL);
    fs::remove_all(folder);
  }

  void Start(Words arguments, Words environment = kDummyDisplay) {
    arguments.insert(arguments.begin(), program);
    environment.push_back("XDG_DATA_HOME=" + folder.string());
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    EXPECT_EQ(posix_spawn(&process_, arguments[0].c_str(), &output, nullptr, Pointers(arguments).data(),
                          Pointers(environment).data()),
              0);
    posix_spawn_file_actions_destroy(&output);
  }

  // The exit status, or -1 if a signal ended it. Signal 0 lets it end by itself.
  int Stop(int signal) {
    if (process_ == 0) return -1;
    kill(process_, signal);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Run(const Words& arguments, const Words& environment = kDummyDisplay) {
    Start(arguments, environment);
    return Stop(0);
  }

  // The save's folder is made once the window is open.
  bool AwaitWindow() const {
    for (int i = 0; i < 6000 && !fs::exists(save); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(save);
  }

  std::string Output() const { return (std::ostringstream() << std::ifstream(log_).rdbuf()).str(); }

  fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("curio");
  const fs::path folder = testing::TempDir() + "curio_program_" + std::to_string(getpid());
  const fs::path save = folder / "curio";

 private:
  static std::vector<char*> Pointers(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  const fs::path log_ = folder / "log";
  pid_t process_ = 0;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  EXPECT_EQ(Run({"--help"}, {}), 0);
  EXPECT_THAT(Output(), HasSubstr("--save-dir"));
  EXPECT_EQ(Run({"--version"}, {}), 0);
  EXPECT_THAT(Output(), testing::MatchesRegex("curio [0-9.]+\n"));
}

TEST_F(ProgramTest, BadOptionIsNamedAndTouchesNoSave) {
  const Words cases[] = {{"--size", "800"},  {"--size", "0x600"}, {"--size", "800x600x2"},
                         {"--seed", "-1"},   {"--seed", "lucky"}, {"--device", "toaster"},
                         {"--save-dir", ""}, {"--assets", ""},    {"--colour"}};
  for (const Words& arguments : cases) {
    EXPECT_EQ(Run(arguments), 2) << arguments.back();
    EXPECT_THAT(Output(), HasSubstr(arguments.front()));
  }
  EXPECT_FALSE(fs::exists(save));
}

TEST_F(ProgramTest, MalformedPackIsReportedWithFileAndLine) {
  fs::create_directories(folder / "pack/content");
  std::ofstream(folder / "pack/content/mod_broken.xml") << "<layout>\n  <gadget name='a'/>\n</layout>\n";
  EXPECT_EQ(Run({"--assets", folder / "pack"}), 1);
  EXPECT_THAT(Output(), HasSubstr("mod_broken.xml:2: "));
  EXPECT_FALSE(fs::exists(save));
}

TEST_F(ProgramTest, AnInstalledProgramFindsItsPackWhereDataGoesAndNamesThePlacesItTried) {
  fs::create_directories(folder / "usr/bin");
  fs::copy_file(program, folder / "usr/bin/curio");
  program = folder / "usr/bin/curio";
  EXPECT_EQ(Run({}), 2);
  EXPECT_THAT(Output(), HasSubstr((folder / "usr/bin/assets").string()));
  EXPECT_THAT(Output(), HasSubstr((folder / "usr/share/curio").string()));
  EXPECT_EQ(std::ranges::count(Output(), '\n'), 1);

  fs::create_directories(folder / "usr/share");
  fs::create_directory_symlink(fs::read_symlink("/proc/self/exe").replace_filename("assets"),
                               folder / "usr/share/curio");
  Start({});
  EXPECT_TRUE(AwaitWindow());
  EXPECT_EQ(Stop(SIGTERM), 0);
}

// The editor's self-test level tells its outcome in the trace, which must reach the log without --developer.
TEST_F(ProgramTest, TheEditorWritesTheTrace) {
  Start({"--editor"});
  ASSERT_TRUE(AwaitWindow()) << Output();
  for (int i = 0; i < 6000 && !Contains(Output(), "START"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Stop(SIGTERM), 0);
  EXPECT_THAT(Output(), HasSubstr("***** START *****"));
}

TEST_F(ProgramTest, SaysSoWhenThereIsNoDisplay) {
  EXPECT_NE(Run({}, {"SDL_VIDEODRIVER=x11"}), 0);
  EXPECT_THAT(Output(), HasSubstr("no display"));
  EXPECT_FALSE(fs::exists(save));
}

TEST_F(ProgramTest, SecondCopyIsRefused) {
  const storage::SqliteSaveStore first_copy(save);
  EXPECT_EQ(Run({}), 1);
  EXPECT_THAT(Output(), HasSubstr(save.string()));
}

TEST_F(ProgramTest, SignalsSaveFirst) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    fs::remove_all(save);
    Start({});
    ASSERT_TRUE(AwaitWindow()) << Output();
    EXPECT_EQ(Stop(signal), 0) << Output();
    EXPECT_TRUE(storage::SqliteSaveStore(save).Load().state.has_value());
  }
}

}  // namespace
}  // namespace curio
