/*
 * Collects newly caught items by group and plays them into the album's page in two stages. OnCatch
 * counts a catch in pending_. CatchedList_Show drops a copy of each pending item onto a dimmed
 * layer and waits for a tap, and CatchedList_Anim then flies the copies to their cells, taking
 * each item out of pending_ as it lands. FinishPlacing clears up after a completed show, and
 * CatchedList_Hide does so at a close at any stage. The page itself is reached only through
 * AlbumPage.
 */
#include "game/collections/album_reveal.h"

#include <array>
#include <vector>

#include "base/random.h"
#include "engine/sound.h"
#include "game/collections/album_catalogue.h"
#include "game/collections/fly_in_patterns.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/cmn.h"
#include "game/ui/dialogs.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

// Where the items land, by position from 1: three rows of three, and a tenth on the middle row.
constexpr std::array<Vec2, 10> kGlobeLandings = {{{-200, -160},
                                                  {55, -160},
                                                  {255, -160},
                                                  {-200, 0},
                                                  {55, 0},
                                                  {255, 0},
                                                  {-200, 160},
                                                  {55, 160},
                                                  {255, 160},
                                                  {-145, 0}}};
constexpr std::array<Vec2, 10> kEggLandings = {
    {{-310, -180}, {0, -180}, {310, -180}, {-310, 0}, {0, 0}, {310, 0}, {-310, 180}, {0, 180}, {310, 180}, {-200, 0}}};

// Item k waits 0.2 * k seconds in both stages. The third one starts falling at 0.6, has landed at
// 0.9 and is at full size at 1.1.
constexpr Seconds kStagger = 0.2;
constexpr Seconds kFall = 0.3;
constexpr Seconds kGrow = 0.5;
constexpr Seconds kFly = 0.3;
constexpr double kBeyondTheTop = 230;
constexpr double kStartScale = 0.2;
constexpr double kDimmed = 0.8;
constexpr Seconds kDimming = 0.3;
constexpr Seconds kAmbienceFade = 0.5;

constexpr char kFallSound[] = "assets/content/int_dialog_albumghosts/audio/aud_drop_ghost_album";
constexpr char kPlaceSound[] = "assets/content/int_dialog_albumghosts/audio/aud_set_ghost_album";
constexpr char kAmbience[] = "assets/content/int_dialog_albumghosts/audio/aud_ghost_album_env";

// The first three globe groups glow in the colours of their metals.
std::optional<std::string_view> GlobeGlow(std::string_view group) {
  if (group == "bronze") return "goldenglobe_light2";
  if (group == "gold") return "silverglobe_light";
  if (group == "silver") return "bronzeglobe_light";
  return std::nullopt;
}

}  // namespace

void AlbumReveal::Init(const AlbumLook& look, const AlbumCatalogue& catalogue, AlbumPage& page) {
  look_ = &look;
  catalogue_ = &catalogue;
  page_ = &page;
  pending_.clear();
}

Object AlbumReveal::Part(std::string_view kind, std::string_view role) const {
  return Find(Concat(kind, "_", look_->module, "_", role));
}

// The egg album has nine cells for each group; the globe album has 6, 9 or 10, depending on the
// page.
int AlbumReveal::CellsOf(std::string_view group) const {
  const std::optional<int> index = catalogue_->IndexOf(group);
  if (!index) return 0;
  return look_->globe ? look_->Globe(*index).cells : 9;
}

// A report of an item that its group's page does not draw would have no cell to fly to.
void AlbumReveal::OnCatch(const Value& info) {
  const std::string group = info["group"].Text();
  const std::string name = info["name"].Text();
  if (group.empty() || name.empty()) return;
  const std::vector<Value>& items = catalogue_->ItemsOf(group);
  // Only the first items that fit on the page count: with 12 items in the catalogue and 9 cells, a
  // catch of the tenth is ignored. A group that is not in the album gives 0, so nothing is added.
  const int drawn = std::min(CellsOf(group), static_cast<int>(items.size()));
  for (int k = 0; k < drawn; ++k) {
    if (items[k]["name"].TextView() == name) return CatchedList_AddItem(group, name);
  }
}

// Creates the group and the item at the first catch; a second catch of the same item makes its
// count 2, yet still one falling copy.
void AlbumReveal::CatchedList_AddItem(const std::string& group, const std::string& item) { ++pending_[group][item]; }

// The pointer leads into pending_ and is good only until the group is erased, so fetch it anew
// rather than keep it.
const PendingMap* AlbumReveal::CatchedList_GetByGroup(std::string_view group) const {
  const auto found = pending_.find(group);
  return found == pending_.end() ? nullptr : &found->second;
}

// The names come in the map's alphabetical order, not in the order of the album's tabs.
std::vector<std::string> AlbumReveal::PendingGroups() const {
  std::vector<std::string> groups;
  for (const auto& [group, items] : pending_) groups.push_back(group);
  return groups;
}

void AlbumReveal::CatchedList_Show(const std::string& group, int index) {
  const PendingMap* pending = CatchedList_GetByGroup(group);
  if (!pending) return;
  // The map shrinks as the items land, so the order is taken once, here, and kept for the placing.
  std::vector<std::string> items;
  for (const auto& [item, count] : *pending) {
    if (page_->GetCellIndex(item)) items.push_back(item);
  }
  const int n = static_cast<int>(items.size());
  // Leaves before the blocker or the exit is touched, so a show that cannot run changes nothing
  // and the catches stay pending.
  if (n == 0 || n > kMostLandings) return;
  // The pattern lists landing positions from 1, one for each item. An entry of 5 picks
  // landings[4], which is (55, 0) for the globes.
  const std::vector<int>& pattern = decoration().Pick(LandingPatterns(n));
  const std::array<Vec2, 10>& landings = look_->globe ? kGlobeLandings : kEggLandings;

  dialogs().UniversalBlockerActivate(true);
  const Object layer = Part("obj", "mid_ball_anims");
  const Object exit = Part("btn", "top_exit");
  exit.SetInput(false);
  // Vertical positions grow downwards from the middle: on a screen 600 high the copies start at
  // -300 - 230 = -530, above the top edge.
  const double start_y = -cmn().GetScreenSize().h / 2 - kBeyondTheTop;
  for (int k = 1; k <= n; ++k) {
    const std::string& item = items[k - 1];
    const Seconds at = kStagger * k;
    const Vec2 landing = landings[pattern[k - 1] - 1];
    // The suffix keeps the copies apart. The lookups below, and the one in CatchedList_Anim, find
    // a copy's objects by the same item name.
    const Object copy = Part("obj", "anim_item").Clone("_" + item).AttachTo(layer);
    const Value icons = catalogue_->Info(item)["icons"];
    Find(Concat("spr_", look_->module, "_anim_item_icon_", item)).SetResource(icons.At(0).Text()).SetClip(item);
    const Object glow = Find(Concat("anm_", look_->module, "_anim_item_bg_", item));
    if (look_->globe) {
      if (const std::optional<std::string_view> clip = GlobeGlow(group)) glow.SetClip(*clip);
      glow.SetPlaying(true);
    }
    copy.SetShown(true).SetPosition(landing.x, start_y).SetScale(kStartScale).SetAlpha(0);
    copy.SetAngle(decoration().Pick(kLandingTilts));
    // The repeated start value holds the copy still until its turn. All the animations can thus be
    // started at once and still run one after another.
    copy.Animate(Channel::kY, {{0, start_y}, {at, start_y}, {at + kFall, landing.y}});
    copy.Animate(Channel::kAlpha, {{0, 0.0}, {at, 0.0}, {at + kFall, 1.0}});
    copy.Animate(Channel::kScale, {{0, kStartScale}, {at, kStartScale}, {at + kGrow, 1.0}},
                 [this] { dialogs().UniversalBlockerActivate(false); });
    exit.Animate(Channel::kAlpha, {{0, 1.0}, {at, 1.0}, {at + kFall, 0.0}});
    // Each sound starts one stagger ahead of its item's fall, so the first plays with no delay.
    logic().Timer_Sleep(at - kStagger, [this] { sound().PlayEffect(kFallSound); });
  }

  layer.SetShown(true);
  const Object dimming = Part("spr", "mid_ball_anims_blackback");
  dimming.SetActive(true).SetVisible(true).AnimateTo(Channel::kAlpha, kDimmed, kDimming);
  // The tap comes after this method has returned, so the handler keeps its own copies of the group
  // and the list.
  taps().SetTapTrigger(layer.name(), [this, group, index, items] { CatchedList_Anim(group, index, items); });
  ld().PlayEnvTrack(kAmbience);
}

void AlbumReveal::CatchedList_Anim(const std::string& group, int index, const std::vector<std::string>& items) {
  const Object layer = Part("obj", "mid_ball_anims");
  // Turns the layer deaf at once, so that a second tap cannot start the placing again.
  layer.SetInput(false);
  dialogs().UniversalBlockerActivate(true);
  const double icon_scale = Part("spr", "item_icon").scale().x;
  const int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    const std::string item = items[k - 1];
    const Seconds at = kStagger * k;
    const std::optional<int> cell = page_->GetCellIndex(item);
    const Object copy = Find(Concat("obj_", look_->module, "_anim_item_", item));
    // An item skipped here is not shown landing; its pending entry goes with the whole group in
    // FinishPlacing.
    if (!cell || !copy.Exists()) continue;
    // The copies are children of the layer, so the cell's position has to be taken in the layer's
    // space.
    Vec2 target = Find(page_->GetCellObj(*cell)).PositionIn(layer);
    double scale = icon_scale;
    // Eggs land at their group's own size and height: for group 5 the scale is 0.6 and the target
    // lies 40 below the cell's position.
    if (!look_->globe) {
      scale = look_->Egg(index).caught_scale;
      target.y += look_->Egg(index).caught_y;
    }
    copy.Animate(Channel::kPosition, {{0, copy.position()}, {at, copy.position()}, {at + kFly, target}});
    copy.Animate(Channel::kScale, {{0, copy.scale().x}, {at, copy.scale().x}, {at + kFly, scale}});
    // The angle animation alone carries the landing step, as all three channels end together. The
    // item has to leave pending_ before UpdateItem, which counts off what is still pending;
    // otherwise the cell would go on leaving out the new catch.
    copy.Animate(Channel::kAngle, {{0, copy.angle()}, {at, copy.angle()}, {at + kFly, 0.0}},
                 [this, copy, group, index, item, cell] {
                   copy.Delete();
                   CatchedList_DelItem(group, item);
                   page_->UpdateItem(CatchedList_GetByGroup(group), index, item);
                   page_->AnmUpdateItem(*cell);
                   if (!look_->globe) page_->PlayPfx(item);
                 });
    logic().Timer_Sleep(at, [this] { sound().PlayEffect(kPlaceSound); });
  }

  // Outlasts the last flight: with three items that ends at 0.6 + 0.3 = 0.9 seconds, and the total
  // is 1.1. FinishPlacing deletes the copies, so a total shorter than the flights would cut off
  // their landing steps.
  const Seconds total = kStagger * n + kGrow;
  Part("spr", "mid_ball_anims_blackback").AnimateTo(Channel::kAlpha, 0, total, Ease::kLinear, [this, group, index] {
    FinishPlacing(group, index);
  });
  Part("btn", "top_exit").SetInput(true).Animate(Channel::kAlpha, {{0, 0.0}, {total, 1.0}});
}

void AlbumReveal::FinishPlacing(const std::string& group, int index) {
  CatchedList_Delete();
  CatchedList_DelByGroup(group);
  Part("spr", "mid_ball_anims_blackback").SetActive(false).SetVisible(false);
  Part("obj", "mid_ball_anims").SetActive(false).SetVisible(false).SetInput(false);
  // Comes after the group has left pending_, so a page that asks for its pending catches during
  // this redraw gets null. The egg page is not redrawn here; its cells were updated as each item
  // landed.
  if (look_->globe) page_->Update(index);
  dialogs().UniversalBlockerActivate(false);
  ld().StopAudio(AudioType::kEnv, kAmbience, kAmbienceFade);
}

// Leaves the group in place even when its last item goes, so PendingGroups goes on naming it until
// CatchedList_DelByGroup.
void AlbumReveal::CatchedList_DelItem(const std::string& group, const std::string& item) {
  if (const auto found = pending_.find(group); found != pending_.end()) found->second.erase(item);
}

void AlbumReveal::CatchedList_DelByGroup(const std::string& group) { pending_.erase(group); }

void AlbumReveal::CatchedList_Delete() {
  const Object dimming = Part("spr", "mid_ball_anims_blackback");
  for (const Object& child : Part("obj", "mid_ball_anims").Children()) {
    // The dimming sprite is spared because the next show uses it again; the other children are the
    // copies made for this show.
    if (child != dimming) child.Delete();
  }
}

// Also what a close in the middle of a show leaves behind: the exit faded and deaf, the layer up, the ambience on.
void AlbumReveal::CatchedList_Hide() {
  Part("spr", "mid_ball_anims_blackback").Stop(Channel::kAlpha).SetActive(false).SetVisible(false).SetAlpha(0);
  Part("obj", "mid_ball_anims").SetInput(false).SetActive(false).SetVisible(false);
  CatchedList_Delete();
  // Drops the catches of every group, whereas FinishPlacing drops only those of the group it has
  // shown.
  pending_.clear();
  dialogs().UniversalBlockerActivate(false);
  Part("btn", "top_exit").Stop(Channel::kAlpha).SetAlpha(1).SetInput(true);
  ld().StopAudio(AudioType::kEnv, kAmbience, kAmbienceFade);
}

}  // namespace curio::collections
