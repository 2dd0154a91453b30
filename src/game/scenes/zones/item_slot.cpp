/*
 * Takes a slot through its states: empty, missing and available. Fill stores the requirement and
 * the owner's callbacks, builds the objects from templates and picks the state from the counts; a
 * later count change can turn a missing slot into an available one. Drags are reported to the
 * owner through the callbacks, and the owner answers with MarkUsed or PutBack. Reset comes before
 * Fill, since it clears the used flag and the looks left by the previous filling.
 */
#include "game/scenes/zones/item_slot.h"

#include "base/text.h"
#include "engine/device.h"
#include "game/logic/services/drag_offset.h"
#include "game/logic/services/items.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/runtime/cmn.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::scenes {
namespace {

constexpr Seconds kFadeTime = 0.1;
constexpr Size kIconSize{124, 124};
constexpr double kIconScale = 0.6;
constexpr double kMissingIconScale = 0.5;
constexpr double kMissingIconAlpha = 0.5;
constexpr Vec2 kCountPosition{0, 53};
constexpr Vec2 kMissingCountPosition{61, 23};
constexpr double kPriceOverlap = 10;
constexpr double kPriceStretch = 1.33;

constexpr char kIconPattern[] = "spr_int_dialog_zz_default_item_icon";
constexpr char kTooFewText[] = "str_int_dialog_zz_required_item_count_few";

}  // namespace

ItemSlot::ItemSlot(Context& context, int number)
    : GameComponent(context), name_part_(Concat("int_dialog_zz_bot_back_", number)) {}

void ItemSlot::Reset() {
  required_ = {};
  used_ = false;
  // The fade is stopped first, because one still running from HideButtons would go on changing the
  // alpha that is restored here.
  for (const Object& button : Buttons()) button.Stop(Channel::kAlpha).SetShown(false).SetAlpha(1);
  Part("obj").SetVisible(false).SetInput(false);
  Part("spr").SetAlpha(1);
}

void ItemSlot::Fill(const ZzRequirement& required, Actions actions) {
  required_ = required;
  actions_ = std::move(actions);
  const Object slot = Part("obj").SetVisible(true).SetInput(true);
  // The holder is created before the pictures because one of them is placed inside it. It stays
  // invisible until MakeAvailable shows it.
  templates().CreateFrom("obj_int_dialog_zz_default_item_required", holder().name(), slot).SetVisible(false);
  // The item gets two pictures: one in the holder, which travels with a drag, and one directly in
  // the slot, which stands for a missing item while the holder is hidden. MakeAvailable detaches
  // the second.
  for (const Object& picture : {icon(), Part("spr", "_icon")}) {
    templates().CreateFrom(kIconPattern, picture.name(), picture == icon() ? holder() : slot);
    picture.SetResource(required.item_res).SetSize(kIconSize).SetAlpha(kMissingIconAlpha).SetScale(kMissingIconScale);
  }
  Part("spr", "_icon").SetInput(false);

  // Having exactly enough counts as available: with 3 needed, 2 make the slot missing and 3 make
  // it available.
  if (required.item_count_player < required.item_count_need) {
    MakeMissing(required.item_count_player);
  } else {
    MakeAvailable(required.item_count_player);
  }
}

// The holder's name is built from the item, so this has to run before Reset empties the
// requirement.
void ItemSlot::Clear() {
  holder().Delete();
  Part("spr", "_icon").Delete();
}

void ItemSlot::OnCountChanged(int count) {
  // Reaching the needed number rebuilds the slot as available, and this may happen repeatedly. A
  // smaller count only rewrites the text.
  if (count >= required_.item_count_need) {
    MakeAvailable(count);
  } else {
    ShowCount(kTooFewText, count);
  }
}

void ItemSlot::MakeAvailable(int have) {
  Part("spr", "_icon").Detach();
  taps().Wire(Part("obj"));
  // The empty action replaces the one from MakeMissing, which would otherwise still open the
  // item's description.
  taps().SetTapTrigger(Part("obj"), [] {});
  icon().SetAlpha(1).SetScale(kIconScale);
  // Visibility follows used_, so that a count change arriving after the item was used does not
  // bring it back into the bar.
  holder()
      .SetInput(true)
      .SetVisible(!used_)
      .SetDraggable(true)
      .SetHandler(Trigger::kPress, {})
      .SetHandler(Trigger::kDragStart, [this] { OnDragStart(); })
      .SetHandler(Trigger::kDrop, [this] { OnDrop(); })
      .SetHandler(Trigger::kEnter, [this] { cmn().SetCursorType(CursorType::kGet); })
      .SetHandler(Trigger::kLeave, [this] { cmn().SetCursorType(CursorType::kDefault); });
  ShowCount("str_int_dialog_zz_required_item_count", have)
      .SetAlign(Align::kCenter)
      .SetPosition(kCountPosition)
      .SetAlpha(1);
  HideButtons();
}

void ItemSlot::HideButtons() {
  for (const Object& button : Buttons()) {
    // The handle is captured by value because the callback can run after the loop has ended.
    const Action hide = [button] { button.SetShown(false).SetAlpha(0); };
    // Input goes off before the fade, so a button cannot be tapped during the 0.1 s in which it is
    // still visible.
    button.Stop(Channel::kAlpha).SetInput(false);
    if (button.active()) {
      button.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, 0.0}}, hide);
    } else {
      hide();
    }
  }
}

void ItemSlot::MakeMissing(int have) {
  for (const Object& button : Buttons()) button.SetShown(true).SetAlpha(1);
  holder().SetDraggable(false).SetInput(false);
  ShowCount(kTooFewText, have).SetAlign(Align::kRight).SetPosition(kMissingCountPosition).SetAlpha(1);

  taps().SetTapTrigger(Part("btn", "_find"), [this] { actions_.find(item()); });
  layout().FitButton(Part("btn", "_find"), SmallButton());
  // Only the shortfall is offered: with 5 needed and 2 owned, the button sells 3. This follows the
  // loop that shows all buttons, because an item without a price hides this one again.
  OfferToBuy(required_.item_count_need - have);

  taps().Wire(Part("obj"), {.anim_type = TapAnimation::kIcon, .anim_value = kMissingIconScale});
  taps().SetTapTrigger(Part("obj"), [this] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, item()); });
}

// The offer stands as it is made here for as long as the dialog is open.
void ItemSlot::OfferToBuy(int missing) {
  const Object button = Part("btn", "_speedup");
  const std::optional<ItemInfo> info = logic().items().GetItemInfo(item());
  if (!info || !info->price) {
    button.SetShown(false);
    return;
  }
  const Object currency = Part("spr", "_diamonds").LoopClip(Concat("icon_", info->price->currency, 's'));
  // The price covers the whole shortfall, for example 3 missing items at 4 each show 12.
  const Object cost = Part("txt", "_cost").SetNumber(missing * info->price->count);
  const double content = currency.DrawnWidth() + cost.DrawnWidth();
  // The overlap is taken off before stretching: a currency picture 30 wide and a number 40 wide
  // ask for 1.33 * (70 - 10) = 79.8. The width that comes back, not the requested one, is what the
  // next line halves.
  const double width = layout().SetButtonBuyWidth(Part("grd", "_speedup"), kPriceStretch * (content - kPriceOverlap));
  Part("grd", "_speedup").SetX(-width / 2);
  layout().IconTextForm({{currency}, {cost}});
  taps().SetTapTrigger(button, [this, missing] { Buy(missing); });
}

void ItemSlot::Buy(int count) {
  logic().popups().SavePopupPosition();
  const Value answer = MessageSend("Request_Logic_TryBuyItem",
                                   Record{{"name", item()}, {"count", count}, {"quiet", true}, {"from", "in_scene"}});
  // The popup takes its name and count from the answer rather than from the request. Without a
  // positive result nothing pops up and the box below opens instead.
  if (answer["result"].Flag()) {
    logic().popups().PopupShow({.name = answer["name"].Text(), .count = answer["count"].Int(), .id = {}});
    return;
  }
  CommonDialogParams box;
  box.currency = "diamonds";
  Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney", box);
}

void ItemSlot::OnDragStart() {
  if (device().IsIos()) logic().drag_offset().OffsetDragStart(holder().name());
  actions_.drag_start();
  // The slot's own picture and count fade out while the item is in the air. PutBack fades them in
  // again; after a use they stay faded until the slot is reset and filled anew.
  FadeSurroundings(1, 0);
  cmn().SetCursorType(CursorType::kNull);
}

void ItemSlot::OnDrop() {
  cmn().SetCursorType(CursorType::kDefault);
  // The owner tests where the holder was dropped inside this call, so the iOS drag offset is ended
  // only afterwards.
  actions_.drop(*this);
  if (device().IsIos()) logic().drag_offset().OffsetDragStop(holder().name());
}

void ItemSlot::MarkUsed() {
  used_ = true;
  Part("obj").SetInput(false);
  holder().SetVisible(false);
}

void ItemSlot::PutBack() {
  icon().SetPosition(0, 0);
  FadeSurroundings(0, 1);
}

void ItemSlot::FadeSurroundings(double from, double to) {
  for (const Object& part : {Part("spr"), Part("txt", "_count")}) {
    part.Animate(Channel::kAlpha, {{0, from}, {kFadeTime, to}});
  }
}

Object ItemSlot::ShowCount(std::string_view text, int have) {
  // Parameter 0 is the owned count and parameter 1 the needed one. The object is returned so that
  // callers can chain the alignment and position of their state.
  return Part("txt", "_count").SetText(text).SetParam(0, have).SetParam(1, required_.item_count_need);
}

Object ItemSlot::Part(std::string_view prefix, std::string_view suffix) const {
  return Find(Concat(prefix, '_', name_part_, suffix));
}

std::vector<Object> ItemSlot::Buttons() const {
  return {Part("btn", "_speedup"), Part("btn", "_find"), Part("obj", "_obj")};
}

}  // namespace curio::scenes
