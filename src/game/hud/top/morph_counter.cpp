/*
 * Shows the progress towards a morph reward in a panel that slides in, holds for 3 seconds and
 * leaves by itself. Other code drives it through the HudOperations callbacks set in Init. stored_
 * is a copy of the database record, read again after each hide and each grant, and Show works from
 * that copy. A full count plays the reward effect and starts a timer, and GrantReward then
 * requests the reset, reads the record again and runs the reward queue.
 */
#include "game/hud/top/morph_counter.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/database/event_queries.h"
#include "game/database/item_queries.h"
#include "game/hud/hud_button.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/rewards/rewards.h"
#include "game/ports/collections.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"

namespace curio::hud {
namespace {

constexpr Size kBodySize = {280, 50};
constexpr Seconds kHoldTime = 3;
constexpr Seconds kQuickHideDelay = kSlideTime + 0.2;
constexpr Seconds kGrantDelay = 0.4;
constexpr Color kShortColor = {1, 0.2235, 0.1215};
constexpr Color kFullColor = {1, 1, 1};
constexpr double kSwell = 1.2;
constexpr double kRewardScale = 0.35;

constexpr std::pair<std::string_view, std::string_view> kSeasonalIcons[] = {
    {"christmas", "assets/content/interface/resources/snowflake"},
    {"spring", "assets/content/interface/resources/egg"},
    {"halloween", "assets/content/interface/resources/pumpkin"},
};

}  // namespace

void MorphCounter::Init() {
  const Size screen = cmn().GetScreenSize();
  body().SetPosition(screen.w / 2, -ShownY()).SetScale(cmn().GetInterfaceScale());
  // Shrunk to the body, so that the next morphing item in the room can still be tapped.
  catcher()
      .SetInputRect(Rect::Centered(screen))
      .SetScale(kBodySize.w / screen.w, kBodySize.h / screen.h)
      .SetHandler(Trigger::kPress, [] {});
  hidden_ = true;
  ReadRecord();

  HudOperations& hud = Int<HudOperations>();
  hud.PanelMorphsShow = [this] { Show(); };
  hud.PanelMorphsHide = [this] { Hide(); };
  hud.PanelMorphsUpdateCount = [this](int count, bool instant) { AnimChangeCount(count, instant); };
  hud.PanelMorphsIsHide = [this] { return hidden_; };
  hud.PanelMorphsUpdate = [this] { ShowStoredRecord(); };

  // Moved out of the panel, the grant timer doesn't depend on the panel's root, which Hide
  // switches off.
  Find("tmr_int_panel_morphs_reward").AttachTo(scene().interface_layer());
  // Outside these events the icon keeps its own picture.
  for (const auto& [event, icon] : kSeasonalIcons) {
    if (logic().GetCurrentEvent() == event) Find("spr_int_panel_morphs_item_icon").SetResource(icon);
  }
}

void MorphCounter::Show() {
  // A record that is already full starts its grant here, and the surplus is what the panel shows:
  // 12 of 10 plays the effect and then appears as 2.
  if (IsFull(stored_.count)) {
    CheckCountFull(stored_.count);
    stored_.count -= stored_.count_max;
  }
  Find("int_panel_morphs").SetShown(true);
  // A show while the panel is out only starts the hold afresh, so the 3 seconds count from the
  // latest call.
  if (!hidden_) return Hold();

  hidden_ = false;
  bus().CallInstantEventHandler("int_panel_morphs:show");
  body().AnimateTo(Channel::kY, ShownY(), kSlideTime, Ease::kOut, [this] { Hold(); });
  Update(stored_, /*instant=*/true);
}

// The body animates from its shown place to the same place, which serves as the timer. It uses the
// channel of the slides, so a later slide takes over from the hold.
void MorphCounter::Hold() {
  catcher().SetInput(true);
  body().Animate(Channel::kY, {{0, ShownY()}, {kHoldTime, ShownY()}}, [this] { Hide(); });
}

void MorphCounter::Hide() {
  if (hidden_) return;
  // Set as the slide begins, so a Show during the slide counts as a new show and brings the panel
  // back.
  hidden_ = true;
  catcher().SetInput(false);
  body().AnimateTo(Channel::kY, -ShownY(), kSlideTime, Ease::kOut, [this] {
    Find("int_panel_morphs").SetShown(false);
    bus().CallInstantEventHandler("int_panel_morphs:hide");
  });
  Int<CollectionOperations>().DeleteListFlyMorphs();
  ReadRecord();
}

void MorphCounter::HideQuickly() {
  Find("tmr_int_panel_morphs").StartTimer(kQuickHideDelay, [this] { body().SetY(-ShownY()); });
}

void MorphCounter::ShowStoredRecord() {
  ReadRecord();
  hidden_ = false;
  // An inactive root would never end the move, and the counter would count as shown for good.
  Find("int_panel_morphs").SetShown(true);
  // The move lasts the whole hold time, so its end is also the moment to hide. For a panel already
  // in place it is a plain wait.
  body().AnimateTo(Channel::kY, ShownY(), kHoldTime, Ease::kOut, [this] { Hide(); });
  Update(stored_, /*instant=*/false);
}

void MorphCounter::Update(const MorphInfo& morph, bool instant) {
  Find("txt_int_panel_morphs_counter_count_max").SetNumber(morph.count_max);
  AnimChangeCount(morph.count, instant);
  Find("txt_int_panel_morphs_reward_count").SetNumber(morph.reward["count"].Int());
  Find("spr_int_panel_morphs_reward_icon")
      .SetResource(database().items().GetItemRes(morph.reward["name"].Text()).value_or(""));
}

// The colour is settled when the pulse ends and goes by shown_count_, not by the count of this
// call, so it fits the latest number if another update came in between.
void MorphCounter::AnimChangeCount(int count, bool instant) {
  shown_count_ = count;
  const Object text = Find("txt_int_panel_morphs_counter_count").SetNumber(count).SetTextColor(kShortColor);
  if (!instant) {
    text.Animate(Channel::kScale, {{0, 1.0}, {0.1, Ease::kOut, kSwell}, {0.2, Ease::kOut, 1.0}},
                 [this, text] { text.SetTextColor(IsFull(shown_count_) ? kFullColor : kShortColor); });
  }
  CheckCountFull(count);
}

// The icon swells from 0.35 to 0.42 and shrinks to nothing at 0.4 seconds, which is also the grant
// delay. The reward's picture can thus change while the icon has no size, before it grows back.
void MorphCounter::CheckCountFull(int count) {
  if (!IsFull(count)) return;
  const Object icon = Find("spr_int_panel_morphs_reward_icon").AnimateTo(Channel::kAlpha, 1.0, 0.2, Ease::kOut);
  icon.Animate(Channel::kScale, {{0, kRewardScale}, {0.2, Ease::kOut, kRewardScale * kSwell}, {0.4, Ease::kOut, 0.0}},
               [icon] { icon.SetAlpha(1).AnimateTo(Channel::kScale, kRewardScale, 0.2, Ease::kOut); });
  Find("pfx_obj_int_panel_morphs_reward").SetActive(true).SetVisible(true).StartParticles();
  sound().PlayEffect("assets/content/audio/aud_ho_get");
  Find("tmr_int_panel_morphs_reward").StartTimer(kGrantDelay, [this] { GrantReward(); });
}

void MorphCounter::GrantReward() {
  logic().map_objects().SetLastSlotPos();
  Find("pfx_obj_int_panel_morphs_reward").StopParticlesAtOnce().SetActive(false).SetVisible(false);
  MessageSend("Request_Logic_TryResetMorphItem", Record{{"name", MorphName()}});
  // With the count from before the grant, the next show would ask for the reward again.
  ReadRecord();
  // Update checks the count again, so a record that is still full after the reset starts another
  // grant.
  Update(stored_, /*instant=*/false);
  logic().rewards().ExecuteRewardQueueExternal();
}

// Without a current event, or with one that names no morph, the name is morph_flower.
std::string MorphCounter::MorphName() const {
  return database().events().GetEventInfo(logic().GetCurrentEvent().value_or(""))["morph"].Text("morph_flower");
}

void MorphCounter::ReadRecord() { stored_ = database().collectibles().GetMorphInfo(MorphName()).value_or(MorphInfo()); }

// Half the body's height on screen: at scale 1.5 it is 25 * 1.5 = 37.5. At that y the body's edge
// meets the top of the screen, and at the negative value the body is just outside.
double MorphCounter::ShownY() const { return kBodySize.h / 2 * cmn().GetInterfaceScale(); }

}  // namespace curio::hud
