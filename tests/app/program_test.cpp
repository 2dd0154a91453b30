// The real program, as a process of its own. SDL's dummy driver stands in for the display.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>

#include "base/text.h"
#include "storage/json.h"
#include "storage/save/save_file.h"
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
    // The D-Bus library, which SDL uses on a display, never frees one of its lists: a leak check at the end would
    // count that against the game.
    const fs::path known_leaks = folder / "known-leaks";
    std::ofstream(known_leaks) << "leak:libdbus-1\n";
    environment.push_back("LSAN_OPTIONS=suppressions=" + known_leaks.string());
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    EXPECT_EQ(posix_spawn(&process_, arguments[0].c_str(), &output, nullptr, Pointers(arguments).data(),
                          Pointers(environment).data()),
              0);
    posix_spawn_file_actions_destroy(&output);
  }

  // What `Stop` answers for a program that had not ended after `stop_looks` looks, 10 ms apart. It is then killed.
  static constexpr int kNotEnded = -2;

  // The exit status, or -1 if a signal ended it, or `kNotEnded`. Signal 0 lets it end by itself.
  int Stop(int signal) {
    if (process_ == 0) return -1;
    kill(process_, signal);
    const pid_t process = std::exchange(process_, 0);
    int status = 0;
    for (int i = 0; i < stop_looks; ++i) {
      if (waitpid(process, &status, WNOHANG) == process) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return kNotEnded;
  }

  void Signal(int signal) const { kill(process_, signal); }
  // 0 once it is stopped.
  pid_t process() const { return process_; }

  int Run(const Words& arguments, const Words& environment = kDummyDisplay) {
    Start(arguments, environment);
    return Stop(0);
  }

  // The save's folder is made once the window is open.
  bool AwaitWindow() const { return AwaitFile(save); }

  static bool AwaitFile(const fs::path& file) {
    for (int i = 0; i < 6000 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
  }

  // Whether the program runs and holds its save, as opposed to having ended. Once it does, its window is open.
  bool AwaitSaveHeld() {
    for (int i = 0; i < 6000; ++i) {
      if (process_ == 0 || waitpid(process_, nullptr, WNOHANG) == process_) {
        process_ = 0;
        return false;
      }
      if (SaveHolder() == process_) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The process that holds the save's lock, as the system tells.
  pid_t SaveHolder() const {
    const int file = open((save / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const bool asked = file >= 0 && fcntl(file, F_GETLK, &whole) == 0;
    if (file >= 0) close(file);
    return asked && whole.l_type != F_UNLCK ? whole.l_pid : 0;
  }

  // The processor time in the program and in the system that a thread or a process has spent, as its status tells:
  // after its name come its state and ten more fields, then those two.
  static double Spent(const fs::path& status) {
    std::string stat;
    std::getline(std::ifstream(status), stat);
    if (stat.rfind(')') == std::string::npos) return 0;
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < 11; ++i) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // The copies of the program that draw its costliest pictures, which any of its threads may have started.
  std::vector<pid_t> Copies() const {
    std::vector<pid_t> copies;
    std::error_code gone;
    for (const auto& task : fs::directory_iterator(Concat("/proc/", process_, "/task"), gone)) {
      std::ifstream list(task.path() / "children");
      for (pid_t child = 0; list >> child;) {
        std::string name;
        std::getline(std::ifstream(Concat("/proc/", child, "/comm")), name);
        if (name == "curio-drawing") copies.push_back(child);
      }
    }
    return copies;
  }

  // The processor time that each of the program's threads but the first has spent, as that of a drawing, and each of
  // its copies that draw; or only each of those threads with that name, and the copies.
  std::vector<double> Drawings(std::string_view named = {}) const {
    std::vector<double> times;
    std::error_code gone;
    for (const auto& task : fs::directory_iterator(Concat("/proc/", process_, "/task"), gone)) {
      if (task.path().filename() == std::to_string(process_)) continue;
      std::string name;
      std::getline(std::ifstream(task.path() / "comm"), name);
      if (!named.empty() && name != named) continue;
      times.push_back(Spent(task.path() / "stat"));
    }
    for (const pid_t copy : Copies()) times.push_back(Spent(Concat("/proc/", copy, "/stat")));
    return times;
  }
  double LongestDrawing() const {
    double most = 0;
    for (const double time : Drawings()) most = std::max(most, time);
    return most;
  }
  // Of the threads that draw pictures.
  double AllDrawing() const {
    const std::vector<double> times = Drawings("curio-drawing");
    return std::accumulate(times.begin(), times.end(), 0.0);
  }

  // Of each thread that draws pictures, by its id: the processor time that it has spent, and whether it runs only
  // where no other thread wants the processor, by the scheduler's idle policy. The kernel tells them in the 14th and
  // 15th fields of the thread's status and in its 41st.
  struct DrawingThread {
    double spent;
    bool gives_way;
  };
  std::map<pid_t, DrawingThread> DrawingThreads() const {
    constexpr int kIdlePolicy = 5;
    std::map<pid_t, DrawingThread> threads;
    std::error_code gone;
    for (const auto& task : fs::directory_iterator(Concat("/proc/", process_, "/task"), gone)) {
      std::string name;
      std::getline(std::ifstream(task.path() / "comm"), name);
      if (name != "curio-drawing") continue;
      std::string stat;
      std::getline(std::ifstream(task.path() / "stat"), stat);
      std::istringstream read(stat.substr(stat.rfind(')') + 1));
      const std::vector<std::string> fields{std::istream_iterator<std::string>(read), {}};
      if (fields.size() < 39) continue;
      const double spent = (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
      threads[std::stoi(task.path().filename().string())] = {spent, std::stoi(fields[38]) == kIdlePolicy};
    }
    return threads;
  }

  // Whether each thread that has drawn pictures for more than `seconds` of processor time gives way.
  bool DrawingsGiveWayPast(double seconds) const {
    return std::ranges::all_of(DrawingThreads(), [&](const auto& thread) {
      return thread.second.spent <= seconds || thread.second.gives_way;
    });
  }

  // Waits until `done` holds, while the program runs and none of its drawings has spent more than `most` seconds of
  // processor time. The program having ended counts as done if `done` is null; its status is then in `ended_with`.
  bool AwaitWhileDrawingWithin(double most, const std::function<bool()>& done = {}) {
    // Only so that a test whose drawing ended before it was done fails rather than hangs.
    const auto hung = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (LongestDrawing() <= most && std::chrono::steady_clock::now() < hung) {
      int status = 0;
      if (waitpid(process_, &status, WNOHANG) == process_) {
        process_ = 0;
        ended_with = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return !done;
      }
      if (done && done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Sends the signal and waits until the program has ended, answering the drawing threads that have come to give way
  // meanwhile, beside those that gave way already, as they were given up for their time. Its status is then in
  // `ended_with`.
  std::set<pid_t> StopNotingWhatGivesWay(int signal) {
    const std::map<pid_t, DrawingThread> before = DrawingThreads();
    kill(process_, signal);
    std::set<pid_t> given_way;
    int status = 0;
    while (waitpid(process_, &status, WNOHANG) != process_) {
      for (const auto& [thread, drawing] : DrawingThreads()) {
        const auto earlier = before.find(thread);
        if (drawing.gives_way && (earlier == before.end() || !earlier->second.gives_way)) given_way.insert(thread);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    process_ = 0;
    ended_with = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return given_way;
  }

  // The processes that the program has started, such as a message box.
  std::vector<pid_t> Children() const {
    std::vector<pid_t> children;
    std::ifstream list(Concat("/proc/", process_, "/task/", process_, "/children"));
    for (pid_t child = 0; list >> child;) children.push_back(child);
    return children;
  }

  // Those processes, and the ones that they have started, down the line.
  std::vector<pid_t> Descendants() const {
    std::vector<pid_t> all = Children();
    for (std::size_t i = 0; i < all.size(); ++i) {
      std::ifstream list(Concat("/proc/", all[i], "/task/", all[i], "/children"));
      for (pid_t child = 0; list >> child;) all.push_back(child);
    }
    return all;
  }

  // Whether every one of those processes has ended, waiting a while for them. One that has ended may stand as a
  // zombie until its parent, or the system, takes its status.
  static bool AwaitGone(const std::vector<pid_t>& processes) {
    for (int i = 0; i < 6000; ++i) {
      if (AllGone(processes)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  static bool AllGone(const std::vector<pid_t>& processes) {
    return std::ranges::all_of(processes, [](pid_t process) {
      std::string stat;
      std::getline(std::ifstream(Concat("/proc/", process, "/stat")), stat);
      const std::size_t name_end = stat.rfind(')');
      return name_end == std::string::npos || stat.substr(name_end + 2, 1) == "Z";
    });
  }

  // The box that the program shows, a process of its own, and the one that it starts to show the box, or what has come
  // of them in a while. They are killed as this goes, should a test fail with them up. While it lives, a process of
  // theirs whose parent ends before taking its status is handed to the test, in place of the system.
  struct Boxes {
    Boxes() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
    ~Boxes() {
      for (const pid_t box : ids) kill(box, SIGKILL);
      HandedOn();
      prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    // Those that have ended so handed on, whose status the test then takes.
    std::vector<pid_t> HandedOn() const {
      std::vector<pid_t> handed;
      for (const pid_t box : ids) {
        if (waitpid(box, nullptr, WNOHANG) == box) handed.push_back(box);
      }
      return handed;
    }
    std::vector<pid_t> ids;
  };
  void AwaitBoxes(Boxes& boxes) const {
    for (int i = 0; i < 6000 && boxes.ids.size() < 2; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      boxes.ids = Descendants();
    }
  }

  std::string Output() const { return (std::ostringstream() << std::ifstream(log_).rdbuf()).str(); }

  fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("curio");
  const fs::path pack = fs::read_symlink("/proc/self/exe").replace_filename("assets");
  int ended_with = -1;
  // Far more than a game takes to save and end, even one built with checks that slow it: the bound only keeps a test
  // that fails from hanging.
  int stop_looks = 12000;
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

// An X server of its own, for a window with the message boxes that SDL shows beside it. Its number is far from those
// that desktops and other tools take first.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int number = 500 + getpid() % 400, tries = 0; tries < 20 && name_.empty(); ++number, ++tries) {
      Words arguments = {"Xvfb", Concat(":", number), "-nolisten", "tcp", "-screen", "0", "640x480x24"};
      std::vector<char*> pointers;
      for (std::string& word : arguments) pointers.push_back(word.data());
      pointers.push_back(nullptr);
      posix_spawn_file_actions_t quiet;
      posix_spawn_file_actions_init(&quiet);
      posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
      const bool started = posix_spawnp(&server_, "Xvfb", &quiet, nullptr, pointers.data(), environ) == 0;
      posix_spawn_file_actions_destroy(&quiet);
      if (!started) return;
      if (AwaitClients(Concat("/tmp/.X11-unix/X", number))) {
        name_ = Concat(":", number);
      } else {
        Stop();
      }
    }
  }
  ~VirtualDisplay() { Stop(); }

  // Empty if there is none.
  const std::string& name() const { return name_; }

  // What the program needs to open its window here.
  Words Environment() const {
    return {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=absent"};
  }

 private:
  // Whether the server takes a connection on its socket. One that ends first found the number taken.
  bool AwaitClients(const std::string& socket_path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
    for (int i = 0; i < 6000; ++i) {
      if (waitpid(server_, nullptr, WNOHANG) == server_) {
        server_ = 0;
        return false;
      }
      const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const bool taken = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      close(client);
      if (taken) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  void Stop() {
    if (server_ == 0) return;
    kill(server_, SIGTERM);
    waitpid(std::exchange(server_, 0), nullptr, 0);
  }

  pid_t server_ = 0;
  std::string name_;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  EXPECT_EQ(Run({"--help"}, {}), 0);
  EXPECT_THAT(Output(), HasSubstr("--save-dir"));
  EXPECT_EQ(Run({"--version"}, {}), 0);
  EXPECT_THAT(Output(), testing::MatchesRegex("curio [0-9.]+\n"));
}

// A program that does not end when asked to fails the test that stops it, and is killed, instead of hanging the test.
TEST_F(ProgramTest, AProgramThatDoesNotEndFailsItsStopInsteadOfHangingIt) {
  program = "/bin/sh";
  // It would never end: a short bound tells as much as a long one.
  stop_looks = 10;
  const fs::path deaf = folder / "deaf";
  Start({"-c", Concat("trap '' TERM; : > ", deaf.string(), "; exec sleep 3600")});
  ASSERT_TRUE(AwaitFile(deaf));
  const pid_t started = process();
  EXPECT_EQ(Stop(SIGTERM), kNotEnded);
  EXPECT_EQ(kill(started, 0), -1) << "it is killed";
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

// The box that asks whether to try again is a process of its own, or two, which end with the game however it ends;
// and the game, asked to close while the box is up, closes as if the player had given up saving.
TEST_F(ProgramTest, TheBoxThatTellsTheGameIsNotSavedEndsWithTheGame) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no virtual display: Xvfb, which make test installs, did not start";
  enum class Ending { kGameAskedToClose, kGameKilled, kBoxAskedToClose };
  for (const Ending ending : {Ending::kGameAskedToClose, Ending::kGameKilled, Ending::kBoxAskedToClose}) {
    SCOPED_TRACE(static_cast<int>(ending));
    fs::remove_all(save);
    Start({"--size", "640x480"}, display.Environment());
    // The backup is written after the save: by then the game holds its save and plays.
    ASSERT_TRUE(AwaitFile(save / "backup.db")) << Output();
    // With its folder gone, the game cannot be saved when it is asked to close, and asks whether to try again.
    const fs::path aside = folder / "aside";
    fs::remove_all(aside);
    fs::rename(save, aside);
    std::ofstream(save) << "in the way";
    Signal(SIGTERM);
    Boxes boxes;
    AwaitBoxes(boxes);
    ASSERT_EQ(boxes.ids.size(), 2u) << Output();
    EXPECT_THAT(Output(), HasSubstr("cannot write"));

    switch (ending) {
      case Ending::kGameAskedToClose:
        EXPECT_EQ(Stop(SIGTERM), EXIT_FAILURE) << Output();
        break;
      case Ending::kGameKilled:
        EXPECT_EQ(Stop(SIGKILL), -1);
        break;
      case Ending::kBoxAskedToClose:
        kill(boxes.ids.back(), SIGTERM);
        EXPECT_EQ(Stop(0), EXIT_FAILURE) << Output();
        break;
    }
    EXPECT_TRUE(AwaitGone(boxes.ids));
    // The box's program takes the status of the one that shows the box, as the game takes its own, but for a game
    // that is killed.
    EXPECT_EQ(boxes.HandedOn(), ending == Ending::kGameKilled ? std::vector{boxes.ids.front()} : std::vector<pid_t>{});
    fs::remove(save);
    fs::rename(aside, save);
    const LoadedSave kept = storage::SqliteSaveStore(save).Load();
    EXPECT_TRUE(kept.state.has_value());
    EXPECT_FALSE(kept.was_damaged);
  }
  Start({});
  EXPECT_TRUE(AwaitSaveHeld()) << Output();
  EXPECT_EQ(Stop(SIGTERM), 0) << Output();
}

// The box that tells why the game cannot start, here as another copy holds the save, is a process of its own too,
// which ends with the game however it ends; and the game, asked to close while it is up, ends.
TEST_F(ProgramTest, TheBoxThatTellsTheGameCannotStartEndsWithTheGame) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no virtual display: Xvfb, which make test installs, did not start";
  const storage::SqliteSaveStore first_copy(save);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(signal);
    Start({"--size", "640x480"}, display.Environment());
    Boxes boxes;
    AwaitBoxes(boxes);
    ASSERT_FALSE(boxes.ids.empty()) << Output();
    EXPECT_THAT(Output(), HasSubstr(save.string()));
    EXPECT_EQ(Stop(signal), signal == SIGKILL ? -1 : EXIT_FAILURE);
    EXPECT_TRUE(AwaitGone(boxes.ids));
    EXPECT_EQ(boxes.HandedOn(), signal == SIGKILL ? std::vector{boxes.ids.front()} : std::vector<pid_t>{});
  }
}

// A picture of the pack that would take minutes to draw, the intro's first, a figure of 300,000 strokes of absurd
// width, is known as it is read, told at its line and never drawn; the game goes on. Every file is read once, as the
// pack is, into the document that its measure and its drawing both walk, so that a file changed on the disk afterwards
// is not what is drawn; and what the measure passes, it estimates within a factor of two of its drawing. The backstop
// that gives up a drawing for its processor time, eight times what its estimate allows, is so reached only by a
// picture that its measure under-estimates far more, and no file is known to be. It is tested below the game, by
// drawings handed a low estimate or a short time: tests/desktop/prints_test.cpp (given up, told, left blank, giving
// way) and tests/desktop/painter_test.cpp (the copy that draws it ended at once and gone).
TEST_F(ProgramTest, AFigureTooCostlyToDrawIsLeftBlankAsItIsReadAndToldAtItsLine) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no virtual display: Xvfb, which make test installs, did not start";
  fs::copy(pack, folder / "pack", fs::copy_options::recursive);
  std::string figure =
      "<svg width='2' height='2' viewBox='0 0 2 2'><path fill='none' stroke='#000' "
      "stroke-width='1e30' d='M0 0";
  for (int i = 0; i < 150'000; ++i) figure += " L2 2 L0 2";
  figure += "'/></svg>";
  std::ofstream(folder / "pack/content/levels/menu/rm_intro/logo_tarnwickgames_bg.svg") << figure;
  const std::string told_at_read =
      "rm_intro/logo_tarnwickgames_bg.svg:1: a shape of more than 10000 segments is left "
      "blank";
  Start({"--assets", folder / "pack", "--size", "800x600"}, display.Environment());
  ASSERT_TRUE(AwaitSaveHeld()) << Output();
  ASSERT_TRUE(AwaitWhileDrawingWithin(30, [&] { return Contains(Output(), told_at_read); })) << Output();
  EXPECT_EQ(Stop(SIGTERM), 0) << Output();
  EXPECT_THAT(Output(), testing::Not(HasSubstr("logo_tarnwickgames_bg.svg takes too long to draw")));
  EXPECT_TRUE(storage::SqliteSaveStore(save).Load().state.has_value());
}

// The game asked to close while a picture is being drawn saves and ends at once, and lets the drawing end with it:
// the drawing gives way to nothing meanwhile, as a thread that gives way would hold the end of the program back until
// the scheduler gave it a turn, seconds on a busy machine, even while it waits; and the copy of the program that draws
// it ends before the game does, where one left behind would draw on until its own time ran out. The menu's backs are
// piles of faint layers over their top fifth, as many as the measure passes: a copy of the program draws each, on the
// one thread of the band that they lie in, for about a second under the sanitizers.
TEST_F(ProgramTest, AGameAskedToCloseWhileAPictureDrawsLetsTheDrawingEndWithIt) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no virtual display: Xvfb, which make test installs, did not start";
  fs::copy(pack, folder / "pack", fs::copy_options::recursive);
  std::string layers = "<svg width='1024' height='768' viewBox='0 0 2 2'>";
  for (int i = 0; i < 1'200; ++i) layers += "<rect width='2' height='0.4' fill='#000' opacity='0.01'/>";
  layers += "</svg>";
  for (const fs::path& back : fs::directory_iterator(folder / "pack/content/levels/menu/rm_menu")) {
    if (back.filename().string().starts_with("back")) std::ofstream(back) << layers;
  }
  // No larger than the pictures' own size, at which they are not measured again as they are drawn.
  Start({"--assets", folder / "pack", "--size", "800x600"}, display.Environment());
  // The drawing is under way once the copy runs the program's own code, which names it.
  std::vector<pid_t> copies;
  ASSERT_TRUE(AwaitWhileDrawingWithin(30, [&] {
    copies = Copies();
    return !copies.empty() && !DrawingThreads().empty();
  })) << Output();
  EXPECT_THAT(StopNotingWhatGivesWay(SIGTERM), testing::IsEmpty());
  EXPECT_EQ(ended_with, 0) << Output();
  EXPECT_TRUE(AllGone(copies)) << "a copy of the program draws on after it";
  EXPECT_THAT(Output(), testing::Not(HasSubstr("steps to draw is left blank"))) << "the measure passes the backs";
  EXPECT_TRUE(storage::SqliteSaveStore(save).Load().state.has_value());
}

// A line of the sound index that names no recording of the pack is left out, and every run says so once.
TEST_F(ProgramTest, ASoundIndexLineLeftOutIsToldOnceInEveryRun) {
  fs::copy(pack, folder / "pack", fs::copy_options::recursive);
  std::ofstream(folder / "pack/content/audio/index.txt", std::ios::app) << "../../../outside aud_click\n";
  for (const Words& arguments :
       {Words{"--assets", folder / "pack"}, Words{"--assets", folder / "pack", "--developer"}}) {
    SCOPED_TRACE(arguments.back());
    fs::remove_all(save);
    Start(arguments);
    ASSERT_TRUE(AwaitWindow()) << Output();
    EXPECT_EQ(Stop(SIGTERM), 0);
    const std::string output = Output();
    const std::size_t told = output.find("no recording ../../../outside");
    EXPECT_NE(told, std::string::npos) << output;
    EXPECT_EQ(output.find("no recording ../../../outside", told + 1), std::string::npos) << output;
  }
}

// The program's save beside a backup that holds a player: what a deletion of the account leaves starts a new game, and
// a save that holds neither a player nor the account's copy is damaged, which the backup's player plays on from.
TEST_F(ProgramTest, ASaveThatHoldsNoPlayerStartsANewGameOnlyIfADeletionLeftIt) {
  Start({});
  ASSERT_TRUE(AwaitSaveHeld()) << Output();
  ASSERT_EQ(Stop(SIGTERM), 0) << Output();
  Value player = storage::SqliteSaveStore(save).Load().state.value();
  Value collections = player["collections"];
  Value info = collections["player/info"].At(0);
  ASSERT_TRUE(info.IsRecord()) << player.Describe();
  collections.Set("player/info", List{info.Set("name", "The backup's player")});
  player.Set("collections", collections);
  const auto name_played = [&] {
    return storage::SqliteSaveStore(save).Load().state.value()["collections"]["player/info"].At(0)["name"].Text();
  };
  const auto set_aside = [&] {
    return std::ranges::count_if(fs::directory_iterator(save), [](const fs::directory_entry& file) {
      return file.path().filename().string().starts_with("save.db.damaged-");
    });
  };

  const Value account_copy = List{Record{{"name", "The account's player"}, {"level", 3}, {"collections", Record{}}}};
  const struct {
    const char* what;
    Value state;
    bool played_from_backup;
  } cases[] = {
      {"a deletion's, with the account's copy",
       Record{{"collections", Record{{"social/facebook_save", account_copy}}}, {"volumes", Record{}}}, false},
      {"a deletion's, with an account that kept none",
       Record{{"collections", Record{{"social/facebook_save", List{}}}}}, false},
      {"empty collections", Record{{"collections", Record{}}}, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    for (const fs::directory_entry& file : fs::directory_iterator(save)) {
      if (file.path().filename().string().starts_with("save.db.damaged-")) fs::remove(file);
    }
    storage::SaveFile((save / "backup.db").string()).Write(storage::EncodeValue(player));
    storage::SaveFile((save / "save.db").string()).Write(storage::EncodeValue(test.state));
    Start({});
    ASSERT_TRUE(AwaitSaveHeld()) << Output();
    ASSERT_EQ(Stop(SIGTERM), 0) << Output();
    EXPECT_EQ(name_played() == "The backup's player", test.played_from_backup) << name_played();
    EXPECT_EQ(set_aside(), test.played_from_backup ? 1 : 0);
  }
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
