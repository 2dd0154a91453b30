/*
 * Picks the display object that stands for a reward and flies the reward's sprite to it.
 * RewardFlyBegin starts two flights to one target, the object's and a particle trail's. The
 * object's arrival runs RewardFlyNext, which deletes the object, tells the caller, and then adds
 * the burst, the sound and the icon's bounce. Trails and bursts are kept in separate lists, since
 * StopAll clears the first and a timer the second.
 */
#include "game/logic/rewards/reward_flights.h"

#include "base/text.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/ports/hud.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/framework.h"

namespace curio {
namespace {

constexpr std::string_view kFlightLayer = "hub_int_reward_flight";
constexpr std::string_view kTrailEffect = "assets/content/levels/common/fx/reward_trail";
constexpr std::string_view kArrivalEffect = "assets/content/interface/int_common/anims/pfx_obj_dropinv";
constexpr Seconds kArrivalEffectTime = 2;
constexpr Seconds kBounceTime = 0.8;

std::string EffectName(std::string_view object, std::string_view ending) {
  return Concat("pfx_", GetObjectName(object), ending);
}

std::string IconOf(const std::string& target) {
  if (target.starts_with("spr_") && target.ends_with("_icon")) return target;
  return Concat("spr_", GetObjectName(target), "_icon");
}

void Bounce(const Object& icon) {
  // The first key is the icon's present scale, so a bounce restarted halfway goes on from there
  // without a jump. The last key brings it back to 1.
  icon.Animate(Channel::kScale, {{0, icon.scale()},
                                 {0.2, Ease::kInOut, 0.8},
                                 {0.4, Ease::kInOut, 1.2},
                                 {0.6, Ease::kInOut, 0.9},
                                 {kBounceTime, Ease::kInOut, 1.0}});
}

}  // namespace

std::string RewardFlights::GetRewardFlyTarget(const RewardData& reward) {
  // The given button is the target only while the buttons panel is open; otherwise the reward
  // flies to the panel's own object.
  const auto in_buttons_panel = [this](const char* button) {
    return Int<HudOperations>().IsPanelButtonsOpened() ? button : "btn_int_panel_buttons";
  };
  const std::string& name = reward.name;
  const std::string& type = reward.type;

  // A device of no set of the pack, such as the Great Book, is a treasure of the satchel: the set's button would slide
  // in as an empty frame that no set ever fills.
  const bool is_device =
      type == "IT_MTG" && documents().Run(DbQuery::Find("mtgs:name").Like("mtg_" + name)).result.Has("name");
  // An IT_MTG item that the lookup does not find goes on to the tests below, and ends at the
  // inventory button unless its name matches one of them.
  if (is_device || type == "IT_MTGPart") return "btn_int_button_mtg";
  if (type == "IT_Avatar") return "btn_int_panel_top_lft_player";
  if (name == "experience") return "obj_int_panel_top_lft_level";
  if (name == "coin") return "obj_int_panel_top_rgt_gold";
  if (name == "diamond") return "obj_int_panel_top_rgt_diamonds";
  if (type == "IT_Map") return "btn_int_button_map";
  if (type == "IT_TournamentChip") {
    const std::string& room = scene().rooms().current();
    const bool in_hall = room == "int_tourney" || room == "int_tourney_top";
    return in_hall ? "anm_int_panel_topleft_tourney_lft_chips_icon" : "btn_int_button_tourney";
  }
  if (name == "ghosthalloween" || name == "ghostchristmas" || name == "ghostspring")
    return in_buttons_panel("btn_int_button_album");
  if (type == "IT_Puzzle") return in_buttons_panel("btn_int_button_puzzle");
  return "btn_int_button_inventory";
}

// The object must still exist here, since the trail starts from its position on the screen.
void RewardFlights::RewardFlyBegin(const std::string& object, const std::string& target, Action done) {
  sound().PlayEffect("assets/content/audio/aud_subjectfly2");
  const Object trail = scene().Create(Kind::kParticles, EffectName(object, "_taileff"), kFlightLayer);
  trail.SetResource(kTrailEffect).SetPosition(Find(object).ScreenPosition()).SetInput(false).StartParticles();
  // Kept so that StopAll can delete a trail whose flight it cuts short.
  list_effect_dropinv_.push_back(trail);

  // Comes before the flights, so that the map or mtg button has been told to show before anything
  // sets off towards it.
  AnnounceToTarget(target);
  // The strings and the action are captured as copies, since the caller's own may be gone by the
  // time the object lands.
  framework().StdFlyAnimation(object, target, [this, target, object, done] { RewardFlyNext(target, object, done); });
  framework().StdFlyAnimation(trail, target, [trail] { trail.Delete(); });
}

// Deletes the trails only. The flown objects are left to the caller, and the bursts to their
// timer.
void RewardFlights::StopAll() {
  MessageSend("Command_Transporter_StopAnim");
  DeleteEffectDropinv();
}

void RewardFlights::AnnounceToTarget(std::string_view target) {
  if (target == "btn_int_button_mtg") {
    Int<HudOperations>().ButtonMTGShow(/*loading=*/false, /*force=*/true);
  } else if (target == "btn_int_button_map") {
    // Only the mtg and map buttons are told to show. The puzzle button just shares the sound
    // below, and other targets return before it.
    Int<HudOperations>().ButtonMapShow(/*force=*/true);
  } else if (target != "btn_int_button_puzzle") {
    return;
  }
  sound().PlayEffect("assets/content/audio/aud_takecompasspart");
}

void RewardFlights::RewardFlyNext(const std::string& target, const std::string& object, const Action& done) {
  // A missing target is only traced: the arrival below goes by the object's position, so the
  // reward is still reported.
  if (!Find(target).Exists()) trace().Write("WARNING [RewardFlyNext] NOT obj= " + target);
  // Read before the object is deleted, because the burst is shown at this point.
  const Vec2 arrival = Find(object).ScreenPosition();
  Find(object).Delete();
  // Runs before the icon is looked up, so the caller hears of the arrival even when the target has
  // no icon. Without one there is neither a bounce nor a "logic:reward_flyend".
  done();
  ShowArrivalEffect(object, arrival);
  PlayLandingSound(target);

  const Object icon = Find(IconOf(target));
  if (!icon.Exists()) return;
  Bounce(icon);
  // Not the bounce's end action: the next arrival restarts the bounce, and a tutorial may be waiting for this one.
  logic().Timer_Sleep(kBounceTime, [this, object] { bus().CallEventHandler("logic:reward_flyend", object); });
}

void RewardFlights::ShowArrivalEffect(std::string_view object, Vec2 position) {
  const Object effect = scene().Create(Kind::kParticles, EffectName(object, "_dropinv"), kFlightLayer);
  effect.SetResource(kArrivalEffect).SetInput(false).SetPosition(position).RestartParticles();
  effect.AnimateTo(Channel::kAlpha, 1, kArrivalEffectTime, Ease::kLinear, [effect] { effect.Delete(); });
  list_pfx_dropinv_.push_back(effect);
  // One timer serves all the bursts, and its end empties the whole list, not just this effect's
  // entry.
  Find("tmr_delete_pfx_dropinv").StartTimer(kArrivalEffectTime, [this] { DeletePfxDropinv(); });
}

void RewardFlights::PlayLandingSound(std::string_view target) {
  if (Contains(target, "panel_top")) {
    // Coins play two sounds: "obj_int_panel_top_rgt_gold" contains both "panel_top" and "_gold".
    // The other top panel targets play only the second.
    if (Contains(target, "_gold")) sound().PlayEffect("assets/content/audio/aud_coinfall");
    sound().PlayEffect("assets/content/audio/aud_falltop");
  } else if (Contains(target, "int_button_mtg")) {
    sound().PlayEffect("assets/content/audio/aud_intocompasspart");
  } else {
    sound().PlayEffect("assets/content/audio/aud_fallbot");
  }
}

void RewardFlights::DeleteEffectDropinv() {
  for (const Object& trail : list_effect_dropinv_) trail.Delete();
  list_effect_dropinv_.clear();
}

void RewardFlights::DeletePfxDropinv() {
  for (const Object& effect : list_pfx_dropinv_) effect.Delete();
  list_pfx_dropinv_.clear();
}

}  // namespace curio
