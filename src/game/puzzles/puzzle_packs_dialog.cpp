/*
 * Runs the shop where puzzle packs are browsed on a scrolling strip, bought with diamonds or star
 * dust, and opened in a burst of pieces. Show looks up the current puzzle, and Fill then builds
 * the strip and the balances. Drops, arrow taps, purchases and openings all end in UpdateOnScroll,
 * which ties the buttons to the pack at the strip's rounded position. One timer rescales the packs
 * while the strip moves, and a second ends that a moment after the drop. An opened pack plays in a
 * temporary copy of the burst objects, removed when its last clip ends.
 */
#include "game/puzzles/puzzle_packs_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/logic.h"
#include "game/logic/services/items.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/ports/qm.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"

namespace curio::puzzles {
namespace {
constexpr char kStrip[] = "int_dialog_puzzle_packs_mid_packs";
constexpr char kUpdateTimer[] = "tmr_int_dialog_puzzle_packs_mid_slots_update";
constexpr char kDropTimer[] = "tmr_int_dialog_puzzle_packs_mid_slots_dragdrop";
constexpr char kBurst[] = "obj_int_dialog_puzzle_packs_open_anims";
constexpr char kBurstCopy[] = "obj_int_dialog_puzzle_packs_open_anims_active";
constexpr char kOpenSound[] = "assets/content/puzzles/audio/aud_puzzle_packs_open";
constexpr char kDiamondBalance[] = "txt_int_dialog_puzzle_packs_mid_slots_price_diamonds_count";
constexpr char kDiamondBalanceIcon[] = "spr_int_dialog_puzzle_packs_mid_slots_price_diamonds_icon";
constexpr char kDiamondGroup[] = "obj_int_dialog_puzzle_packs_mid_slots_price_diamonds";
constexpr char kDustBalance[] = "txt_int_dialog_puzzle_packs_mid_slots_price_star_dust_count";
constexpr char kDustBalanceIcon[] = "spr_int_dialog_puzzle_packs_mid_slots_price_star_dust_icon";
constexpr char kDustGroup[] = "obj_int_dialog_puzzle_packs_mid_slots_price_star_dust";
constexpr char kBuyDiamonds[] = "btn_int_dialog_puzzle_packs_mid_slots_buy_lft";
constexpr char kBuyDust[] = "btn_int_dialog_puzzle_packs_mid_slots_buy_rgt";
constexpr char kDiamondPrice[] = "txt_int_dialog_puzzle_packs_mid_slots_buy_lft_count";
constexpr char kDustPrice[] = "txt_int_dialog_puzzle_packs_mid_slots_buy_rgt_count";
constexpr char kOpen[] = "btn_int_dialog_puzzle_packs_mid_slots_open";
// This is kStrip with "scc_" in front: the container calls take kStrip, and the object lookups
// take this name.
constexpr char kStripObject[] = "scc_int_dialog_puzzle_packs_mid_packs";
// The arrows of each side: the page arrow, dimmed when it has nowhere to go, and the arrow beside the strip.
constexpr std::array<const char*, 2> kLeftArrows = {"obj_int_dialog_puzzle_packs_mid_slots_scroll_pages_lft_arrow",
                                                    "obj_int_dialog_puzzle_packs_mid_slots_arrow_left"};
constexpr std::array<const char*, 2> kRightArrows = {"obj_int_dialog_puzzle_packs_mid_slots_scroll_pages_rgt_arrow",
                                                     "obj_int_dialog_puzzle_packs_mid_slots_arrow_right"};
constexpr Seconds kTick = 0.01;
constexpr Seconds kSettleTime = 1.0;
constexpr Seconds kSoundFade = 0.3;
// Scale and alpha lose 0.3 over this distance from the middle. At the active range of 417 they are
// down to 1 - 0.3 * 1.5 = 0.55, and packs farther out are left as they are.
constexpr double kScaleReach = 278;
constexpr double kActiveRange = 417;
constexpr double kFocusRange = 90;
constexpr double kScaleLoss = 0.3;
constexpr double kIdleAlpha = 0.5;
constexpr double kBalanceMargin = 40;
constexpr double kPieceScale = 0.55;
constexpr Vec2 kBoxStart{512, 364};
}  // namespace

// The burst copy's animation for each pack, and the stem of its spots.
struct BurstColour {
  const char* pack;
  const char* animation;
  const char* spots;
};
// Maps a pack's name to its burst. A new pack needs a row here, or OpenPackAnim shows no pieces
// for it.
constexpr BurstColour kColours[] = {{"puzzle_pack_1", "anm_int_dialog_puzzle_packs_open_anims_purple_active",
                                     "spr_int_dialog_puzzle_packs_open_anims_purple_alpha_"},
                                    {"puzzle_pack_2", "anm_int_dialog_puzzle_packs_open_anims_red_active",
                                     "spr_int_dialog_puzzle_packs_open_anims_red_alpha_"},
                                    {"puzzle_pack_3", "anm_int_dialog_puzzle_packs_open_anims_green_active",
                                     "spr_int_dialog_puzzle_packs_open_anims_green_alpha_"}};
namespace {
// Two blank cells before and two after the packs make scroll position 0 the first pack, so a
// position serves directly as an index into packs_.
constexpr const char* kLeadingCells[] = {"obj_int_dialog_puzzle_packs_puzzle_pack_first_hub",
                                         "obj_int_dialog_puzzle_packs_puzzle_pack_first_first_hub"};
constexpr const char* kTrailingCells[] = {"obj_int_dialog_puzzle_packs_puzzle_pack_last_hub",
                                          "obj_int_dialog_puzzle_packs_puzzle_pack_last_last_hub"};

std::string Cell(std::string_view prefix, std::string_view pack, std::string_view part) {
  return Concat(prefix, "_int_dialog_puzzle_packs_", pack, '_', part);
}
}  // namespace

void PuzzlePacksDialog::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_puzzle_packs_close_button", [this] { Hide(); });
  dragging_ = false;
  // The focus counts from 1, so 2 agrees with the scroll position 1 on which the strip opens when
  // there are at least two packs.
  focus_ = 2;
  packs_.clear();
  puzzle_.reset();
}

void PuzzlePacksDialog::Show() {
  ReadPuzzleFolder();
  window_.Show([this] { Fill(); });
}

// When there is no current puzzle, or its record is not found, the puzzle read at an earlier
// showing is kept. Init is what clears it.
void PuzzlePacksDialog::ReadPuzzleFolder() {
  const std::optional<std::string> current = CurrentPuzzle(documents());
  if (!current) return;
  if (std::optional<PuzzleRecord> puzzle = FindPuzzle(documents(), *current)) puzzle_ = std::move(puzzle);
}

void PuzzlePacksDialog::Fill() {
  const std::string star_dust = database().items().GetItemRes("star_dust").value_or("");
  Find("spr_int_dialog_puzzle_packs_mid_slot_buy_rgt_stardust_icon").SetResource(star_dust);
  Find(kDustBalanceIcon).SetResource(star_dust);
  UpdatePrices();
  // The strip has to exist before the next two calls, which look up its cells and read its
  // position.
  UpdatePacks();
  PuzzlePackScrollUpdateDone();
  UpdateOnScroll();
  close_button_.Prepare();
  bus().CallInstantEventHandler("int_dialog_puzzle_packs:show");
}

// An unknown diamond count is shown as 0. The two icon and number pairs are laid out first,
// because their widths, each with a margin, place the groups beside each other.
void PuzzlePacksDialog::UpdatePrices() {
  const int star_dust = database().items().GetItemCount("star_dust");
  const int diamonds = logic().items().GetPlayerDiamonds().value_or(0);
  Find(kDustBalance).SetText(FormattingNumber(star_dust));
  Find(kDiamondBalance).SetText(FormattingNumber(diamonds));
  const Object dust_icon = Find(kDustBalanceIcon);
  const double diamonds_width = layout().IconTextForm({{kDiamondBalanceIcon}, {kDiamondBalance}});
  const double dust_width =
      layout().IconTextForm({{dust_icon.name(), dust_icon.DrawnWidth() * dust_icon.scale().x}, {kDustBalance}});
  layout().IconTextForm({{kDiamondGroup, diamonds_width + kBalanceMargin}, {kDustGroup, dust_width + kBalanceMargin}});
}

// Rebuilds packs_ and the strip together, since the order of the cells has to match the order of
// the vector. This ends the life of any pointer handed out by Selected.
void PuzzlePacksDialog::UpdatePacks() {
  packs_.clear();
  for (const Value& item : database().items().GetItemsByType("IT_PuzzlePack")) {
    packs_.push_back(
        {item["name"].Text(), item["price"]["count"].Int(), item["animfunc"].Text(), item["puzzle_count"].Int()});
  }
  const Object strip = scrolls().ContainerCreate(
      kStrip, Find("scc_int_dialog_puzzle_packs_default_packs_table").properties(), false, ScrollArrows::kNone);
  strip.SetShown(true)
      .SetHandler(Trigger::kDragStart, [this] { PuzzlePackDragStart(); })
      .SetHandler(Trigger::kDrop, [this] { PuzzlePackDragDrop(); });
  Find(kUpdateTimer).SetEndAction([this] { PuzzlePackCellUpdate(); });
  Find(kDropTimer).SetEndAction([this] { PuzzlePackDragDropEnd(); });
  for (const char* arrow : kLeftArrows) taps().SetTapTrigger(arrow, [this] { PuzzlePackArrowTap(-1); });
  for (const char* arrow : kRightArrows) taps().SetTapTrigger(arrow, [this] { PuzzlePackArrowTap(+1); });

  const ObjectProperties& hub = Find("obj_int_dialog_puzzle_packs_default_item_hub").properties();
  for (const char* cell : kLeadingCells) scene().Create(Kind::kPlain, cell, hub, strip);
  for (const Pack& pack : packs_) CreatePackObj(pack);
  for (const char* cell : kTrailingCells) scene().Create(Kind::kPlain, cell, hub, strip);
  // The 4 stands for the two leading and two trailing blank cells: three packs give 7 cells.
  scrolls().ContainerSet(kStrip, static_cast<int>(packs_.size()) + 4);
  // With a single pack or none, there is no second one to open on.
  strip.SetScrollPosition(packs_.size() >= 2 ? 1 : 0);
}

// Each part takes its kind and properties from a default object and a name built from the pack's.
// The text for "puzzle_pack_1" becomes txt_int_dialog_puzzle_packs_puzzle_pack_1_count, the name
// by which ShowCount finds it later.
void PuzzlePacksDialog::CreatePackObj(const Pack& pack) {
  const auto part = [&](std::string_view settings, std::string_view prefix, std::string_view own, Object parent) {
    const Object original = Find(settings);
    return scene().Create(original.kind(), Cell(prefix, pack.name, own), original.properties(), parent);
  };
  const Object hub = part("obj_int_dialog_puzzle_packs_default_item_hub", "obj", "hub", Find(kStripObject));
  part("anm_int_dialog_puzzle_packs_default_item_icon", "anm", "icon", hub)
      .SetResource("assets/content/puzzles/packs/" + pack.animfunc);
  part("spr_int_dialog_puzzle_packs_default_puzzle_icon", "spr", "puzzle_icon", hub);
  part("txt_int_dialog_puzzle_packs_default_item_name", "txt", "name", hub).SetNumber(pack.puzzle_count);
  part("txt_int_dialog_puzzle_packs_default_item_count", "txt", "count", hub);
  ShowCount(pack);
}

void PuzzlePacksDialog::ShowCount(const Pack& pack) {
  const int owned = database().items().GetItemCount(pack.name);
  Find(Cell("txt", pack.name, "count")).SetText(owned > 0 ? Concat('x', owned) : std::string());
  // The clips run from 1 to 3: owning none uses clip 1 with no number beside it, and owning five
  // shows "x5" with clip 3.
  Find(Cell("anm", pack.name, "icon")).LoopClip(Concat(pack.animfunc, '_', std::clamp(owned, 1, 3)));
}

// Rounds to the nearest pack, so a strip at 0.6 selects index 1. Returns null when there is no
// pack at that position, as with an empty strip. The pointer refers into packs_.
const PuzzlePacksDialog::Pack* PuzzlePacksDialog::Selected() const {
  const int position = static_cast<int>(std::lround(Find(kStripObject).scroll_position()));
  if (position < 0 || position >= static_cast<int>(packs_.size())) return nullptr;
  return &packs_[position];
}

// The middle of the strip is x = 0, so a hub's distance from it sets the pack's size, and a pack
// closer than 90 takes the focus. The tick starts the next one only while dragging_ holds.
void PuzzlePacksDialog::PuzzlePackCellUpdate() {
  for (std::size_t i = 0; i < packs_.size(); ++i) {
    const Object hub = Find(Cell("obj", packs_[i].name, "hub"));
    const double offset = std::abs(hub.x());
    if (offset >= kActiveRange) continue;
    ScaleImageForPack(hub, offset);
    if (offset < kFocusRange) focus_ = static_cast<int>(i) + 1;
  }
  if (dragging_) PuzzlePackDragTimerUpdate();
}

// A pack in the middle has scale and alpha 1; at a distance of 139, half the reach, both are 0.85.
void PuzzlePacksDialog::ScaleImageForPack(Object hub, double offset) {
  const double scale = 1 - kScaleLoss * offset / kScaleReach;
  hub.SetScale(scale).SetAlpha(scale);
}

void PuzzlePacksDialog::PuzzlePackDragTimerUpdate() { Find(kUpdateTimer).StartTimer(kTick); }

// Clearing the flag does not stop the update timer. A tick already under way still runs, and then
// starts no other.
void PuzzlePacksDialog::PuzzlePackDragDropEnd() { dragging_ = false; }

void PuzzlePacksDialog::PuzzlePackDragStart() {
  // Without this, the settling time of an earlier drop could run out during the new drag and end
  // its rescaling.
  Find(kDropTimer).StopTimer();
  dragging_ = true;
  PuzzlePackDragTimerUpdate();
}

// The flag stays set for one more second, so the packs keep changing size while the strip comes to
// rest. The buttons are updated at once, from the position at the moment of the drop.
void PuzzlePacksDialog::PuzzlePackDragDrop() {
  Find(kDropTimer).StartTimer(kSettleTime);
  UpdateOnScroll();
}

// A move made by code raises the same steps as a drag and its drop, so the packs are rescaled for
// the settling time and the buttons follow.
void PuzzlePacksDialog::PuzzlePackScrollUpdateDone() {
  PuzzlePackDragStart();
  PuzzlePackDragDrop();
}

void PuzzlePacksDialog::UpdateOnScroll() {
  const Pack* pack = Selected();
  const Object buy_diamonds = Find(kBuyDiamonds);
  const Object buy_dust = Find(kBuyDust);
  const Object open = Find(kOpen);
  // With no pack selected there is nothing to buy or open, so the buttons are hidden and the
  // method leaves before it reads the pack.
  if (!pack) {
    buy_diamonds.SetShown(false);
    buy_dust.SetShown(false);
    open.SetShown(false);
    return SetArrows(false, false);
  }
  const double multiplier = database().settings().GetLogicSettings("diamond2star_dust_multiplier").Number();
  Find(kDiamondPrice).SetNumber(pack->price);
  // The dust price is worked out from the diamond price: with a multiplier of 2, a pack for 30
  // diamonds shows 60 star dust.
  Find(kDustPrice).SetNumber(pack->price * multiplier);
  // The taps outlive this call, so they hold a copy of the name and not the pointer into packs_.
  const std::string name = pack->name;
  buy_diamonds.SetShown(true);
  buy_dust.SetShown(true);
  taps().SetTapTrigger(buy_diamonds.name(), [this, name] { BuyPack(name, "dimond"); });
  taps().SetTapTrigger(buy_dust.name(), [this, name] { BuyPack(name, "star_dust"); });

  ShowCount(*pack);
  const bool owned = database().items().GetItemCount(name) > 0;
  open.SetShown(owned);
  if (owned) taps().SetTapTrigger(open.name(), [this, name] { OpenPack(name); });

  // The pointer's distance from the start of the vector is the index. With three packs, index 2
  // leaves the left arrows usable and turns the right ones off.
  const int position = static_cast<int>(pack - packs_.data());
  SetArrows(position > 0, position + 1 < static_cast<int>(packs_.size()));
}

// Only the page arrow, first of each pair, is dimmed at the end of the strip. The one beside the
// strip keeps its look and just stops taking taps.
void PuzzlePacksDialog::SetArrows(bool left, bool right) {
  for (const auto& [usable, arrows] : {std::pair{left, kLeftArrows}, {right, kRightArrows}}) {
    Find(arrows[0]).SetInput(usable).SetAlpha(usable ? 1 : kIdleAlpha);
    Find(arrows[1]).SetInput(usable);
  }
}

void PuzzlePacksDialog::PuzzlePackArrowTap(int step) { PuzzlePackShiftScroll(step); }

// The focus check refuses a step past either end before the strip is touched. With three packs and
// the second in focus, a step of +1 passes, position 1 gives target 2, and the focus becomes 3.
// Setting it here spares the next tap from waiting for an update tick.
void PuzzlePacksDialog::PuzzlePackShiftScroll(int step) {
  const int count = static_cast<int>(packs_.size());
  if (focus_ + step < 1 || focus_ + step > count) return;
  const Object strip = Find(kStripObject);
  const int target = static_cast<int>(std::lround(strip.scroll_position())) + step;
  if (target >= 0 && target < count) {
    strip.SetScrollPosition(target);
    PuzzlePackScrollUpdateDone();
  }
  focus_ = target + 1;
}

void PuzzlePacksDialog::BuyPack(const std::string& pack, const std::string& currency) {
  logic().popups().SavePopupPosition();
  const Value answer =
      MessageSend("Request_Logic_TryBuyItem", Record{{"name", pack}, {"from", "in_scene"}, {"currency", currency}});
  // A refused star dust purchase is explained here; a refused diamond purchase gets no box from
  // this method.
  if (!answer["result"].Flag() && currency == "star_dust") {
    Int<BoxOperations>().DialogCommonShow(
        BoxKind::kInformation, "empty",
        {.id_header = "str_int_dialog_puzzle_packs_notenough_star_dust_header",
         .id_description = "str_int_dialog_puzzle_packs_notenough_star_dust_description"},
        std::nullopt, cmn().screen().CorrectCoords(kBoxStart), false);
  }
  // Both refreshes run whatever the answer, so the owned count, the open button and the balances
  // match the current state.
  UpdateOnScroll();
  UpdatePrices();
}

// An empty result means that the pack was not opened, so only the trace line is written. The
// buttons and the collection screen are refreshed in either case.
void PuzzlePacksDialog::OpenPack(const std::string& pack) {
  const std::vector<int> pieces = Qm<QmPuzzle>().TryOpenPack(pack);
  if (pieces.empty()) {
    trace().Write("[ info ] : Couldn't open the pack");
  } else {
    OpenPackAnim(pack, pieces);
    sound().PlayEffect(kOpenSound);
  }
  UpdateOnScroll();
  Int<ScreenHooks>().PuzzleCollectionUpdate();
}

void PuzzlePacksDialog::OpenPackAnim(const std::string& pack, const std::vector<int>& pieces) {
  DeleteBurst();  // a burst still running would leave its names taken
  Find(kBurst).Clone("_active").AttachTo("obj_int_dialog_puzzle_packs_mid_packs").SetShown(true);
  const std::array<int, kSpots> spots = GenerateIds();
  const auto colour = std::ranges::find(kColours, pack, &BurstColour::pack);
  if (colour == std::end(kColours)) return;
  // Pieces beyond the number of spots are not drawn. Five pieces take the first five of the
  // shuffled spots, and the remaining ones are dimmed.
  const int count = std::min<int>(static_cast<int>(pieces.size()), kSpots);
  GeneratePieces(*colour, spots, pieces, count);
  const std::vector<int> taken(spots.begin(), spots.begin() + count);
  // The captured iterator points into the constant table, so it is still good when the clip ends.
  Find(colour->animation).SetShown(true).SetClip("burst").SetPlaying(true).SetEndAction([this, colour, taken] {
    ClosePackAnim(colour->animation, taken);
  });
}

// Fourteen swaps of two spots drawn at random, which may be the same spot.
std::array<int, PuzzlePacksDialog::kSpots> PuzzlePacksDialog::GenerateIds() {
  std::array<int, kSpots> spots{};
  // Spots are numbered from 1, as in the names built from them. Swapping keeps each number exactly
  // once, so two pieces cannot share a spot.
  std::iota(spots.begin(), spots.end(), 1);
  for (int swap = 0; swap < kSpots; ++swap) {
    const int a = random().Int(0, kSpots - 1);
    const int b = random().Int(0, kSpots - 1);
    std::swap(spots[a], spots[b]);
  }
  return spots;
}

void PuzzlePacksDialog::GeneratePieces(const BurstColour& colour, const std::array<int, kSpots>& spots,
                                       const std::vector<int>& pieces, int count) {
  for (int i = 0; i < kSpots; ++i) {
    if (i < count) {
      CreatePiece(colour.animation, spots[i], pieces[i]);
    } else {
      DimPiece(colour, spots[i]);
    }
  }
}

// The piece follows the spot's tag in the burst animation, and its image follows a tag in the
// piece. It is created hidden and halted; ClosePackAnim finds it by its name and starts it. With
// no puzzle read, the image is given no picture.
void PuzzlePacksDialog::CreatePiece(const std::string& animation, int spot, int frame) {
  const Object piece = scene()
                           .Create(Kind::kAnimation, Concat("puzzle_piece_", spot), animation)
                           .SetResource("assets/content/puzzles/packs/puzzles")
                           .SetClip("puzzle_breaking")
                           .SetPlaying(false)
                           .SetAnimationTag(Concat("teg_position", spot))
                           .SetScale(kPieceScale)
                           .SetInput(false)
                           .SetVisible(false);
  const Object image = scene()
                           .Create(Kind::kSprite, Concat("spr_puzzle_piece_", spot), piece)
                           .SetAnimationTag("teg_puzzle")
                           .SetInput(false);
  if (puzzle_) ShowPiece(*puzzle_, frame, piece, image);
}

void PuzzlePacksDialog::DimPiece(const BurstColour& colour, int spot) {
  // The "_active" ending comes from cloning the burst, so the copy's spot is dimmed and the
  // original keeps its look for the next opening.
  Find(Concat(colour.spots, spot, "_active")).SetAlpha(0);
}

// Runs when the burst clip ends and breaks all the pieces at once. Only the last one carries the
// end action, so Coord is called a single time.
void PuzzlePacksDialog::ClosePackAnim(const std::string& animation, const std::vector<int>& spots) {
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Object piece =
        Find(Concat("puzzle_piece_", spots[i])).SetVisible(true).SetClip("puzzle_breaking").SetPlaying(true);
    if (i + 1 == spots.size()) piece.SetEndAction([this, animation] { Coord(animation); });
  }
}

// The closing clip has the same name for each colour's animation. The copy has to stay until it
// ends, because the clip plays inside it.
void PuzzlePacksDialog::Coord(const std::string& animation) {
  Find(animation).SetClip("purple_pack_selection").SetPlaying(true).SetEndAction([this] { DeleteBurst(); });
}

void PuzzlePacksDialog::DeleteBurst() { Find(kBurstCopy).Delete(); }

void PuzzlePacksDialog::Hide() {
  close_button_.Retreat();
  // The strip and the burst are taken down in the window's callback rather than here, while the
  // event and the sound's fade do not wait for it.
  window_.Hide([this] { Close(); });
  bus().CallInstantEventHandler("int_dialog_puzzle_packs:hide");
  sound().Stop(SoundChannel::kEffects, kOpenSound, kSoundFade);
}

// Both timers are stopped along with the strip, so no later tick looks for cells that are gone.
// Clearing the flag leaves the next showing to start its own updates.
void PuzzlePacksDialog::Close() {
  scrolls().ContainerDelete(kStrip);
  Find(kUpdateTimer).StopTimer();
  Find(kDropTimer).StopTimer();
  dragging_ = false;
  DeleteBurst();
}

}  // namespace curio::puzzles
