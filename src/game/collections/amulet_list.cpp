/*
 * Builds the numbered cards of one amulet type and keeps their buttons in step with the model.
 * AmuletList_Show builds cards when none stand; otherwise it goes through AmuletList_Update, which
 * refreshes the buttons in place or, for another type, fades the old cards out and comes back to
 * AmuletList_Show. AmuletList_SetButtons asks the model what a card may offer whenever the card is
 * built, refreshed or done with its cooldown. The map of cooldown timers is shared with the owner,
 * and a cooldown is ended on its card only while the amulet has an entry there.
 */
#include "game/collections/amulet_list.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/calendar.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "game/database/item_queries.h"
#include "game/ports/boxes.h"
#include "game/ports/overlays.h"
#include "game/ports/shop.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/markup.h"
#include "game/ui/taps.h"

namespace curio::collections {
namespace {

constexpr char kFrame[] = "obj_int_dialog_amulets_list";
constexpr char kContainer[] = "scc_int_dialog_amulets_list";
constexpr char kNoneOwned[] = "txt_int_dialog_amulets_list_nohave";
constexpr char kCard[] = "obj_int_amulet";
constexpr Seconds kFade = 0.3;
constexpr Seconds kTick = 1;
constexpr TimerPlacement kCooldownPlace{.x = -50, .y = 33, .z = 5, .scale = 0.7};

// The empty part avoids a doubled underscore: "obj", "" and 2 give "obj_int_amulet_2", while
// "btn", "charge" and 2 give "btn_int_amulet_charge_2".
std::string CardPart(std::string_view prefix, std::string_view part, int number) {
  return part.empty() ? Concat(prefix, "_int_amulet_", number) : Concat(prefix, "_int_amulet_", part, '_', number);
}

std::string CardOf(int number) { return CardPart("obj", "", number); }
std::string ChargeButton(int number) { return CardPart("btn", "charge", number); }

}  // namespace

AmuletList::AmuletList(Context& context, const AmuletCatalog& catalog,
                       std::map<std::string, std::string>& cooldown_timers, Action charged)
    : GameComponent(context), catalog_(catalog), cooldown_timers_(cooldown_timers), charged_(std::move(charged)) {}

// Only the state is reset; no scene object is deleted here. The next AmuletList_Show therefore
// builds cards instead of refreshing them.
void AmuletList::Init() {
  created_ = false;
  shown_type_.clear();
}

void AmuletList::AmuletList_Show(const std::string& type) {
  if (!created_) {
    AmuletList_Create(type);
    Find(kContainer).Animate(Channel::kAlpha, {{0, Find(kFrame).alpha()}, {kFade, 1.0}}, [this] {
      bus().CallInstantEventHandler("interface:panel_amulet_show");
    });
  } else {
    AmuletList_Update(type);
  }
  // Set after the branch, because AmuletList_Update compares the wanted type with the old one. Set
  // earlier, it would hide the change, and the old type's cards would stay.
  shown_type_ = type;
}

void AmuletList::AmuletList_Update(std::optional<std::string> type) {
  const std::string wanted = type.value_or(shown_type_);
  // The name is captured by value, since the fade outlasts this call. When it ends, created_ is
  // false, so AmuletList_Show takes its building branch.
  if (wanted != shown_type_) return AmuletList_Hide([this, wanted] { AmuletList_Show(wanted); }, /*with_fade=*/true);
  if (!created_) return;
  Find(kFrame).SetAlpha(1);
  const std::vector<AmuletInfo>& amulets = catalog_.Data_GetAmuletsByType(wanted);
  // Walks the whole list as AmuletList_Create does, so that `i` is again the number each card was
  // built with.
  for (int i = 1; i <= std::ssize(amulets); ++i) {
    if (IsOwned(amulets[i - 1])) AmuletList_SetButtons(amulets[i - 1], i);
  }
}

void AmuletList::AmuletList_Hide(Action then, bool with_fade) {
  const auto remove = [this, then = std::move(then)] {
    // The old cards go before `then` runs, because new cards take the same numbered names.
    // created_ is cleared first too, or an AmuletList_Show called from `then` would try to refresh
    // cards that are gone.
    Find(kContainer).DeleteChildren();
    created_ = false;
    if (then) then();
  };
  if (!with_fade) {
    Find(kFrame).SetAlpha(1);
    return remove();
  }
  Find(kContainer).Animate(Channel::kAlpha, {{0, Find(kFrame).alpha()}, {kFade, 0.0}}, remove);
}

void AmuletList::AmuletList_Create(const std::string& type) {
  bool any = false;
  const std::vector<AmuletInfo>& amulets = catalog_.Data_GetAmuletsByType(type);
  for (int i = 1; i <= std::ssize(amulets); ++i) {
    // Skipped amulets still use up a number: if only the first and third are owned, the cards are
    // 1 and 3.
    if (!IsOwned(amulets[i - 1])) continue;
    AddCard(amulets[i - 1], i);
    any = true;
  }
  Find(kNoneOwned).SetActive(!any).SetVisible(!any);
  created_ = true;
}

void AmuletList::AddCard(const AmuletInfo& amulet, int number) {
  // The effect's length is read from its modifier in seconds and shown in minutes, so 1800 becomes
  // 30.
  const Value duration = catalog_.Data_GetModifier(amulet.modifier)["conditions"]["finish"]["global_time"];
  const std::string minutes = FormatNumber(duration.Number() / kSecondsPerMinute);
  Find(kCard).Clone(Concat("_", number)).AttachTo(kContainer).SetShown(true);
  // The button's look and background go by the button's name, as every button's do.
  Find(CardPart("spr", "charge", number)).Rename(CardPart("spr", "charge", number) + "_focus");
  // For card 3, "grd_int_amulet_charge_bg_3" becomes "grd_int_amulet_charge_3_bg": the number
  // moves inside, so that the name starts with the button's own stem.
  Find(CardPart("grd", "charge_bg", number)).Rename(CardPart("grd", "charge", number) + "_bg");

  const std::string picture = database().items().GetItemRes(amulet.name).value_or("");
  const Object icon = Find(CardPart("spr", "icon", number));
  const Object description = Find(CardPart("txt", "desc", number));
  if (IsOutOfSeason(amulet)) {
    icon.SetResource(picture + "_notactive");
    // IsOutOfSeason is true only for an amulet with an event, so the dereference holds.
    const std::string season = strings().Get(Concat("str_", *amulet.event, "_eventtime"));
    description.SetText(
        markup().GetColoredString(Concat("str_item_", amulet.name, "_description_notactive"), "item", season));
  } else {
    icon.SetResource(picture);
    description.SetText(markup().GetColoredString(Concat("str_item_", amulet.name, "_description"), "item", minutes));
  }
  AmuletList_SetButtons(amulet, number);
}

// The order of the tests sets the priority. A running effect hides everything else, and a cooldown
// is shown even out of season, so the season matters only for an amulet that could otherwise be
// charged.
void AmuletList::AmuletList_SetButtons(const AmuletInfo& amulet, int number) {
  const Object button = Find(ChargeButton(number));
  if (model().IsAmuletActive(amulet.name)) {
    button.SetShown(false);
  } else if (model().IsAmuletCooldown(amulet.name)) {
    button.SetShown(false);
    AmuletList_SetCooldown(amulet, number);
  } else if (IsOutOfSeason(amulet)) {
    button.SetShown(false);
  } else {
    ShowChargeButton(amulet, number);
  }
}

void AmuletList::ShowChargeButton(const AmuletInfo& amulet, int number) {
  const std::string button = ChargeButton(number);
  Find(button).SetShown(true);
  // The count is set before the row is measured, since its digits add to the width the button is
  // fitted to. An amulet without a price shows 0.
  Find(CardPart("txt", "charge_count", number)).SetNumber(amulet.price ? amulet.price->count : 0);
  const Object icon = Find(CardPart("spr", "charge_icon", number));
  const double width = layout().IconTextForm({{CardPart("txt", "charge", number)},
                                              {icon, icon.DrawnWidth() * icon.scale().x},
                                              {CardPart("txt", "charge_count", number)}});
  const double button_width = layout().SetButtonWidth(button, width, SmallButton());
  layout().IconTextForm({{button, button_width}});
  // The action keeps its own copy of the amulet, because the tap comes long after the reference
  // passed in here may have ended.
  taps().SetTapTrigger(button, [this, amulet] { AmuletList_ButtonEnergyClick(amulet); });
}

// A failed charge with a price leads to an offer to buy the currency, whose action calls this
// method again, so the charge is retried after the purchase. Without a price a failure does
// nothing.
void AmuletList::AmuletList_ButtonEnergyClick(const AmuletInfo& amulet) {
  if (model().TryCharge(amulet.name)) return charged_();
  if (!amulet.price) return;
  BoxOperations& boxes = Int<BoxOperations>();
  boxes.DialogItemBuyAllParams({.name = amulet.price->currency, .count_need = amulet.price->count});
  boxes.DialogItemShow(ItemDialogMode::kBuyAll, amulet.price->currency,
                       [this, amulet] { AmuletList_ButtonEnergyClick(amulet); }, {});
}

void AmuletList::AmuletList_SetCooldown(const AmuletInfo& amulet, int number) {
  const std::string card = CardOf(number);
  const ItemPrice price = model().GetAmuletDropCooldownPrice(amulet.name).value_or(ItemPrice{"diamond", 0});
  Int<OverlayOperations>().TimerWithBustShow(card, kCooldownPlace, model().GetAmuletCooldownTime(amulet.name),
                                             price.count, price.currency,
                                             [this, amulet, number] { Skip(amulet, number); });
  const std::string stem = Concat("obj_int_amulet_", amulet.name);
  // The timer is named by the amulet, not by the card's number, and hangs on the card, so it is
  // deleted with it. A refresh finds the standing timer and restarts it instead of making a second
  // one.
  Object timer = Find("tmr_" + stem);
  if (!timer.Exists()) timer = scene().Create(Kind::kTimer, "tmr_" + stem, card);
  cooldown_timers_[amulet.name] = stem;
  timer.SetActive(true).StartTimer(kTick, [this, amulet, number] { CooldownTick(amulet, number); });
}

void AmuletList::CooldownTick(const AmuletInfo& amulet, int number) {
  const Seconds left = model().GetAmuletCooldownTime(amulet.name);
  if (left <= 0) return AmuletList_DropCooldown(amulet, number);
  // Each tick starts the next one. No action is passed, so the timer relies on the one given in
  // AmuletList_SetCooldown.
  Find(Concat("tmr_obj_int_amulet_", amulet.name)).StartTimer(kTick);
  // The price is asked again on each tick, so the skip offer follows whatever the model now
  // charges.
  const ItemPrice price = model().GetAmuletDropCooldownPrice(amulet.name).value_or(ItemPrice{"diamond", 0});
  Int<OverlayOperations>().TimerWithBustSet(CardOf(number), left, false, price.count);
}

void AmuletList::Skip(const AmuletInfo& amulet, int number) {
  if (model().TryDropCooldown(amulet.name)) return AmuletList_DropCooldown(amulet, number);
  const ItemPrice price = model().GetAmuletDropCooldownPrice(amulet.name).value_or(ItemPrice{"diamond", 0});
  // With 3 owned and a price of 10, the dialog is told that 7 are missing.
  const int missing = std::abs(database().items().GetItemCount(price.currency) - price.count);
  Int<ShopOperations>().DialogNomoneyShow(price.currency, missing);
}

void AmuletList::AmuletList_DropCooldown(const AmuletInfo& amulet, int number) {
  const auto entry = cooldown_timers_.find(amulet.name);
  // The owner empties the map when it begins to close, so a late tick or skip ends here without
  // touching the card.
  if (entry == cooldown_timers_.end()) return;
  Int<OverlayOperations>().TimerHide(CardOf(number), true);
  Find("tmr_" + entry->second).Delete();
  // The model is asked afresh: the button comes back only if the amulet is neither active nor out
  // of season.
  AmuletList_SetButtons(amulet, number);
}

bool AmuletList::IsOwned(const AmuletInfo& amulet) const { return database().items().GetItemCount(amulet.name) > 0; }

bool AmuletList::IsOutOfSeason(const AmuletInfo& amulet) { return amulet.event && !logic().GetCurrentEvent(); }

}  // namespace curio::collections
