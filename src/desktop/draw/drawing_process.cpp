#include "desktop/draw/drawing_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "desktop/draw/drawing_threads.h"
#include "desktop/draw/owned_by_scope.h"

extern char** environ;

namespace curio::desktop {
namespace {

// The variable that tells a copy of the program that it was started to draw, and the descriptors that it finds its
// order on, that it tells on as it begins and holds until it ends, and that it is told to draw on.
constexpr char kOrderVariable[] = "CURIO_DRAWING_ORDER";
constexpr int kOrderDescriptor = 3;
constexpr int kEndDescriptor = 4;
constexpr int kGoDescriptor = 5;
constexpr std::uint64_t kOrderMark = 0x63'75'72'69'6f'2d'64'32;  // "curio-d2"
// How often the drawing is looked at while the copy draws: its time, and whether it was given up, which also ends the
// copy at once by itself.
constexpr int kLookMilliseconds = 5;
// The signal that a copy is ended by once it has drawn for its time, which no other end of it sends: it is then told
// apart from one that ended otherwise, as by a crash, which is drawn again in the program.
constexpr int kOutOfTimeSignal = SIGXCPU;
// How a copy ends whose picture could not be drawn, as it could not be in the program, and one whose drawing failed,
// as by running out of memory.
constexpr int kRefusedStatus = 3;
constexpr int kFailedStatus = 4;
// Copies that draw at once, each on up to four threads; one more waits for its turn.
constexpr int kMostCopies = 4;
// What the copy tells as it begins and once it has drawn, and what it is then told: that its pixels were read from its
// memory, sparing the pages of shared memory that they would take, or that it is to copy them there.
enum Told : char { kBegins = 1, kDrawn, kTaken, kCopyThem };

// The order as it lies in the memory shared with the copy: this, then the document's bytes, then its shapes, then room
// for the pixels, which the copy fills and then marks as drawn where this program cannot read them from the copy's own
// memory.
struct Header {
  std::uint64_t mark;
  std::uint64_t document_bytes;
  std::uint64_t shapes_at;
  std::uint64_t shape_count;
  std::uint64_t pixels_at;
  std::int32_t width;
  std::int32_t height;
  double part[4];
  double edges;
  // The processor time, in nanoseconds, that the copy may draw for once it has started, after which it ends itself;
  // or 0 for no end.
  std::int64_t most_time;
  std::int32_t drawn;
  // The program that started the copy.
  std::int32_t parent;
  // Where the pixels lie in the copy's memory once it has drawn them.
  std::uint64_t pixels_address;
};

// The descriptor moved above those that the copy is handed its own on, so that handing over one never closes another.
int AboveTheCopys(int descriptor) {
  if (descriptor < 0 || descriptor > kGoDescriptor) return descriptor;
  const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, kGoDescriptor + 1);
  close(descriptor);
  return moved;
}

// A channel between this program and the copy, whose ends stand above the copy's own descriptors, both closed with it;
// none if it could not be made. Written to once the copy has ended, it fails without a signal.
std::optional<std::pair<Descriptor, Descriptor>> Channel() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
  std::optional<std::pair<Descriptor, Descriptor>> channel;
  channel.emplace(AboveTheCopys(ends[0]), AboveTheCopys(ends[1]));
  if (channel->first.get() < 0 || channel->second.get() < 0) return std::nullopt;
  return channel;
}

template <typename Item>
std::uint64_t AlignedFor(std::uint64_t at) {
  return (at + alignof(Item) - 1) / alignof(Item) * alignof(Item);
}

std::uint64_t ShapesAt(std::uint64_t text_bytes) { return AlignedFor<ShapeRows>(sizeof(Header) + text_bytes); }

std::uint64_t PixelsAt(std::uint64_t text_bytes, std::uint64_t shape_count) {
  return AlignedFor<Pixel>(ShapesAt(text_bytes) + shape_count * sizeof(ShapeRows));
}

std::uint64_t PixelBytes(std::int64_t width, std::int64_t height) {
  return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * sizeof(Pixel);
}

// The copy's surroundings: this program's, with the order's variable.
std::vector<char*> CopysEnvironment(std::string& order) {
  order = std::string(kOrderVariable) + "=1";
  std::vector<char*> environment;
  for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with(std::string(kOrderVariable) + "=")) environment.push_back(*variable);
  }
  environment.push_back(order.data());
  environment.push_back(nullptr);
  return environment;
}

// Starts a copy of this program on the order, or 0 if none could be. `end` is held open by the copy until it ends, and
// `go` read by it once it has begun.
pid_t StartCopy(const SharedMemory& memory, int end, int go) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return 0;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return 0;
  }
  // The copy takes no signal that this program blocks or ignores for its own ends.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_adddup2(&actions, memory.descriptor(), kOrderDescriptor);
  posix_spawn_file_actions_adddup2(&actions, end, kEndDescriptor);
  posix_spawn_file_actions_adddup2(&actions, go, kGoDescriptor);
  // It holds none of the program's other files open.
  posix_spawn_file_actions_addclosefrom_np(&actions, kGoDescriptor + 1);
  std::string order;
  std::vector<char*> environment = CopysEnvironment(order);
  char name[] = "curio-drawing";
  char* arguments[] = {name, nullptr};
  pid_t process = 0;
  if (posix_spawn(&process, "/proc/self/exe", &actions, &attributes, arguments, environment.data()) != 0) process = 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return process;
}

// Waits until the copy holds `end` no longer, as it has ended, looking at the drawing meanwhile and giving it up once
// its threads and the copy have drawn for their time together. The copy tells on `end` when it has started, and waits
// on `go` until its drawing counts from then; so it draws for no more of its own time than is counted here. Once it
// has drawn, it waits on `go` again while `take` reads its pixels, if it can.
void AwaitEnd(const Descriptor& end, Descriptor& go, pid_t process, DrawingThreads& threads,
              const std::function<bool()>& take, bool& begun) {
  for (;;) {
    pollfd ended{end.get(), POLLIN, 0};
    const int ready = poll(&ended, 1, kLookMilliseconds);
    if (ready < 0 && errno != EINTR) return;
    if (ready > 0) {
      char told = 0;
      const ssize_t read_now = read(end.get(), &told, 1);
      if (read_now == 0 || (read_now < 0 && errno != EINTR && errno != EAGAIN)) return;
      if (read_now == 1) {
        if (told == kDrawn) {
          told = !threads.given_up() && take() ? kTaken : kCopyThem;
        } else {
          threads.ProcessBegins(process);
          begun = true;
        }
        if (send(go.get(), &told, 1, MSG_NOSIGNAL) != 1) go.Close();
      }
    }
    // A copy that takes longer to start than the drawing may take in all is given up as one that draws for longer.
    if (!threads.given_up() &&
        (threads.DrawnInAll() > threads.most_time() || threads.Starting(process) > threads.most_time())) {
      threads.GiveUp();
    }
  }
}

// The order that the copy was handed, if it is one.
Header* OrderIn(char* memory, std::size_t bytes) {
  if (bytes < sizeof(Header)) return nullptr;
  auto* header = reinterpret_cast<Header*>(memory);
  const std::uint64_t text = header->document_bytes;
  const bool fits = header->mark == kOrderMark && header->width > 0 && header->height > 0 &&
                    text <= bytes - sizeof(Header) && header->shapes_at == ShapesAt(text) &&
                    header->shape_count <= bytes / sizeof(ShapeRows) &&
                    header->pixels_at == PixelsAt(text, header->shape_count) && header->pixels_at <= bytes &&
                    PixelBytes(header->width, header->height) <= bytes - header->pixels_at;
  return fits ? header : nullptr;
}

// Ends the copy once it has drawn for `most_time` more of its processor time, all its threads together, by the
// system's own reckoning, however busy the program that waits for it.
void EndAfter(std::int64_t most_time) {
  if (most_time <= 0) return;
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = kOutOfTimeSignal;
  timer_t timer{};
  if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0) return;
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(most_time / 1'000'000'000);
  when.it_value.tv_nsec = static_cast<long>(most_time % 1'000'000'000);
  timer_settime(timer, 0, &when, nullptr);
}

// A turn among the copies that draw at once, once one is free, unless the drawing is given up meanwhile.
class CopysTurn {
 public:
  explicit CopysTurn(const DrawingThreads& threads) {
    std::unique_lock lock(mutex_);
    while (!threads.given_up()) {
      if (drawing_ < kMostCopies) {
        ++drawing_;
        taken_ = true;
        return;
      }
      ended_.wait_for(lock, std::chrono::milliseconds(kLookMilliseconds));
    }
  }
  CopysTurn(const CopysTurn&) = delete;
  CopysTurn& operator=(const CopysTurn&) = delete;
  ~CopysTurn() {
    const std::lock_guard lock(mutex_);
    drawing_ -= taken_ ? 1 : 0;
    ended_.notify_one();
  }
  bool taken() const { return taken_; }

 private:
  static inline std::mutex mutex_;
  static inline std::condition_variable ended_;
  static inline int drawing_ = 0;
  bool taken_ = false;
};

}  // namespace

CopysEnd DrawInAProcess(const DrawingOrder& order) {
  std::shared_ptr<DrawingThreads> threads = DrawingThreads::OfThisThread();
  if (!threads) threads = std::make_shared<DrawingThreads>();
  const CopysTurn turn(*threads);
  if (!turn.taken() || threads->given_up()) return {};
  const CopysEnd here{{}, true, {}};
  const std::uint64_t text = order.document.size();
  const std::uint64_t shapes_at = ShapesAt(text);
  const std::uint64_t pixels_at = PixelsAt(text, order.shapes.size());
  const std::unique_ptr<SharedMemory> memory =
      SharedMemory::Made(AboveTheCopys(memfd_create("curio-drawing", MFD_CLOEXEC)),
                         pixels_at + PixelBytes(order.size.width, order.size.height));
  if (!memory) return here;
  // The copy ends itself once it has drawn for what is left of the drawing's time.
  const bool bounded = threads->most_time() != std::chrono::nanoseconds::max();
  const std::chrono::nanoseconds left =
      bounded ? threads->most_time() - threads->DrawnInAll() : std::chrono::nanoseconds{};
  if (bounded && left <= std::chrono::nanoseconds{}) {
    threads->GiveUp();
    return {};
  }
  memory->At<Header>(0) = {kOrderMark,
                           text,
                           shapes_at,
                           order.shapes.size(),
                           pixels_at,
                           order.size.width,
                           order.size.height,
                           {order.part.x, order.part.y, order.part.w, order.part.h},
                           order.edges,
                           left.count(),
                           0,
                           getpid()};
  if (!WriteAt(memory->descriptor(), sizeof(Header), order.document.data(), order.document.size()) ||
      !WriteAt(memory->descriptor(), shapes_at, order.shapes.data(), order.shapes.size() * sizeof(ShapeRows))) {
    return here;
  }

  auto end = Channel();
  auto go = Channel();
  if (!end || !go) return here;
  const pid_t process = StartCopy(*memory, end->second.get(), go->first.get());
  end->second.Close();
  go->first.Close();
  if (process == 0) return here;
  clockid_t clock{};
  if (clock_getcpuclockid(process, &clock) != 0) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return here;
  }
  threads->JoinProcess(process, clock);
  Bitmap drawn;
  bool taken = false;
  bool begun = false;
  AwaitEnd(
      end->first, go->second, process, *threads,
      [&] {
        drawn = Bitmap(order.size);
        taken = ReadOnThreads(process, memory->At<Header>(0).pixels_address, drawn.Row(0), drawn.bytes());
        return taken;
      },
      begun);
  const int status = threads->ReapProcess(process);
  // Ended by the system, the copy drew for all its time: the drawing gives itself up.
  if (WIFSIGNALED(status) && WTERMSIG(status) == kOutOfTimeSignal) threads->GiveUp();
  if (threads->given_up() || (WIFEXITED(status) && WEXITSTATUS(status) == kRefusedStatus)) return {};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(taken || memory->At<Header>(0).drawn == 1)) {
    if (WIFSIGNALED(status)) {
      // One ended before it began is drawn again here. Once it has begun, the program sends it no signal but as the
      // drawing is given up: one ended by a signal all the same, of a fault of its own or of the system that ran out
      // of memory for it, failed as its drawing may here, and is not drawn again.
      const int signal = WTERMSIG(status);
      return {{}, !begun, Concat("was ended by signal ", signal, " (", strsignal(signal), ")")};
    }
    return {{}, !begun, Concat("ended with status ", WEXITSTATUS(status), " and without its pixels")};
  }
  if (taken) return {std::move(drawn), false, {}};
  drawn = Bitmap(order.size);
  madvise(memory->bytes_at(0), memory->bytes(), MADV_POPULATE_READ);  // mapped at once, not as each page is read
  CopyOnThreads(drawn.Row(0), memory->bytes_at(pixels_at), drawn.bytes());
  return {std::move(drawn), false, {}};
}

void DrawTheOrderIfStartedFor(Bitmap (*draw)(const DrawingOrder& order)) {
  if (std::getenv(kOrderVariable) == nullptr) return;
  // One started otherwise, with the variable set by chance, goes on as the program it is, without it.
  unsetenv(kOrderVariable);
  struct stat file {};
  if (fstat(kOrderDescriptor, &file) != 0 || file.st_size <= 0) return;
  const auto bytes = static_cast<std::size_t>(file.st_size);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, kOrderDescriptor, 0);
  if (memory == MAP_FAILED) return;
  Header* header = OrderIn(static_cast<char*>(memory), bytes);
  if (header == nullptr || fcntl(kEndDescriptor, F_GETFD) < 0 || fcntl(kGoDescriptor, F_GETFD) < 0) {
    munmap(memory, bytes);
    return;
  }
  // Named so for the tools that list a machine's processes, which would tell it by the path it was started by. It
  // ends with the thread that waits for it, should the program end otherwise than by its own means, which end it
  // first.
  prctl(PR_SET_NAME, "curio-drawing");
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // However it ends, it leaves no image of its memory behind.
  const rlimit no_image{0, 0};
  setrlimit(RLIMIT_CORE, &no_image);
  if (getppid() != header->parent) _exit(1);
  char told = kBegins;
  if (write(kEndDescriptor, &told, 1) != 1 || read(kGoDescriptor, &told, 1) != 1) _exit(1);
  EndAfter(header->most_time);
  // The document and its shapes are read where they lie, without a copy of their own.
  const char* text = static_cast<const char*>(memory) + sizeof(Header);
  const auto* shapes = reinterpret_cast<const ShapeRows*>(static_cast<const char*>(memory) + header->shapes_at);
  Bitmap drawn;
  try {
    const DrawingOrder order{std::string_view(text, header->document_bytes),
                             {header->width, header->height},
                             {header->part[0], header->part[1], header->part[2], header->part[3]},
                             header->edges,
                             std::span(shapes, header->shape_count)};
    drawn = draw(order);
  } catch (const std::exception&) {
    _exit(kFailedStatus);
  }
  if (drawn.empty()) _exit(kRefusedStatus);
  if (drawn.size() != PixelSize{header->width, header->height}) _exit(1);
  header->pixels_address = reinterpret_cast<std::uintptr_t>(drawn.Row(0));
  told = kDrawn;
  if (write(kEndDescriptor, &told, 1) != 1 || read(kGoDescriptor, &told, 1) != 1) _exit(1);
  if (told != kTaken) {
    if (!WriteAt(kOrderDescriptor, header->pixels_at, drawn.Row(0), drawn.bytes())) _exit(1);
    header->drawn = 1;
  }
  _exit(0);
}

}  // namespace curio::desktop
