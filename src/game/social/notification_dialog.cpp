/*
 * Puts each notification into the window queue and fills the dialog when its turn comes. Fill sets
 * the texts first, then builds the rewards and buttons, and hands the heights of the description
 * and reward sections to the window's layout. What a button does is stored by slot, and a tap
 * looks it up there, acts and closes the dialog. Close reports the message in shown_, so that
 * field has to hold the notification filled last.
 */
#include "game/social/notification_dialog.h"

#include "game/database/item_queries.h"
#include "game/logic/map/map_rooms.h"
#include "game/ports/boxes.h"
#include "game/ports/quests.h"
#include "game/ports/social.h"
#include "game/runtime/event_bus.h"
#include "game/runtime/names.h"
#include "game/ui/screens.h"
#include "game/ui/taps.h"
#include "game/ui/window_queue.h"

namespace curio::social {
namespace {

constexpr char kDialog[] = "int_dialog_notification";
constexpr char kRewardSection[] = "obj_int_dialog_notification_mid_reward";
constexpr char kRewardItems[] = "obj_int_dialog_notification_mid_reward_items";

constexpr double kDescriptionMargins = 30;
constexpr double kRewardHeight = 195;
constexpr double kNoRewardHeight = 10;
constexpr double kButtonGap = 24;

std::string SlotButton(int slot) { return Concat("btn_int_dialog_notification_bot_buttons_", slot); }

}  // namespace

void NotificationDialog::Init() {
  window_.Init([this] { Close(); });
  taps().SetTapTrigger("btn_int_dialog_notification_bot_close", [this] { Close(); });
  Int<SocialOperations>().DialogNotificationShow = [this](const Value& message) { DialogNotificationShow(message); };
  buttons_ = {};
  shown_ = {};
}

// Each entry of the queue keeps its own notification, so that two that wait are shown and reported each in turn.
void NotificationDialog::DialogNotificationShow(const Value& message) {
  const Action queue = [this, message] {
    window_queue().AddWindowToQueue(kDialog, {[this, message] { Fill(message); }, [this] { Close(); }});
  };
  // The raven is no window, so the queue would not wait for it.
  if (Int<QuestOperations>().IsGuideShow()) {
    // Subscribed for one hide only; otherwise each later hide of the guide would queue the same
    // notification again.
    bus().AddSubscriber("int_guide:hide", queue, Once::kYes);
  } else {
    queue();
  }
}

void NotificationDialog::Fill(const Value& message) {
  // Set when the dialog is filled, not when the message is queued, so one that waits cannot
  // replace the one that the next close reports.
  shown_ = message;
  window_.Part("txt", "top_header").SetText(message["header"].Text());
  window_.Part("txt", "mid_description").SetText(message["description"].Text());
  // The text has to be set before this, since the height of the section comes from it.
  const double description = description_.Form() + kDescriptionMargins;
  const double rewards = FillRewards(message["items"]);
  window_.Part("obj", "bot_buttons").SetShown(true);
  FillButtons(message["buttons"]);
  window_.FormTop({{"description", description}, {"reward", rewards}});
}

// Answers the height of the section.
double NotificationDialog::FillRewards(const Value& items) {
  if (items.Items().empty()) {
    // The list is taken out and the section hidden, leaving only a small gap of kNoRewardHeight.
    Find(kRewardItems).Detach();
    Find(kRewardSection).SetShown(false);
    return kNoRewardHeight;
  }
  Find(kRewardSection).SetShown(true);
  Find(kRewardItems).AttachTo(kRewardSection);
  rewards_.Begin("scc_int_dialog_notification_default");
  for (const Value& item : items.Items()) AddReward(item);
  rewards_.Finish({.decrease = "obj_int_dialog_notification_mid_reward_lft_arrow",
                   .increase = "obj_int_dialog_notification_mid_reward_rgt_arrow"});
  return kRewardHeight;
}

void NotificationDialog::AddReward(const Value& item) {
  const std::string name = item["name"].Text();
  // An item without a count stands for one, and a count of one is shown without a number.
  const int count = item["count"].Int(1);
  const std::string cell = Concat("int_dialog_notification_mid_reward_items_", name);
  rewards_.AddCell("obj_int_dialog_notification_default_item", cell);
  if (const std::optional<std::string> res = database().items().GetItemRes(name)) {
    Find(Concat("spr_", cell, "_icon")).SetResource(*res);
  }
  Find(Concat("txt_", cell, "_count")).SetText(count > 1 ? std::to_string(count) : std::string());
  taps().SetTapTrigger(Concat("obj_", cell),
                       [this, name] { Int<BoxOperations>().DialogItemShow(ItemDialogMode::kInfo, name, {}, {}); });
}

void NotificationDialog::FillButtons(const Value& buttons) {
  // A copy, so that a notification without buttons can be given a single one that just closes the
  // dialog.
  std::vector<Value> given = buttons.Items();
  if (given.empty())
    given.push_back(Record{{"name", "str_int_dialog_notification_btn_ok"}, {"type", "TB_Close"}, {"target", "close"}});

  std::vector<RowEntry> row;
  // Runs over the dialog's slots, not over the buttons given. Entries beyond the second are left
  // out, and an unused slot loses its action and is hidden, so nothing stays from the notification
  // before.
  for (int slot = 1; slot <= std::ssize(buttons_); ++slot) {
    const Object button = Find(SlotButton(slot));
    std::optional<ButtonAction>& action = buttons_[slot - 1];
    if (slot > std::ssize(given)) {
      action.reset();
      button.SetShown(false);
      continue;
    }
    const Value& entry = given[slot - 1];
    const Object label = Find(Concat("txt_int_dialog_notification_bot_buttons_", slot));
    label.SetText(entry["name"].Text("OK"));
    const double width = layout().SetButtonWidth(button, label.DrawnWidth());
    button.SetShown(true).SetX(0);
    action = ButtonAction{entry["type"].Text(), entry["target"].Text(), entry["trigger"].GetAction()};
    taps().SetTapTrigger(button.name(), [this, slot] { ButtonPress(slot); });
    // Only shown buttons join the row, each with its gap, so a single button is laid out without
    // room for the other.
    row.emplace_back(button.name(), width + kButtonGap);
  }
  layout().IconTextForm(row);
}

void NotificationDialog::ButtonPress(int slot) {
  // A copy, because the trigger may lead to code that fills the slots anew while this action is
  // still in use.
  const std::optional<ButtonAction> action = buttons_[slot - 1];
  if (!action) return;
  if (action->type == "TB_OpenLocation") {
    OpenLocation(action->target);
  } else if (action->type != "TB_Close" && action->trigger) {
    action->trigger();
  }
  Close();
}

void NotificationDialog::OpenLocation(const std::string& target) {
  // The prefix of the target's name chooses between a screen ("int") and a room ("rm"). Any other
  // target opens nothing, and the dialog still closes.
  const std::string prefix = GetObjectPrefix(target);
  if (prefix == "int") screens().ScreenOpen(target);
  if (prefix == "rm") logic().map_rooms().GotoRm(target);
}

void NotificationDialog::Close() {
  window_.Hide();
  // Sent however the dialog is closed, by a button of the row, the close button or the window
  // itself.
  bus().CallInstantEventHandler("notificationgame:request_del_message", shown_);
  description_.Restore();
  rewards_.Delete();
}

}  // namespace curio::social
