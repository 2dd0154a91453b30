/*
 * Presents pending catches over a darkened page and then sends them to their cells.
 * CatchedList_Show clones one copy per ghost and lets them fall in turn; a tap on the layer runs
 * CatchedList_Anim, which flies the copies to the page and reports through the two callbacks. Both
 * steps work from `changed` and `cells` in the shared state, by way of Presented. The page's
 * `cells` must be filled before CatchedList_Show, because a group with no ghost on the page is
 * dropped from `changed` at once.
 */
#include "game/collections/ghost_fly_in.h"

#include <array>
#include <vector>

#include "base/random.h"
#include "engine/sound.h"
#include "game/collections/fly_in_patterns.h"
#include "game/runtime/audio_channels.h"
#include "game/ui/dialogs.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr char kLayer[] = "obj_int_dialog_albumghosts_mid_ghost_anims";
constexpr char kBlackBack[] = "spr_int_dialog_albumghosts_mid_ghost_anims_blackback";
constexpr char kCopy[] = "obj_int_dialog_albumghosts_anim_item";
constexpr char kCellTemplateBg[] = "anm_int_dialog_albumghosts_item_bg";
constexpr char kAmbience[] = "assets/content/int_dialog_albumghosts/audio/aud_ghost_album_env";
constexpr char kDropSound[] = "assets/content/int_dialog_albumghosts/audio/aud_drop_ghost_album";
constexpr char kSetSound[] = "assets/content/int_dialog_albumghosts/audio/aud_set_ghost_album";
constexpr char kItemBg[] = "assets/content/int_dialog_albumghosts/anims/item_bg";

constexpr Seconds kStep = 0.2;
constexpr Seconds kMove = 0.3;
constexpr Seconds kGrow = 0.5;
constexpr Seconds kSettle = 2.5;
constexpr double kDropAbove = 180 + 50;
constexpr double kBlackAlpha = 0.8;
constexpr double kStartScale = 0.2;

// Landing places in the layer's coordinates, three rows of three read from left to right. The
// patterns name them from 1, so 5 is the middle place {55, 0}.
constexpr std::array<Vec2, 9> kFields = {
    {{-200, -160}, {55, -160}, {255, -160}, {-200, 0}, {55, 0}, {255, 0}, {-200, 160}, {55, 160}, {255, 160}}};

// Six colour groups have a moving background, "green" giving "green_dragons"; another group such
// as "witches" gets "noanim".
std::string FlyingBackground(std::string_view group) {
  for (std::string_view coloured : {"green", "blue", "red", "yellow", "azure", "violet"}) {
    if (group == coloured) return Concat(group, "_dragons");
  }
  return "noanim";
}

}  // namespace

GhostFlyIn::GhostFlyIn(Context& context, GhostAlbumState& state, Callback<void(const std::string& ghost)> landed,
                       Callback<void(int collection)> settled)
    : GameComponent(context), state_(state), landed_(std::move(landed)), settled_(std::move(settled)) {}

// Needs screen, field and scale already set in the shared state. Dividing by the scale undoes the
// album's own scaling: a screen 1000 wide at scale 0.5 gets a rectangle from -1000 to 1000, which
// covers 1000 once drawn.
void GhostFlyIn::CatchedList_Init() {
  const Size s = state_.screen;
  const Size f = state_.field;
  Find(kBlackBack).SetScale(21 * (s.w / f.w) / state_.scale, 12 * (s.h / f.h) / state_.scale);
  const double k = state_.scale;
  Find(kLayer).SetInputRect({-s.w / 2 / k, -s.h / 2 / k, s.w / k, s.h / k});
  taps().Wire(kLayer, {.anim_type = TapAnimation::kPlain, .hover = false});
}

// The names come out of a std::set, hence sorted, so showing and sending off number the ghosts
// alike as long as `changed` and `cells` stay the same in between.
std::vector<std::string> GhostFlyIn::Presented(int collection) const {
  std::vector<std::string> ghosts;
  const auto pending = state_.changed.find(GhostAlbumState::GroupName(collection));
  if (pending == state_.changed.end()) return ghosts;
  for (const std::string& ghost : pending->second) {
    if (state_.CellOf(ghost)) ghosts.push_back(ghost);
  }
  return ghosts;
}

void GhostFlyIn::CatchedList_Show(int collection) {
  const std::string group(GhostAlbumState::GroupName(collection));
  const std::vector<std::string> ghosts = Presented(collection);
  // Catches that have no cell on the page have nothing to fly to.
  if (ghosts.empty()) return static_cast<void>(state_.changed.erase(group));
  // The pattern is picked by the number of ghosts and must hold at least that many places, each
  // from 1 to 9, since the loop below indexes it unchecked.
  const std::vector<int>& arrangement = decoration().Pick(LandingPatterns(static_cast<int>(ghosts.size())));
  // The layer's origin is mid-screen, so the top edge lies at minus half the height. A height of
  // 600 at scale 1 gives -300 - 230 = -530.
  const double start_y = -state_.screen.h / 2 / state_.scale - kDropAbove;

  for (int k = 1; k <= std::ssize(ghosts); ++k) {
    const std::string& ghost = ghosts[k - 1];
    const GhostRecord* record = state_.Find(ghost);
    if (k == 1) dialogs().UniversalBlockerActivate(true);
    // The suffix keeps the copies apart by name, and the icon and background below, like the copy
    // itself in CatchedList_Anim, are found through it.
    const Object copy = Find(kCopy).Clone(Concat("_", ghost)).AttachTo(kLayer).SetShown(true);
    Find(Concat("spr_int_dialog_albumghosts_anim_item_icon_", ghost))
        .SetResource(GhostAlbumState::GroupRes(collection))
        .SetClip(record && !record->icons.empty() ? record->icons[0] : "")
        .SetPlaying(true);
    Find(Concat("anm_int_dialog_albumghosts_anim_item_bg_", ghost))
        .SetResource(kItemBg)
        .SetClip(FlyingBackground(group))
        .SetPlaying(true);
    const Vec2 field = kFields[arrangement[k - 1] - 1];
    // Repeating the start value at t holds a copy still until its turn. The third waits 0.6 s, is
    // down at 0.9 s and goes on growing until 1.1 s.
    const Seconds t = kStep * k;
    copy.SetPosition(field.x, start_y).SetScale(kStartScale).SetAlpha(0).SetAngle(decoration().Pick(kLandingTilts));
    copy.Animate(Channel::kY, {{0, start_y}, {t, start_y}, {t + kMove, Ease::kInOut, field.y}})
        .Animate(Channel::kScale, {{0, kStartScale}, {t, kStartScale}, {t + kGrow, Ease::kInOut, 1.0}},
                 [this] { dialogs().UniversalBlockerActivate(false); })
        .Animate(Channel::kAlpha, {{0, 0.0}, {t, 0.0}, {t + kMove, Ease::kInOut, 1.0}});
    // The sound runs one step ahead of the fall: for the third ghost it plays at 0.4 s, while the
    // copy starts at 0.6 s.
    logic().Timer_Sleep(kStep * (k - 1), [this] { sound().PlayEffect(kDropSound); });
  }

  Find(kLayer).SetShown(true);
  const Object back = Find(kBlackBack).SetActive(true).SetVisible(true);
  back.AnimateTo(Channel::kAlpha, kBlackAlpha, kMove);
  taps().SetTapTrigger(kLayer, [this, collection] { CatchedList_Anim(collection); });
  ld().PlayEnvTrack(kAmbience);
}

void GhostFlyIn::CatchedList_Anim(int collection) {
  const std::vector<std::string> ghosts = Presented(collection);
  // With input off, a second tap can't start the flight again while the copies are moving.
  Find(kLayer).SetInput(false);
  dialogs().UniversalBlockerActivate(true);
  const Object layer = Find(kLayer);
  const double target_scale = Find(kCellTemplateBg).scale().x;
  for (int k = 1; k <= std::ssize(ghosts); ++k) {
    const std::string ghost = ghosts[k - 1];
    const Object copy = Find(Concat(kCopy, "_", ghost));
    // The copies move in the layer's coordinates, so the cell's place is converted to them. The
    // optional holds a value here because Presented left out ghosts without a cell.
    const Vec2 cell = Find(GhostAlbumState::CellName(*state_.CellOf(ghost))).PositionIn(layer);
    const Seconds t = kStep * k;
    const Vec2 start = copy.position();
    copy.Animate(Channel::kPosition, {{0, start}, {t, start}, {t + kMove, Ease::kInOut, cell}},
                 [this, copy, ghost] {
                   copy.Delete();
                   // The cell is looked up again on landing, as `cells` may have changed during
                   // the flight. Without one there is no sparkle, but landed_ still runs.
                   if (const std::optional<int> landing = state_.CellOf(ghost)) {
                     const Object pfx = Find(Concat("anm_int_dialog_albumghosts_item_pfx_", *landing));
                     pfx.SetShown(true).PlayClip("sparkle");
                   }
                   landed_(ghost);
                 })
        .Animate(Channel::kScale, {{0, copy.scale().x}, {t, copy.scale().x}, {t + kMove, Ease::kInOut, target_scale}})
        .Animate(Channel::kAngle, {{0, copy.angle()}, {t, copy.angle()}, {t + kMove, Ease::kInOut, 0.0}});
    logic().Timer_Sleep(t, [this] { sound().PlayEffect(kSetSound); });
  }
  const Object back = Find(kBlackBack);
  // The fade outlasts the flights, so the clean-up comes after the landings: with three ghosts the
  // last lands at 0.9 s and the fade ends at 2.5 + 0.6 = 3.1 s.
  back.Animate(Channel::kAlpha, {{0, back.alpha()}, {kSettle + kStep * std::ssize(ghosts), 0.0}},
               [this, collection, back] {
                 CatchedList_Delete();
                 state_.changed.erase(std::string(GhostAlbumState::GroupName(collection)));
                 back.SetActive(false).SetVisible(false);
                 Find(kLayer).SetShown(false);
                 settled_(collection);
                 dialogs().UniversalBlockerActivate(false);
                 ld().StopOneEnv(kAmbience);
               });
}

// Leaves `changed` alone, so hiding the layer does not by itself mark the catches as welcomed.
void GhostFlyIn::CatchedList_Hide() {
  Find(kBlackBack).SetActive(false).SetVisible(false).SetAlpha(0);
  Find(kLayer).SetInput(false);
  if (!state_.user_id) CatchedList_Delete();
  dialogs().UniversalBlockerActivate(false);
}

void GhostFlyIn::CatchedList_Delete() {
  for (const Object& child : Find(kLayer).Children()) {
    // The dark back is a child of the layer too, and the next CatchedList_Show needs it again.
    if (child.name() != kBlackBack) child.Delete();
  }
}

}  // namespace curio::collections
