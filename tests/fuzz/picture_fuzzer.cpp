// A coverage-guided fuzz target of a picture's whole path through the game: each input is taken as an SVG file, read,
// measured, estimated and drawn at a few sizes, whole, in part and in bands (desktop/picture_path.h). Any fault there,
// a drawing that takes more processor time than its estimate allows among them, ends the run with the input kept, as
// a crash or an overflow does under the sanitizers; `make fuzz` runs it, and one that takes over a second is kept too.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/picture_path.h"

namespace {

// Each input is a file of its own name, as the drawing tells what it leaves blank once for each file.
std::string FileOfInput() {
  static std::size_t inputs = 0;
  return std::filesystem::temp_directory_path() /
         ("curio_fuzzed_" + std::to_string(getpid()) + "_" + std::to_string(inputs++) + ".svg");
}

double& NanosecondsPerStep() {
  static double pace = 0;
  return pace;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path pack = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  NanosecondsPerStep() = curio::desktop::picture_path::NanosecondsPerStep(pack.string());
  std::fprintf(stderr, "The drawing takes %.1f ns of processor a step here, as the pack's costliest picture does\n",
               NanosecondsPerStep());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = FileOfInput();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::string fault = curio::desktop::picture_path::FaultOfPath(file, {NanosecondsPerStep(), true});
  std::filesystem::remove(file);
  if (!fault.empty()) {
    std::fprintf(stderr, "A fault of the picture's path: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
