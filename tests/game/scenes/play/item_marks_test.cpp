#include <algorithm>
#include <map>

#include "game/runtime/names.h"
#include "game/scenes/play/play_fixture.h"
#include "game/scenes/play/task_draw.h"
#include "game/scenes/play/tools/tools_panel.h"
#include "support/seen_pixels.h"

namespace curio::test {
namespace {

struct Screen {
  const char* device;
  Size size;
};

const Screen kScreens[] = {{"pc", {1024, 768}}, {"ios", {2048, 1536}}, {"android", {2340, 1080}}};

// The sparks reach the item this long after the hint is pressed, and the copy of it is lit fully from then on, for a
// while.
constexpr Seconds kArrival = 0.3;
constexpr Seconds kCopyLit = 1.0;
constexpr Seconds kMarkTime = 3.0;

// A player reads what the hint marks; this reads the marks.
template <class Base>
class Marks : public InScene<Base> {
 protected:
  // The painting that lies over the items.
  Object Front(const std::string& scene) const {
    for (const Object& child : this->Find("obj_" + scene).Children()) {
      if (child.resource().ends_with("/front")) return child;
    }
    return {};
  }

  static std::string Stem(const Object& item, std::string_view tag) {
    return Concat(GetObjectName(item.name()), '_', tag, "_fly");
  }
  Object MarkOf(const Object& item, std::string_view tag) const {
    return this->Find(Concat("fx_", Stem(item, tag), "_end"));
  }
  Object CopyOf(const Object& item, std::string_view tag) const { return this->Find(Concat("spr_", Stem(item, tag))); }
  Object RingOf(const Object& item, std::string_view tag) const {
    return this->Find(Concat("spr_", Stem(item, tag), "_ring"));
  }

  // What the player sees of the item is enough to find it by, its mark stands in the middle of it, and the copy that
  // lights up over it is drawn just as the item is.
  void ExpectMarkedWhereSeen(const Object& item, const Object& front, std::string_view tag) const {
    SCOPED_TRACE(item.name());
    const SeenPixels seen = SeenPixelsOf(item, front);
    EXPECT_GE(2 * static_cast<int>(seen.points.size()), seen.opaque) << "hidden by the painting";
    const Object mark = MarkOf(item, tag);
    ASSERT_TRUE(mark.Exists());
    const Vec2 centre = seen.Centre();
    EXPECT_LE(Distance(mark.ScreenPosition(), centre), seen.MedianDistance(centre));

    const SeenPixels drawn = SeenPixelsOf(item);
    const SeenPixels copy = SeenPixelsOf(CopyOf(item, tag));
    ASSERT_EQ(copy.points.size(), drawn.points.size());
    double off = 0;
    for (std::size_t i = 0; i < drawn.points.size(); ++i)
      off = std::max(off, Distance(copy.points[i], drawn.points[i]));
    EXPECT_LE(off, 2) << "the copy over it";
  }
};

class HintMarkTest : public Marks<GameTest>, public testing::WithParamInterface<Screen> {};

// Every other hint is tapped as soon as its copy is lit, and the rest once the mark is gone.
TEST_P(HintMarkTest, TheHintMarksAnItemAsItIsDrawnForThreeSecondsAndATapOnWhatIsSeenOfItFindsIt) {
  UseDevice(GetParam().device, GetParam().size);
  StartIn();
  const Object front = Front("ho_carriage");
  const int needed = play().items().needed();
  for (int found = 1; found <= needed; ++found) {
    // The hint recharges for diamonds.
    if (!IsShown("obj_int_toolspanel_hint_static")) {
      GiveItem("diamond", 3);
      player.TapWhenReady("btn_int_toolspanel_hint");
    }
    player.TapWhenReady("btn_int_toolspanel_hint");
    player.Wait(kArrival + kCopyLit);
    std::vector<Object> marked;
    for (const std::string& name : play().GetAvailableItemsList()) {
      if (MarkOf(Find(name), "hint").Exists()) marked.push_back(Find(name));
    }
    ASSERT_EQ(marked.size(), 1);
    const Object item = marked.front();
    ExpectMarkedWhereSeen(item, front, "hint");
    EXPECT_EQ(CopyOf(item, "hint").alpha(), 1);

    if (found % 2 == 0) {
      player.Wait(kMarkTime - kCopyLit - 0.4);
      EXPECT_TRUE(MarkOf(item, "hint").Exists());
      EXPECT_GE(RingOf(item, "hint").alpha(), 0.5) << "the mark stands until its time is out";
      player.Wait(0.5);
      EXPECT_FALSE(MarkOf(item, "hint").Exists());
    }
    player.TapAt(SeenPixelsOf(item, front).Centre());
    EXPECT_FALSE(MarkOf(item, "hint").Exists()) << "on an item found";
    player.Wait(kFlight);
    EXPECT_EQ(TextOf("txt_int_taskpanel_header"), Concat("Found ", found, " of ", needed)) << item.name();
    if (HasFailure()) return;
    player.Wait(kMarkTime);
  }
}

INSTANTIATE_TEST_SUITE_P(, HintMarkTest, testing::ValuesIn(kScreens),
                         [](const auto& test) { return std::string(test.param.device); });

struct PackCase {
  std::string scene;
  const char* mode;
  Screen screen;
};

// Every item that a scene can hide, at every place where it can lie, as the player sees it on each screen.
class PackItemMarksTest : public Marks<GameTest>, public testing::WithParamInterface<PackCase> {
 protected:
  void Start() {
    const auto& [scene, mode, screen] = GetParam();
    UseDevice(screen.device, screen.size);
    if (scene == kTourneyScene) {
      StartFreePlay();
      EnterTourney();
    } else {
      StartIn(scene, mode);
      if (play().modifications().IsModificationUsed()) DismissPopup();
    }
    player.Wait(1);
  }

  // The items of the scene at each of their places, in rounds that take each place once.
  std::vector<std::vector<Object>> Rounds() const {
    const std::string& scene = GetParam().scene;
    std::map<int, std::vector<Object>> by_place;
    for (const auto& [item, places] : play().scene_module().GetTasks()) {
      for (const int place : places) by_place[place].push_back(Find(scenes::ItemObjectName(scene, {item, place})));
    }
    for (const int place : play().scene_module().GetChips()) {
      by_place[place].push_back(Find(scenes::ItemObjectName(scene, {"tourneychip", place})));
    }
    std::vector<std::vector<Object>> rounds;
    for (const auto& [place, objects] : by_place) {
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (rounds.size() <= i) rounds.emplace_back();
        rounds[i].push_back(objects[i]);
      }
    }
    return rounds;
  }

  // Only these lie in the scene, each as a task of the play does.
  void Lay(const std::vector<Object>& objects) const {
    const std::string& scene = GetParam().scene;
    for (const Object& child : Find("obj_" + scene).Children()) {
      if (child.name().starts_with("itm_")) child.SetInput(false).AttachTo(scene + "_items");
    }
    for (const Object& object : objects)
      object.SetInput(true).SetHandler(Trigger::kPress, [] {}).AttachTo("obj_" + scene);
  }
};

TEST_P(PackItemMarksTest, WhatIsSeenOfEveryItemTakesItsTapsAndTheMarksStandOnIt) {
  Start();
  const Object front = Front(GetParam().scene);
  ASSERT_TRUE(front.Exists());
  scenes::PointingEffect& pointing = scenes::ToolsPanelOf(context()).pointing();
  for (const std::vector<Object>& round : Rounds()) {
    Lay(round);
    std::vector<std::string> names;
    for (const Object& object : round) {
      const SeenPixels seen = SeenPixelsOf(object, front);
      int missed = 0;
      for (const Vec2 point : seen.points) missed += engine().scene().input().HitTest(point) != object;
      EXPECT_EQ(missed, 0) << object.name() << ", of " << seen.points.size();
      names.push_back(object.name());
    }

    pointing.PointAt(names, Find("spr_int_toolspanel_hint_back"), "check");
    player.Wait(kArrival + kCopyLit);
    for (const Object& object : round) ExpectMarkedWhereSeen(object, front, "check");
    pointing.RemoveEffects();
    player.Wait(kMarkTime);
  }
}

std::vector<PackCase> PackCases() {
  std::vector<PackCase> cases;
  for (const Screen& screen : kScreens) {
    for (const char* scene : {"ho_carriage", "ho_hidingplace", "ho_springparlour"}) {
      for (const char* mode : {"default", "mirror"}) cases.push_back({scene, mode, screen});
    }
    cases.push_back({"tho_moonlitroad", "default", screen});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, PackItemMarksTest, testing::ValuesIn(PackCases()), [](const auto& test) {
  return Concat(test.param.scene, '_', test.param.mode, '_', test.param.screen.device);
});

}  // namespace
}  // namespace curio::test
