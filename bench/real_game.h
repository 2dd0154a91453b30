#pragma once

#include <memory>
#include <string>
#include <string_view>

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

  explicit RealGame(Save save = Save::kNew);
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
};

}  // namespace curio::bench
