// The pictures that the fuzz target of a picture's path kept, and those built to break it, run through the same path
// (picture_path.h): none crashes, each is drawn or left blank with a word at its file, and none takes more processor
// time than the game would allow it before giving it up, at the pace at which this build draws the pack's costliest
// picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "picture_path.h"

namespace curio::desktop {
namespace {

namespace fs = std::filesystem;

fs::path Corpus() { return fs::read_symlink("/proc/self/exe").parent_path() / "picture_corpus"; }

std::vector<std::string> Pictures() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Corpus())) names.push_back(entry.path().stem().string());
  std::ranges::sort(names);
  return names;
}

double Pace() {
  static const double pace = picture_path::NanosecondsPerStep((Corpus().parent_path() / "assets").string());
  return pace;
}

class PictureCorpusTest : public testing::TestWithParam<std::string> {};

TEST_P(PictureCorpusTest, RunsThePathWithinItsEstimate) {
  ASSERT_GT(Pace(), 0);
  EXPECT_EQ(picture_path::FaultOfPath((Corpus() / (GetParam() + ".svg")).string(), {Pace()}), "");
}

INSTANTIATE_TEST_SUITE_P(Kept, PictureCorpusTest, testing::ValuesIn(Pictures()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(PictureCorpusTest, HoldsThePicturesBuiltToBreakThePath) { EXPECT_GE(Pictures().size(), 14u); }

}  // namespace
}  // namespace curio::desktop
