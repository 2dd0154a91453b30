/*
 * Counts accepted quests that ask for an item and, at the threshold, opens an offer and slides in
 * a speech popup. The offer and the popup end separately: a press or the 5 second timer hides the
 * popup, while offering_ stays set until StartOver. Apart from this chain there are a notice that
 * repeats through a time event, the sizing of the popup's grid, and a search for a pet that could
 * be fed.
 */
#include "game/hud/pet/pet_helper.h"

#include <algorithm>

#include "base/random.h"
#include "engine/time_events.h"
#include "game/database/item_queries.h"
#include "game/database/pet_queries.h"
#include "game/database/quest_queries.h"
#include "game/database/settings_queries.h"
#include "game/logic/quests/quests.h"
#include "game/models/feature_model.h"
#include "game/ports/pets.h"

namespace curio::hud {
namespace {

constexpr int kDefaultThreshold = 5;
constexpr int kTextCount = 6;
constexpr Seconds kOfferTime = 5;
constexpr Seconds kPopupSlideTime = 0.2;
constexpr double kPopupHiddenX = -358;
constexpr double kPopupShownX = 142;

constexpr Size kPopupPadding = {60, 20};
// Twice the corner plus 2 on each axis, so the middle column and row of the grid keep a positive
// size.
constexpr Size kSmallestPopup = {46, 38};
constexpr Size kPopupCorner = {22, 18};
constexpr int kGridSide = 4;

constexpr Seconds kNoticePeriod = 10;
constexpr std::string_view kNoticeToken = "pet_helper_token";
constexpr std::string_view kNoticeMessage = "Event_Pet_Notify_helper";

}  // namespace

void PetHelper::Init() {
  StartOver();
  shown_pet_.clear();
  threshold_ = database().settings().GetLogicSettings("pet_helper_count_quest", kDefaultThreshold).Int();
  Find("grd_int_pet_popup").SetHandler(Trigger::kPress, [this] { HidePopup(); });
  SubscribeDirectly("Event_Logic_QuestStartConfirmed", &PetHelper::OnQuestAccepted);
}

void PetHelper::StartOver() {
  count_ = 0;
  offering_ = false;
}

// The count is raised last in the condition, so a quest that fails an earlier check doesn't count.
// With a threshold of 5, four matching quests only raise count_ and the fifth resets it and opens
// the offer.
void PetHelper::OnQuestAccepted(const Value& params) {
  if (!IsFeatureOn(modules(), "pet_helper_messages") || !logic().quests().IsQuestCompleted("tap_chest")) return;
  if (!HasAwakePet() || !AsksForItem(params["name"].Text()) || ++count_ < threshold_) return;
  count_ = 0;
  offering_ = true;
  ShowHelperPopup();
}

bool PetHelper::HasAwakePet() const {
  const std::optional<std::string> pet = database().pets().GetCurrentPetName();
  return pet && pet != kNoPet && !time_events().Exists(PetSleepToken(shown_pet_));
}

// Generated quests and quests without a record don't count. One item task among several is enough.
bool PetHelper::AsksForItem(const std::string& quest) const {
  if (logic().quests().IsQuestGenerated(quest)) return false;
  const std::optional<QuestInfo> info = database().quests().GetQuestInfo(quest);
  return info && std::ranges::any_of(info->tasks, [](const QuestTaskInfo& task) { return task.type == "QTT_GetItem"; });
}

void PetHelper::ShowHelperPopup() const {
  ShowPopup(Concat("str_int_pet_helper_", decoration().Int(1, kTextCount)), kOfferTime);
}

void PetHelper::ShowPopup(const std::string& text, Seconds time) const {
  Find("txt_int_pet_popup").SetText(text);
  Find("obj_int_pet_popup")
      .SetActive(true)
      .SetVisible(true)
      .Animate(Channel::kAlpha, {{0, 0.0}, {kPopupSlideTime, Ease::kIn, 1.0}})
      .Animate(Channel::kX, {{0, kPopupHiddenX}, {kPopupSlideTime, Ease::kIn, kPopupShownX}},
               [this, time] { logic().Timer_Sleep(time, [this] { HidePopup(); }); });
}

void PetHelper::HidePopup() const {
  const Object popup = Find("obj_int_pet_popup");
  popup.Animate(Channel::kAlpha, {{0, 1.0}, {kPopupSlideTime, Ease::kOut, 0.0}})
      .Animate(Channel::kX, {{0, kPopupShownX}, {kPopupSlideTime, Ease::kIn, kPopupHiddenX}},
               [popup] { popup.SetActive(false).SetVisible(false); });
}

void PetHelper::Notify_Shedule() {
  SubscribeToMessage(kNoticeMessage, &PetHelper::Notify_EventHandler);
  time_events().Schedule(kNoticeToken, TimeBase::kSession, kNoticePeriod, kNoticeMessage,
                         Record{{"type_notify", "helper"}});
}

void PetHelper::Notify_Reset() {
  time_events().Cancel(kNoticeToken);
  UnsubscribeFromMessage(kNoticeMessage, &PetHelper::Notify_EventHandler);
}

// The repetition comes from here: each notice schedules the next one, 10 seconds on. Notify_Reset
// breaks the chain by cancelling the pending event and dropping the subscription.
void PetHelper::Notify_EventHandler() {
  ShowHelperPopup();
  Notify_Shedule();
}

// Lays out a grid of 4 by 4 vertices whose corners keep their size while the middle stretches with
// the text. A text of 100 by 30 gives a box of 160 by 50, with columns at -80, -58, 58 and 80 and
// rows at -25, -7, 7 and 25.
void PetHelper::Popup_SetGridSize() const {
  const Size text = Find("txt_int_pet_popup").DrawnSize();
  const Rect box = Rect::Centered(
      {std::max(text.w + kPopupPadding.w, kSmallestPopup.w), std::max(text.h + kPopupPadding.h, kSmallestPopup.h)});
  const double columns[kGridSide] = {box.x, box.x + kPopupCorner.w, box.Right() - kPopupCorner.w, box.Right()};
  const double rows[kGridSide] = {box.y, box.y + kPopupCorner.h, box.Bottom() - kPopupCorner.h, box.Bottom()};
  const Object grid = Find("grd_int_pet_popup").SetInputRect(box);
  for (int vertex = 0; vertex < kGridSide * kGridSide; ++vertex) {
    // Vertices run row by row: number 6 is column 2 of row 1.
    grid.SetVertex(vertex, {columns[vertex % kGridSide], rows[vertex / kGridSide]});
  }
}

// The first match in the order of GetAllPets wins. Food that GetFoodCount rejects counts as 0, so
// it can't meet a need above zero.
std::optional<std::string> PetHelper::CanAnotherPetHelp() const {
  for (const Value& pet : database().pets().GetAllPets()) {
    const std::string name = pet["name"].Text();
    const bool can_be_fed = GetFoodCount(pet["food"]["name"].Text()) >= pet["food"]["count"].Int();
    if (PlayerPetExist(name) && !time_events().Exists(PetSleepToken(name)) && can_be_fed) return name;
  }
  return std::nullopt;
}

bool PetHelper::PlayerPetExist(const std::string& pet) const { return database().items().GetItemCount(pet) > 0; }

// An unknown item, one of another type, or one not marked as unlocked gives 0, as does a missing
// count.
int PetHelper::GetFoodCount(const std::string& food) const {
  const std::optional<ItemInfo> item = database().items().GetItemInfo(food);
  return item && item->type == "IT_Food" && item->unlocked == true ? item->count.value_or(0) : 0;
}

}  // namespace curio::hud
