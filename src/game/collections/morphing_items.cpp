/*
 * Runs the morph items that appear in a room's slots, get tapped and come back after a cooldown.
 * CreateMorphingItems makes them, and each then circles through ChangePosMorphingItem,
 * AnimMorphingItems and EndCycle, taking a random free slot on each round. A tap takes an item out
 * of that circle and sets its cooldown, which UpdateMorphingItem counts down once a second before
 * placing it again. The `busy` marks in parents_ keep two items out of one slot, and a `time` of
 * -1 in items_ means that the item is circling. The two save methods at the end work apart from
 * this, on the stored counts and rewards.
 */
#include "game/collections/morphing_items.h"

#include <algorithm>

#include "base/random.h"
#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "game/database/collectible_queries.h"
#include "game/database/event_queries.h"
#include "game/database/item_queries.h"
#include "game/logic/rewards/rewards.h"
#include "game/logic/services/popups.h"
#include "game/models/amulet_model.h"
#include "game/ports/hud.h"
#include "game/runtime/names.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

// What a morph looks like during an event: resource and clip for the item in the room, `fly` for
// the sprite that travels to the counter.
struct MorphLook {
  std::string_view event;
  std::string_view resource;
  std::string_view clip;
  std::string_view fly;
};

constexpr MorphLook kLooks[] = {
    {"spring", "assets/content/items_morphs/anims/morph_egg", "morph_egg", "assets/content/interface/resources/egg"},
    {"halloween", "assets/content/items_morphs/anims/morph_pumpkin", "morph_pumpkin",
     "assets/content/interface/resources/pumpkin"},
    {"christmas", "assets/content/items_morphs/anims/morph_snowflakes", "morph_snowflakes",
     "assets/content/interface/resources/snowflake"},
};
// Used when no event runs or the running one has no entry in kLooks.
constexpr MorphLook kPlainLook = {"", "assets/content/items_morphs/anims/morph_flower", "flower_anim",
                                  "assets/content/interface/resources/flower"};

constexpr char kDefaultMorph[] = "morph_flower";
constexpr char kChristmasMorph[] = "morph_snowflakes";
constexpr char kShorteningAmulet[] = "amulet_morph_cooldown_dec";
constexpr char kCancellingAmulet[] = "amulet_morph_cooldown_cancel";
constexpr char kClock[] = "tmr_morphing";
constexpr char kCounter[] = "int_panel_morphs";
constexpr char kCounterTarget[] = "obj_int_panel_morphs_item";

// The id under which a reset written by the layer itself puts its reward.
constexpr int kResetRewardId = 666123;
// Corner and size, so a square of 40 by 40 centred on the item.
constexpr Rect kTapArea{-20, -20, 40, 40};
constexpr Seconds kTick = 1;
constexpr Seconds kFadeIn = 1.2;
constexpr Seconds kOnStage = 2;
constexpr Seconds kFadeOut = 1.2;
constexpr Seconds kFlyFadeIn = 0.2;
constexpr Seconds kCollectedFade = 0.3;

}  // namespace

// Forgets the items and slots of before and lets the next CreateMorphingItems start the clock
// again. The operations capture `this`, so they must not be called after the module is gone.
void MorphingItems::Init() {
  parents_.clear();
  items_.clear();
  list_fly_.clear();
  created_timer_ = false;
  CollectionOperations& operations = Int<CollectionOperations>();
  operations.CreateMorphingItems = [this](const MorphPlacement& placement) { return CreateMorphingItems(placement); };
  operations.DeleteListFlyMorphs = [this] { DeleteListFlyMorphs(); };
  operations.ChangeMorphingStateSave = [this](const std::string& morph) { ChangeMorphingStateSave(morph); };
  operations.ResetMorphItemSave = [this](const std::string& morph) { ResetMorphItemSave(morph); };
}

// A room may pass more items than it has slots; the surplus is left out, since every item must find a slot.
bool MorphingItems::CreateMorphingItems(const MorphPlacement& placement) {
  const std::optional<std::string> event = logic().GetCurrentEvent();
  // The name chosen here is also stored as collected_item, so during christmas the cooldown is
  // read from that morph's entry as well.
  const std::string item = event == "christmas" ? kChristmasMorph : placement.collected_item;
  // The slots are shared, not copied, so `busy` marks show to whoever else holds the vector. A
  // missing list becomes an empty one, which makes the count below 0 and spares later code a null
  // check.
  const MorphSlots slots = placement.position ? placement.position : std::make_shared<std::vector<MorphSlot>>();
  parents_[placement.locate] = slots;

  const MorphLook* look = &kPlainLook;
  for (const MorphLook& seasonal : kLooks) {
    if (seasonal.event == event) look = &seasonal;
  }
  const int count = std::min(placement.count_items, static_cast<int>(slots->size()));
  const std::string stem = Concat("spr_", GetObjectName(placement.locate), "_", item, "_");
  for (int i = 1; i <= count; ++i) {
    const std::string name = Concat(stem, i);
    items_[name] = MorphItemState{.parent = placement.locate, .position = 0, .time = 0, .collected_item = item};
    // Names are built from room, item and number, so entering a room again yields the same ones;
    // an object left from before has to go first.
    Find(name).Delete();
    scene()
        .Create(Kind::kAnimation, name, Find(placement.locate))
        .SetResource(look->resource)
        .SetClip(look->clip)
        .SetAlpha(0)
        .SetInput(false)
        .SetPlaying(false)
        .SetInputRect(kTapArea);
    taps().Wire(name, {.anim_type = TapAnimation::kPlain});
    taps().SetTapTrigger(name, [this, name] { ClickMorphingItem(name); });
    ChangePosMorphingItem(name);
  }
  // UpdateMorphingItem re-arms itself, so it is started once after Init. Calling it for another
  // room would take an extra second off the cooldowns.
  if (!std::exchange(created_timer_, true)) UpdateMorphingItem();
  return true;
}

// Null when the item has no slot yet, as position 0 stands for that, or when its parent is
// unknown. Positions count from 1, the vector from 0.
MorphSlot* MorphingItems::SlotOf(const MorphItemState& state) {
  const auto parent = parents_.find(state.parent);
  if (parent == parents_.end() || state.position < 1 || state.position > static_cast<int>(parent->second->size()))
    return nullptr;
  return &(*parent->second)[state.position - 1];
}

void MorphingItems::ChangePosMorphingItem(const std::string& item) {
  MorphItemState& state = items_.at(item);
  const MorphSlots& slots = parents_.at(state.parent);
  std::vector<int> free;
  for (int number = 1; number <= static_cast<int>(slots->size()); ++number) {
    if (!(*slots)[number - 1].busy) free.push_back(number);
  }
  // A new item that finds no free slot keeps its `time` of 0, which UpdateMorphingItem takes for a
  // finished cooldown, so it tries again at each tick until a slot is free.
  if (free.empty()) return;
  state.position = decoration().Pick(free);
  // Takes the item off the cooldown clock while it circles.
  state.time = -1;
  MorphSlot& slot = (*slots)[state.position - 1];
  slot.busy = item;
  Find(item)
      .SetPosition(slot.position)
      .SetColor({1, 1, 1})
      .SetAlpha(1)
      .SetAngle(slot.angle.value_or(0))
      .SetScale(slot.scale.value_or(1));
  AnimMorphingItems(item, /*with_pause=*/true);
}

void MorphingItems::AnimMorphingItems(const std::string& item, bool with_pause) {
  const Seconds pause = decoration().Int(1, 9) / 10.0;
  const Seconds absence = decoration().Int(400, 600) / 100.0;
  const MorphSlot* slot = SlotOf(items_.at(item));
  const double full = slot && slot->alp ? *slot->alp : 1.0;
  const Object object = Find(item);

  const Action absent = [this, item, object, absence] {
    // Animating from 0 to 0 serves as a wait. Because the waits and fades share the alpha channel,
    // stopping that channel in ClickMorphingItem breaks the round. Input goes off here, so an item
    // can be tapped from the start of its fade-in to the end of its fade-out.
    object.SetInput(false).Animate(Channel::kAlpha, {{0, 0.0}, {absence, 0.0}}, [this, item] { EndCycle(item); });
  };
  const Action hide = [object, full, absent] { object.Animate(Channel::kAlpha, {{0, full}, {kFadeOut, 0.0}}, absent); };
  const Action on_stage = [object, full, hide] {
    object.Animate(Channel::kAlpha, {{0, full}, {kOnStage, full}}, hide);
  };
  const Action show = [object, full, on_stage] {
    object.SetInput(true).SetPlaying(true).Animate(Channel::kAlpha, {{0, 0.0}, {kFadeIn, full}}, on_stage);
  };
  if (with_pause) {
    object.Animate(Channel::kAlpha, {{0, 0.0}, {pause, 0.0}}, show);
  } else {
    show();
  }
}

void MorphingItems::EndCycle(const std::string& item) {
  // The old slot is freed before a new one is picked, so the item may draw the same slot again and
  // a room with a single slot still works.
  if (MorphSlot* slot = SlotOf(items_.at(item))) slot->busy.reset();
  ChangePosMorphingItem(item);
}

// Falls back to the default both without an event and for an event whose entry names no morph.
std::string MorphingItems::CurrentMorph() {
  const std::optional<std::string> event = logic().GetCurrentEvent();
  if (!event) return kDefaultMorph;
  const Value morph = database().events().GetEventInfo(*event)["morph"];
  return morph.IsNothing() ? kDefaultMorph : morph.Text();
}

void MorphingItems::ClickMorphingItem(const std::string& item) {
  const auto found = items_.find(item);
  if (found == items_.end()) return;
  MorphItemState& state = found->second;
  logic().popups().SavePopupPosition();
  const std::string morph = CurrentMorph();
  MessageSend("Request_Logic_TryCollectMorphItem", Record{{"name", morph}});
  const double cooldown = database().items().GetAmuletInfo(state.collected_item)["cooldown"].Number();
  if (MorphSlot* slot = SlotOf(state)) slot->busy.reset();
  // A value other than -1 hands the item to UpdateMorphingItem. A cooldown of 0 brings it back at
  // the next tick.
  state.time = cooldown;

  const Object object = Find(item);
  // The round must end here, or EndCycle would place the item again while it is cooling down.
  object.SetInput(false).SetPlaying(false).Stop(Channel::kAlpha);
  // The sprite hangs under the counter, not in the room, so its start goes by way of screen
  // coordinates.
  const Vec2 start = object.ScreenPosition();
  const std::optional<MorphInfo> progress = database().collectibles().GetMorphInfo(morph);

  const MorphLook* look = &kPlainLook;
  for (const MorphLook& seasonal : kLooks) {
    if (seasonal.event == logic().GetCurrentEvent()) look = &seasonal;
  }
  // The random number lets a new flight of the same item begin while an earlier one is still in
  // the air; if the number repeats, the older sprite is removed.
  const std::string fly = Concat(item, "_fly_", decoration().Int(1, 100));
  const Object counter = Find(kCounter);
  Find(fly).Delete();
  const Object sprite = scene().Create(Kind::kSprite, fly, counter);
  sprite.SetResource(look->fly).SetPosition(counter.FromScreen(start)).SetAlpha(0).SetInput(false);
  list_fly_.push_back(fly);
  // The effects' names are derived from the sprite's and listed too, so that DeleteListFlyMorphs
  // clears them along with it.
  list_fly_.push_back(Concat("pfx_", GetObjectName(fly), "_taileff"));
  sprite.AnimateTo(Channel::kAlpha, 1, kFlyFadeIn, Ease::kLinear, [this, fly, progress] {
    logic().rewards().MorphFly(fly, kCounterTarget, [this, fly, progress] {
      list_fly_.push_back(Concat("pfx_", GetObjectName(fly), "_dropinv"));
      if (!progress) return;
      // Shows the surplus past a full set: 12 with a maximum of 10 shows 2, while exactly 10 still
      // shows 10.
      const int count = progress->count > progress->count_max ? progress->count - progress->count_max : progress->count;
      Int<HudOperations>().PanelMorphsUpdateCount(count, /*instant=*/false);
    });
  });
  object.AnimateTo(Channel::kAlpha, 0, kCollectedFade);
  Int<HudOperations>().PanelMorphsShow();
}

std::optional<double> MorphingItems::CooldownFactor() {
  const AmuletModel* amulets = FindModel<AmuletModel>(modules());
  if (!amulets || !amulets->IsAmuletActive(kShorteningAmulet)) return std::nullopt;
  const std::string modifier = database().items().GetAmuletInfo(kShorteningAmulet)["modifier"].Text();
  const double factor = database().items().GetModifierInfo(modifier)["effectFactor"].Number();
  // Turns the stored factor into seconds per tick: 0.5 becomes 2. Zero or less counts as no
  // amulet, which also avoids a division by zero.
  return factor > 0 ? std::optional(1 / factor) : std::nullopt;
}

void MorphingItems::UpdateMorphingItem() {
  Object clock = Find(kClock);
  if (!clock.Exists()) clock = scene().Create(Kind::kTimer, kClock, scene().interface_layer());
  clock.StartTimer(kTick, [this] { UpdateMorphingItem(); });

  const std::optional<double> factor = CooldownFactor();
  const AmuletModel* amulets = FindModel<AmuletModel>(modules());
  const bool cancelled = amulets && amulets->IsAmuletActive(kCancellingAmulet);
  std::vector<std::string> back;
  for (auto& [item, state] : items_) {
    double time = state.time;
    // The added 1 makes up for the second taken off below, so a factor of 2 brings 10 to 9 here
    // and to 8 in all. The test keeps the time from falling below zero.
    if (factor && time > *factor) time = time - *factor + 1;
    // Capped at 1, the time reaches 0 two lines on, and the item returns in this same tick.
    if (cancelled && time > 1) time = 1;
    if (time > 0) time -= 1;
    // Must look at the old value, before the next line overwrites it; circling items at -1 are
    // thereby left out of `back`.
    const bool cooling = state.time != -1;
    state.time = time;
    if (cooling && time <= 0) back.push_back(item);
  }
  for (const std::string& item : back) ChangePosMorphingItem(item);
}

void MorphingItems::DeleteListFlyMorphs() {
  for (const std::string& name : std::exchange(list_fly_, {})) Find(name).Delete();
}

}  // namespace curio::collections

namespace curio::collections {

void MorphingItems::ChangeMorphingStateSave(const std::string& morph) {
  // One catch raises two counts, the progress towards the morph's reward and the number among the
  // player's items.
  for (const char* collection : {"player/morph:name", "player/items:name"}) {
    const Value record = documents().Run(DbQuery::Find(collection).Like(morph)).result;
    documents().Upsert(collection, morph, Record{{"count", record["count"].Int() + 1}});
  }
}

void MorphingItems::ResetMorphItemSave(const std::string& morph) {
  // The reward paid out is the one already stored with the morph. It is read before the Upsert
  // below replaces it with the next.
  const Value granted = documents().Run(DbQuery::Find("player/morph:name").Like(morph)).result["reward"];
  const Value choices = database().items().GetAmuletInfo(morph)["rewards"];
  // Without a list of choices the same reward is set again for the next round.
  const Value next = choices.Items().empty() ? granted : random().Pick(choices.Items());
  documents().Upsert("player/morph:name", morph, Record{{"count", 0}, {"reward", next}});
  // The reward is written before the calls below, since MsgAddNewReward is handed nothing but its
  // id.
  documents().Run(DbQuery::Insert("player/rewards",
                                  Record{{"id", kResetRewardId},
                                         {"name", granted["name"]},
                                         {"count", granted["count"]},
                                         {"from", Record{{"type", "room"}, {"name", scene().rooms().current()}}}}));
  logic().rewards().MsgAddNewReward(kResetRewardId);
  logic().rewards().ExecuteRewardQueueExternal();
}

}  // namespace curio::collections
