#include "game/collections/ghost_album.h"

#include <algorithm>

#include "engine/documents/db_query.h"
#include "engine/documents/documents.h"
#include "engine/scene/input.h"
#include "engine/scene/rooms.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/ports/boxes.h"
#include "game/ports/collections.h"
#include "game/runtime/audio_channels.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"
#include "game/ui/windows.h"

namespace curio::collections {
namespace {

constexpr char kWindow[] = "int_dialog_albumghosts";
constexpr char kMenu[] = "obj_int_dialog_albumghosts_mid_menu";
constexpr char kPage[] = "obj_int_dialog_albumghosts_mid_list";
constexpr char kCells[] = "obj_int_dialog_albumghosts_mid_ghost_list";
constexpr char kTopExit[] = "btn_int_dialog_albumghosts_top_exit";
constexpr char kLight[] = "spr_int_dialog_albumghosts_item_mid_tabs_light";
constexpr char kAmbience[] = "assets/content/int_dialog_albumghosts/audio/aud_ghost_album_env";
constexpr char kItemBg[] = "assets/content/int_dialog_albumghosts/anims/item_bg";
constexpr char kSlot[] = "assets/content/int_dialog_albumghosts/anims/slot";
constexpr char kPfx[] = "assets/content/int_dialog_albumghosts/anims/pfx";
constexpr char kPageBack[] = "assets/content/int_dialog_albumghosts/backs/page";

constexpr double kCellWidth = 260;
constexpr double kCellHeight = 220;
constexpr double kCounterY = 62;
constexpr double kCorner = 64;
constexpr double kNameMargin = 55;
constexpr double kInnerLeast = 50;
constexpr double kInnerMost = 400;

std::string Part(std::string_view prefix, std::string_view part, int cell) {
  return Concat(prefix, "_int_dialog_albumghosts_item_", part, part.empty() ? "" : "_", cell);
}
std::string CellPart(std::string_view prefix, std::string_view part, int cell) {
  return part.empty() ? Concat(prefix, "_int_dialog_albumghosts_item_", cell) : Part(prefix, part, cell);
}
std::string MenuPart(std::string_view prefix, std::string_view part, int collection) {
  return Concat(prefix, "_int_dialog_albumghosts_mid_menu_", part, collection);
}

// The art of a collection's page: the glow behind an owned ghost.
std::string BackgroundOf(std::string_view group) {
  for (std::string_view coloured : {"green", "blue", "red", "yellow", "azure", "violet"}) {
    if (group == coloured) return Concat(group, "_dragons");
  }
  return "noanim";
}

}  // namespace

void GhostAlbum::Init() {
  state_ = {};
  state_.screen = cmn().GetScreenSize();
  state_.field = cmn().screen().GetGameFieldSize();
  state_.scale = cmn().GetInterfaceScale();
  dialog_showed_.reset();
  menu_prepared_ = false;
  cells_made_ = false;
  FitToScreen();

  CollectionOperations& operations = Int<CollectionOperations>();
  operations.DialogAlbumghostsShow = [this](std::optional<std::string> user_id) { Show(std::move(user_id)); };
  operations.DialogAlbumghostsHide = [this] { Close(); };
  operations.IsDialogAlbumghostsShowed = [this] { return dialog_showed_; };

  taps().SetTapTrigger(kTopExit, [this] { Close(); });
  taps().SetTapTrigger("btn_int_dialog_albumghosts_info", [this] {
    CommonDialogParams params;
    params.id_header = strings().Get("str_int_dialog_albumghosts_info_header");
    params.id_description = strings().Get("str_int_dialog_albumghosts_info_desc");
    Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params, {}, {}, false);
  });
  ReadGhosts();
  taps().SetTapTrigger("btn_int_dialog_albumghosts_mid_arrow_left", [this] { Step(-1); });
  taps().SetTapTrigger("btn_int_dialog_albumghosts_mid_arrow_right", [this] { Step(1); });
  // One subscription, whatever the number of starts: catches count whether the album is open or not.
  SubscribeToMessage("GhostCatched", &GhostAlbum::OnGhostCatched);
  fly_in_.CatchedList_Init();
  info_.Info_Init();
}

// The window covers the screen; the exits keep to its right edge, and the back is stretched over it.
void GhostAlbum::FitToScreen() {
  const Size s = state_.screen;
  const Size f = state_.field;
  const double k = state_.scale;
  Find(kWindow).SetInputRect({-s.w / 2 / k, -s.h / 2 / k, s.w / k, s.h / k});
  for (const char* exit : {kTopExit, "btn_int_dialog_albumghosts_info_exit"}) {
    const Object button = Find(exit);
    button.SetX((button.x() + (s.w - f.w) / 2) / k);
  }
  Find("grd_int_dialog_albumghosts_back")
      .SetScale((s.w / f.w) / k, (s.h / f.h) / k)
      .SetPosition(-s.w / 2 / k, -s.h / 2 / k);
}

void GhostAlbum::ReadGhosts() {
  const Value records = documents().Run(DbQuery::FindAll("ghosts_halloween")).result;
  for (const Value& record : records.Items()) {
    GhostRecord ghost{record["name"].Text(), record["group"].Text(), record["icons"].Texts()};
    state_.data[ghost.group].push_back(std::move(ghost));
  }
}

void GhostAlbum::Show(std::optional<std::string> user_id) {
  const WindowTriggers triggers{[this, user_id] {
                                  pending_user_ = user_id;
                                  Fill();
                                },
                                [this] { Close(); }};
  if (GetObjectPrefix(scene().rooms().current()) == "int") {
    windows().WindowShow(kWindow, triggers, scene().input().pointer());
  } else {
    window_queue().AddWindowToQueue(kWindow, triggers);
  }
}

void GhostAlbum::Fill() {
  dialog_showed_ = true;
  state_.user_id = pending_user_;
  MenuView();
  info_.Info_Hide(/*instant=*/true);
  Find(kLight).Loop(Channel::kAlpha, {{0, 0.4}, {0.8, 0.8}, {1.4, 0.8}, {2.2, 0.4}});
  bus().CallInstantEventHandler("interface:int_dialog_album_show", "halloween");
}

void GhostAlbum::Close() {
  dialog_showed_ = false;
  windows().WindowHide(kWindow, [this] { AfterClose(); });
  ld().StopOneEnv(kAmbience);
  bus().CallInstantEventHandler("interface:int_dialog_album_hide", "halloween");
}

void GhostAlbum::AfterClose() {
  state_.changed.clear();
  fly_in_.CatchedList_Hide();
  for (int i = 1; i <= GhostAlbumState::kCollections; ++i) {
    Find(MenuPart("anm", "light_item", i)).SetShown(false).SetPlaying(false);
  }
  Find(kMenu).SetShown(false);
  Find(kPage).SetShown(true);
  bus().CallEventHandler("interface:dialog_albumghosts_closed");
}

void GhostAlbum::MenuView() {
  Find(kMenu).SetShown(true);
  Find(kPage).SetShown(false);
  if (!std::exchange(menu_prepared_, true)) PrepareMenu();
  for (const auto& [group, ghosts] : state_.changed) {
    if (const std::optional<int> number = GhostAlbumState::GroupNumber(group); number && !ghosts.empty()) {
      Find(MenuPart("anm", "light_item", *number)).SetShown(true).SetPlaying(true);
    }
  }
  taps().SetTapTrigger(kTopExit, [this] { Close(); });
}

void GhostAlbum::PrepareMenu() {
  for (int i = 1; i <= GhostAlbumState::kCollections; ++i) {
    const Object name = Find(MenuPart("txt", "item_name", i));
    name.SetText(Concat("str_int_albumghosts_tab_", GhostAlbumState::GroupName(i)));
    const double inner = std::clamp(name.DrawnWidth() - kNameMargin, kInnerLeast, kInnerMost);
    const double half = (inner + 2 * kCorner) / 2;
    const Object ribbon = Find(MenuPart("grd", "item_name", i));
    for (const auto& [vertex, x] : {std::pair{0, -half}, {1, -(half - kCorner)}, {3, half - kCorner}, {4, half}}) {
      ribbon.SetVertexX(vertex, x).SetVertexX(vertex + 5, x);
    }
    taps().SetTapTrigger(MenuPart("obj", "item", i), [this, i] { OpenCollection(i); });
  }
}

void GhostAlbum::OpenCollection(int collection) {
  for (int i = 1; i <= GhostAlbumState::kCollections; ++i) {
    Find(MenuPart("anm", "light_item", i)).SetShown(false).SetPlaying(false);
  }
  Find(kMenu).SetShown(false);
  Find(kPage).SetShown(true);
  state_.current_collection = collection;
  const std::string group(GhostAlbumState::GroupName(collection));
  // The top exit now leads back to the menu, and forgets this collection's catches.
  taps().SetTapTrigger(kTopExit, [this, group] {
    fly_in_.CatchedList_Hide();
    state_.changed.erase(group);
    MenuView();
  });
  Find("txt_int_dialog_albumghosts_mid_ghost_list_header").SetText(Concat("str_int_albumghosts_tab_", group));
  if (!std::exchange(cells_made_, true)) GhostList_Create();
  GhostList_Update(collection);
}

void GhostAlbum::Step(int direction) {
  const int next =
      (state_.current_collection - 1 + direction + GhostAlbumState::kCollections) % GhostAlbumState::kCollections + 1;
  OpenCollection(next);
}

void GhostAlbum::GhostList_Create() {
  for (int n = 1; n <= GhostAlbumState::kCells; ++n) {
    const int column = (n - 1) % 3 + 1;
    const int row = (n - 1) / 3 + 1;
    Find("obj_int_dialog_albumghosts_item")
        .Clone(Concat("_", n))
        .AttachTo(kCells)
        .SetPosition((column - 2) * kCellWidth, (row - 2) * kCellHeight);
  }
}

void GhostAlbum::GhostList_Update(int collection) {
  const std::string group(GhostAlbumState::GroupName(collection));
  const std::vector<GhostRecord>& ghosts = state_.data[group];
  const auto pending = state_.changed.find(group);
  const bool fly_in_due = pending != state_.changed.end() && !state_.user_id;
  Find("spr_int_dialog_albumghosts_mid_back").SetResource(kPageBack);
  for (int n = 1; n <= GhostAlbumState::kCells; ++n) Find(CellPart("txt", "count", n)).SetRawText(" ");

  state_.cells.clear();
  const int shown = std::min(static_cast<int>(ghosts.size()), GhostAlbumState::kCells);
  for (int n = 1; n <= shown; ++n) {
    const GhostRecord& ghost = ghosts[n - 1];
    state_.cells[ghost.name] = n;
    int count = Data_GetGhostCount(ghost.name);
    if (fly_in_due && pending->second.contains(ghost.name)) count = std::max(count - 1, 0);
    const Object cell = Find(GhostAlbumState::CellName(n)).SetShown(true);
    cell.SetPosition(((n - 1) % 3 - 1) * kCellWidth, ((n - 1) / 3 - 1) * kCellHeight).SetScale(1);
    DrawOwnership(collection, ghost, n, count, /*settle_silhouette=*/true);
    Find(CellPart("anm", "slot_bg", n)).SetResource(kSlot).SetClip("slot").SetPlaying(true);
    Find(CellPart("anm", "pfx", n)).SetResource(kPfx).SetClip("sparkle").SetPlaying(false).SetShown(false);
  }
  // A collection of fewer ghosts leaves no cell of another's page behind.
  for (int n = shown + 1; n <= GhostAlbumState::kCells; ++n) Find(GhostAlbumState::CellName(n)).SetShown(false);

  if (fly_in_due) fly_in_.CatchedList_Show(collection);
}

void GhostAlbum::GhostList_UpdateItem(int collection, const std::string& ghost) {
  const std::optional<int> cell = state_.CellOf(ghost);
  const GhostRecord* record = state_.Find(ghost);
  if (!cell || !record) return;
  DrawOwnership(collection, *record, *cell, Data_GetGhostCount(ghost), /*settle_silhouette=*/false);
}

void GhostAlbum::DrawOwnership(int collection, const GhostRecord& ghost, int cell, int count, bool settle_silhouette) {
  const std::string colour = ghost.icons.empty() ? "" : ghost.icons[0];
  const std::string silhouette = ghost.icons.size() > 1 ? ghost.icons[1] : "";
  const Object icon = Find(CellPart("spr", "icon", cell));
  const Object background = Find(CellPart("anm", "bg", cell));
  const Object shadow = Find(CellPart("spr", "slot_icon", cell));
  const Object badge = Find(CellPart("spr", "count_bg", cell));
  const Object number = Find(CellPart("txt", "count", cell));
  const std::string name = ghost.name;
  if (count > 0) {
    icon.SetResource(GhostAlbumState::GroupRes(collection)).SetClip(colour).SetPlaying(true).SetShown(true);
    background.SetResource(kItemBg).SetClip(BackgroundOf(ghost.group)).SetPlaying(true).SetShown(true);
    if (settle_silhouette) shadow.SetVisible(false).SetPlaying(false);
    taps().SetTapTrigger(GhostAlbumState::CellName(cell), [this, name, cell] { info_.Info_Show(name, cell); });
  } else {
    number.SetRawText(" ");
    icon.SetVisible(false);
    shadow.SetResource(GhostAlbumState::GroupRes(collection)).SetClip(silhouette).SetPlaying(true);
    if (settle_silhouette) shadow.SetVisible(true);
    background.SetActive(false).SetVisible(false);
    taps().SetTapTrigger(GhostAlbumState::CellName(cell), [this] {
      CommonDialogParams params;
      params.id_header = "str_int_ghost_slot_header";
      params.id_description = "str_int_ghost_slot_description";
      Int<BoxOperations>().DialogCommonShow(BoxKind::kInformation, "empty", params, {}, {}, false);
    });
  }
  if (count > 1) {
    number.SetRawText(count > 9999 ? FormattingNumber(count, NumberForm::kLetter) : std::to_string(count));
    number.SetScaleY(1);
    badge.SetActive(true).SetVisible(true).SetY(kCounterY).SetScaleY(1);
  } else {
    badge.SetActive(false).SetVisible(false);
  }
}

int GhostAlbum::Data_GetGhostCount(const std::string& ghost) const {
  Value list;
  if (state_.user_id) {
    const Value friend_room =
        documents().Run(DbQuery::Find("social/friend_current_room:friendId").Like(*state_.user_id)).result;
    list = friend_room["room"]["collections"]["ghosts_halloween"];
  } else {
    list = documents().Run(DbQuery::Find("player/ghosts:name").Like("halloween").Select("ghosts")).result;
  }
  for (const Value& entry : list.Items()) {
    if (entry["name"].TextView() == ghost) return entry["count"].Int();
  }
  return 0;
}

// Only a ghost of one of the thirty collections counts.
void GhostAlbum::OnGhostCatched(const Value& info) {
  const std::string group = info["group"].Text();
  const std::string name = info["name"].Text();
  if (group.empty() || name.empty() || !GhostAlbumState::GroupNumber(group)) return;
  const auto& ghosts = state_.data[group];
  if (std::ranges::none_of(ghosts, [&](const GhostRecord& ghost) { return ghost.name == name; })) return;
  state_.changed[group].insert(name);
}

}  // namespace curio::collections
