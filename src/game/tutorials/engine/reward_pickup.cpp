/*
 * Builds two lessons that follow a dropped reward from event to event, steered by the tutorial's
 * backup slot. "prep" arms the slot and subscribes the parts, the drop of the wanted item puts its
 * sprite and id there, and later parts act only on events that name this sprite. One form leaves
 * the collecting to the game and blocks input during the flight; the other replaces the tap and
 * collects at once. Releasing the slot ends either, as later events then match nothing.
 */
#include "game/tutorials/engine/reward_pickup.h"

#include <memory>
#include <utility>

#include "game/logic/rewards/reward_data.h"
#include "game/tutorials/engine/steps.h"
#include "game/ui/taps.h"

namespace curio::tutorials {
namespace {

constexpr Vec2 kSpotlightScale{1.5, 1.5};
constexpr Vec2 kArrowOffset{-70, -70};
// In the hooked form the drop switches the blocker on, and the end of this pulse switches it off.
constexpr Seconds kPulseTime = 0.3;

// A window that opens collects every reward at once, with no flight: then only this event tells that it is gone.
constexpr std::string_view kCollected = "logic:reward_collected";

struct Followed {
  std::string_view event;
  std::string_view part;
};
constexpr Followed kFollowed[] = {{"logic:reward_drop", "first"},
                                  {"logic:reward_jump", "next"},
                                  {"logic:reward_tap", "last"},
                                  {"logic:reward_flyend", "flyend"},
                                  {kCollected, "flyend"}};

// From the drop on, the backup's data is {sprite, id}.
Value BackupOf(const RewardData& reward) { return Record{{"sprite", reward.SpriteName()}, {"id", reward.id}}; }

// Until "prep" has armed the slot, and again after its release, every drop is passed by.
EventHandler ForItem(const Tutorial& tutorial, const std::string& item, Callback<void(const RewardData&)> part) {
  return [&tutorial, item, part](const Value& param) {
    const RewardData reward = RewardData::FromValue(param);
    if (tutorial.HasBackup() && reward.name == item) part(reward);
  };
}

// These events carry the sprite's name alone. A parameter that is no text is turned away before
// the comparison.
EventHandler ForSprite(const Tutorial& tutorial, Callback<void(const std::string&)> part) {
  return [&tutorial, part](const Value& sprite) {
    if (sprite.IsText() && sprite == tutorial.GetBackupData()["sprite"]) part(sprite.Text());
  };
}

TutorialOverlay Spotlight(Vec2 place, bool arrow) {
  TutorialOverlay overlay{.hole = {{place, kSpotlightScale}}};
  // For a place of {500, 400} the arrow stands at {430, 330} and points down and right to the
  // hole.
  if (arrow) overlay.arrows = {{place + kArrowOffset, kDownRight}};
  return overlay;
}

void SetInput(const Tutorial& tutorial, const std::vector<std::string>& objects, bool input) {
  for (const std::string& object : objects) tutorial.Find(object).SetInput(input);
}

void CollectByHand(Tutorial& t, const std::string& item, const std::string& sprite) {
  // Read before the release, which empties the slot.
  const Value id = t.GetBackupData()["id"];
  t.taps().SetTapTrigger(sprite, {});
  t.Hide();
  // Without the skip flag the restore does nothing, so the sprite does not get its old action back
  // before it is deleted. The empty slot also makes "flyend" pass over the event called below.
  t.BackupRelease();
  t.Find(sprite).Delete();
  t.MessageSend("Event_Logic_RewardAddComplete", Record{{"name", item}, {"id", id}});
  t.bus().CallEventHandler(kCollected, sprite);
}

}  // namespace

void AddRewardPickup(Tutorial& t, const RewardPickup& pickup) {
  // Shared, because "prep" fills the list and "flyend" reads it from another closure.
  const auto tokens = std::make_shared<std::vector<std::pair<std::string_view, EventToken>>>();
  // Takes no notice of the skip flag: an abandoned lesson must also give the input back and lift
  // the blocker.
  const Tutorial::Restore unlock = [&t, pickup] {
    SetInput(t, pickup.locked, true);
    t.Block(false);
    return Value();
  };

  t.StartOnce("prep");
  t.Add("prep", [&t, pickup, tokens] {
    Arm(t);
    for (const auto& [event, part] : kFollowed) tokens->emplace_back(event, t.RunOn(pickup.room, event, part));
  });
  t.Add("first", ForItem(t, pickup.item, [&t, unlock](const RewardData& reward) {
          t.BackupSave(BackupOf(reward), unlock);
          t.Block(true);
        }));
  t.Add("next", ForSprite(t, [&t, pickup](const std::string& sprite) {
          SetInput(t, pickup.locked, false);
          t.Show(Spotlight(t.OnInterface(sprite), pickup.arrow));
          // Comes last, when the locked objects no longer take input.
          t.Block(false);
        }));
  t.Add("last", ForSprite(t, [&t] {
          t.Hide();
          t.Block(true);
        }));
  // Two events lead here. The first releases the slot, and the other then finds no sprite to
  // match.
  t.Add("flyend", ForSprite(t, [&t, tokens] {
          t.BackupRelease();
          for (const auto& [event, token] : *tokens) t.bus().RemoveSubscriber(event, token);
        }));
}

void AddHookedRewardPickup(Tutorial& t, const std::string& room, const std::string& item,
                           const TutorialOverlay::Text& text) {
  t.StartIn(room, "prep");
  t.Add("prep", [&t, room] {
    Arm(t);
    t.RunOn(room, "logic:reward_drop", "first");
    t.RunOn(room, "logic:reward_jump", "next");
    t.RunOn(room, kCollected, "flyend");
  });
  t.Add("first", ForItem(t, item, [&t](const RewardData& reward) {
          // Read before "next" puts the lesson's action on the sprite, else that one would be
          // saved as the sprite's own.
          const Action own = t.taps().GetTapTrigger(reward.SpriteName());
          t.BackupSave(BackupOf(reward), [&t, own](const Value& data, bool skip) {
            if (skip) {
              t.taps().SetTapTrigger(data["sprite"].Text(), own);
              t.Block(false);
            }
            return Value();
          });
          t.Block(true);
        }));
  t.Add("next", ForSprite(t, [&t, item, text](const std::string& sprite) {
          t.taps().SetTapTrigger(sprite, [&t, item, sprite] { CollectByHand(t, item, sprite); });
          TutorialOverlay overlay = Spotlight(t.OnInterface(sprite), /*arrow=*/true);
          overlay.text = text;
          t.Show(overlay);
          PulseBlocker(t, kPulseTime);
        }));
  t.Add("flyend", ForSprite(t, [&t] {
          t.Hide();
          // CollectByHand empties the slot before its event, so this runs only for a reward
          // collected in another way. The flag is needed for the restore to lift the blocker,
          // which may still be on from "first".
          t.BackupRelease(/*skip=*/true);
        }));
}

}  // namespace curio::tutorials
