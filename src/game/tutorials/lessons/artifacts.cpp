// The artifacts of the main quest line: each one's pick-up, whether it drops on the map or lies in a zone's window.

#include <memory>

#include "game/logic/logic.h"
#include "game/logic/quests/quests.h"
#include "game/logic/rewards/reward_data.h"
#include "game/runtime/event_bus.h"
#include "game/tutorials/engine/reward_pickup.h"
#include "game/tutorials/engine/steps.h"
#include "game/tutorials/engine/tutorial_engine.h"
#include "game/tutorials/lessons/lessons.h"
#include "game/ui/taps.h"

namespace curio::tutorials {
namespace {

constexpr Vec2 kSpotlight{1.5, 1.5};

struct Artifact {
  const char* item;
  // The map room where it drops, and the map objects there that must not take the spotlight's taps; none for an
  // artifact that a zone yields.
  const char* room = nullptr;
  std::vector<std::string> devices = {};
};

// In the order of the main quest line.
const Artifact kArtifacts[] = {
    {"keyring", "rm_castlesquare", {"act_castlesquare_mtg_compass", "act_castlesquare_chr_ironknight"}},
    {"diary", "rm_castlesquare", {"act_castlesquare_mtg_keyring"}},
    {"vial", "rm_casemate", {"act_casemate_mtg_diary"}},
    {"amulet", "rm_casemate", {"act_casemate_mtg_vial"}},
    {"runesring", "rm_casemate", {"act_casemate_mtg_amulet"}},
    {"lifecircledisc", "rm_mysterychamber", {"act_undergrotto_mtg_runesring"}},
    {"energystorage", "rm_mysterychamber", {"act_undergrotto_mtg_lifecircledisc"}},
    {"griffinhorn", "rm_castlegate", {"act_mysterychamber_mtg_energystorage"}},
    {"expedlamp", "rm_castlegate", {"act_castlegate_mtg_griffinhorn"}},
    {"thunderbird", "rm_townsquare", {"act_townsquare_mtg_expedlamp"}},
    {"gatewheel", "rm_runegarden", {"act_runegarden_mtg_thunderbird"}},
    {"dwarfsymbol", "rm_farstation", {"act_runegarden_mtg_gatewheel"}},
    {"fairysnake", "rm_farstation", {"act_farstation_mtg_dwarfsymbol"}},
    {"dwarfcrown", "rm_cloudpier", {"act_cloudpier_mtg_fairysnake"}},
    {"ghostblade", "rm_farstation", {"act_runegarden_mtg_dwarfcrown"}},
    {"worldtree", "rm_runegarden", {"act_runegarden_mtg_ghostblade"}},
    {"naturebless", "rm_subwaystation", {"act_subwaystation_mtg_worldtree"}},
    {"runescroll", "rm_limbenter", {"act_limbenter_mtg_naturebless"}},
    {"livewater", "rm_mysterychamber", {"act_mysterychamber_mtg_runescroll"}},
    {"dragontongue", "rm_towergate", {"act_towergate_mtg_livewater"}},
    {"eternalcall"},
    {"breakerfetters"},
    {"alchemicalseal"},
    {"greatbook"},
    {"portalactivator"},
    {"lighthouseheart", "rm_harbor"},
    {"guide"},
};

// The zone's window shows the reward where it was won, with no hop: the lesson takes its tap over at once, and ends
// when the quest is completed, which the core does once the reward is booked.
void AddZonePickup(Tutorial& t, const std::string& item, bool blocks) {
  const auto drop = std::make_shared<EventToken>();
  t.StartOnce("prep");
  t.Add("prep", [&t, drop] {
    Arm(t);
    *drop = t.RunOn(kInstant, "logic:reward_drop", "first");
  });
  t.Add("first", [&t, item](const Value& param) {
    const RewardData reward = RewardData::FromValue(param);
    if (!t.HasBackup() || reward.name != item) return;
    const std::string sprite = reward.SpriteName();
    t.BackupSave(t.taps().GetTapTrigger(sprite), [&t, sprite](const Value& own, bool) {
      t.taps().SetTapTrigger(sprite, own.GetAction());
      return own;
    });
    t.taps().SetTapTrigger(sprite, t.Part("last"));
    // The zone spreads its rewards side by side after this report, so the spotlight waits a frame for their places.
    t.logic().Timer_Sleep(0, [&t, sprite] {
      if (t.HasBackup()) t.Show({.hole = {{t.OnInterface(sprite), kSpotlight}}});
    });
    t.RunOn(kInstant, "qc:" + t.id(), "flyend", Once::kYes);
  });
  t.Add("last", [&t, blocks] {
    t.Hide();
    if (const Action own = t.BackupRelease().GetAction()) own();
    if (blocks) t.Block(true);
  });
  t.Add("flyend", [&t, blocks, drop] {
    if (blocks) t.Block(false);
    // A reward collected quietly never ran "last": its spotlight would go on swallowing presses.
    t.Hide();
    t.BackupRelease();
    if (*drop) t.bus().RemoveSubscriber("logic:reward_drop", *drop);
    *drop = {};
  });
}

void AddCallEnd(Tutorial& t) {
  t.RunOn(kInstant, "qs:qst_show_btn_mtg_eternalcall", "end", Once::kYes);
  t.Add("end", [&t] {
    if (t.IsCompleted()) t.logic().quests().TryCompleteQuest("qst_show_btn_mtg_eternalcall");
  });
}

}  // namespace

void AddArtifactTutorials(TutorialEngine& engine) {
  for (const Artifact& artifact : kArtifacts) {
    Tutorial& t = engine.Get(Concat("get_", artifact.item));
    if (artifact.room) {
      AddRewardPickup(t, {artifact.room, artifact.item, artifact.devices, /*arrow=*/false});
    } else {
      const bool is_call = std::string_view(artifact.item) == "eternalcall";
      AddZonePickup(t, artifact.item, /*blocks=*/!is_call);
      if (is_call) AddCallEnd(t);
    }
  }
}

}  // namespace curio::tutorials
