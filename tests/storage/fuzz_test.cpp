// Feeds what the game reads, the pack's layouts, collections and picture index and the save, with mutations of the
// real files. CURIO_FUZZ_INPUTS shares that many inputs among the runs (a short run unless told); a run is repeatable
// from its seed, which a failure names. Any fault but a reported one fails it: under the sanitizers a crash, an
// overflow or a leak, and everywhere an input that takes longer than a hang would.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"
#include "storage/asset_folder.h"
#include "storage/json.h"
#include "storage/layout/element.h"
#include "storage/layout/expansion.h"
#include "storage/layout/layout_reader.h"
#include "storage/layout/template_library.h"
#include "storage/picture_index.h"
#include "storage/save/save_error.h"
#include "storage/save/save_file.h"
#include "storage/scratch_folder.h"

namespace curio::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kShortRun = 4000;
constexpr int kSlices = 4;
constexpr auto kHang = std::chrono::seconds(2);
// Bytes that mean something to one of the readers.
constexpr char kTelling[] = "<>/=\"'{}[]:,-.0123456789eE\\\n \x00\xff";

std::size_t InputsPerRun() {
  const char* told = std::getenv("CURIO_FUZZ_INPUTS");
  const std::size_t total = told == nullptr ? kShortRun : std::strtoull(told, nullptr, 10);
  return std::max<std::size_t>(1, total / (4 * kSlices));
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

 private:
  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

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
};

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
     }},
    {"PictureIndex", [] { return Seeds("content/pictures", ".json"); },
     [](const std::string& input, const ScratchFolder& folder) {
       folder.Write("content/pictures/index.json", input);
       std::vector<std::string> warnings;
       const AssetFolder assets(folder.path());
       const PictureIndex index(assets, warnings);
     }},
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

class Fuzz : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Fuzz, NoInputBreaksTheReader) {
  const auto [which, slice] = GetParam();
  const Target& target = kTargets[which];
  const std::vector<std::string> seeds = target.seeds();
  ASSERT_FALSE(seeds.empty()) << target.name;
  const std::uint64_t seed = 1 + static_cast<std::uint64_t>(which * kSlices + slice);
  Mutator mutator(seed);
  const ScratchFolder folder;
  folder.Write("content/pictures/.keep", "");
  for (std::size_t input_number = 0; input_number < InputsPerRun(); ++input_number) {
    const std::string input = mutator.Mutate(seeds);
    const auto started = std::chrono::steady_clock::now();
    try {
      target.read(input, folder);
    } catch (const ContentError&) {
    } catch (const SaveError&) {
    }
    ASSERT_LT(std::chrono::steady_clock::now() - started, kHang)
        << target.name << " hangs on input " << input_number << " of seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, Fuzz, testing::Combine(testing::Range(0, 4), testing::Range(0, kSlices)),
                         [](const auto& info) {
                           return Concat(kTargets[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace curio::storage
