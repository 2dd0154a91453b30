// How the reading of a hostile picture, which the measure refuses as it reads it, grows with its file: a file twice
// as long takes about twice the time, and never the square of it, as a picture of many stops, gradients, nested groups
// or style rules once did.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "limit.h"
#include "storage/picture/measure.h"

namespace curio::bench {
namespace {

// A file twice as long is read in at most this many times the time.
constexpr double kMostOfTwiceTheFile = 2.6;
constexpr int kSlices = 11;

std::string Repeated(std::string_view part, std::size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

const std::string kStart = "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'>\n";
const std::string kCovered = "<rect width='100%' height='100%' fill='url(#g)'/>\n";

// Each picture made of `times` of its repeated part, as many as the hostile one had.
const struct {
  const char* name;
  std::function<std::string(std::size_t times)> made;
  std::size_t times;
} kHostile[] = {
    {"stops",
     [](std::size_t times) {
       return Concat(kStart, "<linearGradient id='g'>\n", Repeated("<stop offset='1'/>\n", times),
                     "</linearGradient>\n", kCovered, "</svg>");
     },
     150'000},
    {"falling stops",
     [](std::size_t times) {
       std::string stops;
       for (std::size_t stop = times; stop > 0; --stop) stops += Concat("<stop offset='", 1.0 * stop / times, "'/>\n");
       return Concat(kStart, "<linearGradient id='g'>\n", stops, "</linearGradient>\n", kCovered, "</svg>");
     },
     100'000},
    {"gradients",
     [](std::size_t times) {
       return Concat(kStart, Repeated("<linearGradient x1='0'/>\n", times), kCovered, "</svg>");
     },
     120'000},
    {"nested groups",
     [](std::size_t times) {
       return Concat(kStart, Repeated("<g>\n", times), Repeated("<rect width='4' height='4'/>\n", 3'900),
                     Repeated("</g>", times), "</svg>");
     },
     50'000},
    {"style rules",
     [](std::size_t times) {
       return Concat(kStart, "<style>\n", Repeated("a{}\n", times), "</style>\n<rect width='4' height='4'/></svg>");
     },
     400'000},
};

void HostilePictureIsReadInTimeOfItsFile(benchmark::State& state) {
  const auto& hostile = kHostile[state.range(0)];
  state.SetLabel(hostile.name);
  const storage::SourceFile once("hostile.svg", hostile.made(hostile.times));
  const storage::SourceFile twice("hostile.svg", hostile.made(2 * hostile.times));
  bool refused = true;
  const auto read_once = [&] { refused = !storage::ReadSvg(once).too_costly.empty() && refused; };
  const auto read_twice = [&] { refused = !storage::ReadSvg(twice).too_costly.empty() && refused; };
  LimitRatio(state, "of_half_the_file", kMostOfTwiceTheFile, 1, read_twice, read_once);
  if (!refused) state.SkipWithError("the measure passed the picture");
}
BENCHMARK(HostilePictureIsReadInTimeOfItsFile)
    ->DenseRange(0, static_cast<int>(std::size(kHostile)) - 1)
    ->Iterations(kSlices)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curio::bench
