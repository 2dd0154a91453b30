/*
 * Reads from a scene's layout which item can lie where, hands the tasks and chip places to the
 * play, and fills the scene up with decoys when it opens. Items wait under the store and lie in
 * the scene while attached to the content, so an object's parent tells whether it is laid out.
 * Closing sends them all back to the store.
 */
#include "content/scenes/hidden_object_scene.h"

#include <set>

#include "base/random.h"
#include "content/scenes/tournament_scene_loader.h"
#include "engine/documents/documents.h"
#include "game/runtime/catalog.h"
#include "game/runtime/modules.h"
#include "game/runtime/names.h"

namespace curio::content {
namespace {
constexpr std::string_view kChip = "tourneychip";
}  // namespace

void HiddenObjectScene::Register(Catalog& catalog) {
  catalog.AddFamily<HiddenObjectScene>("assets/content/ho_");
  catalog.AddFamily<HiddenObjectScene>("assets/content/tho_");
  catalog.Add<TournamentSceneLoader>("assets/content/tourneys/mod_tourneys_hos", "tourneys_hos");
}

void HiddenObjectScene::Init() {
  ReadHideouts();
  Find(name()).SetHandler(Trigger::kOpened, [this] { OnOpened(); }).SetHandler(Trigger::kClosed, [this] {
    OnClosed();
  });
}

// Takes names apart: in the scene "ho_attic", "itm_attic_lamp_3" is the item "lamp" at place 3.
// The lists are emptied first, so a second Init does not double them.
void HiddenObjectScene::ReadHideouts() {
  hideouts_.clear();
  tasks_.clear();
  chips_.clear();
  const std::string prefix = Concat("itm_", GetObjectName(name()), '_');
  for (const Object& object : store().Children()) {
    if (!object.name().starts_with(prefix)) continue;
    const std::optional<ObjectEnding> parts = GetObjectEnding(object.name().substr(prefix.size()));
    if (!parts) continue;
    const int place = Value(parts->ending).Int();
    // Chips stay out of the hideouts, so they are never laid out as decoys.
    if (parts->rest == kChip) {
      chips_.push_back(place);
    } else {
      tasks_[parts->rest].push_back(place);
      hideouts_.push_back({parts->rest, place, object});
    }
  }
}

PlayOrigin HiddenObjectScene::Origin() const {
  if (GetObjectPrefix(name()) == "tho") return PlayOrigin::kTourney;
  const DbAnswer in_player_room = documents().Run(DbQuery::Find("map:name").Like(name()).Select("player_room"));
  return in_player_room.result.Flag() ? PlayOrigin::kPlayerRoom : PlayOrigin::kMap;
}

void HiddenObjectScene::OnOpened() {
  // The play must go first: the decoys take what its tasks leave free.
  if (HoPlayPort* play = modules().Find<HoPlayPort>("int_ho")) play->Show(Origin());
  LayOutDecoys();
}

void HiddenObjectScene::OnClosed() {
  if (HoPlayPort* play = modules().Find<HoPlayPort>("int_ho")) {
    play->Exit();
    play->Hide();
  }
  // An item left in the content would count as laid out at the next opening and keep its place
  // from others.
  for (const Hideout& hideout : hideouts_) hideout.object.SetInput(false).AttachTo(store());
}

// The play lays out only its tasks, which alone would stand out at a glance. The other items take the free places,
// each at most once, so that nothing on the list has a twin that cannot be tapped.
void HiddenObjectScene::LayOutDecoys() {
  std::set<std::string> items;
  std::set<int> places;
  const auto occupy = [&](const Hideout& hideout) {
    items.insert(hideout.item);
    places.insert(hideout.place);
  };
  for (const Hideout& hideout : hideouts_) {
    if (hideout.object.Parent() == content()) occupy(hideout);
  }

  // The loop below takes the first hideout that fits, so the shuffle is what varies the decoys
  // from one opening to the next.
  random().Shuffle(hideouts_);
  for (const Hideout& hideout : hideouts_) {
    // With a lamp lying at place 3, a key that can lie at 3 or 5 is passed over at 3 and may still
    // go to 5.
    if (items.contains(hideout.item) || places.contains(hideout.place)) continue;
    occupy(hideout);
    hideout.object.AttachTo(content());
  }
}

}  // namespace curio::content
