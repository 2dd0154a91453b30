/*
 * Takes pictures of the rooms for people to look at, rather than comparing values. The room tests
 * start play in a room, put its objects into the available state for one picture and into the
 * owned state for the next. The last test pictures a repair's requirements, then a cooldown
 * together with the find marker.
 */
#include "core/map/map_objects.h"
#include "engine/time_events.h"
#include "game/logic/map/navigation.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class RoomsGallery : public Gallery {
 protected:
  // All objects change state before the one wait, so they settle together; owned ones get 12
  // instead of 2 before the picture is taken.
  void Show(std::string_view picture, std::initializer_list<const char*> objects, MapObjectState state) {
    for (const char* object : objects) Core<core::MapObjects>().SetState(object, state);
    player.Wait(state == MapObjectState::kOwned ? 12 : 2);
    Snap(picture);
  }

  // The broken picture has to come first, since both calls change the same objects.
  // "room_crossroads" gives "room_crossroads_broken" and "room_crossroads".
  void ShowBrokenAndRepaired(const std::string& room, std::initializer_list<const char*> objects) {
    Show(room + "_broken", objects, MapObjectState::kAvailable);
    Show(room, objects, MapObjectState::kOwned);
  }
};

TEST_F(RoomsGallery, StoryCard) {
  StartGame();
  Snap("room_story_card");
}

TEST_F(RoomsGallery, Crossroads) {
  StartFreePlay();
  ShowBrokenAndRepaired("room_crossroads", {"rm_castlegate", "bld_wyverntower"});
}

TEST_F(RoomsGallery, CastleGate) {
  StartFreePlay("rm_castlegate");
  ShowBrokenAndRepaired("room_castle_gate", {"rm_castlesquare", "ho_hidingplace", "zz_cromlech", "chr_vampire"});
}

TEST_F(RoomsGallery, CastleSquare) {
  content.Add("quests", List{Record{{"name", "qst_errand"}, {"character", "ironknight"}}});
  StartFreePlay("rm_castlesquare");
  ShowBrokenAndRepaired("room_castle_square", {"chr_ironknight", "mtg_compass", "rm_keymasterworkshop"});
}

TEST_F(RoomsGallery, KeymasterWorkshop) {
  content.Add("quests", List{Record{{"name", "qst_errand"}, {"character", "trina"}}});
  StartFreePlay("rm_keymasterworkshop");
  ShowBrokenAndRepaired("room_keymaster_workshop", {"chr_trina"});
}

TEST_F(RoomsGallery, ButtonsAndTheFindMarker) {
  StartFreePlay();
  Core<core::MapObjects>().Offer("rm_castlegate");
  // The result of the tap is not checked here: a button that cannot be tapped shows up only as a
  // wrong picture.
  player.TapWhenReady("btn_intersection_rm_castlegate_repair");
  player.Wait(1);
  Snap("map_requirements");

  // The cooldown must be scheduled before the gate is tapped for the picture to show it.
  engine().time_events().Schedule("ho_ho_carriage_cooldown", TimeBase::kSession, 5025, "");
  player.Tap("obj_intersection_ho_carriage_gate");
  player.Wait(0.7);
  LogicOf(context()).navigation().GotoObject(LocationInfo{.target = "bld_wyverntower"});
  player.Wait(1);
  Snap("map_cooldown_and_find");
}

}  // namespace
}  // namespace curio::test
