// Feeds what the game reads, the pack's layouts, templates, collections, string tables, picture index and pictures, its
// audio index and the save, with mutations of the real files and with shapes that no real file has: nesting, chains and
// figures far larger than any. CURIO_FUZZ_INPUTS shares that many inputs among the runs (a short run unless told).
// CURIO_FUZZ_SEED chooses the runs' seeds (1 unless told), and each run is repeatable from its seed, which a failure
// names. Any fault but a reported one fails it: under the sanitizers a crash, an overflow or a leak, and everywhere a
// reader that hangs, which is told and left behind while the run goes on.

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "storage/asset_folder.h"
#include "storage/content_pack.h"
#include "storage/json.h"
#include "storage/layout/element.h"
#include "storage/layout/expansion.h"
#include "storage/layout/layout_reader.h"
#include "storage/layout/template_library.h"
#include "storage/picture/measure.h"
#include "storage/picture_index.h"
#include "storage/save/save_error.h"
#include "storage/save/save_file.h"
#include "storage/scratch_folder.h"

namespace curio::storage {
namespace {

namespace fs = std::filesystem;

using CpuTime = std::chrono::nanoseconds;

constexpr std::size_t kShortRun = 4000;
constexpr int kSlices = 4;
// A reader that has used this much of its thread's processor time on one input hangs. Every real file takes a small
// part of it even under the sanitizers, and a machine busy with other work does not make it more.
constexpr CpuTime kHang = std::chrono::seconds(30);
// How often the reader's time is looked at: a wait, not a limit.
constexpr auto kLook = std::chrono::milliseconds(20);
// One input in this many is a shape rather than a mutation.
constexpr std::size_t kShapeEvery = 40;
// The shapes have up to this many parts.
constexpr std::size_t kMostParts = 200'000;
// Bytes that mean something to one of the readers.
constexpr char kTelling[] = "<>/=\"'{}[]:,-.0123456789eE\\\n \x00\xff";

std::size_t InputsInAll() {
  const char* told = std::getenv("CURIO_FUZZ_INPUTS");
  return told == nullptr ? kShortRun : std::strtoull(told, nullptr, 10);
}

std::uint64_t FirstSeed() {
  const char* told = std::getenv("CURIO_FUZZ_SEED");
  return told == nullptr ? 1 : std::strtoull(told, nullptr, 10);
}

fs::path Pack() { return fs::read_symlink("/proc/self/exe").replace_filename("assets"); }

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The real files of the pack under `folder` that end in `extension`.
std::vector<std::string> Seeds(const std::string& folder, const std::string& extension,
                               const std::function<bool(const std::string&)>& wanted = {}) {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::recursive_directory_iterator(Pack() / folder)) {
    const std::string path = entry.path().string();
    if (entry.is_regular_file() && path.ends_with(extension) && (!wanted || wanted(path))) {
      seeds.push_back(ReadFile(entry.path()));
    }
  }
  return seeds;
}

// A few edits of one seed: bits flipped, telling bytes put in, ranges cut, repeated or taken from another seed.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  std::string Mutate(const std::vector<std::string>& seeds) {
    std::string input = seeds[Below(seeds.size())];
    for (std::size_t edits = 1 + Below(4); edits > 0; --edits) Edit(input, seeds);
    return input;
  }

  // How many parts a shape has: as often few as many, up to far more than any real file.
  std::size_t Parts() { return 1 + static_cast<std::size_t>(std::exp2(Below(1000) / 1000.0 * std::log2(kMostParts))); }

  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

 private:
  void Edit(std::string& input, const std::vector<std::string>& seeds) {
    const std::size_t at = Below(input.size() + 1);
    const std::size_t length = 1 + Below(std::min<std::size_t>(64, input.size() - at + 1));
    switch (Below(7)) {
      case 0:
        if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
        break;
      case 1:
        if (at < input.size()) input[at] = kTelling[Below(sizeof kTelling - 1)];
        break;
      case 2:
        input.insert(at, 1, kTelling[Below(sizeof kTelling - 1)]);
        break;
      case 3:
        input.erase(at, length);
        break;
      case 4:
        input.insert(at, input.substr(at, length));
        break;
      case 5: {
        const std::string& other = seeds[Below(seeds.size())];
        const std::size_t from = Below(other.size() + 1);
        input.insert(at, other.substr(from, length));
        break;
      }
      default:
        input.resize(at);
    }
  }

  std::mt19937_64 random_;
};

struct Target {
  const char* name;
  std::function<std::vector<std::string>()> seeds;
  // Reads one input; a ContentError is the reader's way of refusing it.
  std::function<void(const std::string& input, const ScratchFolder& folder)> read;
  // An input of that many parts, nested, chained or repeated, or none.
  std::function<std::string(std::size_t parts)> shape = {};
};

std::string Repeated(std::string_view part, std::size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

std::string Nested(std::string_view open, std::string_view inside, std::string_view close, std::size_t depth) {
  return Concat(Repeated(open, depth), inside, Repeated(close, depth));
}

// A figure of many segments and absurd strokes, which takes long to draw but little to read.
std::string HugeFigure(std::size_t segments) {
  return Concat(
      "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><path stroke='#000' stroke-width='1e30' d='M0 0",
      Repeated(" L64 64 L0 64", segments / 2 + 1), "'/></svg>");
}

// The whole pack of one fuzzed file, in `folder`.
ContentPack PackWith(const ScratchFolder& folder, const std::string& file, const std::string& input) {
  folder.Write(file, input);
  return ContentPack(folder.path());
}

const TemplateLibrary& PackTemplates() {
  static const TemplateLibrary* const library = [] {
    auto* made = new TemplateLibrary();
    for (const auto& entry : fs::directory_iterator(Pack() / "content/templates")) {
      Element file = ParseXml(SourceFile(entry.path().string()), "templates");
      for (Element& definition : file.children) made->Define(std::move(definition));
    }
    return made;
  }();
  return *library;
}

const Target kTargets[] = {
    {"Layouts",
     [] {
       return Seeds("content", ".xml",
                    [](const std::string& path) { return path.find("/templates/") == std::string::npos; });
     },
     [](const std::string& input, const ScratchFolder&) {
       ReadLayout(ExpandLayout(ParseXml(SourceFile("mod_fuzz.xml", input), "layout"), PackTemplates()));
     },
     [](std::size_t depth) {
       return Concat("<layout>", Nested("<object name='o'>", "", "</object>", depth), "</layout>");
     }},
    {"Templates", [] { return Seeds("content/templates", ".xml"); },
     [](const std::string& input, const ScratchFolder&) {
       static const std::vector<std::string> layouts = Seeds("content/levels", ".xml");
       TemplateLibrary library;
       for (Element& definition : ParseXml(SourceFile("fuzz.xml", input), "templates").children) {
         library.Define(std::move(definition));
       }
       const std::string& layout = layouts[std::hash<std::string>()(input) % layouts.size()];
       ReadLayout(ExpandLayout(ParseXml(SourceFile("mod_fuzz.xml", layout), "layout"), library));
     },
     // The screens' buttons lead down a chain of templates, each of which uses the next.
     [](std::size_t chain) {
       std::string text = "<templates><template name='button' params='id'><use template='t1' id='{id}'/></template>";
       for (std::size_t i = 1; i < chain; ++i) {
         text += Concat("<template name='t", i, "' params='id'><use template='t", i + 1, "' id='{id}'/></template>");
       }
       return Concat(text, "<template name='t", chain, "' params='id'><object name='{id}'/></template></templates>");
     }},
    {"Collections",
     [] {
       std::vector<std::string> seeds = Seeds("content/database", ".json");
       const std::vector<std::string> strings = Seeds("content/strings", ".json");
       seeds.insert(seeds.end(), strings.begin(), strings.end());
       return seeds;
     },
     [](const std::string& input, const ScratchFolder&) {
       const SourceFile file("fuzz.json", input);
       const Value::Kind kind = Trim(input).starts_with('{') ? Value::Kind::kRecord : Value::Kind::kList;
       ParseJson(file, kind);
     },
     [](std::size_t depth) { return Nested("[{\"a\": ", "1", "}]", depth); }},
    {"StringTables", [] { return Seeds("content/strings", ".json"); },
     [](const std::string& input, const ScratchFolder& folder) {
       PackWith(folder, "content/strings/fuzz.json", input).ReadStringTable("assets/content/strings/fuzz");
     },
     [](std::size_t count) {
       std::string text = "{";
       for (std::size_t i = 0; i < count; ++i)
         text += Concat("\"str_", i % 1000, "\": \"", Repeated("x", i % 97), "\",");
       return text + "\"end\": \"\"}";
     }},
    {"PictureIndex", [] { return Seeds("content/pictures", ".json"); },
     [](const std::string& input, const ScratchFolder& folder) {
       folder.Write("content/pictures/index.json", input);
       std::vector<std::string> warnings;
       std::vector<std::string> left_blank;
       const AssetFolder assets(folder.path());
       const PictureIndex index(assets, warnings, left_blank);
     },
     [](std::size_t chain) {
       std::string text = "{";
       for (std::size_t i = 0; i < chain; ++i) text += Concat("\"p/", i, "\": \"p/", i + 1, "\", ");
       return Concat(text, "\"p/", chain, "\": \"🧭\"}");
     }},
    {"SvgFiles", [] { return Seeds("content", ".svg"); },
     [](const std::string& input, const ScratchFolder&) { ReadSvg(SourceFile("fuzz.svg", input)); }, HugeFigure},
    {"PngFiles",
     [] {
       const std::string start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\0\x80\x08\x06\0\0\0", 29);
       return std::vector<std::string>{start, start + "\x1f\x15\xc4\x89\0\0\0\x0dIDAT"};
     },
     [](const std::string& input, const ScratchFolder&) { ReadPng(SourceFile("fuzz.png", input)); }},
    {"AudioIndex", [] { return Seeds("content/audio", ".txt"); },
     [](const std::string& input, const ScratchFolder& folder) {
       folder.Write("content/audio/click.ogg", "");
       PackWith(folder, "content/audio/index.txt", input).Recordings();
     },
     [](std::size_t count) { return Concat(Repeated("click aud_click\n", count), Repeated(" aud_x", count)); }},
    {"Save",
     [] {
       const fs::path seed = fs::path(__FILE__).parent_path() / "seeds/save.db";
       return std::vector<std::string>{ReadFile(seed)};
     },
     [](const std::string& input, const ScratchFolder& folder) {
       folder.Write("save.db", input);
       fs::remove(folder / "save.db-journal");
       const SaveFile::Contents contents = SaveFile((folder / "save.db").string()).Read();
       if (contents.status == SaveFile::Contents::Status::kWhole) DecodeValue(EncodeValue(contents.state));
     }},
};

// Reads inputs on a thread of its own, whose processor time tells a hang. A hung reader cannot be stopped: it is left
// to run on with the folder that it reads in, and the run goes on with another.
class Reader {
 public:
  struct Outcome {
    bool hangs = false;
    std::string fault;  // An exception that is no refusal.
  };

  Reader(std::function<void(const std::string&, const ScratchFolder&)> read, CpuTime hang = kHang)
      : shared_(std::make_shared<Shared>()), hang_(hang), thread_(Work, shared_, std::move(read)) {
    pthread_getcpuclockid(thread_.native_handle(), &clock_);
  }
  ~Reader() {
    if (!thread_.joinable()) return;
    {
      const std::lock_guard lock(shared_->mutex);
      shared_->stop = true;
    }
    shared_->changed.notify_all();
    thread_.join();
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // After a hang the reader takes no more inputs.
  Outcome Read(std::string input) {
    std::unique_lock lock(shared_->mutex);
    shared_->input = std::move(input);
    shared_->done = false;
    shared_->changed.notify_all();
    while (!shared_->done) {
      shared_->changed.wait_for(lock, kLook);
      if (!shared_->done && shared_->reading && Spent() - shared_->started > hang_) {
        thread_.detach();
        return {.hangs = true};
      }
    }
    return {.fault = shared_->fault};
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> input;
    bool reading = false;
    bool done = false;
    bool stop = false;
    CpuTime started{};
    std::string fault;
  };

  static CpuTime TimeOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + CpuTime(time.tv_nsec);
  }

  CpuTime Spent() const { return TimeOf(clock_); }

  static void Work(const std::shared_ptr<Shared>& shared,
                   const std::function<void(const std::string&, const ScratchFolder&)>& read) {
    const ScratchFolder folder;
    folder.Write("content/pictures/.keep", "");
    std::unique_lock lock(shared->mutex);
    while (true) {
      shared->changed.wait(lock, [&] { return shared->stop || shared->input.has_value(); });
      if (shared->stop) return;
      const std::string input = std::move(*std::exchange(shared->input, std::nullopt));
      shared->reading = true;
      shared->started = TimeOf(CLOCK_THREAD_CPUTIME_ID);
      lock.unlock();
      std::string fault;
      try {
        read(input, folder);
      } catch (const ContentError&) {
      } catch (const SaveError&) {
      } catch (const std::exception& error) {
        fault = error.what();
      }
      lock.lock();
      shared->reading = false;
      shared->fault = std::move(fault);
      shared->done = true;
      shared->changed.notify_all();
    }
  }

  std::shared_ptr<Shared> shared_;
  CpuTime hang_;
  std::thread thread_;
  clockid_t clock_{};
};

class Fuzz : public testing::TestWithParam<std::tuple<int, int>> {
 public:
  static void SetUpTestSuite() {
    std::printf("The fuzz runs from CURIO_FUZZ_SEED=%llu; that setting feeds the same inputs again.\n",
                static_cast<unsigned long long>(FirstSeed()));
  }
};

TEST_P(Fuzz, NoInputBreaksTheReader) {
  const auto [which, slice] = GetParam();
  const Target& target = kTargets[which];
  const std::vector<std::string> seeds = target.seeds();
  ASSERT_FALSE(seeds.empty()) << target.name;
  const std::uint64_t seed = FirstSeed() + static_cast<std::uint64_t>(which * kSlices + slice);
  Mutator mutator(seed);
  auto reader = std::make_unique<Reader>(target.read);
  const std::size_t inputs = std::max<std::size_t>(1, InputsInAll() / (std::size(kTargets) * kSlices));
  for (std::size_t input_number = 0; input_number < inputs; ++input_number) {
    const bool shaped = target.shape && mutator.Below(kShapeEvery) == 0;
    std::string input = shaped ? target.shape(mutator.Parts()) : mutator.Mutate(seeds);
    const std::string where = Concat(target.name, " on input ", input_number, " of seed ", seed);
    const Reader::Outcome outcome = reader->Read(input);
    if (outcome.hangs) {
      const std::string kept = Concat(testing::TempDir(), "fuzz-", target.name, "-", seed, "-", input_number);
      std::ofstream(kept, std::ios::binary) << input;
      ADD_FAILURE() << where << " hangs; the input is kept in " << kept;
      reader = std::make_unique<Reader>(target.read);
    }
    EXPECT_EQ(outcome.fault, "") << where;
  }
}

// A reader waiting on a slow disk is no hang; one that spins is, and is told without holding up the run.
TEST(FuzzReader, HangsOnlyForTheProcessorTimeItSpends) {
  // The reader left behind spins until the end of the test.
  const auto spin = std::make_shared<std::atomic<bool>>(true);
  const auto read = [spin](const std::string& input, const ScratchFolder&) {
    if (input == "wait") std::this_thread::sleep_for(std::chrono::milliseconds(300));
    while (input == "spin" && *spin) {
    }
  };
  Reader reader(read, std::chrono::milliseconds(100));
  EXPECT_FALSE(reader.Read("wait").hangs);
  EXPECT_TRUE(reader.Read("spin").hangs);
  Reader next(read, std::chrono::milliseconds(100));
  EXPECT_FALSE(next.Read("wait").hangs);
  *spin = false;
}

INSTANTIATE_TEST_SUITE_P(Readers, Fuzz,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kTargets))),
                                          testing::Range(0, kSlices)),
                         [](const auto& info) {
                           return Concat(kTargets[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace curio::storage
