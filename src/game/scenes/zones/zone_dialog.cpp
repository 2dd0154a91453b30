/*
 * Runs the close-up of a zone from its queued opening to its removal. Show resets the slots and
 * the reward panel, reads the zone's record and fills the slots; a dropped item comes back through
 * OnDrop to Use, which has the zone's module play it and counts down count_use_. The last use also
 * plays the completion and then asks the logic to complete the zone. Hide collects the rewards,
 * slides the bar out if it is still there, and leaves the detaching to Close, the window's
 * callback.
 */
#include "game/scenes/zones/zone_dialog.h"

#include <algorithm>

#include "base/text.h"
#include "engine/sound.h"
#include "game/logic/map/navigation.h"
#include "game/logic/services/popups.h"
#include "game/logic/services/skins.h"
#include "game/ports/content_modules.h"
#include "game/ports/hud.h"
#include "game/ports/scenes.h"
#include "game/runtime/cmn.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"

namespace curio::scenes {
namespace {

constexpr double kBarShownY = 384;
constexpr double kBarHiddenY = 532;
constexpr Seconds kBarTime = 0.3;
constexpr Seconds kBlink = 0.01;
constexpr Seconds kRewardFadeTime = 1;
constexpr Vec2 kFieldCenter{512, 384};

// The slots that one, two or three items take, so that they always stand symmetrically.
constexpr std::size_t kSlotsFor[3][3] = {{1}, {0, 2}, {0, 1, 2}};

}  // namespace

void ZoneDialog::Init() {
  show_dialog_ = false;
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger(collect_button(), [this] { CollectAll(); });
  Int<SceneOperations>().DialogZzShow = [this](const std::string& zone) {
    // The zone is captured by value, because the queue may call this after the request has
    // returned.
    window_.Queue([this, zone] { Show(zone); });
  };
  Int<SceneOperations>().DialogZzHide = [this] { Hide(); };
}

void ZoneDialog::Show(const std::string& zone) {
  show_dialog_ = true;
  close_additional_ = {};
  // Two names are kept: events and the completion request use the plain one, while the zone's
  // objects are found by the one with the player's skin slot appended.
  zz_object_ = GetSlotNoSkin(zone);
  zz_object_skin_ = zz_object_ + logic().skins().GetSkinSlot(zz_object_);

  for (ItemSlot& slot : slots_) slot.Reset();
  reward_panel_.Reset(zone);
  // The back key may have closed the dialog in the middle of a movement.
  body().SetInput(true);
  collect_button().SetInput(false);
  SlideBarIn();
  // Close ends this subscription, so each showing has to reach it before the next one subscribes
  // again.
  SubscribeToMessage("Event_Logic_PlayerItemCountChanged", &ZoneDialog::OnItemCountChanged);

  const ZzMapInfo info = ReadZzMapInfo(documents(), database(), zone);
  has_rewards_ = !info.reward_items.empty();
  if (auto* module = modules().Find<ZzModule>(zone)) module->Attach();
  Find("txt_int_dialog_zz_top_header").SetText("str_" + zone);
  WireApplyArea(zone);
  LayOut(info.required_items);
  bus().CallInstantEventHandler("interface:zz_show", zz_object_);
}

void ZoneDialog::WireApplyArea(const std::string& zone) {
  apply_area()
      .SetInput(true)
      .SetHandler(Trigger::kPress, [this, zone] { Int<HudOperations>().ShowBBT(Concat("str_", zone, "_description")); })
      .SetHandler(Trigger::kEnter, [this] { cmn().SetCursorType(CursorType::kUse); })
      .SetHandler(Trigger::kLeave, [this] { cmn().SetCursorType(CursorType::kDefault); });
}

void ZoneDialog::LayOut(const std::vector<ZzRequirement>& required) {
  const ItemSlot::Actions actions{.drag_start = [this] { bar().SetInput(false); },
                                  .drop = [this](ItemSlot& slot) { OnDrop(slot); },
                                  .find = [this](const std::string& item) { GoAndFind(item); }};
  // The count is capped at the number of slots and also starts count_use_, so the countdown
  // reaches zero exactly when each filled slot has been used.
  const std::size_t count = std::min(required.size(), slots_.size());
  count_use_ = static_cast<int>(count);
  for (std::size_t k = 0; k < count; ++k) {
    ZonePart("anm", "_use_" + required[k].item_name).SetVisible(true).SetFrame(0);
    // Two items use row 1 of the table, {0, 2}: the first goes into the left slot, the second into
    // the right, and the middle one stays empty. Without items the loop does not run, so count - 1
    // is never taken from zero.
    slots_[kSlotsFor[count - 1][k]].Fill(required[k], actions);
  }
}

void ZoneDialog::OnItemCountChanged(const Value& change) {
  for (ItemSlot& slot : slots_) {
    // Empty slots are skipped, since they have no requirement to compare the count with.
    if (!slot.item().empty() && slot.item() == change["name"].TextView()) slot.OnCountChanged(change["count"].Int());
  }
}

void ZoneDialog::SlideBarIn() {
  hide_inventory_ = false;
  // The bar waits unseen for 0.3 s, appears within 0.01 s at its hidden place, and slides from 532
  // up to 384 until 0.6 s. It takes input only after that.
  bar().SetInput(false).Animate(Channel::kAlpha, {{0, 0.0}, {kBarTime, 0.0}, {kBarTime + kBlink, 1.0}});
  bar().Animate(Channel::kY, {{0, kBarHiddenY}, {kBarTime, kBarHiddenY}, {2 * kBarTime, kBarShownY}},
                [this] { bar().SetInput(true); });
}

void ZoneDialog::SlideBarOut(Action end) {
  // Set as the slide begins, so that Hide does not start a second slide for a bar that is already
  // leaving or gone.
  hide_inventory_ = true;
  bar().SetInput(false).Animate(Channel::kAlpha, {{0, 1.0}, {kBarTime - kBlink, 1.0}, {kBarTime, 0.0}});
  bar().Animate(Channel::kY, {{0, kBarShownY}, {kBarTime, kBarHiddenY}}, std::move(end));
}

void ZoneDialog::OnDrop(ItemSlot& slot) {
  // A zone without rewards to give accepts no items: the player gets a message and the item goes
  // back.
  if (!has_rewards_) Int<HudOperations>().ShowBBT("bbt_cheat_unlock_zz");
  // A drag can outlast the back key, and a use would then take the place of the closing slide.
  if (show_dialog_ && has_rewards_ && !slot.used() && slot.holder().Intersects(apply_area())) {
    Use(slot);
  } else {
    slot.PutBack();
  }
  // Lifts the lock that the drag_start action put on the bar, which has to happen whether the drop
  // was accepted or refused.
  bar().SetInput(true);
}

void ZoneDialog::Use(ItemSlot& slot) {
  auto* zone = modules().Find<ZzModule>(zz_object_skin_);
  // Without a module the item goes back before anything is marked or counted, so it stays usable.
  if (!zone) return slot.PutBack();
  // Marking comes before the animation, so OnDrop refuses the same slot if it is dropped again
  // meanwhile.
  slot.MarkUsed();
  body().SetInput(false);
  // With three items the counter goes 2, 1, 0: the first two uses only play their animation and
  // return here, and the third falls through to the completion.
  if (--count_use_ > 0) return zone->Use(slot.item(), [this] { EndUse(); });

  // The back button stays off from the last use until OnCompletionPlayed turns it on again, so it
  // cannot close the dialog during the completion.
  cmn().back_key().EnableAndroidBackButton(false);
  SlideBarOut();
  zone->Use(slot.item(), [this, zone] { zone->Complete([this] { OnCompletionPlayed(); }); });
}

void ZoneDialog::EndUse() {
  body().SetInput(true);
  apply_area().SetInput(false);
}

void ZoneDialog::OnCompletionPlayed() {
  ZonePart("pfx", "_opened").SetActive(true).SetVisible(true).StartParticles();
  EndUse();
  collect_button().SetInput(true);
  cmn().back_key().EnableAndroidBackButton(true);
  // The logic is asked last, once the completion has been played and input is back, because the
  // rewards fade in on its answer.
  RequestCompletion();
}

void ZoneDialog::RequestCompletion() {
  logic().popups().SavePopupPosition(cmn().CorrectCoords(kFieldCenter));
  // A refusal ends here: no reward is faded in and no completion event is fired.
  if (!MessageSend("Request_Logic_TryCompleteZZ", Record{{"zz_name", zz_object_}})["result"].Flag()) return;
  ZonePart("obj", "_reward").Animate(Channel::kAlpha, {{0, 0.0}, {kRewardFadeTime, 1.0}});
  bus().CallInstantEventHandler("interface:zz_complete", zz_object_);
}

// A reward's action closes the dialog, which comes back here; each reward sees to it that it flies only once.
void ZoneDialog::CollectAll() {
  for (const Object& reward : ZonePart("obj", "_reward").Children()) taps().GetTapTrigger(reward)();
}

void ZoneDialog::GoAndFind(const std::string& item) {
  // Stored rather than run, because the dialog must be gone before the player is moved. Close runs
  // it, and the item's location is looked up only then.
  close_additional_ = [this, item] { logic().navigation().GotoObject(logic().navigation().FindItemLocation(item)); };
  Hide();
}

void ZoneDialog::Hide() {
  // Clearing the flag before CollectAll is what ends the recursion: a reward's action calls for
  // closing again, and that inner call returns here.
  if (!std::exchange(show_dialog_, false)) return;
  SetTopButtonsInput(false);
  CollectAll();
  bus().CallInstantEventHandler("interface:zz_hide", zz_object_);

  const Action close_window = [this] { window_.Hide([this] { Close(); }); };
  // After the last use the bar has already left, so the window closes directly. Otherwise it waits
  // for the slide to finish.
  if (hide_inventory_) {
    close_window();
  } else {
    SlideBarOut(close_window);
  }
}

void ZoneDialog::Close() {
  UnsubscribeFromMessage("Event_Logic_PlayerItemCountChanged", &ZoneDialog::OnItemCountChanged);
  reward_panel_.DeleteList();
  // The slots are cleared only now because their items stay visible while the bar slides out and
  // the window closes.
  for (ItemSlot& slot : slots_) slot.Clear();
  ZonePart("pfx", "_opened").SetActive(false).SetVisible(false);
  ZonePart("spr", "_back").Detach();
  ZonePart("obj").Detach();
  SetTopButtonsInput(true);
  // The member is emptied before the action runs, so the action is not started twice.
  std::exchange(close_additional_, {})();
  bus().CallInstantEventHandler("zz_close");
  sound().Stop(SoundChannel::kEffects, "assets/content/audio/aud_zz_livingchest_static");
}

void ZoneDialog::SetTopButtonsInput(bool input) {
  Find("btn_int_dialog_zz_top_exit").SetInput(input);
  Find("btn_int_dialog_zz_top_info").SetInput(input);
}

Object ZoneDialog::ZonePart(std::string_view prefix, std::string_view suffix) const {
  return Find(Concat(prefix, '_', zz_object_skin_, suffix));
}

}  // namespace curio::scenes
