#pragma once

#include <string>
#include <string_view>

#include "core/economy/profile.h"
#include "engine/clock.h"
#include "engine/documents/documents.h"
#include "engine/engine.h"
#include "engine/packets.h"
#include "game/ports/hud.h"
#include "support/game_test.h"

namespace curio::test {

// Long enough for any slide of the heads-up display to end.
inline constexpr Seconds kAfterSlide = 0.4;

// What the tests and the gallery pages of the heads-up display share.
template <class Base>
class WithHud : public Base {
 protected:
  HudOperations& hud() const { return this->template Int<HudOperations>(); }

  // Free play at a stored level, with these features switched on.
  void StartAtLevel(int level, std::vector<std::string> features = {}, std::string_view room = "rm_intersection") {
    this->BeforeStart([this, level, features] {
      this->SetLevel(level);
      for (const std::string& feature : features) this->engine().packets().SetFeature(feature, true);
    });
    // Free play, with the quests that the test leaves open.
    this->setup.catalog.Remove("tutorial");
    this->StartWithLessons(unfinished_, room);
  }

  // Free play completes the pack's quests, but not one that the test has changed.
  void LeaveUnfinished(std::string_view quest) {
    this->content.Add("quests", List{Record{{"name", quest}, {"hidden", true}}});
    unfinished_.emplace_back(quest);
  }
  // Leaves the pack's own quest undone.
  void LeaveOpen(std::string_view quest) { unfinished_.emplace_back(quest); }

  // Hands the player the pack's pet with so much of its food, and lets it slide in.
  void AdoptPet(int food) {
    this->GiveItem("snowgriffin", 1);
    this->GiveItem("trout", food);
    this->Send("Request_Logic_SetPet", Record{{"name", "snowgriffin"}, {"game_name", "Frost"}});
    hud().ButtonPetShow();
    this->player.Wait(kAfterSlide);
  }
  // Writes a record as the core would. The collection names its key: "player/morph:name".
  void Store(std::string_view collection, std::string_view key, const Value& fields) {
    this->engine().documents().Upsert(collection, key, fields);
  }
  // A tournament that the player has taken part in.
  void RunTournament(int minutes) {
    Store("social/current_tournament:setting", "state", Record{{"value", "current"}});
    Store("social/current_tournament:setting", "dateStart", Record{{"value", this->engine().clock().Now()}});
    Store("social/current_tournament:setting", "activeMins", Record{{"value", minutes}});
    Store("player/tournament_data:type", "hos_items", Record{{"value", Record{{"tho_moonlitroad", List{"key"}}}}});
  }

  void TapAndWait(std::string_view object) {
    this->player.TapWhenReady(object);
    this->player.Wait(kAfterSlide);
  }
  void OpenDrawer() { TapAndWait("btn_int_panel_buttons"); }
  bool WaitForRoom(std::string_view room) {
    return this->player.WaitUntil([&] { return this->CurrentRoom() == room; });
  }

 private:
  std::vector<std::string> unfinished_;
};

}  // namespace curio::test
