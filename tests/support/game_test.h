#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/value.h"
#include "core/core.h"
#include "engine/engine.h"
#include "engine/save_store.h"
#include "engine/scene/object.h"
#include "game/runtime/context.h"
#include "run/game.h"
#include "support/player.h"
#include "support/test_content.h"

namespace curio {
class DbQuery;
class EventBus;
}  // namespace curio

namespace curio::test {

// Runs the real game, headless, on a virtual clock. Any miss fails the test.
//
// Arrange `setup`, `content` and `BeforeStart`, start the game in one of the three ways, then play it with `player`.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Arranging, before a start

  // "pc" unless told; also "mac", "ios", "iphone", "iphonex" and "android". The size counts on phones only.
  void UseDevice(std::string_view name, std::optional<Size> screen = {});
  // Makes that seasonal event current, or "none", whatever the date; the device chosen next keeps it.
  void UseSeason(std::string_view event);
  // Runs at the next launch, when the player's collections stand but the core and the layer have not started.
  void BeforeStart(Action action) { before_start_.push_back(std::move(action)); }

  // Starting

  // The first moment of the menu level.
  void Launch();
  // On through the menu and the loading screen, as the save has it: a new player's is the first chapter's beginning.
  void StartGame();
  // The same for a player who has the story behind them: no tutorial, the pack's quests completed (not those that the
  // test has added), and no window open. Most tests of a single module start so.
  void StartFreePlay(std::string_view room = "rm_intersection");
  // The same with the tutorials running, for a lesson of later play: these quests of the pack are left undone.
  void StartWithLessons(const std::vector<std::string>& left = {}, std::string_view room = "rm_intersection");
  // From a launched or restarted game to the end of the loading screen.
  void PlayThroughLoading();
  // Saves and ends the game, as closing the window does; a start may follow. `away` passes in between.
  void Quit(Seconds away = 0);

  // The running game

  Game& game() const { return *game_; }
  Engine& engine() const { return game_->engine(); }
  Context& context() const { return game_->context(); }
  EventBus& bus() const;
  template <class Group>
  Group& Int() const {
    return context().operations().Get<Group>();
  }
  // A service of the level: Service<Cmn>().
  template <class T>
  T& Service() const {
    return context().LevelService<T>();
  }
  // A concern of the core: Core<core::Quests>().
  template <class T>
  T& Core() const {
    return game_->core().Get<T>();
  }

  // Looking

  Object Find(std::string_view name) const;
  // In the drawn tree, visible, not faded out, and with its origin on the screen.
  bool IsShown(std::string_view name) const;
  std::string TextOf(std::string_view name) const { return Find(name).DisplayedText(); }
  std::string CurrentRoom() const;
  // Fails the test for each text drawn now that shows a display string's id or an unfilled "#...#" mark.
  void ExpectNoRawTexts() const;
  // Empty when no window is open.
  std::string TopWindow() const;
  // Waits until that window is on top and takes input.
  [[nodiscard]] bool WaitForWindow(std::string_view window, Seconds limit = 10);
  void CloseAllWindows();

  // The player's state

  Value Query(const DbQuery& query) const;
  int CountOf(std::string_view item) const;
  // Makes the player hold exactly that many, through the core.
  void GiveItem(std::string_view item, int count);
  // Writes the stored level, counted from 0, with no level-up. Best done in BeforeStart.
  void SetLevel(int level);
  // Moves the calendar on, then ticks once.
  void SkipTime(Seconds time);

  // Messages and events

  Value Send(std::string_view message, const Value& params = {});
  // The parameters of each message of that name since the launch.
  std::vector<Value> Sent(std::string_view message) const;
  // The next such request gets this answer and does not reach the core.
  void AnswerOnce(std::string_view request, Value answer);
  // The list grows by the parameter of each firing of the bus event in this level.
  const std::vector<Value>& Watch(std::string_view event);

  // The misses so far, described, for a test that expects some. They then no longer fail it.
  std::vector<std::string> TakeMisses() { return std::exchange(misses_, {}); }

  TestContent content;
  MemorySaveStore save;
  GameSetup setup;
  Player player{[this] { return game_; }};

 private:
  void PrepareRun(Game& game);
  void CompletePackQuests(std::string_view room, const std::vector<std::string>& left);

  std::unique_ptr<Metrics> metrics_;
  std::vector<Action> before_start_;
  std::vector<Field> sent_;
  std::deque<std::vector<Value>> watches_;
  std::vector<std::string> misses_;
  std::unique_ptr<Game> owned_game_;
  Game* game_ = nullptr;  // already set while the game is being built, for BeforeStart
};

}  // namespace curio::test
