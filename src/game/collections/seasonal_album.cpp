/*
 * Runs a seasonal album window: a menu of group tabs, and one set of cells that each page redraws
 * for its own group. Init picks the look and wires the operations and the catch message. A tab or
 * an arrow leads through ChooseGroup and ShowPage to Update, which maps items to cells and draws
 * them. The reveal holds the catches not yet seen and works on the page through the AlbumPage
 * methods. user_ names the friend whose album is shown, is empty for the player's own, and decides
 * whether pending catches matter.
 */
#include "game/collections/seasonal_album.h"

#include <algorithm>
#include <cmath>

#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/cmn/screen_geometry.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr double kCellHeight = 240;
constexpr double kEggWidth = 220;
constexpr double kEggShift = 30;
constexpr double kHighestRow = 250;
constexpr double kEggLow = 0.2;
constexpr double kEggHigh = 0.5;
constexpr Seconds kPulseWait = 1.5;
constexpr Seconds kPop = 0.3;
constexpr double kPopScale = 1.2;
// How a globe shows in its cell: as itself once caught, as a shadow before.
constexpr double kGlobeScale = 1.0;
constexpr Color kCaught{1, 1, 1};
constexpr Color kShadow{0.16, 0.13, 0.28};

// Groups run in threes: 1, 4 and 7 give "women", 2, 5 and 8 "men", 3, 6 and 9 "pet". The order of
// the catalogue's groups therefore decides the clip.
const char* ParticlesOf(int index) {
  switch (index % 3) {
    case 1:
      return "women";
    case 2:
      return "men";
    default:
      return "pet";
  }
}

}  // namespace

Object SeasonalAlbum::Part(std::string_view kind, std::string_view role) const {
  return Find(Concat(kind, "_", look_->module, "_", role));
}

// The cell number at the end matches the suffix that CreateCells gives its clones, so cell parts
// can be looked up only after the first page has been shown.
Object SeasonalAlbum::CellPart(std::string_view kind, std::string_view role, int cell) const {
  return Find(Concat(kind, "_", look_->module, "_", role, "_", cell));
}

// Has to run before Init, which already calls into the window.
void SeasonalAlbum::InitModule() { window_ = std::make_unique<DialogWindow>(context(), name()); }

void SeasonalAlbum::Init() {
  // Any name but the globes' gets the egg look, so look_ is never null after this line.
  look_ = name() == GlobeAlbum().module ? &GlobeAlbum() : &EggAlbum();
  opened_ = false;
  user_.reset();
  active_tab_ = 1;
  // The arrows step from current_, and take 1 when it is empty, as it is for globes until a page
  // opens.
  current_ = look_->globe ? std::nullopt : std::optional(1);
  cells_created_ = false;
  cell_map_.clear();

  // The backdrop covers the whole screen, whatever its shape.
  const Size screen = cmn().GetScreenSize();
  // The interface scale is divided out of both size and offset: a screen 1000 wide at a scale of
  // 0.5 puts the left edge at -1000.
  const double scale = cmn().GetInterfaceScale();
  const Vec2 stretch = cmn().screen().Factors();
  Part("grd", "back")
      .SetScale(stretch.x / scale, stretch.y / scale)
      .SetPosition(-screen.w / 2 / scale, -screen.h / 2 / scale);

  window_->Init([this] { Hide(); });
  CollectionOperations& operations = Int<CollectionOperations>();
  // look_ holds pointers to members, so each album fills its own slots of the shared operations
  // and neither overwrites the other's.
  operations.*look_->show = [this](std::optional<std::string> user) { Show(std::move(user)); };
  operations.*look_->hide = [this] { Hide(); };
  operations.*look_->is_opened = [this] { return opened_; };
  BackToMenu();

  // The catalogue is filled first because SetUpTabs reads its groups and items.
  catalogue_.Data_Init(*look_);
  SetUpTabs();
  SetUpPages();
  reveal_.Init(*look_, catalogue_, *this);
  info_.Init(*look_, catalogue_);
  SubscribeDirectly(look_->catch_message, &SeasonalAlbum::Handler_Catched);
}

void SeasonalAlbum::Handler_Catched(const Value& info) { reveal_.OnCatch(info); }

void SeasonalAlbum::SetUpTabs() {
  for (int index = 1; index <= kAlbumGroups; ++index) {
    const std::string tab = Part("obj", Concat("mid_tab_", index)).name();
    const std::string& group = catalogue_.GroupAt(index);
    taps().SetTapTrigger(tab, [this, index] { ChooseGroup(index); });
    const std::string caption = Concat("str_int_album", look_->part, "_tab_", group);
    Part("txt", Concat("mid_tab_", index)).SetText(caption);
    if (look_->globe) taps().SetTooltip(tab, caption);
    const std::vector<Value>& items = catalogue_.ItemsOf(group);
    const Object icon = Part("spr", Concat("mid_tab_", index, "_icon"));
    // The first item of the group lends the tab its picture; a group with no items keeps the icon
    // it has.
    if (!items.empty()) icon.SetResource(items.front()["icons"].At(0).Text()).SetClip(items.front()["name"].Text());
    SetLight(index, false);
  }
}

void SeasonalAlbum::SetUpPages() {
  Part("obj", "mid_menu").SetShown(true);
  Part("obj", "mid_list").SetShown(false);
  const auto step = [this](int by) {
    // Steps wrap round. Adding kAlbumGroups keeps the left side of % from going negative: with 27
    // groups, -1 from page 1 gives 26 % 27 + 1 = 27, and +1 from page 27 gives 54 % 27 + 1 = 1.
    const int index = ((current_.value_or(1) - 1 + by + kAlbumGroups) % kAlbumGroups) + 1;
    ChooseGroup(index);
  };
  taps().SetTapTrigger(Part("btn", "mid_arrow_left").name(), [step] { step(-1); });
  taps().SetTapTrigger(Part("btn", "mid_arrow_right").name(), [step] { step(+1); });
}

// Without a user the player's own album opens. user_ is set before the window is asked for, since
// OnShown and the pages depend on it.
void SeasonalAlbum::Show(std::optional<std::string> user) {
  user_ = std::move(user);
  window_->QueueOrShow([this] { OnShown(); });
}

void SeasonalAlbum::OnShown() {
  opened_ = true;
  for (const std::string& group : reveal_.PendingGroups()) {
    // A pending group that the catalogue does not know has no tab to light and is passed over.
    if (const std::optional<int> index = catalogue_.IndexOf(group)) SetLight(*index, true);
  }
  bus().CallInstantEventHandler(Concat(look_->module, ":opened"));
  bus().CallInstantEventHandler("interface:int_dialog_album_show", std::string(look_->season));
}

void SeasonalAlbum::Hide() {
  // opened_ turns false only when the window calls Close back, not at the moment Hide is called.
  window_->Hide([this] { Close(); });
  bus().CallInstantEventHandler("interface:int_dialog_album_hide", std::string(look_->season));
}

void SeasonalAlbum::Close() {
  opened_ = false;
  // A friend's album leaves the player's own pending catches and tab lights as they are.
  if (user_) return;
  reveal_.CatchedList_Hide();
  for (int index = 1; index <= kAlbumGroups; ++index) SetLight(index, false);
}

void SeasonalAlbum::SetLight(int index, bool on) {
  const Object light = Find(look_->Light(index));
  light.SetActive(on).SetVisible(on);
  if (look_->globe) {
    // Globe lights are particle effects, which start afresh each time they are lit; egg lights are
    // animations that are played or halted.
    if (on) light.RestartParticles();
  } else {
    light.SetPlaying(on);
  }
}

void SeasonalAlbum::ChooseGroup(int index) {
  active_tab_ = index;
  ShowPage(index);
  Part("obj", "mid_menu").SetShown(false);
  Part("obj", "mid_list").SetShown(true);
  SetLight(index, false);
}

void SeasonalAlbum::BackToMenu() {
  Part("obj", "mid_menu").SetShown(true);
  Part("obj", "mid_list").SetShown(false);
  // The exit button serves both views: here it closes the album, while ShowPage points it back to
  // the menu.
  taps().SetTapTrigger(Part("btn", "top_exit").name(), [this] { Hide(); });
}

void SeasonalAlbum::ShowPage(int index) {
  current_ = index;
  const std::string& group = catalogue_.GroupAt(index);
  Part("txt", Concat("mid_", look_->part, "_list_header")).SetText(look_->HeaderOf(group));
  if (!look_->globe) StopAllPfx();
  // The exchange returns the old flag, so the cells are cloned for the first page only. They must
  // exist before PlaceGlobeCells and Update look them up.
  if (!std::exchange(cells_created_, true)) CreateCells();
  taps().SetTapTrigger(Part("btn", "top_exit").name(), [this] { BackToMenu(); });
  if (look_->globe) PlaceGlobeCells(index);
  Update(index);
}

void SeasonalAlbum::CreateCells() {
  const Object list = Part("obj", Concat("mid_", look_->part, "_list"));
  for (int cell = 1; cell <= CellCount(); ++cell) {
    const Object clone = Part("obj", "item").Clone(Concat("_", cell)).AttachTo(list).SetShown(true);
    // Globe pages differ in their rows, so PlaceGlobeCells sets those positions on each page
    // instead.
    if (look_->globe) continue;
    // Eggs fill a fixed grid of three by three. Cell 1 is row 1, column 1, at (-220, -210); cell 5
    // is the middle, at (0, 30); cell 9 lands at (220, 270).
    const int row = (cell + 2) / 3;
    const int column = (cell - 1) % 3 + 1;
    clone.SetPosition((column - 2) * kEggWidth, (row - 2) * kCellHeight + kEggShift);
  }
}

void SeasonalAlbum::PlaceGlobeCells(int index) {
  const GlobePage& page = look_->Globe(index);
  // Counts the rows in use to centre them. These have to stand first in per_row and together hold
  // at least page.cells, because the loop below walks the rows in order and does not check for
  // their end.
  const int rows = static_cast<int>(std::ranges::count_if(page.per_row, [](int cells) { return cells > 0; }));
  int row = 1;
  int column = 0;
  for (int cell = 1; cell <= page.cells; ++cell) {
    if (++column > page.per_row[row - 1]) {
      ++row;
      column = 1;
    }
    const double per_row = page.per_row[row - 1];
    // Centres each row about 0: three cells stand at -1, 0 and 1 widths, four at -1.5, -0.5, 0.5
    // and 1.5.
    const double x = (column - (per_row / 2 + 0.5)) * page.width;
    // Two rows stand at -120 and 120. With four rows the outer ones would be at -360 and 360, and
    // the clamp brings them to -250 and 250.
    const double y = std::clamp((row - (rows / 2.0 + 0.5)) * kCellHeight, -kHighestRow, kHighestRow);
    CellPart("obj", "item", cell).SetPosition(x, y);
  }
}

// Draws the page again, and brings in what has been caught since it was last seen.
void SeasonalAlbum::Update(int index) {
  const std::string& group = catalogue_.GroupAt(index);
  const PendingMap* pending = reveal_.CatchedList_GetByGroup(group);
  const std::vector<Value>& items = catalogue_.ItemsOf(group);
  const int cells = look_->globe ? look_->Globe(index).cells : CellCount();
  // Items beyond the page's cells are not drawn and get no entry in cell_map_.
  const int drawn = std::min(static_cast<int>(items.size()), cells);
  for (int cell = 1; cell <= drawn; ++cell) {
    const std::string item = items[cell - 1]["name"].Text();
    if (!look_->globe) StopPfx(item);
    // Entries of pages seen earlier stay in the map, so a cell number found there means something
    // only for items of the group on show.
    cell_map_[item] = cell;
    DrawCell(item, cell, index, pending);
  }
  // Cells past the group's last item would show another group's.
  for (int cell = drawn + 1; cell <= CellCount(); ++cell) HideCell(cell);
  // Comes last, so that the reveal starts from cells that still show the counts without the new
  // catches.
  if (pending && !user_) reveal_.CatchedList_Show(group, index);
}

void SeasonalAlbum::HideCell(int cell) { CellPart("obj", "item", cell).SetShown(false); }

void SeasonalAlbum::UpdateItem(const PendingMap* pending, int index, const std::string& item) {
  // An item that no page has drawn yet has no cell, and the call does nothing.
  if (const std::optional<int> cell = GetCellIndex(item)) DrawCell(item, *cell, index, pending);
}

void SeasonalAlbum::DrawCell(const std::string& item, int cell, int index, const PendingMap* pending) {
  int count = catalogue_.Count(item, user_);
  // Pending catches are held back until they are revealed: 3 owned with 2 pending draws as 1, and
  // 3 owned with 3 pending still draws as missing. A friend's counts are shown whole.
  if (!user_ && pending) {
    if (const auto found = pending->find(item); found != pending->end()) count -= found->second;
  }
  CellPart("txt", "item_count", cell).SetText(count > 1 ? std::to_string(count) : " ");
  const Object object = CellPart("obj", "item", cell).SetShown(true);
  const Object icon = CellPart("spr", "item_icon", cell);
  const Value icons = catalogue_.Info(item)["icons"];
  double scale = kGlobeScale;
  // Cells are reused from page to page, so the pulse, tint and offset of the item drawn before are
  // cleared first.
  icon.Stop(Channel::kAlpha).SetColor(kCaught).SetX(0).SetY(0);
  if (count > 0) {
    taps().SetTapTrigger(object.name(), [this, item, cell, index] { info_.Info_Show(item, cell, index); });
    icon.SetAlpha(1).SetResource(icons.At(0).Text()).SetClip(item);
    if (!look_->globe) {
      scale = look_->Egg(index).caught_scale;
      icon.SetY(look_->Egg(index).caught_y);
    }
  } else {
    taps().SetTapTrigger(object.name(), [this, item, cell, index] { ShowMissing(item, cell, index); });
    double low = kEggLow;
    double high = kEggHigh;
    if (look_->globe) {
      const GlobePage& page = look_->Globe(index);
      low = page.low_alpha;
      high = page.high_alpha;
      // A missing globe is its own icon, or its "_slot" clip, darkened by the tint. Eggs take a
      // separate silhouette picture, the second of their icons, and need no tint.
      icon.SetResource(icons.At(0).Text()).SetClip(page.slot_silhouette ? item + "_slot" : item).SetColor(kShadow);
    } else {
      scale = look_->Egg(index).silhouette_scale;
      icon.SetResource(icons.At(1).Text()).SetClip(item);
    }
    // The wait grows with the cell number, so the pulse passes over the page. Cell 2 stays low
    // until 3.5 s, peaks at 4.5 s and is low again at 5.5 s, where its loop starts over.
    icon.SetAlpha(low).Loop(
        Channel::kAlpha,
        {{0, low}, {cell + kPulseWait, low}, {cell + kPulseWait + 1, high}, {cell + kPulseWait + 2, low}});
  }
  if (!look_->globe) {
    // Places given for the page replace the x and y set above, so this must follow them. The list
    // needs an entry for each cell drawn.
    if (const auto& places = look_->Egg(index).places) icon.SetPosition((*places)[cell - 1]);
  }
  icon.SetScale(scale);
  // The tap animation is told the icon's scale, to two decimals, so 0.857 is passed as 0.86.
  taps().Wire(object.name(), {.anim_type = TapAnimation::kIcon, .anim_value = std::round(scale * 100) / 100});
}

void SeasonalAlbum::ShowMissing(const std::string& /*item*/, int /*cell*/, int index) {
  const std::string& group = catalogue_.GroupAt(index);
  CommonDialogParams params;
  // Globes have a hint for each group; all eggs share one.
  params.id_header = look_->globe ? Concat("str_int_balls_slot_", group, "_header") : "str_int_eggs_slot_header";
  params.id_description =
      look_->globe ? Concat("str_int_balls_slot_", group, "_description") : "str_int_eggs_slot_description";
  params.trigger = [this] { Int<BoxOperations>().DialogCommonHide(BoxKind::kInformation, "empty", {}); };
  Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params, {}, {}, /*queue=*/false);
}

void SeasonalAlbum::AnmUpdateItem(int cell) {
  const Object icon = CellPart("spr", "item_icon", cell);
  // The pop is relative to the scale that DrawCell left: 0.8 grows to 0.96 at 0.3 s and is back at
  // 0.6 s.
  const double scale = icon.scale().x;
  icon.Animate(Channel::kScale, {{0, scale}, {kPop, scale * kPopScale}, {2 * kPop, scale}});
}

std::optional<int> SeasonalAlbum::GetCellIndex(std::string_view item) const {
  const auto found = cell_map_.find(item);
  return found == cell_map_.end() ? std::nullopt : std::optional(found->second);
}

// Has to give the same name that CellPart builds for the "obj" of an "item", as the reveal gets
// the cell by name.
std::string SeasonalAlbum::GetCellObj(int cell) const { return Concat("obj_", look_->module, "_item_", cell); }

void SeasonalAlbum::PlayPfx(const std::string& item) {
  const std::optional<int> cell = GetCellIndex(item);
  if (!cell) return;
  // An item without a group counts as "ladies", and a group missing from the catalogue as the
  // first, so some clip is always chosen.
  const std::string group = catalogue_.Info(item)["group"].Text("ladies");
  const int index = catalogue_.IndexOf(group).value_or(1);
  const Object particles = CellPart("anm", "item_pfx", *cell);
  particles.SetShown(true).PlayClip(ParticlesOf(index), [particles] { particles.SetVisible(false); });
}

void SeasonalAlbum::StopPfx(const std::string& item) {
  if (const std::optional<int> cell = GetCellIndex(item))
    CellPart("anm", "item_pfx", *cell).SetPlaying(false).SetVisible(false);
}

void SeasonalAlbum::StopAllPfx() {
  // ShowPage calls this before the first cells are cloned, when there is nothing to look up.
  if (!cells_created_) return;
  for (int cell = 1; cell <= CellCount(); ++cell) CellPart("anm", "item_pfx", cell).SetPlaying(false).SetVisible(false);
}

}  // namespace curio::collections
