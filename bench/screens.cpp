#include "screens.h"

#include <cstdio>
#include <memory>

#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/runtime/context.h"
#include "game/runtime/event_bus.h"

namespace curio::bench {
namespace {

constexpr double kMostStill = 0.08;
constexpr double kMostOverMap = 0.12;
constexpr double kMostInPlay = 0.30;
constexpr Vec2 kAside{900, 700};

// The castle gate with the chapter's story told up to the raven's first quest, which is on offer: the raven and the
// vampire stand there with their marks, among the glows, the mist and the fireflies.
RealGame::Start AtTheGate(const char* season) {
  return {.save = RealGame::Save::kStoryDone,
          .room = "rm_castlegate",
          .season = season,
          .quests_left = {"qst_guide_1", "qst_vampire_1", "qst_vampire_2", "qst_ironknight_1", "qst_guide_2"}};
}

using enum RealGame::Save;

bool OpenAlbum(RealGame& real) {
  return real.Tap("btn_int_panel_buttons") && real.Tap("btn_int_button_album") &&
         real.WaitForWindow("int_dialog_albumballs");
}

bool OpenBank(RealGame& real) {
  return real.Tap("btn_int_panel_top_rgt_bank") && real.WaitForWindow("int_dialog_bank");
}

bool OpenRavensQuest(RealGame& real) {
  return real.Tap("obj_int_panel_quests_quest_qst_guide_1") && real.WaitForWindow("int_dialog_quest");
}

bool EnterTheCarriage(RealGame& real) {
  real.EnterScene("ho_carriage");
  return real.game().engine().scene().rooms().current() == "ho_carriage";
}

// A new game's first lesson: past the story card the compass drops onto the crossroads, and once taken it opens. Left
// lying for ten seconds, it is taken by itself.
Screen FirstLesson() {
  auto dropped = std::make_shared<std::string>();
  const auto arrive = [dropped](RealGame& real) {
    EventBus& bus = real.game().context().LevelService<EventBus>();
    const EventToken watch = bus.AddSubscriber("logic:reward_jump", [dropped](const Value& sprite) {
      if (sprite.TextView().starts_with("spr_compass_")) *dropped = sprite.Text();
    });
    const bool passed = real.Tap("btn_intro1_card");
    // Else the compass lands under the pointer, which takes it at once.
    real.game().engine().scene().input().PointerMove(kAside);
    const bool landed =
        real.player().WaitUntil([&] { return !dropped->empty() && real.player().CanTap(*dropped); }, 30);
    bus.RemoveSubscriber("logic:reward_jump", watch);
    return passed && landed;
  };
  const auto open = [dropped](RealGame& real) {
    const bool taken = real.Tap(*dropped);
    real.game().engine().scene().input().PointerMove(kAside);
    return taken && real.WaitForWindow("int_dialog_mtg", 30);
  };
  return {.name = "compass_over_map",
          .start = {.season = "christmas"},
          .arrive = arrive,
          .open = open,
          .most = kMostOverMap,
          .over_map = true};
}

}  // namespace

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      // The story card of a new game, where only fireflies, a mist and a glow move.
      {.name = "story_card", .start = {.season = "christmas"}, .most = kMostStill},
      // A scene in play, where an item is found every three seconds.
      {.name = "carriage_in_play",
       .start = {.save = kStoryDone, .season = "christmas"},
       .arrive = EnterTheCarriage,
       .most = kMostInPlay,
       .finds = true},
      {.name = "map_at_rest", .start = AtTheGate("christmas"), .most = kMostMap},
      // The album of snow globes, whose one ornament moves.
      {.name = "album_over_map",
       .start = AtTheGate("christmas"),
       .open = OpenAlbum,
       .most = kMostOverMap,
       .over_map = true},
      {.name = "bank_over_map", .start = AtTheGate("none"), .open = OpenBank, .most = kMostOverMap, .over_map = true},
      // The raven's quest, on offer.
      {.name = "quest_over_map",
       .start = AtTheGate("christmas"),
       .open = OpenRavensQuest,
       .most = kMostOverMap,
       .over_map = true},
      FirstLesson(),
  };
  return screens;
}

int MakeSave(std::string_view name, const std::string& directory) {
  const Screen* screen = nullptr;
  for (const Screen& each : Screens()) {
    if (each.name == name) screen = &each;
  }
  if (screen == nullptr) {
    std::fprintf(stderr, "no screen is named %.*s\n", static_cast<int>(name.size()), name.data());
    return 2;
  }
  RealGame::Start start = screen->start;
  // On today's clock, so that the program does not show the day's gift again.
  start.today = true;
  RealGame real(start);
  real.PlayThroughLoading();
  // The program is to play again what the player does by taps; what the game is made to do without them, the save
  // keeps.
  bool saved = real.CopySave(directory);
  const bool arrived = !screen->arrive || screen->arrive(real);
  if (real.taps().empty()) saved = saved && real.CopySave(directory);
  if (!arrived || !saved) {
    std::fprintf(stderr, "the game did not come to %s\n", screen->name.c_str());
    return 1;
  }
  const std::size_t arrival = real.taps().size();
  if (screen->open && !screen->open(real)) {
    std::fprintf(stderr, "the window of %s did not open\n", screen->name.c_str());
    return 1;
  }
  std::printf("--developer --season %s\n", start.season.empty() ? "none" : start.season.c_str());
  for (std::size_t i = 0; i < real.taps().size(); ++i) {
    if (i == arrival && screen->over_map) std::printf("map\n");
    std::printf("%g %g\n", real.taps()[i].x, real.taps()[i].y);
  }
  return 0;
}

}  // namespace curio::bench
