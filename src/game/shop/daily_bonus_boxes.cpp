/*
 * Plays the chest round of the daily bonus as a chain of animations, each starting the next step
 * from its end action. A pick goes from ClickBox through OpenPickedBox to RevealPickedBox, which
 * then shows the rest; paying for all goes through OpenAllBox instead. Both draw on the rewards of
 * `box_day_`. Since the player can close the window at any point, the later steps check `shown_`
 * first. SetDefaultParam and HideNew put back what a round has moved, scaled or dimmed.
 */
#include <algorithm>
#include <string>

#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/database/item_queries.h"
#include "game/logic/logic.h"
#include "game/ports/boxes.h"
#include "game/shop/daily_bonus_dialog.h"
#include "game/shop/item_pictures.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/widgets/prices.h"
#include "game/ui/windows.h"

// The chests of the daily bonus: the player picks one, the core tells what it held, and the two others show what they
// would have given. Opening all of them costs a price that the core charges.
namespace curio::shop {
namespace {

constexpr std::string_view kIdleResource = "assets/content/interface/int_dialog_daily_bonus/static_anim_wait";
constexpr std::string_view kIdleClip = "static_anim_wait";
constexpr std::string_view kOpenResource = "assets/content/interface/int_dialog_daily_bonus/anim_open_box";
constexpr std::string_view kOpenClip = "anim_open_box";
constexpr std::string_view kRewardEffect = "pfx_int_dialog_daily_bonus_new_reward";
constexpr std::string_view kOpeningEffect = "anm_int_dialog_daily_bonus_new_opening";
constexpr std::string_view kGlow = "pfx_int_dialog_daily_bonus_new_glow";
constexpr std::string_view kArrow = "grd_int_dialog_daily_bonus_new_bot_arrow";
constexpr std::string_view kBuyAll = "btn_int_dialog_daily_bonus_new_bot_buyall";
constexpr std::string_view kTake = "btn_int_dialog_daily_bonus_new_bot_take";

// For the button's label alone: the request to open all the chests carries no price.
constexpr int kOpenAllPrice = 5;
constexpr Seconds kShrinkTime = 0.5;
constexpr double kShrunk = 0.7;
constexpr Seconds kOpeningHold = 1.5;
constexpr Seconds kRevealFade = 0.8;
constexpr double kOpeningEffectDrop = 10;
constexpr double kOtherRewardDrop = 76;
constexpr double kOtherCountFont = 35;
constexpr double kPickedCountFont = 40;
constexpr Seconds kBoxDim = 0.3;
constexpr Seconds kOtherRewardStay = 1.5;
constexpr Seconds kOtherRewardFade = 0.4;
constexpr Seconds kBoxBrighten = 2;
constexpr double kDimmedBox = 0.5;
// A closed chest rattles now and then, as if something inside wanted out.
Keys Rattle() { return {{0, 0.0}, {0.12, 0.07}, {0.24, -0.07}, {0.36, 0.04}, {0.48, 0.0}, {2.4, 0.0}}; }

}  // namespace

Object DailyBonusDialog::Box(std::string_view prefix, int box, std::string_view part) const {
  return Find(part.empty() ? Concat(prefix, "_int_dialog_daily_bonus_new_box", box)
                           : Concat(prefix, "_int_dialog_daily_bonus_new_box", box, '_', part));
}

void DailyBonusDialog::InitBoxes() {
  // Boxes count from 1 as in the layout's names, the array from 0. The home positions have to be
  // read before a round moves a picture, because the later steps and HideNew place the pictures by
  // them.
  for (int box = 1; box <= kBoxes; ++box) {
    taps().SetTapTrigger(Box("anm", box), [this, box] { ClickBox(box); });
    reward_homes_[box - 1] = Box("spr", box, "reward").position();
  }
  taps().SetTapTrigger(kBuyAll, [this] { ClickBtnBuyAll(); });
  taps().SetTapTrigger(kTake, [this] { HideNew(); });
}

void DailyBonusDialog::ShowNew(int day) {
  shown_ = true;
  // Paired with RestoreWindowLayer in HideNew.
  RaiseWindowLayer();
  Find("obj_int_dialog_daily_bonus").Detach();
  SetDefaultParam();
  Find("obj_int_dialog_daily_bonus_new").SetShown(true);
  box_day_ = day;
  sound().PlayEffect("assets/content/audio/aud_level_up");
}

void DailyBonusDialog::SetDefaultParam() {
  for (int box = 1; box <= kBoxes; ++box) {
    const Object chest = Box("anm", box);
    // Undoes the last round: the chest may still be open, shrunk to 0.7, dimmed or without input.
    chest.SetInput(true).SetResource(kIdleResource).SetClip(kIdleClip).SetPlaying(true).SetScale(1).SetAlpha(1);
    Box("obj", box).SetZ(0);
    // So that the three do not rock in step.
    chest.Stop(Channel::kAngle);
    // Waits 0.1 to 0.9 seconds; dividing by 10.0 keeps the fraction, which whole numbers would
    // lose. Input serves as the sign of a pick, since ClickBox and OpenAllBox turn it off on every
    // chest, and a rattle started after that would disturb the opening.
    logic().Timer_Sleep(decoration().Int(1, 9) / 10.0, [chest] {
      if (!chest.input()) return;  // picked meanwhile
      chest.SetFrame(0).SetPlaying(true).AnimateWith(Channel::kAngle, Rattle(), {.loop = true, .relative = true});
    });
  }
  Find(kGlow).SetVisible(false);
  Find(kRewardEffect).Detach();
  Find(kOpeningEffect).Detach();

  Find(kArrow).SetVisible(true);
  Find(kBuyAll).SetShown(true);
  // There is nothing to take yet; the button comes back when a reward is revealed.
  OfferTakeButton(false);
  LayOutBuyAllButton();
  const Object header = Find("txt_int_dialog_daily_bonus_new_top_header");
  SetRibbonWidth(header.DrawnWidth(), 50, 150, 154);
  layout().FitButton(kTake);
}

void DailyBonusDialog::LayOutBuyAllButton() { prices().SetButtonPrice(kBuyAll, "diamond", kOpenAllPrice); }

// Stretches the middle of the ribbon and keeps its corners at their own width. A header 200 wide,
// with corners of 150 and 154, gives 504 in all and columns at -252, -102, 98 and 252, so the
// middle is exactly 200. The header's width is held between `min_width` and 400. Both rows of four
// vertices, starting at 0 and 4, get the same columns.
void DailyBonusDialog::SetRibbonWidth(double width, double min_width, double left_corner, double right_corner) {
  constexpr double kMaxWidth = 400;
  constexpr int kRow = 4;
  const double full = std::clamp(width, min_width, kMaxWidth) + left_corner + right_corner;
  const Object ribbon = Find("grd_int_dialog_daily_bonus_new_top_ribbon");
  for (const int row : {0, kRow}) {
    ribbon.SetVertexX(row, -full / 2, 0)
        .SetVertexX(row + 1, -(full / 2 - left_corner), 0)
        .SetVertexX(row + 2, full / 2 - right_corner, 0)
        .SetVertexX(row + 3, full / 2, 0);
  }
}

void DailyBonusDialog::OfferTakeButton(bool offered) { Find(kTake).SetShown(offered); }

std::vector<ItemCount> DailyBonusDialog::RewardsOfDay() const {
  const Value list = DayList();
  // Days count from 1, so day 1 reads entry 0. The day is clamped against the length of the list
  // before it is used as an index.
  const int day = ClampDay(box_day_, static_cast<int>(list.Items().size()));
  std::vector<ItemCount> rewards;
  for (const Value& reward : list.At(day - 1).Items())
    rewards.push_back({reward["name"].Text(), reward["count"].Int()});
  return rewards;
}

void DailyBonusDialog::ClickBox(int box) {
  Find(kArrow).SetVisible(false);
  Find(kBuyAll).SetVisible(false).SetInput(false);
  // Lifts the picked box above its neighbours, whose boxes stay at 0; SetDefaultParam lowers it
  // again.
  Box("obj", box).SetZ(1);

  const Value answer = MessageSend("Request_Logic_GetDailyBonusReward");
  std::optional<std::string> reward_name;
  // The name stays empty when the core does not grant the reward, which RevealPickedBox tells from
  // a name it can look up.
  if (answer["result"].Flag()) reward_name = answer["reward_name"].Text();

  sound().PlayEffect("assets/content/audio/aud_dailybonus");
  // Covers the picked chest too, so a second tap can't ask the core for another reward.
  for (int other = 1; other <= kBoxes; ++other) Box("anm", other).SetInput(false);
  bool opening = false;
  for (int other = 1; other <= kBoxes; ++other) {
    if (other == box) continue;
    const Object chest = Box("anm", other).SetPlaying(false).Stop(Channel::kAngle);
    const Vec2 scale = chest.scale();
    Action open;
    // Only the first of the shrinking chests carries the next step; if both did, the picked one
    // would open twice. With box 1 picked it is box 2 that carries it, with box 2 picked it is box
    // 1.
    if (!opening) open = [this, box, reward_name] { OpenPickedBox(box, reward_name); };
    opening = true;
    chest.Animate(Channel::kScale, {{0, scale}, {kShrinkTime, scale * kShrunk}}, open);
  }
}

void DailyBonusDialog::OpenPickedBox(int box, std::optional<std::string> reward_name) {
  const Object chest = Box("anm", box).Stop(Channel::kAngle).SetResource(kOpenResource).PlayClip(kOpenClip);
  const Vec2 place = chest.position();
  // An animation from a place to the same place moves nothing: it serves as a wait of 1.5 seconds,
  // tied to the chest, before the reveal.
  chest.Animate(Channel::kPosition, {{0, place}, {kOpeningHold, place}},
                [this, box, reward_name] { RevealPickedBox(box, reward_name); });
}

void DailyBonusDialog::RevealPickedBox(int box, std::optional<std::string> reward_name) {
  if (!shown_) return;  // closed by the back key while the chest opened
  std::vector<ItemCount> rewards = RewardsOfDay();
  const Object picture = Box("spr", box, "reward");
  const auto won = reward_name ? std::ranges::find(rewards, *reward_name, &ItemCount::name) : rewards.end();
  if (won != rewards.end()) {
    // Shown before it is erased, because `won` points into the vector. What remains is what the
    // other boxes would have given.
    ShowBoxReward(box, *won, /*small=*/false);
    rewards.erase(won);
  }
  const Vec2 home = reward_homes_[box - 1];
  Find(kRewardEffect).AttachTo(Box("obj", box)).SetPosition(home).SetVisible(true).StartParticles();
  Find(kOpeningEffect)
      .AttachTo(Box("obj", box))
      .SetPosition(home + Vec2{0, kOpeningEffectDrop})
      .SetVisible(true)
      .SetFrame(0)
      .PlayClip(Find(kOpeningEffect).clip());
  picture.SetActive(true).SetVisible(true).SetInput(true);
  // The other boxes wait until the won reward has faded in, 0.8 seconds later. The remaining
  // rewards are copied into the action, as the local list is gone by then.
  picture.Animate(Channel::kAlpha, {{0, 0.0}, {kRevealFade, 1.0}}, [this, box, rewards] {
    if (!shown_) return;
    std::size_t next = 0;
    for (int other = 1; other <= kBoxes; ++other) {
      // Rewards are dealt out in box order. With box 2 picked and two left, box 1 gets the first
      // and box 3 the second; if they run out, the boxes after that reveal nothing.
      if (other == box || next >= rewards.size()) continue;
      ShowBoxReward(other, rewards[next++], /*small=*/true);
      RevealOtherBoxes(other);
    }
    taps().SetTapNotTrigger(Box("anm", box), [this] { HideNew(); });
  });
  Find(kArrow).SetVisible(true);
  // Offered as the fade begins, so the player need not sit through the rest.
  OfferTakeButton(true);
}

// Sets the picture and the count, which is hidden for a single item. A small reward is also
// lowered by 76, scaled to 0.7 and made visible here, while for a full-size one the caller does
// the showing.
void DailyBonusDialog::ShowBoxReward(int box, const ItemCount& reward, bool small) {
  const Object picture = Box("spr", box, "reward");
  if (const auto resource = ItemPicture(database().items(), reward.name)) picture.SetResource(*resource);
  const Object count = Box("txt", box, "count").SetVisible(reward.count > 1);
  if (reward.count > 1) count.SetParam(0, reward.count).SetFontSize(small ? kOtherCountFont : kPickedCountFont);
  if (!small) return;
  picture.SetPosition(reward_homes_[box - 1] + Vec2{0, kOtherRewardDrop}).SetScale(kShrunk);
  picture.SetVisible(true).SetActive(true);
}

// What a box that was not picked held: it shows for a moment, below the dimmed box, and goes back.
void DailyBonusDialog::RevealOtherBoxes(int box) {
  const Object picture = Box("spr", box, "reward");
  const Vec2 home = reward_homes_[box - 1];
  // The picture is gone after 0.3 + 1.5 + 0.4 = 2.2 seconds. The chest keeps half its alpha until
  // then and takes 2 more to brighten, ending at 4.2.
  const Seconds gone = kBoxDim + kOtherRewardStay + kOtherRewardFade;
  picture.Animate(Channel::kAlpha, {{0, 0.0}, {kBoxDim, 1.0}, {kBoxDim + kOtherRewardStay, 1.0}, {gone, 0.0}},
                  [picture, home] { picture.SetPosition(home).SetScale(1); });
  Box("anm", box)
      .Animate(Channel::kAlpha, {{0, 1.0}, {kBoxDim, kDimmedBox}, {gone, kDimmedBox}, {gone + kBoxBrighten, 1.0}});
}

void DailyBonusDialog::ClickBtnBuyAll() {
  const Value answer = MessageSend("Request_Logic_GetDailyBonusReward", Record{{"all", true}});
  // A refusal returns before a chest is touched, so the player can still pick a single one.
  if (!answer["result"].Flag()) {
    Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney");
    return;
  }
  trace().Write("Buy All");
  OpenAllBox();
}

void DailyBonusDialog::OpenAllBox() {
  Find(kArrow).SetVisible(false);
  Find(kBuyAll).SetVisible(false).SetInput(false);
  const std::vector<ItemCount> rewards = RewardsOfDay();
  for (int box = 1; box <= kBoxes; ++box) {
    const Object chest =
        Box("anm", box).Stop(Channel::kAngle).SetResource(kOpenResource).PlayClip(kOpenClip).SetInput(false);
    // The same kind of wait as in OpenPickedBox, except that it also sets the chest to the x of
    // its reward's home, keeping its own y.
    const Vec2 place{reward_homes_[box - 1].x, chest.y()};
    Action reveal;
    // Box 1 gets the first reward and so on. With two rewards the third chest opens too but has no
    // reveal.
    if (static_cast<std::size_t>(box) <= rewards.size()) {
      reveal = [this, box, reward = rewards[box - 1]] {
        if (!shown_) return;
        ShowBoxReward(box, reward, /*small=*/false);
        Box("spr", box, "reward").SetVisible(true).Animate(Channel::kAlpha, {{0, 0.0}, {kRevealFade, 1.0}});
        Find(kArrow).SetVisible(true);
        // Without a button the player would have no way out but the back key.
        OfferTakeButton(true);
      };
    }
    chest.Animate(Channel::kPosition, {{0, place}, {kOpeningHold, place}}, reveal);
  }
}

void DailyBonusDialog::HideNew() {
  if (!shown_) return;
  // Cleared first, so that steps still waiting on an animation find the dialog closed and do
  // nothing.
  shown_ = false;
  RestoreWindowLayer();
  // Stops the fades of both reveals and puts the pictures back by hand, since a round cut short
  // may not have reached the end action that sends them home.
  for (int box = 1; box <= kBoxes; ++box) {
    Box("anm", box).Stop(Channel::kAlpha);
    Box("spr", box, "reward")
        .Stop(Channel::kAlpha)
        .SetAlpha(0)
        .SetInput(false)
        .SetScale(1)
        .SetPosition(reward_homes_[box - 1]);
  }
  windows().WindowHide(window_.root().name());
}

}  // namespace curio::shop
