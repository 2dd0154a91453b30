#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/documents/documents.h"
#include "game/ports/hud.h"
#include "support/game_test.h"

namespace curio::test {

// The two seasonal albums: the christmas globes and the spring eggs.
struct AlbumCase {
  const char* season;
  const char* window;  // also the start of its objects' names
  const char* part;    // of the page's list
  const char* catch_message;
  const char* first_group;
  const char* first_item;
  const char* second_item;
};

inline constexpr AlbumCase kGlobes{"christmas", "int_dialog_albumballs", "balls",        "ChristmasGlobeCatched",
                                   "bronze",    "bronze_bell",           "bronze_candle"};
inline constexpr AlbumCase kEggs{"spring", "int_dialog_albumeggs", "eggs",         "SpringEggCatched",
                                 "ladies", "ladies_duchess",       "ladies_dancer"};

template <class Base>
class WithAlbum : public Base, public testing::WithParamInterface<AlbumCase> {
 protected:
  const AlbumCase& album() const { return this->GetParam(); }
  std::string Name(std::string_view kind, std::string_view role) const {
    return Concat(kind, "_", album().window, "_", role);
  }
  std::string Cell(int n) const { return Concat("obj_", album().window, "_item_", n); }
  std::string Tab(int n) const { return Concat("obj_", album().window, "_mid_tab_", n); }

  // Free play in the album's season, with the player's own counts.
  void StartWithCounts(std::vector<std::pair<std::string, int>> counts, std::string_view device = "pc") {
    this->UseSeason(album().season);
    if (device == "android") {
      this->UseDevice("android", Size{2340, 1080});
    } else {
      this->UseDevice(device);
    }
    this->BeforeStart([this, counts] {
      Value ghosts = List{};
      for (const auto& [name, count] : counts) ghosts.Append(Record{{"name", name}, {"count", count}});
      this->engine().documents().Upsert("player/ghosts:name", album().season, Record{{"ghosts", ghosts}});
    });
    this->StartFreePlay("rm_castlegate");
  }
  // What the core would send for a catch; the count grows first, as the core's does.
  void ReportCatch(std::string_view group, std::string_view item) {
    this->Send(album().catch_message, Record{{"group", group}, {"name", item}});
  }
  // From the heads-up display's drawer, as a player does.
  void OpenAlbum() {
    if (!this->template Int<HudOperations>().IsPanelButtonsOpened()) {
      ASSERT_TRUE(this->player.TapWhenReady("btn_int_panel_buttons"));
      this->player.Wait(0.5);
    }
    ASSERT_TRUE(this->player.TapWhenReady("btn_int_button_album"));
    ASSERT_TRUE(this->WaitForWindow(album().window));
    this->player.Wait(0.4);
  }
};

}  // namespace curio::test
