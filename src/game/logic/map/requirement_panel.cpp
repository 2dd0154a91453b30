/*
 * Shows what a room's unlocking asks for, on a sheet that unrolls from its lock button. Build
 * creates the parts once the button exists, and from then on they are looked up by name. The rows
 * in rows_ drive everything: their number picks the sheet's size, and the lock opens when all of
 * them are met. A tap on the button runs ShowRequiredTargetLoc, the turn of the badge and Unfold;
 * a tap elsewhere runs HideRequiredTargetLoc, which ends by arming the button again. Between
 * these, pos_btn_repair_ remembers where a lifted button has to return.
 */
#include "game/logic/map/requirement_panel.h"

#include <algorithm>

#include "base/random.h"
#include "engine/documents/documents.h"
#include "game/database/player_queries.h"
#include "game/logic/map/map_objects.h"
#include "game/logic/map/navigation.h"
#include "game/logic/services/items.h"
#include "game/runtime/event_bus.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio {
namespace {

// Where the sheet and its foot end up when unfolded, and how long the unrolling takes after the
// foot has slipped out.
struct PanelSize {
  int frame;
  double crop_height;
  double bottom_y;
  double unlock_y;
  Seconds time;
};
constexpr PanelSize kSmall{9, 77, 98, 108, 0.25};
constexpr PanelSize kLarge{10, 185, 203, 211, 0.5};

// The level counts as a row although it is shown on the badge: level and coins still fit the small
// sheet, while level, coins and an item take the large one.
const PanelSize& SizeFor(const std::vector<UnlockRequirement>& rows) { return rows.size() <= 2 ? kSmall : kLarge; }

// The foot slips out from under the badge before the sheet unrolls.
constexpr Seconds kFootTime = 0.05;
constexpr double kFootY = 19;
constexpr double kFoldedBottomY = 7;
constexpr double kFoldedUnlockY = 9;
constexpr double kFoldedHeight = 1;

// The lowest y that an unfolded sheet may reach before its button has to be lifted.
constexpr double kLowestEdge = 668;
constexpr double kLiftMargin = 30;
constexpr Seconds kLiftTime = 0.5;

constexpr Color kMetColor{0.8627, 0.8235, 0.8431};
constexpr Color kUnmetColor{1.0, 0.2235, 0.1215};
constexpr std::string_view kEnough = "str_int_dialog_zz_required_item_count";
constexpr std::string_view kTooFew = "str_int_dialog_zz_required_item_count_few";

}  // namespace

void ButtonRepairAnim(const Object& button, Random& random) {
  // A random delay in tenths of a second keeps neighbouring buttons from bobbing in step. Both
  // tracks below share the delay and the period of 2.25 seconds, so that stretch and height stay
  // together.
  const Seconds delay = random.Int(1, 9) / 10.0;
  // The keys are offsets that begin and end at 0, so the loop closes without a jump wherever the
  // button stands.
  button.AnimateWith(Channel::kY, {{0, 0.0}, {0.33, -10}, {1.12, Ease::kOut, -28}, {1.96, Ease::kIn, -10}, {2.25, 0.0}},
                     {.loop = true, .delay = delay, .relative = true});
  button.AnimateWith(Channel::kScaleY, {{0, 0.95}, {0.33, 1}, {1.96, 1}, {2.25, 0.95}}, {.loop = true, .delay = delay});
}

RequirementPanel::RequirementPanel(Context& context, std::string_view room, std::string_view object)
    : GameComponent(context), object_(object), main_(MainName(room, object)) {}

// An empty suffix gives the button's own parts, so Part("btn") is the button that Repairs made.
Object RequirementPanel::Part(std::string_view prefix, std::string_view suffix) const {
  return Find(Concat(prefix, '_', main_, "_repair", suffix));
}

// The part need not exist yet: what Part returns still carries the name looked for, and the new
// object takes it.
Object RequirementPanel::Create(std::string_view pattern, const Object& part, const Object& parent) const {
  return templates().CreateFrom(pattern, part.name(), parent);
}

std::vector<UnlockRequirement> RequirementPanel::ButtonRepairLocParse() const {
  const Value record = documents().Run(DbQuery::Find("map:name").Like(object_)).result;
  Items& items = logic().items();
  std::vector<UnlockRequirement> rows;
  // A level of 0 still makes a row, and so a badge, whereas a currency counts only above 0.
  // Holdings that are unknown are taken as 0.
  if (const std::optional<int> level = record["unlock_level"].AsInt())
    rows.push_back({Requirement::kLevel, database().player().GetPlayerLevel().value_or(0), *level});
  if (const int coins = record["unlock_coins"].Int(); coins > 0)
    rows.push_back({Requirement::kCoins, items.GetPlayerCoins().value_or(0), coins});
  if (const int diamonds = record["unlock_diamonds"].Int(); diamonds > 0)
    rows.push_back({Requirement::kDiamonds, items.GetPlayerDiamonds().value_or(0), diamonds});
  if (const std::optional<std::string> name = record["unlock_item"].AsText()) {
    // An item without info gives a count of 0 and no picture, so its row still stands as a
    // requirement.
    const ItemInfo item = items.GetItemInfo(*name).value_or(ItemInfo{});
    rows.push_back({Requirement::kItem, item.count.value_or(0), 1, *name, item.res});
  }
  return rows;
}

void RequirementPanel::Build() {
  // The rows are needed before any part is made, since the frame of the sheet depends on their
  // number.
  rows_ = ButtonRepairLocParse();
  // The panel may have served an earlier button, whose place must not be restored to this one.
  pos_btn_repair_.reset();
  const Object button = Part("btn");
  const Object foot = Create("obj_logic_default_repair_required_bot", Part("obj", "_required_bot"), button);
  Create("grd_logic_default_repair_required_bot", Part("grd", "_required_bot"), foot);
  const Object unlock =
      templates().CreateObjClone("btn_logic_default_repair_required", main_ + "_repair_required", foot);
  const Object hub = Create("obj_logic_default_repair_required", Part("obj", "_required_hub"), button);
  Create("grd_logic_default_repair_required_bg", Part("grd", "_required_bg"), hub).SetFrame(SizeFor(rows_).frame);

  taps().SetTapTrigger(button, [this] { ShowRequiredTargetLoc(); });
  taps().SetTapTrigger(unlock, [this] {
    // The tap has disarmed the fold, and a refusal must not leave the panel open for good.
    if (!logic().map_objects().TryOwnMapObject(object_)) FoldAtNextTapOutside();
  });

  for (const UnlockRequirement& row : rows_) {
    if (row.required == Requirement::kLevel) {
      BuildLevelRow(row);
    } else if (row.required == Requirement::kItem) {
      BuildItemRow(row);
    } else {
      BuildCurrencyRow(row);
    }
  }
  // Fills in the texts and sets the lock, which the rows built above leave as the templates have
  // them.
  UpdateRequiredTargetLoc();
}

void RequirementPanel::BuildLevelRow(const UnlockRequirement& row) {
  const Object badge = Create("grd_logic_default_repair_price", Part("grd"), Part("btn"));
  const Object star = Create("spr_logic_default_repair_price_icon", Part("spr", "_icon"), badge);
  star.SetX(25).SetClip("top_panel_icon_level").SetScale(0.8);
  const Object number = Create("txt_logic_default_repair_price", Part("txt"), badge);
  // Levels are stored one lower than they are shown: a record of 4 reads as 5 on the badge.
  number.SetNumber(row.need + 1).SetPosition(24, 10).SetAlign(Align::kCenter);
  const Object label = Create("txt_logic_default_repair_price", Part("txt", "_level"), badge);
  label.SetText("str_repair_level").SetPosition(10, 10).SetAlign(Align::kRight).SetFontSize(18);
}

// There is one line for a price: of a room that asks for both currencies, the diamonds show.
void RequirementPanel::BuildCurrencyRow(const UnlockRequirement& row) {
  const Object hub = Part("obj", "_required_hub");
  Create("spr_logic_default_repair_required_price_icon", Part("spr", "_required_prc_icon"), hub)
      .SetClip(row.required == Requirement::kCoins ? "icon_coins" : "icon_diamonds");
  Create("txt_logic_default_repair_required_price", Part("txt", "_required_txt_prc"), hub);
}

void RequirementPanel::BuildItemRow(const UnlockRequirement& row) {
  const Object hub = Part("obj", "_required_hub");
  Create("spr_logic_default_repair_required_icon", Part("spr", "_required_icon"), hub).SetResource(row.resource);
  Create("txt_logic_default_repair_required_count", Part("txt", "_required_txt_cnt"), hub);
  const Object find =
      templates().CreateObjClone("btn_logic_default_repair_required_find", main_ + "_repair_required_find", hub);
  // The item's name is copied because rows_ is replaced at every refresh. Its location is looked
  // up at the tap, not when the row is built.
  taps().SetTapTrigger(find, [this, item = row.name] {
    Navigation& navigation = logic().navigation();
    navigation.GotoObject(navigation.FindItemLocation(item));
  });
}

// Reads the requirements and holdings afresh, so it also corrects counts that Follow was never
// told of. Unlike Follow, it can close the lock again.
void RequirementPanel::UpdateRequiredTargetLoc() {
  rows_ = ButtonRepairLocParse();
  for (const UnlockRequirement& row : rows_) ShowRow(row);
  ShowLock(AllMet());
}

void RequirementPanel::Follow(const HoldingChange& change, bool room_is_shown) {
  for (UnlockRequirement& row : rows_) {
    // Items must also match by name; for the other kinds both names are empty.
    if (row.required != change.what || row.name != change.item) continue;
    row.current = change.count;
    // A currency only has its count stored here. Its text is written again when the panel is
    // refreshed or next opened.
    if (row.required == Requirement::kLevel || (row.required == Requirement::kItem && room_is_shown)) ShowRow(row);
  }
  if (room_is_shown && AllMet()) ShowLock(true);
}

// With no rows at all this is true, and the lock is open.
bool RequirementPanel::AllMet() const { return std::ranges::all_of(rows_, &UnlockRequirement::IsMet); }

void RequirementPanel::ShowRow(const UnlockRequirement& row) {
  if (row.required == Requirement::kLevel) {
    Part("txt", "_level").SetTextColor(row.IsMet() ? kMetColor : kUnmetColor);
  } else if (row.required == Requirement::kItem) {
    ShowItemRow(row);
  } else if (const Object price = Part("txt", "_required_txt_prc"); row.IsMet()) {
    // A price that can be paid shows as a plain number; one that cannot shows what the player has
    // beside what is needed.
    price.SetNumber(row.need);
  } else {
    price.SetText(kTooFew).SetParam(0, row.current).SetParam(1, row.need);
  }
}

void RequirementPanel::ShowItemRow(const UnlockRequirement& row) {
  const Object icon = Part("spr", "_required_icon");
  // Both texts below take the same two numbers, so these are set before the text is chosen.
  const Object count = Part("txt", "_required_txt_cnt").SetParam(0, row.current).SetParam(1, row.need);
  // The way to the item is offered only while it is missing. The count then stands higher and to
  // the right, and moves to the centre once there is enough.
  Part("btn", "_required_find").SetShown(!row.IsMet());
  if (row.IsMet()) {
    icon.SetAlpha(1).SetScale(0.6);
    count.SetText(kEnough).SetAlign(Align::kCenter).SetPosition(0, 145);
  } else {
    icon.SetAlpha(0.5).SetScale(0.5);
    count.SetText(kTooFew).SetAlign(Align::kRight).SetPosition(55, 118);
  }
}

void RequirementPanel::ShowLock(bool open) {
  for (const char* part : {"_back_icon", "_focus"}) Part("spr", part).SetClip(open ? "icon_unlock" : "icon_lock");
  // The unlock button takes taps only while every requirement is met.
  Part("btn", "_required").SetInput(open);
  Part("spr", "_required_back").SetClip(open ? "int_button_unlock" : "int_button_block");
  Part("spr", "_required_focus").SetClip(open ? "int_button_light_round" : "int_button_block");
  Part("anm", "_fx_open").SetClip(open ? "loc_opened" : "").SetPlaying(open);
}

void RequirementPanel::ShowRequiredTargetLoc() {
  // Measured from the gate, because the button's own y keeps changing as it bobs.
  const double start = Find(GateName(main_)).y();
  // With the gate at 500, the hub at 20 and the large sheet, the edge lies at 705, which is 37 too
  // low. The button then rises by 37 and the margin of 30, to 433.
  const double overhang = start + Part("obj", "_required_hub").y() + SizeFor(rows_).crop_height - kLowestEdge;
  if (overhang > 0) {
    pos_btn_repair_ = start;
    MoveButton(start, start - overhang - kLiftMargin);
  }
  // A second tap must not start the unfolding again. The real action comes back when the panel has
  // folded.
  taps().SetTapTrigger(Part("btn"), [] {});
  UpdateRequiredTargetLoc();
  TurnBadge("assets/content/interface/int_common_new/grd_top_panel_price_collapse", [this] { Unfold(); });
}

void RequirementPanel::Unfold() {
  FoldAtNextTapOutside();
  const PanelSize& size = SizeFor(rows_);
  const Seconds end = kFootTime + size.time;
  const Object hub = Part("obj", "_required_hub").SetVisible(true);
  const Object foot = Part("obj", "_required_bot").SetVisible(true);
  // All three animations end together, after 0.3 seconds for the small sheet and 0.55 for the
  // large. The sheet waits at height 1 while the foot slips out, then both travel down.
  hub.Animate(Channel::kCropHeight, {{0, kFoldedHeight}, {kFootTime, kFoldedHeight}, {end, size.crop_height}});
  Part("grd", "_required_bot").Animate(Channel::kY, {{0, kFoldedBottomY}, {kFootTime, kFootY}, {end, size.bottom_y}});
  Part("btn", "_required")
      .Animate(Channel::kY, {{0, kFoldedUnlockY}, {kFootTime, kFootY}, {end, size.unlock_y}}, [this, hub, foot] {
        // Input and the event wait for the end, so listeners find the panel fully open and ready
        // for taps.
        hub.SetInput(true);
        foot.SetInput(true);
        bus().CallInstantEventHandler("logic:repair_panel_unfolded", object_);
      });
}

void RequirementPanel::FoldAtNextTapOutside() {
  // Fires for a tap anywhere but on the unlock button, and has to be armed again after each tap.
  taps().SetTapNotTrigger(Part("btn", "_required"), [this] { HideRequiredTargetLoc(); });
}

void RequirementPanel::HideRequiredTargetLoc() {
  // The room may have been unlocked in some other way meanwhile.
  if (!Part("btn").Exists()) return;
  bus().CallInstantEventHandler("logic:repair_panel_folded", object_);
  const Seconds time = SizeFor(rows_).time;
  const auto tuck_in = [time](const Object& part, double folded_y) {
    // Starts from the present y, since the tap may come while the panel is still unfolding.
    part.Animate(Channel::kY, {{0, part.y()}, {time, kFootY}, {time + kFootTime, folded_y}});
  };
  tuck_in(Part("grd", "_required_bot"), kFoldedBottomY);
  tuck_in(Part("btn", "_required"), kFoldedUnlockY);

  const Object hub = Part("obj", "_required_hub").SetInput(false);
  const Object foot = Part("obj", "_required_bot").SetInput(false);
  hub.AnimateTo(Channel::kCropHeight, kFoldedHeight, time, Ease::kLinear, [this, hub, foot] {
    hub.SetVisible(false);
    foot.SetVisible(false);
    // Only a button that was lifted has a place to return to, and taking it out leaves none for
    // the next fold. The move starts from the present y because the button has been bobbing.
    if (const auto home = std::exchange(pos_btn_repair_, {})) MoveButton(Part("btn").y(), *home);
    // The button opens the panel again only after the badge has turned back, so the two turns
    // cannot overlap.
    TurnBadge("assets/content/interface/int_common_new/grd_top_panel_price",
              [this] { taps().SetTapTrigger(Part("btn"), [this] { ShowRequiredTargetLoc(); }); });
  });
}

// The bob uses the same channel as the move, so it is started anew at the end, around the new
// place.
void RequirementPanel::MoveButton(double from, double to) {
  Part("btn").Animate(Channel::kY, {{0, from}, {kLiftTime, Ease::kInOut, to}},
                      [this] { ButtonRepairAnim(Part("btn"), decoration()); });
}

// A room that asks for no level has no badge.
void RequirementPanel::TurnBadge(std::string_view resource, const Action& then) {
  const Object badge = Part("grd");
  // The next step must still run, or a room without a level could neither unfold its panel nor arm
  // its button again.
  if (!badge.Exists()) return then();
  // The resource is copied into a string that lives as long as the animation, and is swapped only
  // when the turn is over.
  badge.PlayClip("turn", [badge, turned = std::string(resource), then] {
    badge.SetResource(turned).SetFrame(0);
    then();
  });
}

}  // namespace curio
