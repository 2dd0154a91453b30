#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "desktop/draw/bitmap.h"
#include "desktop/draw/font_metrics.h"
#include "desktop/draw/painter.h"
#include "engine/scene/draw_list.h"
#include "run/game.h"
#include "storage/content_pack.h"
#include "storage/save/sqlite_save_store.h"
#include "support/player.h"

namespace curio::bench {

// The game as the program runs it, but for the window: the pack read from its files, the save in a folder of its own,
// texts measured and drawn with the installed fonts, and each frame painted and rasterised as on a machine with no
// graphics card. It starts in the menu.
class RealGame {
 public:
  static constexpr Size kScreen{1024, 768};

  enum class Save {
    kNew,
    // A player who has the story behind them: no tutorial, the pack's quests completed.
    kStoryDone,
  };

  // Where and how a game starts.
  struct Start {
    Save save = Save::kNew;
    // The map room that a player with the story behind them stands in.
    std::string room = "rm_intersection";
    // The seasonal event made current whatever the date, or "none"; by default that of the date.
    std::string season;
    // Quests of the story still to play, which the player has on offer.
    std::vector<std::string> quests_left;
    // Played on today's clock, as the program plays, rather than on the benchmarks' own fixed one.
    bool today = false;
  };

  explicit RealGame(Save save = Save::kNew);
  explicit RealGame(const Start& start);
  ~RealGame();

  Game& game() { return *game_; }
  test::Player& player() { return player_; }
  const storage::ContentPack& pack() const { return pack_; }
  const desktop::Fonts& fonts() const { return fonts_; }

  // Asks for the game level, as the menu does when the player taps through it.
  void SwitchToGameLevel();
  // One frame of the program: the tick, the drawing list, and its painting into pixels.
  void Frame(Seconds elapsed);
  // Only the tick and the drawing list, which are the game's own share of a frame.
  void TickAndList(Seconds elapsed);
  // The painting of the last drawing list.
  void Paint();
  // From the menu through the loading screen to the map with no window open, on the virtual clock.
  void PlayThroughLoading();
  // Into a hidden-object scene, from the map, until its tasks take taps.
  void EnterScene(std::string_view scene);
  void CloseAllWindows();
  // Taps the object once it takes taps, as a player would, and notes where.
  bool Tap(std::string_view object);
  // The places of the taps so far, in the game's screen.
  const std::vector<Vec2>& taps() const { return taps_; }
  // Writes the save now, and a copy of it into `directory`, which the game goes on without.
  bool CopySave(const std::string& directory);
  // The name of the window in front, or "".
  std::string TopWindow();
  // Waits until the window is in front and takes input; false if it did not come.
  bool WaitForWindow(std::string_view window, Seconds limit = 10);

  // The bitmaps drawn so far: of pictures, texts and particles.
  int prints_made() const { return painter_.prints_made(); }
  const DrawList& list() const { return list_; }

 private:
  std::string save_directory_;
  storage::ContentPack pack_;
  desktop::Fonts fonts_;
  desktop::FontMetrics metrics_;
  desktop::Painter painter_;
  desktop::Bitmap canvas_;
  std::unique_ptr<storage::SqliteSaveStore> save_;
  std::unique_ptr<Game> game_;
  test::Player player_{[this] { return game_.get(); }};
  DrawList list_;
  std::vector<Vec2> taps_;
};

}  // namespace curio::bench
