/*
 * Runs the whole game without a window, so that benchmarks can drive it frame by frame. The
 * constructor builds the pack, the save store and the game in that order, since the game is handed
 * bare pointers to the first two. A tick fills one drawing list, which painting then turns into
 * pixels, so Paint shows whatever the last TickAndList left. The scripted steps go through the
 * player, whose waits run on the game's clock, and PlayThroughLoading has to come before those
 * that need the map.
 */
#include "real_game.h"

#include <stdlib.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "core/map/map_objects.h"
#include "desktop/draw/rasterizer.h"
#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/scene/scene.h"
#include "game/logic/logic.h"
#include "game/logic/map/scene_entry.h"
#include "game/ports/interface.h"
#include "game/runtime/context.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"

namespace curio::bench {
namespace {

constexpr Seconds kLoadingLimit = 90;
constexpr Seconds kSettleTime = 1;
constexpr int kMostWindowsInARow = 20;
constexpr char kNoticeButton[] = "btn_int_dialog_common_information_top_exit";

std::string Assets() { return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets").string(); }

std::string NewFolder() {
  // mkdtemp writes the unique name over the six X's, so it needs this writable string and not a
  // literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "curio-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder for the save");
  return pattern;
}

Value Run(Game& game, const DbQuery& query) { return game.engine().documents().RunPrivileged(query).result; }

}  // namespace

RealGame::RealGame(Save save) : RealGame(Start{.save = save}) {}

RealGame::RealGame(const Start& start)
    : save_directory_(NewFolder()),
      pack_(Assets()),
      metrics_(pack_.pictures(), fonts_),
      painter_(pack_.pictures(), fonts_) {
  pack_.Validate();
  save_ = std::make_unique<storage::SqliteSaveStore>(save_directory_ + "/save");
  GameSetup setup{
      .engine = {.content = &pack_, .metrics = &metrics_, .seed = 1}, .layouts = &pack_, .save_store = save_.get()};
  setup.engine.device = DeviceProfile::Named("pc").value();
  setup.engine.device.screen_width = kScreen.w;
  setup.engine.device.screen_height = kScreen.h;
  if (!start.season.empty()) setup.engine.device.configuration["events.season"] = start.season;
  if (start.today) setup.engine.start_time = std::time(nullptr);
  if (start.save == Save::kStoryDone) {
    setup.catalog.Remove("tutorial");
    // The closure takes its own copy of start, so it does not depend on how long the caller's
    // object lives.
    setup.before_start = [this, start](Game& game) {
      if (!game.core().IsNewPlayer()) return;
      Run(game, DbQuery::UpdateAll("player/info", Record{{"current_room", start.room}}));
      const Value quests = pack_.ReadCollection("assets/content/database/quests").value_or(List());
      for (const Value& quest : quests.Items()) {
        // With quests_left holding only "qst_guide_1", that quest gets no completed row and every
        // other quest in the pack gets one. A name that the pack lacks changes nothing.
        if (std::ranges::find(start.quests_left, quest["name"].Text()) != start.quests_left.end()) continue;
        Run(game, DbQuery::Insert("player/quests_completed", Record{{"name", quest["name"]}}));
      }
    };
  }
  game_ = std::make_unique<Game>(std::move(setup));
}

// The game goes first because it holds a bare pointer to the store, and the store goes before the
// folder that its files are in.
RealGame::~RealGame() {
  game_.reset();
  save_.reset();
  std::filesystem::remove_all(save_directory_);
}

void RealGame::SwitchToGameLevel() { game_->context().RequestLevelSwitch({"level1"}); }

void RealGame::Frame(Seconds elapsed) {
  TickAndList(elapsed);
  Paint();
}

void RealGame::TickAndList(Seconds elapsed) {
  game_->Tick(elapsed);
  game_->engine().scene().Draw(list_);
}

void RealGame::Paint() {
  desktop::Rasterize(painter_.Paint(list_, {static_cast<int>(kScreen.w), static_cast<int>(kScreen.h)}), canvas_);
}

void RealGame::PlayThroughLoading() {
  Messages& messages = game_->engine().messages();
  bool hidden = false;
  const HandlerId watch = messages.Subscribe("Event_Loading_Hide", [&hidden] { hidden = true; });
  // The menu goes on once its notice, as that of a machine without sound, is closed.
  const auto noticed = [&] { return player_.CanTap(kNoticeButton); };
  // The wait ends on either event, so the notice is looked for again before the tap. Each of the
  // two waits has its own limit, so loading may take up to 180 seconds in all.
  if (player_.WaitUntil([&] { return hidden || noticed(); }, kLoadingLimit, 0.1) && noticed())
    player_.Tap(kNoticeButton);
  const bool loaded = player_.WaitUntil([&] { return hidden; }, kLoadingLimit, 0.1);
  // The handler writes to a local variable, so it must be gone before this function returns or
  // throws.
  messages.Unsubscribe("Event_Loading_Hide", watch);
  if (!loaded) throw std::runtime_error("the game did not load");
  player_.Wait(kSettleTime);
  CloseAllWindows();
}

bool RealGame::Tap(std::string_view object) {
  constexpr Seconds kReady = 10;
  constexpr Seconds kAfter = 0.5;
  if (!player_.WaitUntil([&] { return player_.CanTap(object); }, kReady)) return false;
  // The place is noted before the tap, which may move or remove the object. An object that never
  // takes taps leaves no entry.
  taps_.push_back(*player_.PointOn(object));
  const bool tapped = player_.Tap(object);
  player_.Wait(kAfter);
  return tapped;
}

bool RealGame::CopySave(const std::string& directory) {
  if (!game_->Save()) return false;
  std::filesystem::create_directories(directory);
  for (const char* file : {"save.db", "backup.db"}) {
    // Overwriting lets a caller copy into the same directory twice, as MakeSave may do.
    std::filesystem::copy_file(save_directory_ + "/save/" + file, directory + "/" + file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  return true;
}

std::string RealGame::TopWindow() {
  const auto& top_window = game_->context().operations().Get<InterfaceOperations>().GetWindowShown;
  return top_window.IsPublished() ? top_window() : std::string();
}

bool RealGame::WaitForWindow(std::string_view window, Seconds limit) {
  return player_.WaitUntil([&] { return TopWindow() == window && game_->engine().scene().Find(window).input(); },
                           limit);
}

void RealGame::CloseAllWindows() {
  // The front window is asked for afresh each round, as closing one may bring up another. The
  // bound ends the loop after 20 rounds even if a window is still open.
  for (int i = 0; i < kMostWindowsInARow && !TopWindow().empty(); ++i) {
    game_->context().operations().Get<InterfaceOperations>().HideWindowShown();
    player_.Wait(kSettleTime);
  }
}

void RealGame::EnterScene(std::string_view scene) {
  // Nothing is added to taps_ here, so a replay of the taps alone does not enter the scene.
  game_->core().Get<core::MapObjects>().SetState(scene, MapObjectState::kOwned);
  LogicOf(game_->context()).scene_entry().GotoHo(scene);
  player_.Wait(1.5);
}

}  // namespace curio::bench
