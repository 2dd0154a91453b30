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
constexpr char kDefault[] = "int_dialog_puzzle_packs_default_";
constexpr Seconds kTick = 0.01;
constexpr Seconds kSettleTime = 1.0;
constexpr Seconds kSoundFade = 0.3;
constexpr double kScaleReach = 278;
constexpr double kActiveRange = 417;
constexpr double kFocusRange = 90;
constexpr double kScaleLoss = 0.3;
constexpr double kIdleAlpha = 0.5;
constexpr double kBalanceMargin = 40;
constexpr int kSpots = 14;
constexpr double kPieceScale = 0.55;
constexpr Vec2 kBoxStart{512, 364};
constexpr std::pair<const char*, const char*> kColours[] = {
    {"puzzle_pack_1", "purple"}, {"puzzle_pack_2", "red"}, {"puzzle_pack_3", "green"}};

std::string Slots(std::string_view part) { return Concat("int_dialog_puzzle_packs_mid_slots_", part); }
std::string Cell(std::string_view prefix, std::string_view pack, std::string_view part) {
  return Concat(prefix, "_int_dialog_puzzle_packs_", pack, '_', part);
}
}  // namespace

void PuzzlePacksDialog::Init() {
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_puzzle_packs_close_button", [this] { Hide(); });
  dragging_ = false;
  focus_ = 2;
  packs_.clear();
  puzzle_.reset();
}

void PuzzlePacksDialog::Show() {
  ReadPuzzleFolder();
  window_.Show([this] { Fill(); });
}

void PuzzlePacksDialog::ReadPuzzleFolder() {
  const std::optional<std::string> current = CurrentPuzzle(documents());
  if (!current) return;
  if (std::optional<PuzzleRecord> puzzle = FindPuzzle(documents(), *current)) puzzle_ = std::move(puzzle);
}

void PuzzlePacksDialog::Fill() {
  const std::string star_dust = database().items().GetItemRes("star_dust").value_or("");
  Find("spr_int_dialog_puzzle_packs_mid_slot_buy_rgt_stardust_icon").SetResource(star_dust);
  Find("spr_" + Slots("price_star_dust_icon")).SetResource(star_dust);
  UpdatePrices();
  UpdatePacks();
  PuzzlePackScrollUpdateDone();
  UpdateOnScroll();
  close_button_.Prepare();
  bus().CallInstantEventHandler("int_dialog_puzzle_packs:show");
}

void PuzzlePacksDialog::UpdatePrices() {
  const int star_dust = database().items().GetItemCount("star_dust");
  const int diamonds = logic().items().GetPlayerDiamonds().value_or(0);
  Find("txt_" + Slots("price_star_dust_count")).SetText(FormattingNumber(star_dust));
  Find("txt_" + Slots("price_diamonds_count")).SetText(FormattingNumber(diamonds));
  const Object dust_icon = Find("spr_" + Slots("price_star_dust_icon"));
  const double diamonds_width =
      layout().IconTextForm({{"spr_" + Slots("price_diamonds_icon")}, {"txt_" + Slots("price_diamonds_count")}});
  const double dust_width = layout().IconTextForm(
      {{dust_icon.name(), dust_icon.DrawnWidth() * dust_icon.scale().x}, {"txt_" + Slots("price_star_dust_count")}});
  layout().IconTextForm({{"obj_" + Slots("price_diamonds"), diamonds_width + kBalanceMargin},
                         {"obj_" + Slots("price_star_dust"), dust_width + kBalanceMargin}});
}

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
  Find(kDropTimer).SetEndAction([this] { dragging_ = false; });
  for (const char* arrow : {"obj_int_dialog_puzzle_packs_mid_slots_scroll_pages_lft_arrow",
                            "obj_int_dialog_puzzle_packs_mid_slots_arrow_left"}) {
    taps().SetTapTrigger(arrow, [this] { PuzzlePackArrowTap(-1); });
  }
  for (const char* arrow : {"obj_int_dialog_puzzle_packs_mid_slots_scroll_pages_rgt_arrow",
                            "obj_int_dialog_puzzle_packs_mid_slots_arrow_right"}) {
    taps().SetTapTrigger(arrow, [this] { PuzzlePackArrowTap(+1); });
  }

  const ObjectProperties& hub = Find(Concat("obj_", kDefault, "item_hub")).properties();
  const auto empty_cell = [&](std::string_view name) {
    scene().Create(Kind::kPlain, Concat("obj_int_dialog_puzzle_packs_puzzle_pack_", name, "_hub"), hub, strip);
  };
  empty_cell("first");
  empty_cell("first_first");
  for (const Pack& pack : packs_) CreatePackObj(pack);
  empty_cell("last");
  empty_cell("last_last");
  scrolls().ContainerSet(kStrip, static_cast<int>(packs_.size()) + 4);
  // With a single pack or none, there is no second one to open on.
  strip.SetScrollPosition(packs_.size() >= 2 ? 1 : 0);
}

void PuzzlePacksDialog::CreatePackObj(const Pack& pack) {
  const auto part = [&](std::string_view prefix, std::string_view own, std::string_view settings, Object parent) {
    const Object original = Find(Concat(prefix, '_', kDefault, settings));
    return scene().Create(original.kind(), Cell(prefix, pack.name, own), original.properties(), parent);
  };
  const Object hub = part("obj", "hub", "item_hub", Find("scc_" + std::string(kStrip)));
  part("anm", "icon", "item_icon", hub).SetResource("assets/content/puzzles/packs/" + pack.animfunc);
  part("spr", "puzzle_icon", "puzzle_icon", hub);
  part("txt", "name", "item_name", hub).SetNumber(pack.puzzle_count);
  part("txt", "count", "item_count", hub);
  ShowCount(pack);
}

void PuzzlePacksDialog::ShowCount(const Pack& pack) {
  const int owned = database().items().GetItemCount(pack.name);
  Find(Cell("txt", pack.name, "count")).SetText(owned > 0 ? Concat('x', owned) : std::string());
  Find(Cell("anm", pack.name, "icon")).LoopClip(Concat(pack.animfunc, '_', std::clamp(owned, 1, 3)));
}

const PuzzlePacksDialog::Pack* PuzzlePacksDialog::Selected() const {
  const int position = static_cast<int>(std::lround(Find("scc_" + std::string(kStrip)).scroll_position()));
  if (position < 0 || position >= static_cast<int>(packs_.size())) return nullptr;
  return &packs_[position];
}

void PuzzlePacksDialog::PuzzlePackCellUpdate() {
  for (std::size_t i = 0; i < packs_.size(); ++i) {
    const Object hub = Find(Cell("obj", packs_[i].name, "hub"));
    const double offset = std::abs(hub.x());
    if (offset >= kActiveRange) continue;
    const double scale = 1 - kScaleLoss * offset / kScaleReach;
    hub.SetScale(scale).SetAlpha(scale);
    if (offset < kFocusRange) focus_ = static_cast<int>(i) + 1;
  }
  if (dragging_) Find(kUpdateTimer).StartTimer(kTick);
}

void PuzzlePacksDialog::PuzzlePackDragStart() {
  Find(kDropTimer).StopTimer();
  dragging_ = true;
  Find(kUpdateTimer).StartTimer(kTick);
}

void PuzzlePacksDialog::PuzzlePackDragDrop() {
  Find(kDropTimer).StartTimer(kSettleTime);
  UpdateOnScroll();
}

void PuzzlePacksDialog::PuzzlePackScrollUpdateDone() {
  PuzzlePackDragStart();
  PuzzlePackDragDrop();
}

void PuzzlePacksDialog::UpdateOnScroll() {
  const Pack* pack = Selected();
  const Object buy_diamonds = Find("btn_" + Slots("buy_lft"));
  const Object buy_dust = Find("btn_" + Slots("buy_rgt"));
  const Object open = Find("btn_" + Slots("open"));
  if (!pack) {
    buy_diamonds.SetShown(false);
    buy_dust.SetShown(false);
    open.SetShown(false);
    return SetArrows(false, false);
  }
  const double multiplier = database().settings().GetLogicSettings("diamond2star_dust_multiplier").Number();
  Find("txt_" + Slots("buy_lft_count")).SetNumber(pack->price);
  Find("txt_" + Slots("buy_rgt_count")).SetNumber(pack->price * multiplier);
  const std::string name = pack->name;
  buy_diamonds.SetShown(true);
  buy_dust.SetShown(true);
  taps().SetTapTrigger(buy_diamonds.name(), [this, name] { BuyPack(name, "dimond"); });
  taps().SetTapTrigger(buy_dust.name(), [this, name] { BuyPack(name, "star_dust"); });

  ShowCount(*pack);
  const bool owned = database().items().GetItemCount(name) > 0;
  open.SetShown(owned);
  if (owned) taps().SetTapTrigger(open.name(), [this, name] { OpenPack(name); });

  const int position = static_cast<int>(pack - packs_.data());
  SetArrows(position > 0, position + 1 < static_cast<int>(packs_.size()));
}

void PuzzlePacksDialog::SetArrows(bool left, bool right) {
  for (const auto& [usable, page_arrow, arrow] :
       {std::tuple{left, "scroll_pages_lft_arrow", "arrow_left"}, {right, "scroll_pages_rgt_arrow", "arrow_right"}}) {
    Find("obj_" + Slots(page_arrow)).SetInput(usable).SetAlpha(usable ? 1 : kIdleAlpha);
    Find("obj_" + Slots(arrow)).SetInput(usable);
  }
}

void PuzzlePacksDialog::PuzzlePackArrowTap(int step) {
  const int count = static_cast<int>(packs_.size());
  if (focus_ + step < 1 || focus_ + step > count) return;
  const Object strip = Find("scc_" + std::string(kStrip));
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
  if (!answer["result"].Flag() && currency == "star_dust") {
    Int<BoxOperations>().DialogCommonShow(
        BoxKind::kInformation, "empty",
        {.id_header = "str_int_dialog_puzzle_packs_notenough_star_dust_header",
         .id_description = "str_int_dialog_puzzle_packs_notenough_star_dust_description"},
        std::nullopt, cmn().screen().CorrectCoords(kBoxStart), false);
  }
  UpdateOnScroll();
  UpdatePrices();
}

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

// The pieces take spots shuffled by fourteen random swaps, and the spots left over stay dim.
void PuzzlePacksDialog::OpenPackAnim(const std::string& pack, const std::vector<int>& pieces) {
  DeleteBurst();  // a burst still running would leave its names taken
  Find(kBurst).Clone("_active").AttachTo("obj_int_dialog_puzzle_packs_mid_packs").SetShown(true);
  std::array<int, kSpots> spots{};
  std::iota(spots.begin(), spots.end(), 1);
  for (int swap = 0; swap < kSpots; ++swap)
    std::swap(spots[random().Int(0, kSpots - 1)], spots[random().Int(0, kSpots - 1)]);

  const auto colour = std::ranges::find(kColours, pack, &std::pair<const char*, const char*>::first);
  if (colour == std::end(kColours)) return;
  const std::string anim = Concat("anm_int_dialog_puzzle_packs_open_anims_", colour->second, "_active");
  const int count = std::min<int>(static_cast<int>(pieces.size()), kSpots);
  for (int i = 0; i < kSpots; ++i) {
    const int spot = spots[i];
    if (i >= count) {
      Find(Concat("spr_int_dialog_puzzle_packs_open_anims_", colour->second, "_alpha_", spot, "_active")).SetAlpha(0);
      continue;
    }
    const Object piece = scene()
                             .Create(Kind::kAnimation, Concat("puzzle_piece_", spot), anim)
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
    if (puzzle_) ShowPiece(*puzzle_, pieces[i], piece, image);
  }
  const std::string shade = colour->second;
  std::vector<int> taken(spots.begin(), spots.begin() + count);
  Find(anim).SetShown(true).SetClip("burst").SetPlaying(true).SetEndAction(
      [this, shade, taken, count] { ClosePackAnim(shade, taken, count); });
}

void PuzzlePacksDialog::ClosePackAnim(const std::string& colour, const std::vector<int>& spots, int count) {
  const Object anim = Find(Concat("anm_int_dialog_puzzle_packs_open_anims_", colour, "_active"));
  for (int i = 0; i < count; ++i) {
    const Object piece =
        Find(Concat("puzzle_piece_", spots[i])).SetVisible(true).SetClip("puzzle_breaking").SetPlaying(true);
    if (i + 1 < count) continue;
    piece.SetEndAction([this, anim] {
      anim.SetClip("purple_pack_selection").SetPlaying(true).SetEndAction([this] { DeleteBurst(); });
    });
  }
}

void PuzzlePacksDialog::DeleteBurst() { Find(kBurstCopy).Delete(); }

void PuzzlePacksDialog::Hide() {
  close_button_.Retreat();
  window_.Hide([this] { Close(); });
  bus().CallInstantEventHandler("int_dialog_puzzle_packs:hide");
  sound().Stop(SoundChannel::kEffects, kOpenSound, kSoundFade);
}

void PuzzlePacksDialog::Close() {
  scrolls().ContainerDelete(kStrip);
  Find(kUpdateTimer).StopTimer();
  Find(kDropTimer).StopTimer();
  dragging_ = false;
  DeleteBurst();
}

}  // namespace curio::puzzles
