// A seeded random player that taps, drags, presses the back key, waits and restarts, from the start of the game and
// from later saves. Every so many inputs a scripted recovery must bring it back to a room of the map whose heads-up
// display takes taps.
//
// CURIO_SOAK_INPUTS shares that many inputs among the runs (a short soak unless told). A failure names its run, its
// seed and the inputs before it, and the command that replays it; CURIO_SOAK_SEED replaces the seed of the runs chosen,
// and CURIO_SOAK_LOG=1 prints every input of a run at its end. Every other run keeps its save in a file.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/text.h"
#include "core/map/map_objects.h"
#include "core/server/post_office.h"
#include "engine/documents/db_query.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/ports/interface.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/access.h"
#include "game/scenes/play/ho_play.h"
#include "storage/content_pack.h"
#include "storage/save/sqlite_save_store.h"
#include "storage/scratch_folder.h"
#include "support/game_test.h"

namespace curio::test {
namespace {

constexpr int kRuns = 16;
constexpr int kShortSoakInputs = kRuns * 150;
constexpr int kInputsBetweenRecoveries = 500;
constexpr int kRecoverySteps = 60;
constexpr int kMostFollowsInOnePlace = 6;
constexpr std::size_t kInputsRemembered = 25;
constexpr int kTargetsSearched = 2;
// How far ahead of a tutorial's arrow its tip lies, and the share of the screen beyond which a pressed object is a
// cover rather than a thing to tap.
constexpr double kArrowReach = 60;
constexpr double kSmallestCover = 0.5;

// The rooms of the map; the story card that opens a new game is none.
constexpr const char* kMapRooms[] = {"rm_intersection", "rm_castlegate", "rm_castlesquare", "rm_keymasterworkshop",
                                     "rm_mysterychamber"};
// Any of these that takes a tap shows that the heads-up display answers.
constexpr const char* kHudButtons[] = {"btn_int_panel_top_rgt_settings", "btn_int_panel_top_rgt_bank",
                                       "btn_int_button_map", "btn_int_panel_buttons"};

// The ways back that the heads-up display offers.
constexpr const char* kExits[] = {"btn_int_button_exit", "btn_int_button_back", "btn_int_ho_timer_exit"};
// What the tutorials teach to drag, and the hint that they show meanwhile.
struct TaughtDrag {
  const char* dragged;
  const char* onto;
  const char* hint;
};
constexpr TaughtDrag kTaughtDrags[] = {
    {"spr_mtg_compass_arrow_drag", "obj_mtg_compass_arrow_apply", "obj_tutorial_use_mtg_item"},
    {"obj_int_dialog_zz_bot_required_phoenixkey", "obj_int_dialog_zz_mid_apply", "obj_tutorial_use_zz_item"},
};

enum class Start { kNewGame, kCastleGate, kCastleSquare, kWorkshop, kFriends, kPuzzles, kTimedEvents, kPlayerRoom };

struct SoakRun {
  const char* name;
  Start start;
  const char* device;
  const char* season = nullptr;  // the seasonal event made current, if any
};

constexpr SoakRun kPlan[] = {
    {"NewGame", Start::kNewGame, "pc"},
    {"NewGameOnAPhone", Start::kNewGame, "android"},
    {"CastleGate", Start::kCastleGate, "android"},
    {"CastleSquare", Start::kCastleSquare, "iphonex"},
    {"Workshop", Start::kWorkshop, "android"},
    {"CastleSquareAtChristmas", Start::kCastleSquare, "pc", "christmas"},
    {"Friends", Start::kFriends, "pc"},
    {"Puzzles", Start::kPuzzles, "pc"},
    {"TimedEvents", Start::kTimedEvents, "android"},
    {"PlayerRoomInSpring", Start::kPlayerRoom, "android", "spring"},
};

int TotalInputs() {
  const char* told = std::getenv("CURIO_SOAK_INPUTS");
  return told ? std::atoi(told) : kShortSoakInputs;
}

std::optional<std::uint64_t> ToldSeed() {
  const char* told = std::getenv("CURIO_SOAK_SEED");
  if (!told) return std::nullopt;
  return std::strtoull(told, nullptr, 10);
}

// Another total gives other seeds, so a long soak does not merely lengthen the short one.
std::uint64_t SeedOf(int index) {
  return 0x5eed'0000ULL + static_cast<std::uint64_t>(TotalInputs()) * 1000 + static_cast<std::uint64_t>(index);
}

const SoakRun& RunOf(int index) { return kPlan[index % std::size(kPlan)]; }

bool IsMapRoom(std::string_view room) { return std::ranges::find(kMapRooms, room) != std::end(kMapRooms); }

std::string Place(Vec2 point) { return Concat("(", FormatFixed(point.x, 0), ", ", FormatFixed(point.y, 0), ")"); }

bool TakesPresses(Object object) { return object.handler(Trigger::kPress) || object.properties().draggable; }

// A save on disk, which must outlive the game that the test fixture holds: hence a base of its own, made first.
struct DiskSave {
  storage::ScratchFolder folder;
  std::optional<storage::SqliteSaveStore> store;
};

class Soak : private DiskSave, public GameTest, public testing::WithParamInterface<int> {
 protected:
  void Play();

  // Every other run keeps the game in a save on disk, as the program does, so that each restart reads it back.
  void KeepTheSaveOnDisk() {
    store.emplace(folder.path());
    setup.save_store = &*store;
  }

  // Starting

  void StartFromPlan(const SoakRun& run) {
    if (run.season) UseSeason(run.season);
    if (std::string_view(run.device) == "android") {
      UseDevice("android", Size{2340, 1080});
    } else {
      UseDevice(run.device);
    }
    switch (run.start) {
      case Start::kNewGame:
        StartGame();
        break;
      case Start::kCastleGate:
        StartLater("rm_castlegate", {"rm_castlegate"}, {"ho_hidingplace", "zz_cromlech"}, 2);
        break;
      case Start::kCastleSquare:
        StartLater("rm_castlesquare", {"rm_castlegate", "ho_hidingplace", "zz_cromlech", "rm_castlesquare"}, {}, 5);
        break;
      case Start::kWorkshop:
        StartLater("rm_keymasterworkshop",
                   {"rm_castlegate", "ho_hidingplace", "zz_cromlech", "rm_castlesquare", "rm_keymasterworkshop"}, {},
                   6);
        break;
      case Start::kFriends:
        StartLater("rm_castlesquare", {"rm_castlegate", "ho_hidingplace", "zz_cromlech", "rm_castlesquare"}, {}, 4,
                   [this] { MakeFriendsAndLetters(); });
        break;
      case Start::kPuzzles:
        StartLater("rm_castlesquare", {"rm_castlegate", "ho_hidingplace", "zz_cromlech", "rm_castlesquare"}, {}, 2,
                   [this] { WithPuzzles(); });
        break;
      case Start::kTimedEvents:
        StartLater("rm_castlesquare", {"rm_castlegate", "ho_hidingplace", "zz_cromlech", "rm_castlesquare"}, {}, 8,
                   [this] { WithTournamentPoints(); });
        break;
      case Start::kPlayerRoom:
        StartLater("rm_keymasterworkshop",
                   {"rm_castlegate", "ho_hidingplace", "zz_cromlech", "rm_castlesquare", "rm_keymasterworkshop"}, {}, 7,
                   [this] { WithRooms(); });
        // The save goes on where the player left it: in their own room.
        EXPECT_TRUE(player.TapWhenReady("btn_int_panel_buttons"));
        EXPECT_TRUE(player.TapWhenReady("btn_int_button_playerroom"));
        player.Wait(2);
        EXPECT_EQ(CurrentRoom(), "int_player_room");
        break;
    }
  }

  // The game's own friend accepted, with the letter and gift that it brings, another friend's letter, and one asked.
  void MakeFriendsAndLetters() {
    Send("Request_Social_TryAcceptFriendRequest", Record{{"userId", -2}});
    Send("Request_Social_TrySendFriendRequest", Record{{"userId", 40952}});
    const Record from{{"name", "Annabel Finch"}, {"level", 13}, {"photo", "woman"}, {"userId", 20417}};
    Core<core::PostOffice>().Deliver(
        Record{{"from", from}, {"subject", "Letter from friend"}, {"text", "Meet me by the fountain tonight."}});
  }

  // The monthly tasks, the mini event and the tournament are open at this level; points and chips for the wheel.
  void WithTournamentPoints() {
    GiveItem("tournament_chip", 6);
    Query(DbQuery::UpdateAll("player/tournament_data:type", Record{{"value", 300}}).Like("stageScore"));
  }

  // The attic furnished and the parlour owned, with keys for one more room.
  void WithRooms() {
    Query(DbQuery::Insert("player/rooms_own", Record{{"name", "pr1"}, {"current", true}, {"slots", List{"table"}}}));
    Query(DbQuery::Insert("player/rooms_own", Record{{"name", "pr4"}, {"current", false}, {"slots", List{}}}));
    GiveItem("room_key", 4);
  }

  // The first puzzle whole, so that it can be played, and packs for the next.
  void WithPuzzles() {
    QmPuzzle& puzzles = game().core().qm().Get<QmPuzzle>();
    GiveItem("puzzle_pack_3", 6);
    while (!puzzles.TryOpenPack("puzzle_pack_3").empty()) {
    }
    GiveItem("puzzle_pack_2", 2);
  }

  // A save from further on: the chapter behind the player, in that room, with those map objects and some money. The
  // tutorials stay in the game, as they would for a player, with nothing left to teach.
  void StartLater(std::string_view room, std::vector<const char*> owned, std::vector<const char*> available, int level,
                  const Action& also = {}) {
    BeforeStart([this, room, level] {
      if (!game().core().IsNewPlayer()) return;
      SetLevel(level);
      Query(DbQuery::UpdateAll("player/info", Record{{"current_room", room}}));
      const Value quests = SharedPack().ReadCollection("assets/content/database/quests").value_or(List());
      for (const Value& quest : quests.Items()) {
        Query(DbQuery::Insert("player/quests_completed", Record{{"name", quest["name"]}}));
      }
    });
    StartGame();
    CloseAllWindows();
    for (const char* object : owned) Core<core::MapObjects>().SetState(object, MapObjectState::kOwned);
    for (const char* object : available) Core<core::MapObjects>().SetState(object, MapObjectState::kAvailable);
    GiveItem("coin", 900);
    if (also) also();
    player.Wait(2);
    Quit();
    StartGame();
  }

  // Inputs

  // What takes presses, is shown and could be hit, in the order of the drawn tree.
  std::vector<Object> PressableObjects() const {
    std::vector<Object> found;
    for (std::vector<Object> pending{engine().scene().root()}; !pending.empty();) {
      const Object object = pending.back();
      pending.pop_back();
      if (!object.IsOnScreen() || !object.input()) continue;
      if (TakesPresses(object)) found.push_back(object);
      const std::vector<Object> children = object.Children();
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return found;
  }

  // A shown object that a press would reach, and the point to press; mostly those that react, which keeps a run going.
  // A player aims at the middle of what they see; only a few are searched further, which costs many hit tests.
  std::optional<std::pair<Object, Vec2>> PickTarget(bool draggable_only = false) {
    std::vector<Object> objects = PressableObjects();
    if (draggable_only) std::erase_if(objects, [](Object object) { return !object.properties().draggable; });
    random_->Shuffle(objects);
    int searches = kTargetsSearched;
    for (const Object& object : objects) {
      if (const std::optional<Rect> bounds = object.ScreenBounds()) {
        const Vec2 middle = bounds->Center();
        if (OnScreen(middle) && input().HitTest(middle).IsInside(object)) return std::pair{object, middle};
      }
      if (searches-- <= 0) continue;
      if (const std::optional<Vec2> point = player.PointOn(object.name())) return std::pair{object, *point};
    }
    return std::nullopt;
  }

  bool OnScreen(Vec2 point) const {
    const Size screen = engine().scene().screen_size();
    return Rect{0, 0, screen.w, screen.h}.Contains(point);
  }

  Vec2 RandomPoint() {
    const Size screen = engine().scene().screen_size();
    return {random_->Real(0, screen.w), random_->Real(0, screen.h)};
  }

  void Note(std::string entry) { Remember(recent_, std::move(entry)); }
  void NoteRecovery(std::string entry) { Remember(recovery_, std::move(entry)); }
  void Remember(std::deque<std::string>& list, std::string entry) {
    if (list.size() == kInputsRemembered && !std::getenv("CURIO_SOAK_LOG")) list.pop_front();
    list.push_back(Concat(input_, ": ", entry, " [", CurrentRoom(), " / ", TopWindow(), "]"));
  }

  void RandomInput() {
    const double roll = random_->Real();
    if (roll < 0.55) {
      if (const auto target = PickTarget()) {
        Note(Concat("tap ", target->first.name(), " at ", Place(target->second)));
        player.TapAt(target->second);
        return;
      }
      return TapAnywhere();
    }
    if (roll < 0.67) return TapAnywhere();
    if (roll < 0.75) {
      const std::optional<std::pair<Object, Vec2>> from = PickTarget(random_->Chance(0.7));
      const std::optional<std::pair<Object, Vec2>> onto = PickTarget();
      const Vec2 start = from ? from->second : RandomPoint();
      const Vec2 end = onto && random_->Chance(0.6) ? onto->second : RandomPoint();
      Note(Concat("drag ", from ? from->first.name() : "nothing", " from ", Place(start), " to ", Place(end)));
      player.DragAlong(start, end);
      return;
    }
    if (roll < 0.80) {
      if (const auto target = PickTarget()) {
        const Seconds time = random_->Real(0.3, 2);
        Note(Concat("hold ", target->first.name(), " for ", FormatFixed(time, 2), " s"));
        input().PointerMove(target->second);
        input().PointerDown(target->second);
        player.Wait(time);
        player.Release();
        return;
      }
      return TapAnywhere();
    }
    if (roll < 0.87) {
      Note("back key");
      player.PressBack();
      return;
    }
    if (roll < 0.985) {
      const Seconds time = random_->Real(0.05, 3);
      Note(Concat("wait ", FormatFixed(time, 2), " s"));
      player.Wait(time);
      return;
    }
    if (roll < 0.992) {
      const Seconds time = random_->Real(60, 8 * 3600);
      Note(Concat("let ", FormatFixed(time, 0), " s pass"));
      SkipTime(time);
      return;
    }
    Restart();
  }

  void TapAnywhere() {
    const Vec2 point = RandomPoint();
    Note(Concat("tap ", Place(point), ", on ", input().HitTest(point).name()));
    player.TapAt(point);
  }

  void Restart() {
    if (random_->Chance(0.5)) {
      const Seconds away = random_->Chance(0.5) ? 0 : random_->Real(60, 2 * 86400);
      Note(Concat("quit and come back after ", FormatFixed(away, 0), " s"));
      Quit(away);
      StartGame();
    } else {
      Note("restart from the game");
      Service<Cmn>().levels().RestartApplication();
      PlayThroughLoading();
    }
  }

  // The rules that no input may break

  void Check() {
    for (const std::string& miss : TakeMisses()) ADD_FAILURE() << miss;
    const Value items = Query(DbQuery::FindAll("player/items"));
    for (const Value& item : items.Items()) {
      if (item["count"].Int() < 0) ADD_FAILURE() << "the player holds " << item["count"].Int() << " " << item["name"];
    }
    const Value info = Query(DbQuery::Find("player/info"));
    for (const char* field : {"level", "experience"}) {
      if (info[field].Int() < 0) ADD_FAILURE() << "the player's " << field << " is " << info[field].Int();
    }
    if (game().IsQuitRequested()) {
      Note("the game asked to quit; started again");
      Quit();
      StartGame();
    }
  }

  // Recovery: what a patient player does to get back to the map

  bool HudTakesTaps() const {
    return IsMapRoom(CurrentRoom()) && TopWindow().empty() &&
           std::ranges::any_of(kHudButtons, [this](const char* button) { return player.CanTap(button); });
  }

  void TapWith(std::string_view object, std::string why) {
    NoteRecovery(Concat("recovery: ", why, ", tap ", object));
    player.TapWhenReady(object, 2);
  }

  // Taps what the tutorial points at, or its spotlight, or its button. Answers whether it found anything to do.
  bool FollowTheTutorial() {
    for (const Object& object : PressableObjects()) {
      const std::string& name = object.name();
      const bool catcher = name.starts_with("obj_int_tutorial") && name.ends_with("_transparent");
      if ((name.starts_with("btn_int_tutorial") || catcher) && player.CanTap(name)) {
        TapWith(name, "the tutorial's button");
        return true;
      }
    }
    for (const auto& [dragged, onto, hint] : kTaughtDrags) {
      const std::optional<Vec2> from = player.PointOn(dragged);
      const std::optional<Rect> goal = Find(onto).ScreenBounds();
      if (!Find(hint).IsOnScreen() || !from || !goal) continue;
      NoteRecovery(Concat("recovery: the tutorial shows a drag of ", dragged, " onto ", onto));
      player.DragAlong(*from, goal->Center());
      return true;
    }
    const Object back = Find("obj_int_tutorial_back");
    if (IsShown("spr_int_tutorial_back_hole")) {
      const Vec2 middle = back.ScreenPosition();
      NoteRecovery(Concat("recovery: tap the spotlight at ", Place(middle), ", on ", input().HitTest(middle).name()));
      player.TapAt(middle);
      return true;
    }
    for (const Object& arrow : Arrows()) {
      const Object target = arrow.Parent();
      if (player.CanTap(target.name())) {
        TapWith(target.name(), "an arrow points at it");
        return true;
      }
      // An arrow on something that is covered now waits for it; one that stands alone points with its tip.
      if (target.name().find("int_tutorial") == std::string::npos) continue;
      const double angle = Find(arrow.name() + "_picture").angle();
      const Vec2 tip = arrow.ScreenPosition() + Vec2{-std::sin(angle), std::cos(angle)} * kArrowReach;
      const Object hit = input().HitTest(tip);
      const std::optional<Rect> bounds = hit.ScreenBounds();
      if (OnScreen(tip) && bounds && bounds->w * bounds->h < kSmallestCover * kFieldSize.w * kFieldSize.h) {
        NoteRecovery(Concat("recovery: ", arrow.name(), " points at ", hit.name(), ", tap ", Place(tip)));
        player.TapAt(tip);
        return true;
      }
    }
    return false;
  }

  std::vector<Object> Arrows() const {
    std::vector<Object> arrows;
    for (std::vector<Object> pending{engine().scene().root()}; !pending.empty();) {
      const Object object = pending.back();
      pending.pop_back();
      if (!object.IsOnScreen()) continue;
      const std::string& name = object.name();
      if (name.starts_with("spr_int_tutorial") && name.find("_arrow_") != std::string::npos &&
          !name.ends_with("_picture") && object.alpha() > 0) {
        arrows.push_back(object);
      }
      const std::vector<Object> children = object.Children();
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return arrows;
  }

  // A popup or a notice may lay a catcher over all, which a tap anywhere dismisses.
  bool DismissCatcher() {
    const Size screen = engine().scene().screen_size();
    for (const Vec2 point : {Find(kHudButtons[0]).ScreenPosition(), screen.Center()}) {
      const Object hit = input().HitTest(point);
      // The find marker too ends at a press anywhere, and so does the raven's text over its background.
      const bool catcher = hit.name().ends_with("_transparent") || hit.name() == "obj_logic_find" ||
                           hit.name() == "obj_int_guide_background";
      if (!OnScreen(point) || !catcher) continue;
      NoteRecovery(Concat("recovery: dismiss ", hit.name(), " at ", Place(point)));
      player.TapAt(point);
      return true;
    }
    return false;
  }

  // Closes the top window by a button of its own that reads as a close, or else by the back key. A window that asks
  // whether to leave is answered at the bottom.
  void CloseTheWindow() {
    const Object window = Find(TopWindow());
    if (std::exchange(leaving_, false)) {
      for (const Object& object : PressableObjects()) {
        const std::string& name = object.name();
        if (object.IsInside(window) && name.find("_bot_") != std::string::npos && player.CanTap(name)) {
          return TapWith(name, "agree to leave");
        }
      }
    }
    // The cross at the top first: the button at the bottom may buy, and keep the window open. An info button beside
    // the cross only opens a box about the window.
    for (const char* word : {"top_exit", "close", "exit", "_ok"}) {
      for (const Object& object : PressableObjects()) {
        const std::string& name = object.name();
        const bool reads_as_close = name.find(word) != std::string::npos && !name.ends_with("_info");
        if (object.IsInside(window) && reads_as_close && player.CanTap(name)) {
          return TapWith(name, "close the window");
        }
      }
    }
    for (const char* exit : kExits) {
      if (player.CanTap(exit)) return TapWith(exit, "close the window");
    }
    for (const Object& object : PressableObjects()) {
      if (object.IsInside(window) && player.CanTap(object.name())) return TapWith(object.name(), "answer the window");
    }
    NoteRecovery("recovery: close the window by the back key");
    player.PressBack();
  }

  void Leave() {
    if (player.CanTap("btn_intro1_card")) return TapWith("btn_intro1_card", "read the story");
    // A scene is played to its end: the first may have no other way out, for the tutorial leads back into it.
    if (CurrentRoom().starts_with("ho_")) {
      for (const std::string& item : scenes::HoPlayOf(context()).GetAvailableItemsList()) {
        if (!player.CanTap(item)) continue;
        input().PointerMove(Find(item).ScreenPosition());
        TapWith(item, "find an item");
        player.Wait(2);
        return;
      }
    }
    for (const char* exit : kExits) {
      if (!player.CanTap(exit)) continue;
      TapWith(exit, "leave the room");
      leaving_ = true;
      return;
    }
    NoteRecovery("recovery: leave by the back key");
    player.PressBack();
    leaving_ = true;
  }

  void Recover() {
    recovery_.clear();
    std::map<std::string, int> follows;
    for (int step = 0; step < kRecoverySteps; ++step) {
      if (HudTakesTaps()) return;
      player.Wait(1);
      if (HudTakesTaps()) return;
      // What leads nowhere is not followed for ever.
      int& followed = follows[Concat(CurrentRoom(), " / ", TopWindow())];
      if (followed < kMostFollowsInOnePlace && (FollowTheTutorial() || DismissCatcher())) {
        ++followed;
        continue;
      }
      if (!TopWindow().empty()) {
        CloseTheWindow();
      } else if (!IsMapRoom(CurrentRoom())) {
        Leave();
      }
      Check();
    }
    const Vec2 button = Find(kHudButtons[0]).ScreenPosition();
    ADD_FAILURE() << "locked out: in \"" << CurrentRoom() << "\" under window \"" << TopWindow() << "\", a press on "
                  << kHudButtons[0] << " goes to \"" << input().HitTest(button).name() << '"';
  }

  std::string Recent() const {
    std::string text = "the last inputs:\n";
    for (const std::string& entry : recent_) text += entry + '\n';
    if (!recovery_.empty()) text += "and of the recovery:\n";
    for (const std::string& entry : recovery_) text += entry + '\n';
    return text;
  }

  Input& input() const { return engine().scene().input(); }

  std::optional<Random> random_;
  std::deque<std::string> recent_;
  std::deque<std::string> recovery_;
  int input_ = 0;
  bool leaving_ = false;
};

void Soak::Play() {
  const int index = GetParam();
  const SoakRun& run = RunOf(index);
  const std::uint64_t seed = ToldSeed().value_or(SeedOf(index));
  const int inputs = std::max(1, TotalInputs() / kRuns);
  random_.emplace(seed);
  const std::string replay =
      Concat("a run from ", run.name, " with seed ", std::to_string(seed),
             "; to replay: CURIO_SOAK_INPUTS=", TotalInputs(), " CURIO_SOAK_SEED=", std::to_string(seed),
             " game_tests --gtest_filter='*", testing::UnitTest::GetInstance()->current_test_info()->name(), "'");
  SCOPED_TRACE(replay);
  try {
    if (index % 2 == 1) KeepTheSaveOnDisk();
    StartFromPlan(run);
    Check();
    for (input_ = 1; input_ <= inputs && !HasFailure(); ++input_) {
      RandomInput();
      Check();
      if (input_ % kInputsBetweenRecoveries == 0 || input_ == inputs) Recover();
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  if (HasFailure()) ADD_FAILURE() << Recent();
  if (std::getenv("CURIO_SOAK_LOG")) std::cout << Recent();
}

TEST_P(Soak, NeverBreaksNorLocksThePlayerOut) { Play(); }

INSTANTIATE_TEST_SUITE_P(Runs, Soak, testing::Range(0, kRuns), [](const testing::TestParamInfo<int>& info) {
  return Concat(RunOf(info.param).name, info.param / static_cast<int>(std::size(kPlan)));
});

}  // namespace
}  // namespace curio::test
