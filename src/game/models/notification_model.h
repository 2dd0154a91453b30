#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/models/find_model.h"

namespace curio {

// The notifications that wait for the player. Each is a record, since it travels on the bus:
//   {type, subject, from, priority, header, description, items: [{name, count}],
//    buttons: [{name, type, target, trigger}], instant}
// The first four are its identity. What is absent gets a default. An instant one is shown at once and not kept.
//
// It fires "notificationgame:event_show_message" with a record, and "notificationgame:change_count_messages"
// {messages_count} after every change.
class NotificationModel : public Module {
 public:
  static constexpr std::string_view kName = "model_notificationgame";

  using Module::Module;

  void Init() override { messages_.clear(); }

  // Replaces the notification of the same identity, if there is one.
  void NewMessage(const Value& message);
  void DelMessage(const Value& message);
  // Has the top one shown, which stays in the list: the server's come first, then the higher priority.
  void OpenMessage();
  void PrintMessage() const;

 private:
  Value ValidationMessage(Value message) const;
  std::optional<std::size_t> GetMessageNumber(const Value& message) const;
  void AddMessage(Value message);
  void DeleteMessage(std::optional<std::size_t> position);
  void SortingMessages();
  void ChangeCountMessages();
  void Show(Value message);

  std::vector<Value> messages_;  // the top is last
};

}  // namespace curio
