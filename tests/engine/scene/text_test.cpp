/*
 * Checks how a label turns its text into drawn runs: looking it up, filling in parameters, reading
 * markup, breaking lines and fitting a size. Characters are 10 by 20 at font size 20, so expected
 * sizes can be counted out by hand. Lines are read back from the drawn runs rather than from the
 * label.
 */
#include "engine/scene/scene_fixture.h"

namespace curio::test {
namespace {

class TextTest : public SceneFixture {
 protected:
  Object Label(Kind kind = Kind::kText) {
    // The old label must go first: creating under its name would return it with its old kind and
    // style.
    scene.Find("label").Delete();
    return Make("label", kind).SetPosition(500, 300);
  }
  TextDraw Shown() { return std::get<TextDraw>(Drawn().at(0).content); }

  // The drawn lines, parted by "|".
  std::string Lines() {
    std::string lines;
    const TextDraw shown = Shown();
    double y = shown.runs.front().origin.y;
    // A run on a new height starts a new line. An empty line has no run, so "a", a blank and "b"
    // read as "a|b".
    for (const TextRun& run : shown.runs)
      lines += (std::exchange(y, run.origin.y) == run.origin.y ? "" : "|") + run.text;
    return lines;
  }
};

TEST_F(TextTest, LooksUpAndFillsInUnlessRaw) {
  const Object label = Label().SetText("str_count").SetParam(0, 3).SetParam(1, "keys");
  // Measures once before the string exists, so that setting it has to refresh a finished layout.
  label.DrawnSize();
  strings.Set("str_count", "{0} <b>{1}</b>");
  EXPECT_EQ(label.DisplayedText(), "3 keys");
  EXPECT_EQ(label.DrawnSize(), (Size{60, 20}));
  // Raw shows the id itself, nine characters of 10.
  EXPECT_EQ(label.SetRaw(true).DrawnWidth(), 90);
}

TEST_F(TextTest, MarkupNestsAndBadMarkupIsHarmless) {
  const Object label = Label().SetTextColor({0, 0, 1}).SetAlign(Align::kRight);
  label.SetText("a<b><color r='1.0' g='0.5' b='0'>bc</color>d</b>");
  const std::span<const TextRun> runs = Shown().runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(!runs[0].bold && runs[1].bold && runs[2].bold);
  EXPECT_EQ(runs[1].color, (Color{1, 0.5, 0}));
  EXPECT_EQ(runs[2].color, (Color{0, 0, 1}));
  // The four characters are 40 wide and end at 0, so "bc" starts at -40 + 10.
  EXPECT_THAT(runs[1].origin, IsAt(-30, -10));
  // Stray closing tags and the broken colour tag vanish, while an unknown tag and a lone "<" stay
  // as text.
  EXPECT_EQ(label.SetText("</b></color>1 < 2 <i><color r=>x<b").DisplayedText(), "1 < 2 <i>x<b");
}

TEST_F(TextTest, WrapsShortensAndShrinks) {
  // A word that turns bold halfway is not split there. With a spacing of 1.5 three lines take 20 +
  // 30 + 30 = 80. Adaptive text shrinks its font: 13 characters are 130 wide at size 20, so a
  // width of 65 needs size 10. Given a height of 30 too, two lines at size 15 are larger than one
  // line could be: 7 * 7.5 = 52.5 wide.
  const struct {
    Kind kind;
    TextStyle style;
    const char* text;
    const char* lines;
    Size size;
  } cases[] = {
      {Kind::kText, {.max_width = 70}, "one two three", "one two|three", {70, 40}},
      {Kind::kText, {.max_width = 70}, "one t<b>wos</b>", "one|twos", {40, 40}},
      {Kind::kText, {.line_spacing = 1.5}, "a\n\nb", "a|b", {10, 80}},
      {Kind::kText, {.max_width = 30}, "ééééé", "ééé|éé", {30, 40}},
      {Kind::kText, {.max_width = 1}, "ab", "a|b", {10, 40}},
      {Kind::kText, {.max_width = 70, .shorten = true}, "one two three", "one...", {60, 20}},
      {Kind::kText, {.max_width = 50, .max_height = 45, .shorten = true}, "one two three", "one|tw...", {50, 40}},
      {Kind::kAdaptiveText, {.max_width = 65}, "one two three", "one two three", {65, 10}},
      {Kind::kAdaptiveText, {.max_width = 70, .max_height = 30}, "one two three", "one two|three", {52.5, 30}},
      {Kind::kAdaptiveText, {.max_width = 40, .max_height = 99}, "unbroken", "unbroken", {40, 10}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Label(c.kind).SetStyle(c.style).SetText(c.text).DrawnSize(), c.size) << c.lines;
    EXPECT_EQ(Lines(), c.lines);
  }
}

TEST_F(TextTest, IsMeasuredOnlyWhenItChanges) {
  const Object label = Label().SetText("steady");
  Drawn();
  const int measured = metrics.texts_measured;
  // Neither the same text again nor a change of scale may cause a new measurement.
  label.SetText("steady").AnimateTo(Channel::kScale, 2, 1);
  Wait(0.5);
  Drawn();
  EXPECT_EQ(metrics.texts_measured, measured);
}

}  // namespace
}  // namespace curio::test
