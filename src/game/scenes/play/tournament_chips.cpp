/*
 * Lays chips at random positions of a scene and collects them on a press. Place hangs up to count
 * chips in the room, GetTournamentChip reports a pressed one and lets it shrink away on a trail,
 * and PutAway moves the chips of all positions back to the room's items. While a chip's effect
 * runs, its name stands in collecting_.
 */
#include "game/scenes/play/tournament_chips.h"

#include "base/random.h"
#include "engine/sound.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"

namespace curio::scenes {

Object TournamentChips::ChipAt(int position) const {
  return Find(ItemObjectName(play().room(), {"tourneychip", position}));
}

void TournamentChips::Place(int count) {
  placed_.clear();
  collecting_.clear();
  std::vector<int> positions = play().scene_module().GetChips();
  random().Shuffle(positions);
  for (const int position : positions) {
    if (std::ssize(placed_) >= count) break;
    const Object chip = ChipAt(position);
    chip.SetInput(true).SetHandler(Trigger::kPress, [this, chip] { GetTournamentChip(chip); });
    chip.AttachTo(Concat("obj_", play().room()));
    placed_.push_back(chip.name());
  }
}

void TournamentChips::PutAway() const {
  for (const int position : play().scene_module().GetChips())
    ChipAt(position).AttachTo(Concat(play().room(), "_items"));
}

void TournamentChips::GetTournamentChip(const Object& chip) {
  // The insert fails for a chip already on its way, so a second press sends no second request.
  if (!collecting_.insert(chip.name()).second) return;
  // Kept for the end of the effect, since the chip is moved to 0, 0 and scaled by the zoom
  // meanwhile.
  const Vec2 position = chip.position();
  const Vec2 scale = chip.scale();
  chip.SetScale(scale * play().zoom().ScaleOnScreen()).SetInput(false);
  MessageSend("Request_Tournament_TryCollectHoChip");

  const Object effect = flights_.MakeTrail(Concat("pfx_", GetObjectName(chip.name())), chip.ScreenPosition());
  chip.SetPosition(0, 0).AttachTo(effect);
  effect.Animate(Channel::kScale, {{0, 1.0}, {0.2, 1.1}, {0.4, 0.0}});
  effect.Animate(Channel::kAlpha, {{0, 1.0}, {0.1, 1.0}, {0.4, 0.0}}, [=, this] {
    chip.SetPosition(position).SetScale(scale).Detach();
    collecting_.erase(chip.name());
    effect.Delete();
  });
  sound().PlayEffect("assets/content/audio/aud_ho_get");
}

}  // namespace curio::scenes
