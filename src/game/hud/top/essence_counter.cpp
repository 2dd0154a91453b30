/*
 * Slides the essence count in and out and keeps its number current. Init parks the group out of
 * view and installs three HudOperations callbacks, through which other code drives the counter;
 * they hold a pointer to it, so it has to outlive their use. shown_ makes a repeated show or hide
 * do nothing.
 */
#include "game/hud/top/essence_counter.h"

#include "game/database/item_queries.h"
#include "game/hud/hud_button.h"
#include "game/logic/services/items.h"
#include "game/ui/layout_helpers.h"

namespace curio::hud {
namespace {

constexpr std::string_view kGroup = "obj_int_panel_top_rgt_panel_essence";
constexpr std::string_view kCount = "txt_int_panel_top_rgt_panel_essence_count";
constexpr double kShownY = 30;
constexpr double kHiddenY = -60;
constexpr Seconds kShowTime = 0.4;
constexpr Seconds kPulseTime = 0.2;
constexpr double kPulseScale = 1.2;

}  // namespace

void EssenceCounter::Init() {
  shown_ = false;
  Find(kGroup).SetY(kHiddenY);
  HudOperations& hud = Int<HudOperations>();
  hud.PanelTop_PanelEssenceShow = [this] { Show(); };
  hud.PanelTop_PanelEssenceHide = [this] { Hide(); };
  hud.PanelTop_PanelEssenceUpdateCount = [this](std::optional<int> count) { UpdateCount(count); };
}

void EssenceCounter::Show() {
  if (shown_) return;
  const std::optional<ItemInfo> essence = database().items().GetItemInfo("essence");
  if (!essence || !essence->unlocked.value_or(false)) return;
  shown_ = true;
  // Written before the slide, so that the group doesn't come in with an old number.
  WriteCount({});
  Find(kGroup).AnimateTo(Channel::kY, kShownY, kShowTime, Ease::kOut);
}

void EssenceCounter::Hide() {
  if (!shown_) return;
  shown_ = false;
  Find(kGroup).AnimateTo(Channel::kY, kHiddenY, kSlideTime, Ease::kOut);
}

void EssenceCounter::UpdateCount(std::optional<int> count) {
  const Object text = Find(kCount);
  // Starts from the present scale, so an update during a pulse doesn't make the text jump.
  text.Animate(Channel::kScale,
               {{0, text.scale()}, {kPulseTime / 2, Ease::kOut, kPulseScale}, {kPulseTime, Ease::kOut, 1.0}});
  WriteCount(count);
}

// A given count is shown as it is, even 0. Without one the player's holding is read, with 0 if
// there is none.
void EssenceCounter::WriteCount(std::optional<int> count) {
  Find(kCount).SetText(FormattingNumber(count ? *count : logic().items().GetPlayerEssences().value_or(0)));
}

}  // namespace curio::hud
