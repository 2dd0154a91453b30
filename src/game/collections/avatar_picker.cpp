#include "game/collections/avatar_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/logic/features/features.h"
#include "game/logic/services/items.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/screens.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"
#include "game/ui/windows.h"

namespace curio::collections {
namespace {

constexpr char kWindow[] = "int_dialog_player_avatars";
constexpr char kList[] = "int_dialog_player_avatars_rgt";
constexpr char kListTemplate[] = "scc_int_dialog_player_avatars_default";
constexpr char kCell[] = "obj_int_dialog_player_avatars_rgt_avatar";
constexpr char kSelectFrame[] = "spr_int_dialog_player_avatars_rgt_avatar_frame_select";
constexpr char kLeftArrow[] = "obj_int_dialog_player_avatars_scroll_pages_lft_arrow";
constexpr char kRightArrow[] = "obj_int_dialog_player_avatars_scroll_pages_rgt_arrow";
constexpr char kCounter[] = "txt_int_dialog_player_avatars_scroll_pages";
constexpr char kSortToggle[] = "btn_int_dialog_player_avatars_rgt_sort_lock";
constexpr char kSortMark[] = "spr_int_dialog_player_avatars_rgt_sort_lock_active";
constexpr char kLargeIcon[] = "obj_int_dialog_player_avatars_lft_avatar_icon";
constexpr char kLargeLock[] = "spr_int_dialog_player_avatars_lft_avatar_lock";
constexpr char kSetButton[] = "btn_int_dialog_player_avatars_lft_avatar_set";
constexpr char kMonthlyBadge[] = "obj_int_dialog_player_avatars_lft_avatar_monthly_quest";
constexpr char kBuyButton[] = "btn_int_dialog_player_avatars_lft_avatar_purchase";
constexpr char kClose[] = "obj_int_dialog_player_avatars_close";
constexpr char kCloseButton[] = "btn_int_dialog_player_avatars_close_button";
constexpr char kFrameLock[] = "assets/content/interface/int_player/avatars/frame_lock";
constexpr char kFrameUnlock[] = "assets/content/interface/int_player/avatars/frame_unlock";

constexpr int kColumns = 3;
constexpr int kPerPage = 12;
constexpr double kCellStep = 160;
constexpr double kLockedTint = 0.65;
constexpr Seconds kSlide = 0.3;
constexpr double kHiddenShift = 100;
constexpr double kBuyTextWidth = 140;

std::string PageOf(int page) { return Concat("obj_int_dialog_player_avatars_rgt_page_", page); }
std::string HubOf(int page) { return PageOf(page) + "_hub"; }
std::string CellPart(std::string_view prefix, std::string_view part, std::string_view avatar) {
  return Concat(prefix, "_int_dialog_player_avatars_rgt_avatar", part, '_', avatar);
}

Vec2 GridPlace(int place) {
  const int column = place % kColumns;
  const int row = place / kColumns;
  return {(column - 1) * kCellStep, (row - 1.5) * kCellStep};
}

}  // namespace

void AvatarPicker::Init() {
  shown_.reset();
  owned_first_ = false;
  monthly_purchase_ = logic().features().IsFeaturePurchaseMonthlyAvatars();
  taps().SetTapTrigger(kCloseButton, [this] { Close(); });
  taps().SetTapTrigger(kSetButton, [this] { AvatarListSetAvater(); });
  taps().SetTapTrigger(kSortToggle, [this] { AvatarListChangeSort(); });
  const auto& dress = Int<OverlayOperations>().EventChangeDialog;
  if (dress.IsPublished()) dress(kWindow);
  container_settings_ = Find(kListTemplate).properties();
  grid_built_ = false;
  pages_.clear();
  avatars_.clear();
  selected_.clear();
  offer_.reset();
  close_slid_in_ = false;
  Int<CollectionOperations>().IsDialogPlayerAvatarsShowed = [this] { return shown_.value_or(false); };
}

void AvatarPicker::Show() {
  windows().WindowShow(kWindow, {[this] { Fill(); }, [this] { Close(); }}, scene().input().pointer());
}

void AvatarPicker::Hide() { Close(); }

void AvatarPicker::Fill() {
  shown_ = true;
  InitBtn();
  catalog_.AvatarMonthlyQuest();
  avatars_ = catalog_.DataGetAllAvatars(owned_first_);
  if (grid_built_) {
    AvatarListUpdate();
  } else {
    AvatarListCreate();
  }
  AvatarListFirstSelect(catalog_.GetAvatarCurrentName());
  bus().CallInstantEventHandler("int_dialog_player_avatars:show");
}

void AvatarPicker::Close() {
  shown_ = false;
  BtnHide();
  windows().WindowHide(kWindow);
  bus().CallInstantEventHandler("int_dialog_player_avatars:hide");
}

// The button stands in the screen's corner, beyond the frame. The window is at the screen's centre, scaled as the
// interface is, once it has zoomed in.
Vec2 AvatarPicker::CornerInWindow(double shift) const {
  const Size screen = cmn().GetScreenSize();
  return Vec2{screen.w / 2 + shift, -screen.h / 2} * (1 / cmn().GetInterfaceScale());
}

void AvatarPicker::InitBtn() {
  bus().RemoveSubscriber("interface:window_showed", window_showed_);
  window_showed_ = bus().AddSubscriber("interface:window_showed", [this](const Value& window) { BtnShow(window); });
  close_slid_in_ = false;
  Find(kClose).SetInput(false).SetVisible(false).SetPosition(CornerInWindow(kHiddenShift));
}

void AvatarPicker::BtnShow(const Value& window) {
  if (window.TextView() != kWindow) return;
  close_slid_in_ = true;
  const Object close = Find(kClose).SetActive(true).SetVisible(true).SetInput(false);
  close.AnimateTo(Channel::kX, CornerInWindow(0).x, kSlide, Ease::kOut, [close] { close.SetInput(true); });
}

void AvatarPicker::BtnHide() {
  if (close_slid_in_) {
    const Object close = Find(kClose).SetInput(false);
    close.AnimateTo(Channel::kX, CornerInWindow(kHiddenShift).x, kSlide, Ease::kOut);
  }
  close_slid_in_ = false;
  bus().RemoveSubscriber("interface:window_showed", window_showed_);
  window_showed_ = {};
}

void AvatarPicker::AvatarListCreate() {
  const Object container = scrolls().ContainerCreate(kList, container_settings_).SetShown(true);
  for (int page = 1; page <= PageCount(); ++page) {
    scene().Create(Kind::kPlain, PageOf(page), container);
    pages_[page] = false;
  }
  scrolls().SetUpdateHandler(kList, [this](const ScrollState& state) { OnScroll(state); });
  container.SetScrollPosition(0);
  scrolls().SetCustomArrows(kList, kLeftArrow, kRightArrow);
  scrolls().ContainerSet(kList, PageCount());
  grid_built_ = true;
}

void AvatarPicker::AvatarListUpdate() {
  Find(kSelectFrame).Detach();
  scrolls().ContainerDelete(kList);
  for (const auto& [page, filled] : pages_) {
    Find(HubOf(page)).Delete();
    Find(PageOf(page)).Delete();
  }
  pages_.clear();
  AvatarListCreate();
}

void AvatarPicker::OnScroll(const ScrollState& state) {
  const int page = static_cast<int>(std::lround(state.first));
  AvatarListScrollPage(page);
  Find(kCounter).SetParam(0, page).SetParam(1, state.amount);
  for (const auto& [arrow, usable] : {std::pair{kLeftArrow, state.can_decrease}, {kRightArrow, state.can_increase}}) {
    Find(arrow).SetVisible(true).SetInput(usable).SetAlpha(usable ? 1 : 0.5);
  }
}

void AvatarPicker::AvatarListScrollPage(int page) {
  if (page < 1 || page > PageCount()) return;
  for (int shown = page > 1 ? page - 1 : page; shown <= page; ++shown) {
    if (pages_[shown]) {
      Find(HubOf(shown)).AttachTo(PageOf(shown));
    } else {
      AvatarListCreatePage(shown);
    }
  }
}

void AvatarPicker::AvatarListCreatePage(int page) {
  const Object hub = scene().Create(Kind::kPlain, HubOf(page), PageOf(page));
  const int first = kPerPage * (page - 1);
  const int last = std::min(first + kPerPage, static_cast<int>(avatars_.size()));
  for (int i = first; i < last; ++i) AvatarListCreateAvatar(avatars_[i], i - first, hub);
  pages_[page] = true;
}

void AvatarPicker::AvatarListCreateAvatar(const AvatarEntry& avatar, int place, const Object& hub) {
  const Object cell = Find(kCell).Clone(Concat("_", avatar.name)).AttachTo(hub).SetShown(true);
  cell.SetPosition(GridPlace(place));
  SetPicture(avatar, avatar.IsOwned());
  const std::string name = avatar.name;
  taps().SetTapTrigger(cell, [this, cell, name] {
    Find(kSelectFrame).AttachTo(cell).SetShown(true);
    AvatarListAvatarSelect(name);
  });
}

void AvatarPicker::AvatarListUpdateAvatar(const std::string& name) {
  const std::optional<AvatarEntry> avatar = catalog_.DataGetAvatar(name);
  if (avatar) SetPicture(*avatar, avatar->IsOwned());
}

void AvatarPicker::SetPicture(const AvatarEntry& avatar, bool owned) {
  const std::string& name = avatar.name;
  const Object still = Find(CellPart("spr", "", name));
  const Object animated = Find(CellPart("anm", "", name));
  Find(CellPart("spr", "_lock", name)).SetVisible(!owned);
  Find(CellPart("spr", "_frame", name))
      .SetAlpha(owned ? 1 : kLockedTint)
      .SetResource(owned ? kFrameUnlock : kFrameLock);
  const Object picture = avatar.IsAnimated() ? animated : still;
  (avatar.IsAnimated() ? still : animated).SetActive(false).SetVisible(false);
  const std::size_t res = avatar.IsAnimated() ? 2 : 0;
  picture.SetResource(res < avatar.res.size() ? avatar.res[res] : "").SetActive(true).SetVisible(true);
  picture.SetColor(Color::Grey(owned ? 1 : kLockedTint));
  if (avatar.IsAnimated()) picture.LoopClip("DoAnim");
}

void AvatarPicker::AvatarListFirstSelect(const std::string& name) {
  const auto found = std::ranges::find(avatars_, name, &AvatarEntry::name);
  if (found != avatars_.end()) {
    const int page = static_cast<int>(found - avatars_.begin()) / kPerPage;
    Find(Concat("scc_", kList)).SetScrollPosition(page);
  }
  scrolls().ContainerUpdate(kList);
  const Object cell = Find(CellPart("obj", "", name));
  if (cell.Exists()) Find(kSelectFrame).AttachTo(cell).SetShown(true);
  AvatarListAvatarSelect(name);
}

void AvatarPicker::AvatarListAvatarSelect(const std::string& name) {
  selected_ = name;
  const std::optional<AvatarEntry> avatar = catalog_.DataGetAvatar(name);
  if (!avatar) return;
  for (const Object& picture : Find(kLargeIcon).Children()) picture.SetActive(false).SetVisible(false);
  const Object large = Find(avatar->IsAnimated() ? "anm_int_dialog_player_avatars_lft_avatar"
                                                 : "spr_int_dialog_player_avatars_lft_avatar");
  large.SetResource(avatar->res.size() > 1 ? avatar->res[1] : "")
      .SetPosition(avatar->offset)
      .SetActive(true)
      .SetVisible(true);
  if (avatar->IsAnimated()) large.LoopClip("DoAnim");

  const bool owned = avatar->IsOwned();
  Find(kLargeLock).SetVisible(!owned);
  Find(kSetButton).SetShown(owned);
  if (owned || !IsOnOffer(*avatar)) {
    PurchaseBtnHide();
  } else {
    PurchaseBtnDraw(name);
  }
  Find(kMonthlyBadge).SetVisible(avatar->from == "monthly_quest");
  Find("txt_int_dialog_player_avatars_lft_avatar_header").SetText(Concat("str_item_", name));
  Find("txt_int_dialog_player_avatars_lft_avatar_description").SetText(AvatarListGetDescription(*avatar));
}

std::string AvatarPicker::AvatarListGetDescription(const AvatarEntry& avatar) const {
  const std::string& name = avatar.name;
  const std::string key = strings().Get(Concat("str_item_", name, "_obtaining_method"));
  if (avatar.IsOwned()) return markup().GetColoredString(Concat("str_item_", name, "_description"), key);
  if (key == "gift") return Concat("str_item_", name, "_obtaining");
  if (catalog_.IsOldAvatarMonthlyQuest(name)) {
    return markup().GetColoredString(Concat("str_item_", name, "_not_obtaining"), key);
  }
  return markup().GetColoredString(Concat("str_item_", name, "_obtaining"), key);
}

void AvatarPicker::AvatarListChangeSort() {
  owned_first_ = !owned_first_;
  Find(kSortMark).SetVisible(owned_first_);
  avatars_ = catalog_.DataGetAllAvatars(owned_first_);
  AvatarListUpdate();
  AvatarListFirstSelect(selected_);
}

void AvatarPicker::AvatarListSetAvater() {
  if (auto* card = modules().Find<PlayerScreenPort>("int_player")) card->AvatarChangeAvatar(selected_);
  Close();
}

bool AvatarPicker::IsOnOffer(const AvatarEntry& avatar) const {
  return avatar.from == "purchase" || (monthly_purchase_ && catalog_.IsOldAvatarMonthlyQuest(avatar.name));
}

void AvatarPicker::PurchaseBtnDraw(const std::string& name) {
  const std::optional<ItemInfo> info = logic().items().GetItemInfo(name);
  const ItemPrice price = info && info->price ? *info->price : ItemPrice{"diamond", 0};
  offer_ = name;
  Find(kBuyButton).SetShown(true);
  taps().SetTapTrigger(kBuyButton, [this, name] { Purchase(name); });
  Find("spr_int_dialog_player_avatars_lft_avatar_purchase_focus")
      .SetResource("assets/content/interface/int_common_new/grd_dialog_bot_button_light");
  const Object icon = Find("spr_int_dialog_player_avatars_lft_avatar_purchase_icon");
  icon.SetClip(price.currency == "coin" ? "icon_coins" : "icon_diamonds").SetVisible(true).SetPlaying(true);
  const Object label = Find("txt_int_dialog_player_avatars_lft_avatar_purchase");
  label.SetText("str_int_dialog_item_bot_close_buy");
  const Object count = Find("txt_int_dialog_player_avatars_lft_avatar_purchase_count");
  count.SetRawText(FormattingNumber(price.count)).SetVisible(true);
  const double width = layout().IconTextForm({{label}, {icon}, {count}});
  layout().SetButtonWidth(kBuyButton, width, {.max_w = kBuyTextWidth});
}

void AvatarPicker::PurchaseBtnHide() {
  Find(kBuyButton).SetInput(false).SetVisible(false);
  offer_.reset();
}

void AvatarPicker::Purchase(const std::string& name) {
  Int<BoxOperations>().DialogItemShow(ItemDialogMode::kBuy, name,
                                      [this, name] {
                                        Int<BoxOperations>().DialogItemHide(ItemDialogMode::kBuy);
                                        AvatarListAvatarSelect(name);
                                        AvatarListUpdateAvatar(name);
                                        if (auto* card = modules().Find<PlayerScreenPort>("int_player"))
                                          card->AchievementsUpdate();
                                      },
                                      {});
}

int AvatarPicker::PageCount() const { return (static_cast<int>(avatars_.size()) + kPerPage - 1) / kPerPage; }

}  // namespace curio::collections
