/*
 * Fills the slots with the play's tools, keeps their counts current and slides the modifier slot
 * in and out. Show records each tool's slot in slot_of_, by which a count message finds its way
 * back. Taps go to the callback that Init stores, so Init must come first. A bus message sets
 * modifier_enabled_, and while that is false, showing and hiding the modifier slot do nothing.
 */
#include "game/scenes/play/tools/tool_slots.h"

#include "game/ports/boxes.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/taps.h"

namespace curio::scenes {
namespace {
constexpr int kSlotCount = 5;
constexpr double kEmptyIconAlpha = 0.5;

constexpr int kModifierSlot = 3;
constexpr double kModifierHiddenX = 137;
constexpr double kModifierShownX = 220;
constexpr double kModifierScale = 0.9;
constexpr Seconds kModifierUseTime = 1.0;

// PartName("btn", 2, "_buy") gives "btn_int_toolspanel_tool_2_buy".
std::string PartName(std::string_view kind, int slot, std::string_view part = {}) {
  return Concat(kind, "_int_toolspanel_tool_", slot, part);
}
}  // namespace

Object ToolSlots::Slot(int slot) const { return Find(PartName("obj", slot)); }

void ToolSlots::Init(UseTool use) {
  use_ = std::move(use);
  slot_of_.clear();
  modifier_enabled_ = false;
  Slot(kModifierSlot).SetShown(false).SetX(kModifierHiddenX).SetScale(kModifierScale);
  bus().AddSubscriber("int_ho:modifications", [this](const Value& on) { modifier_enabled_ = on.Flag(); });
}

void ToolSlots::Show(const std::vector<HoTool>& tools) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // With 4 tools, slots 1 to 4 are filled and slot 5 is hidden; a sixth tool would get no slot.
    // The modifier slot is filled too but stays hidden until ShowModifierTool.
    const bool filled = slot <= std::ssize(tools);
    if (filled) Fill(slot, tools[slot - 1]);
    Slot(slot).SetShown(filled && slot != kModifierSlot);
  }
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &ToolSlots::OnCountChanged);
}

void ToolSlots::Hide() {
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &ToolSlots::OnCountChanged);
  HideModifierTool(0);
}

void ToolSlots::Fill(int slot, const HoTool& tool) {
  const std::string& name = tool.name;
  slot_of_[name] = slot;
  Find(PartName("spr", slot, "_icon")).SetResource(tool.res);
  // A tool without a count is shown as having none, with a faded icon and the buy button.
  ShowCount(slot, tool.count.value_or(0));
  // The name is captured as a copy, since the tap comes later, when the caller's list may be gone.
  taps().SetTapTrigger(Slot(slot), [this, name, slot] { use_(name, slot); });
  taps().SetTooltip(Slot(slot), Concat("pop_item_", name));
  taps().SetTapTrigger(PartName("btn", slot, "_buy"),
                       [this, name] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kBuy, name); });
}

void ToolSlots::ShowCount(int slot, int count) const {
  Find(PartName("txt", slot, "_count")).SetNumber(count);
  Find(PartName("spr", slot, "_icon")).SetAlpha(count == 0 ? kEmptyIconAlpha : 1);
  Find(PartName("btn", slot, "_buy")).SetShown(count == 0);
}

void ToolSlots::OnCountChanged(const Value& change) {
  // A change for an item that holds no slot here is passed over.
  const auto tool = slot_of_.find(change["name"].Text());
  if (tool != slot_of_.end()) ShowCount(tool->second, change["count"].Int());
}

void ToolSlots::ShowModifierTool() const {
  if (!modifier_enabled_) return;
  // The slot gets its input back only at the end of the slide, so it cannot be tapped on the way.
  const Object slot = Slot(kModifierSlot).SetShown(true).SetInput(false).SetX(kModifierHiddenX);
  slot.AnimateTo(Channel::kX, kModifierShownX, kSlideTime, Ease::kInOut, [this, slot] {
    slot.SetInput(true);
    bus().CallInstantEventHandler("int_toolspanel:show_tool_3");
  });
}

void ToolSlots::HideModifierTool(Seconds delay) const {
  if (!modifier_enabled_) return;
  const Object slot = Slot(kModifierSlot).SetInput(false);
  // The first key is the slot's x at the time of the call, so hiding it halfway through its slide
  // out starts from there and not from kModifierShownX.
  slot.AnimateWith(Channel::kX, {{0, slot.x()}, {kSlideTime, Ease::kInOut, kModifierHiddenX}},
                   {.delay = delay, .end = [slot] { slot.SetVisible(false); }});
}

void ToolSlots::UseModifierTool() const {
  if (!play().modifications().IsModificationUsed()) return;
  Find("anm_int_toolspanel_tool_3_use")
      .PlayClip("magnifier")
      .SetVisible(true)
      .Animate(Channel::kAlpha, {{0, 1.0}, {kModifierUseTime, Ease::kInOut, 0.0}});
  // First, since the reset disables the slot.
  HideModifierTool(kModifierUseTime);
  play().modifications().ModificationReset(true);
}

Vec2 ToolSlots::GetPosTool_3() const { return Slot(kModifierSlot).ScreenPosition(); }

}  // namespace curio::scenes
