#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "app/options.h"
#include "app/play.h"
#include "base/text.h"
#include "desktop/message_box.h"
#include "desktop/presenter.h"
#include "desktop/speaker.h"
#include "desktop/window.h"
#include "engine/engine.h"
#include "engine/misses.h"
#include "run/game.h"
#include "run/save_folder.h"
#include "storage/content_pack.h"
#include "storage/picture/svg_reading.h"
#include "storage/save/note_folder.h"

namespace curio {
namespace {

constexpr int kLargestInHeap = 256 << 10;

void Report(std::string_view line) {
  std::fprintf(stderr, "curio: %.*s\n", static_cast<int>(line.size()), line.data());
}

void SetClock(EngineSetup& engine) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  engine.start_time = now;
  engine.utc_offset = static_cast<int>(local.tm_gmtoff);
}

// Ends the program at once, once the game is saved or the player has given up saving it: the system frees what it
// holds, closes its window and ends the pictures still being drawn with it. Taking the game down piece by piece would
// wait first for those drawings to let go of the pack's pictures, which took seconds on a busy machine. Only the
// standard output is flushed, which no drawing writes to, as a flush of every stream waits for a drawing that writes.
// A build with the sanitizers still looks for leaks, among what is let go of so.
[[noreturn]] void End(bool saved) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::fflush(stdout);
  std::_Exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Ends the program, with failure if the game could not be saved at the end.
[[noreturn]] void Run(const Options& options) {
  // The save is opened last, so that a bad pack or a missing display leaves it untouched.
  storage::ContentPack pack(options.assets_directory);
  pack.Validate();
  const Size screen{options.device.screen_width, options.device.screen_height};
  // A cursor's picture that cannot be read is stood in for by a standard cursor.
  const auto read_svg = [](const std::string& file) -> std::shared_ptr<const svg::Document> {
    try {
      return storage::picture::ReadSvgDocument(storage::SourceFile(file)).document;
    } catch (const std::exception&) {
      return nullptr;
    }
  };
  desktop::Window window(
      {options.assets_directory, screen, options.window_size, options.save_directory + "/screenshots", true, read_svg},
      pack.pictures());
  const auto speaker = desktop::Speaker::Open(pack.Recordings());
  const auto save_store = OpenSaveFolder(options.save_directory, Report);
  storage::SaveFolderNotes notes(options.save_directory);

  GameSetup setup{.engine = {.content = &pack,
                             .metrics = &window.metrics(),
                             .sound_output = speaker.get(),
                             .host = &window,
                             .notes = &notes,
                             .device = options.device,
                             .seed = options.seed,
                             .log_sink = Report},
                  .layouts = &pack,
                  .save_store = save_store.get()};
  SetClock(setup.engine);
  // The editor's tools, such as its self-test level, tell their outcome in the trace.
  if (options.device.developer || options.device.editor) setup.engine.trace_sink = Report;
  for (const std::string& line : pack.left_out()) Report(line);
  if (options.device.developer) {
    for (const std::string& warning : pack.warnings()) Report(warning);
    setup.before_start = [](Game& game) {
      game.engine().misses().SetListener([](const Miss& miss) { Report(miss.Describe()); });
    };
  }
  Game game(std::move(setup));
  Play(game, window);
  // The play since the last save would be lost with a silent close: the player decides.
  while (!game.Save()) {
    const std::string problem =
        Concat("The game could not be saved in ", save_store->Location(), ": ", save_store->LastProblem(), ".");
    if (!desktop::AskToTryAgain("Curio is not saved", problem, "Try again", "Quit without saving")) End(false);
  }
  End(true);
}

}  // namespace
}  // namespace curio

int main(int argc, char** argv) {
  // Pictures are large, and come and go with the screens. Given memory of their own, apart from the heap, they return
  // it when they go, where the heap would keep what they leave for later.
  mallopt(M_MMAP_THRESHOLD, curio::kLargestInHeap);
  if (std::getenv(curio::desktop::kCardProbeVariable) != nullptr) return curio::desktop::AnswerCardProbe();
  if (std::getenv(curio::desktop::kMessageBoxVariable) != nullptr) {
    return curio::desktop::AnswerMessageBox(argc, argv);
  }
  try {
    const auto parsed = curio::ParseOptions(argc, argv);
    if (const auto* status = std::get_if<curio::ExitStatus>(&parsed)) return status->code;
    curio::Run(std::get<curio::Options>(parsed));
  } catch (const std::exception& error) {
    curio::Report(error.what());
    curio::desktop::ShowRefusal(error.what());
    return EXIT_FAILURE;
  }
}
