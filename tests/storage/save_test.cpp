/*
 * Saves states through SqliteSaveStore in a folder of each test's own, harms the files or kills
 * the process, and checks what the next Load answers. A damaged save.db falls back to backup.db,
 * and what cannot be used is kept under a name such as save.db.damaged-1. A store holds its folder
 * from construction to destruction, so the fixture's Save and Load each open one for a single
 * call, and a test must end its own store first unless it expects a refusal. Forked children end
 * by _exit or a signal and never run on into the test framework.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "storage/save/sqlite_save_store.h"
#include "storage/scratch_folder.h"

namespace curio::storage {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Spans many pages, each of which tells the generation, so that a mixture of two states equals neither.
Value State(int generation, std::size_t bytes = 100'000) {
  return Record{{"generation", generation}, {"bulk", std::string(bytes, static_cast<char>('a' + generation % 26))}};
}

class SaveTest : public testing::Test {
 protected:
  void Save(const Value& state) { ASSERT_TRUE(SqliteSaveStore(folder.path()).Write(state)); }
  LoadedSave Load() { return SqliteSaveStore(folder.path()).Load(); }

  // Starts a process that saves one generation after another, and kills it `delay` after its first. Answers the last
  // generation that it announced as saved.
  int KillWhileSaving(int generation, useconds_t delay_microseconds) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) SaveForever(generation, channel[1]);
    // With this end closed the child's is the last one, so the reads below end once it is dead
    // instead of blocking.
    close(channel[1]);
    EXPECT_GT(read(channel[0], &generation, sizeof generation), 0);
    usleep(delay_microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Announcements queue in the pipe. The read that finds its end leaves generation at the last
    // one announced.
    while (read(channel[0], &generation, sizeof generation) > 0) {
    }
    close(channel[0]);
    return generation;
  }

  // Announces a generation only after its Write succeeds. Being noexcept, it turns an exception
  // into SIGABRT, which the parent's check for SIGKILL catches.
  [[noreturn]] void SaveForever(int generation, int channel) noexcept {
    SqliteSaveStore store(folder.path());
    while (store.Write(State(++generation)) && write(channel, &generation, sizeof generation) > 0) {
    }
    _exit(1);
  }

  ScratchFolder folder;
};

TEST_F(SaveTest, ANewFolderIsANewPlayerAndEveryValueComesBack) {
  const std::string directory = folder / "not/yet/there";
  // The 25 bytes count é as two and take in the zero byte and the 0xff after it; without the
  // length the text would end at 23. Its quote would close an SQL literal if the value were pasted
  // into a statement.
  const Value state = Record{{"list", List{1, -0.1, 1.7e12, false, Value(), List(), Record()}},
                             {"name", std::string("é'); DROP TABLE state;\0\xff", 25)}};
  {
    SqliteSaveStore store(directory);
    EXPECT_FALSE(store.Load().state);
    EXPECT_FALSE(store.Load().was_damaged);
    ASSERT_TRUE(store.Write(state));
    EXPECT_EQ(store.Load().state.value(), state);
  }
  EXPECT_EQ(SqliteSaveStore(directory).Load().state.value(), state);
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndTheLastGoodOneUsed) {
  Save(State(1));
  const std::string whole = folder.Read("save.db");
  std::string one_byte_changed = whole;
  one_byte_changed[whole.size() / 2] ^= 1;

  int number = 0;
  for (const std::string& damaged : {std::string(500, 'x'), whole.substr(0, whole.size() / 2), one_byte_changed}) {
    folder.Write("save.db", damaged);
    {
      SqliteSaveStore store(folder.path());
      const LoadedSave loaded = store.Load();
      EXPECT_TRUE(loaded.was_damaged);
      EXPECT_TRUE(loaded.state.value() == State(1));
      EXPECT_FALSE(store.Load().was_damaged);
    }
    EXPECT_TRUE(folder.Read("save.db.damaged-" + std::to_string(++number)) == damaged);
    // The store above must be closed by now, or this Load would be refused instead of finding a
    // good save.
    EXPECT_FALSE(Load().was_damaged);
  }
  EXPECT_EQ(folder.Read("save.db.damaged-1"), std::string(500, 'x'));
}

TEST_F(SaveTest, AnEmptiedSaveFallsBackToo) {
  Save(State(1));
  // SQLite opens a file of no bytes as a sound, empty database, so this loss raises no error of
  // its own.
  folder.Write("save.db", "");
  const LoadedSave loaded = Load();
  EXPECT_TRUE(loaded.was_damaged);
  EXPECT_TRUE(loaded.state.value() == State(1));
}

TEST_F(SaveTest, WithNoGoodSaveLeftTheGameStartsAnew) {
  folder.Write("save.db", "garbage");
  folder.Write("backup.db", "more garbage");
  const LoadedSave loaded = Load();
  EXPECT_TRUE(loaded.was_damaged);
  EXPECT_FALSE(loaded.state);
  EXPECT_EQ(loaded.kept_in, std::filesystem::canonical(folder.path()).string());
  Save(State(1));
  EXPECT_EQ(folder.Read("save.db.damaged-1"), "garbage");
  EXPECT_EQ(folder.Read("backup.db.damaged-1"), "more garbage");
}

TEST_F(SaveTest, AWholeSaveThatHoldsNoGameIsSetAsideAsDamaged) {
  Save(State(1));
  // Copied before the second save and put back after it, so that save.db holds the empty record
  // while backup.db holds State(1).
  std::filesystem::copy_file(folder / "backup.db", folder / "backup.db.whole");
  Save(Record{});
  std::filesystem::rename(folder / "backup.db.whole", folder / "backup.db");
  const auto holds_game = [](const Value& state) { return !state.IsNothing() && state != Value(Record{}); };
  const LoadedSave loaded = SqliteSaveStore(folder.path(), {}, holds_game).Load();
  EXPECT_TRUE(loaded.was_damaged);
  EXPECT_EQ(loaded.state, State(1)) << "the copy holds the game";
  EXPECT_TRUE(loaded.kept_in.empty());
  EXPECT_TRUE(std::filesystem::exists(folder / "save.db.damaged-1"));
}

TEST_F(SaveTest, ANewerVersionIsRefusedAndLeftAlone) {
  Save(State(1));
  sqlite3* database = nullptr;
  sqlite3_open((folder / "save.db").c_str(), &database);
  // The table goes too, so a store that looked for the state before the version would find damage
  // instead of a newer version.
  sqlite3_exec(database, "PRAGMA user_version = 99; DROP TABLE state", nullptr, nullptr, nullptr);
  sqlite3_close(database);
  const std::string before = folder.Read("save.db");

  EXPECT_THAT([&] { Load(); }, ThrowsMessage<SaveError>(HasSubstr("newer version")));
  EXPECT_TRUE(folder.Read("save.db") == before);
}

TEST_F(SaveTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
  {
    const SqliteSaveStore first(folder.path());
    EXPECT_THAT([&] { Load(); }, ThrowsMessage<SaveError>(HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(Load());
}

// A message box may fork a process of its own, which outlives the game if the game is killed while the box is up.
TEST_F(SaveTest, AProcessForkedByTheGameDoesNotKeepTheSaveWhenTheGameDies) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    const SqliteSaveStore store(folder.path());
    // The box inherits the descriptors that the store holds open. A lock tied to an open file, as
    // flock's is, would live on in it, while one that belongs to the process ends with the game.
    const pid_t box = fork();
    if (box == 0) {
      pause();
      _exit(0);
    }
    if (write(channel[1], &box, sizeof box) != sizeof box) _exit(1);
    raise(SIGKILL);
  }
  close(channel[1]);
  pid_t box = 0;
  // Reads one pid and does not wait for the end of the pipe, which the box keeps open for as long
  // as it lives.
  ASSERT_EQ(read(channel[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
  close(channel[0]);
  waitpid(game, nullptr, 0);

  EXPECT_NO_THROW(Load());
  ASSERT_EQ(kill(box, 0), 0) << "the forked process still stands";
  kill(box, SIGKILL);
}

// The lock is the process's own, which a refused second copy in the same process must not let go of.
TEST_F(SaveTest, ASecondCopyInTheSameProcessIsRefusedAndTheFirstKeepsTheSave) {
  const SqliteSaveStore first(folder.path());
  EXPECT_THAT([&] { Load(); }, ThrowsMessage<SaveError>(HasSubstr("another copy")));
  // A process loses its fcntl locks on a file when it closes any descriptor of that file, so a
  // refused attempt that opened and closed the lock file would free it for other programs.
  EXPECT_THAT([&] { Load(); }, ThrowsMessage<SaveError>(HasSubstr("another copy")));
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // Asked of the system itself, which a process that the test forks knows no more of than another program would.
    const int file = open((folder / "lock").c_str(), O_RDWR);
    // With start and length zero the range is the whole file. F_GETLK puts the lock that stands in
    // the way into the struct, or F_UNLCK if there is none, so F_WRLCK afterwards means that the
    // first store still holds it.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    _exit(file >= 0 && fcntl(file, F_GETLK, &whole) == 0 && whole.l_type == F_WRLCK ? 0 : 1);
  }
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process took the save";
}

TEST_F(SaveTest, AFullDiskIsReportedAndTheEarlierSaveStaysWhole) {
  Save(State(1));
  {
    std::string problem;
    SqliteSaveStore store(folder.path(), [&](const std::string& text) { problem = text; });
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{200'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default kills the process; ignored, it lets
    // the write fail with an error. State(1) fits in 200,000 bytes, and the 400,000 of State(2) do
    // not.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = store.Write(State(2, 400'000));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(written);
    EXPECT_THAT(problem, HasSubstr("save.db"));
    EXPECT_THAT(store.LastProblem(), HasSubstr("save.db"));
    EXPECT_EQ(store.Location(), std::filesystem::canonical(folder.path()).string());
    EXPECT_TRUE(store.Load().state.value() == State(1));
    ASSERT_TRUE(store.Write(State(3)));
    EXPECT_EQ(store.LastProblem(), "") << "until the next failure";
  }
  const LoadedSave loaded = Load();
  EXPECT_FALSE(loaded.was_damaged);
  EXPECT_TRUE(loaded.state.value() == State(3));
}

TEST_F(SaveTest, KilledWhileSavingLeavesTheOldStateOrTheNewOneWhole) {
  int generation = 0;
  for (useconds_t delay = 0; delay < 20'000; delay += 487) {
    const int announced = KillWhileSaving(generation, delay);
    const LoadedSave loaded = Load();
    ASSERT_FALSE(loaded.was_damaged);
    generation = loaded.state.value()["generation"].Int();
    // The kill can fall between a finished Write and its announcement: with 7 announced, the save
    // may hold 7 or 8, but nothing older or newer.
    ASSERT_THAT(generation, testing::AnyOf(announced, announced + 1));
    ASSERT_TRUE(*loaded.state == State(generation));
  }
}

}  // namespace
}  // namespace curio::storage
