/*
 * Runs the pet's cycle: it eats, brings a chest, sleeps through a countdown and wakes, with food
 * and an earlier waking for sale. Show loads the current pet into data_, which the feeding, buying
 * and countdown code reads, so these run only after a Show that found a pet. UpdateView picks the
 * awake or the sleeping face from the pet's sleep event. While the chest is busy, Show and Hide
 * change nothing but the input, and the hide is completed when the chest is done.
 */
#include "game/hud/pet/pet.h"

#include "engine/sound.h"
#include "engine/time_events.h"
#include "game/hud/hud_button.h"
#include "game/logic/services/popups.h"
#include "game/ports/boxes.h"
#include "game/ports/pets.h"
#include "game/ports/shop.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/ui/layout_helpers.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio::hud {
namespace {

constexpr double kAboveBottom = 88;
constexpr double kBareWidth = 75;
constexpr Seconds kFadeTime = 0.3;

// A view fading in is made active first, so that the fade can be seen. One fading out loses its
// input at once but is switched off only at the end.
void Fade(const Object& view, bool in) {
  if (in) {
    view.SetActive(true).SetVisible(true);
  } else {
    view.SetInput(false);
  }
  view.AnimateTo(Channel::kAlpha, in ? 1.0 : 0.0, kFadeTime, Ease::kLinear, [view, in] { view.SetShown(in); });
}

}  // namespace

void Pet::Init() {
  taps().SetTapTrigger("btn_int_pet_active", [this] { Feed(); });
  taps().SetTapTrigger("obj_int_pet_active_food_price", [this] { BuyFood(); });
  const double scale = cmn().GetInterfaceScale();
  body().SetPosition(kPetHiddenX * scale, cmn().GetScreenSize().h - kAboveBottom * scale).SetScale(scale);
  data_.reset();
  hidden_ = false;
  feeding_ = false;
  width_ = kBareWidth;

  chest_.Init();
  countdown_.Init([this] { SpeedUp(); }, [this](double width) { width_ = width; });
  helper_.Init();
  Int<HudOperations>().ButtonPetShow = [this] { Show(); };
  Int<HudOperations>().ButtonPetHide = [this] { Hide(); };
}

void Pet::Show() {
  const PetQueries& pets = database().pets();
  // No item is called "nil".
  const std::optional<PetData> pet = pets.GetPetData(pets.GetCurrentPetName().value_or(std::string(kNoPet)));
  if (!pet) return;
  // The chest scene goes on undisturbed; turning the input on takes back a hide that came during
  // it.
  if (chest_.IsBusy()) {
    root().SetInput(true);
    return;
  }

  data_ = pet;
  helper_.SetShownPet(pet->name);
  const std::string animations = Concat("assets/content/items_pets/", pet->name, "/anims/", pet->name);
  Find("spr_int_pet_icon").SetResource(pet->res);
  Find("anm_int_pet_active").SetResource(animations).LoopClip("active");
  Find("anm_int_pet_cooldown").SetResource(animations).LoopClip("cooldown");
  Find("anm_int_pet_chest").SetResource(animations);
  // Needs data_, which was filled above. It is quiet, because a pet that was already awake has not
  // just woken up.
  UpdateView(Waking::kQuietly);

  hidden_ = false;
  root().SetActive(true).SetVisible(true);
  body().AnimateTo(Channel::kX, 0.0, kSlideTime, Ease::kOut, [this] {
    root().SetInput(true);
    bus().CallInstantEventHandler("interface:pet_showed");
  });
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &Pet::OnItemCountChanged);
}

void Pet::Hide() {
  if (hidden_) return;
  root().SetInput(false);
  // Only the input is off by now. The `ended` callback in BringChest may call Hide again to do the
  // rest.
  if (chest_.IsBusy()) return;

  hidden_ = true;
  body().AnimateTo(Channel::kX, kPetHiddenX * cmn().GetInterfaceScale(), kSlideTime, Ease::kOut,
                   [this] { root().SetShown(false); });
  // Has no effect when no countdown runs, which also covers a first hide with no pet loaded.
  StopCountdown();
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &Pet::OnItemCountChanged);
}

void Pet::UpdateView(Waking waking) {
  feeding_ = false;
  // The sleep is a time event named after the pet; the pet is awake once that event is gone.
  const bool asleep = time_events().Exists(PetSleepToken(data_->name));
  if (asleep) {
    StartCountdown();
  } else {
    LayOutFood();
    if (waking == Waking::kAloud) sound().PlayEffect("assets/content/audio/aud_petwakeup");
  }
  Fade(Find("obj_int_pet_active"), !asleep);
  Fade(Find("obj_int_pet_cooldown"), asleep);
}

void Pet::LayOutFood() {
  const PetFood& food = data_->food;
  const bool enough = IsFoodEnough();
  Find("spr_int_pet_active_food_icon").SetResource(food.res);
  Find("txt_int_pet_active_food_count")
      .SetText(enough ? "str_int_pet_food_count_enough" : "str_int_pet_food_count_few")
      .SetParam(0, food.count_current)
      .SetParam(1, food.count_need);
  Find("btn_int_pet_active").SetInput(enough);
  const Object buy_button = Find("obj_int_pet_active_food_price").SetShown(!enough);

  width_ = kBareWidth;
  if (!enough) {
    // With 2 in stock, 5 needed and a price of 10, the button asks 3 * 10 = 30. The food's own
    // price goes before the general item price.
    const int price = food.price.value_or(ItemPrice()).count * (food.count_need - food.count_current);
    const double content = Find("spr_int_pet_active_food_price_icon").DrawnWidth() +
                           Find("txt_int_pet_active_food_price_count").SetNumber(price).DrawnWidth();
    width_ = layout().SetButtonBuyWidth("grd_int_pet_active_food_price_bg", content);
    buy_button.SetInputWidth(width_);
  }
  // Sent after width_ is final: the bare width when there is enough food, otherwise that of the
  // buy button.
  bus().CallEventHandler("pet:change_width_pet_food");
}

void Pet::OnItemCountChanged(const Value& change) {
  if (change["name"].TextView() != data_->food.name) return;
  data_->food.count_current = change["count"].Int();
  // During a feeding the new count is only stored; the next UpdateView ends the feeding state and,
  // if the pet is awake, lays out the food.
  if (!feeding_) LayOutFood();
}

bool Pet::Purchase(std::string_view request, const Value& params) {
  logic().popups().SavePopupPosition(cmn().CorrectCoords(kGameField.Center()));
  if (MessageSend(request, params)["result"].Flag()) return true;
  // Without a currency the box stays away: the shop tells of a shortage when the core announces it.
  Int<BoxOperations>().DialogCommonShow(BoxKind::kImpossible, "nomoney");
  return false;
}

void Pet::BuyFood() {
  const std::string food = data_->food.name;
  // Worked out before the purchase, because a count message that arrives with it changes data_;
  // the popup has to show the amount bought.
  const int missing = data_->food.count_need - data_->food.count_current;
  if (missing <= 0) return;
  if (Purchase("Request_Logic_TryBuyItem",
               Record{{"name", food}, {"count", missing}, {"quiet", true}, {"from", "pets"}})) {
    logic().popups().PopupShow(PopupItem{food, missing, {}});
  }
}

void Pet::Feed() {
  // Set before the request, so that the count message for the eaten food does not redraw the food
  // under the feeding.
  feeding_ = true;
  // Taken before the request; a refusal gives back both stages below, while after a success the
  // lock outlasts this call.
  lock_.Take();
  Value request = Record{{"name", data_->name}};
  if (helper_.IsOffering()) request.Set("force_quest", true);
  const Value answer = MessageSend("Request_Logic_TryFeedPet", request);

  if (answer["result"].Flag()) {
    bus().CallInstantEventHandler(helper_.IsOffering() ? "pet:used_helper" : "pet:used", data_->name);
    helper_.StartOver();
    BringChest(answer["chest_name"].Text());
  } else {
    lock_.ReleaseScreen();
    lock_.ReleaseControls();
    // Cleared before BuyFood, so that the count of the bought food is laid out again. BuyFood
    // itself returns at once when no food is missing.
    feeding_ = false;
    BuyFood();
  }
  helper_.HidePopup();
}

void Pet::BringChest(const std::string& chest) {
  const auto pet_returned = [this] { UpdateView(Waking::kAloud); };
  // A hide that came meanwhile was only noted in the input.
  const auto ended = [this] {
    if (window_queue().IsInSceneOrScreen()) Hide();
  };
  chest_.Bring(chest, pet_returned, ended);
}

void Pet::StartCountdown() {
  // Keeps a repeated UpdateView of a sleeping pet from subscribing and starting a second time.
  if (countdown_.IsRunning()) return;
  SubscribeToMessage("Event_Logic_PetUnlock", &Pet::OnPetUnlock);
  countdown_.Start(data_->name);
}

void Pet::StopCountdown() {
  if (!countdown_.IsRunning()) return;
  UnsubscribeFromMessage("Event_Logic_PetUnlock", &Pet::OnPetUnlock);
  // While the countdown still runs, so that a sleeping pet does not start another.
  UpdateView(Waking::kAloud);
  countdown_.Stop();
}

void Pet::OnPetUnlock(const Value& params) {
  // A message without a name counts as meant for this pet; one that names another pet is ignored.
  if (params["name"].Text(data_->name) == data_->name) StopCountdown();
}

void Pet::SpeedUp() {
  // A refused purchase leaves the countdown running and the pet asleep.
  if (!Purchase("Request_Logic_TrySpeedUpPet", Record{{"name", data_->name}})) return;
  StopCountdown();
  UpdateView(Waking::kAloud);
  Int<ShopOperations>().HideBtnRewardedVideo("VID_CooldownPet");
}

}  // namespace curio::hud
