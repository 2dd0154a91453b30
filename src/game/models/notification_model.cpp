/*
 * Keeps the waiting notifications in one sorted list with the top at the back. Incoming records
 * are first completed with defaults, then matched by identity, so adding replaces and deleting
 * needs only the identity fields. Each insertion or removal ends in ChangeCountMessages, which
 * sorts, shows what is instant, and announces the count.
 */
#include "game/models/notification_model.h"

#include <algorithm>
#include <utility>

#include "engine/strings.h"
#include "engine/trace.h"
#include "game/runtime/event_bus.h"

namespace curio {
namespace {

constexpr std::string_view kIdentityFields[] = {"type", "subject", "from", "priority"};

// Header, description, items and buttons play no part, so a notification with a new text still
// replaces the old one.
bool IsSameNotification(const Value& a, const Value& b) {
  return std::ranges::all_of(kIdentityFields, [&](std::string_view field) { return a[field] == b[field]; });
}

}  // namespace

// Completed before the search, because defaults count towards the identity: two records that both
// lack a subject match on "not_valid_message". Replacing one of three announces the count twice,
// first 2 and then 3.
void NotificationModel::NewMessage(const Value& message) {
  Value complete = ValidationMessage(message);
  DeleteMessage(GetMessageNumber(complete));
  AddMessage(std::move(complete));
}

void NotificationModel::DelMessage(const Value& message) {
  DeleteMessage(GetMessageNumber(ValidationMessage(message)));
}

void NotificationModel::OpenMessage() {
  if (!messages_.empty()) Show(messages_.back());
}

void NotificationModel::PrintMessage() const {
  trace().Write("*******PrintMessage*******");
  int number = 0;
  for (const Value& message : messages_) {
    std::string line = Concat(++number, ") ");
    for (const auto& [key, value] : message.Fields()) line += Concat(key, "= ", value.Text(value.Describe()), " | ");
    trace().Write(line);
  }
  trace().Write("*******");
}

Value NotificationModel::ValidationMessage(Value message) const {
  const Record defaults{{"type", "information"},
                        {"subject", "not_valid_message"},
                        {"from", "notification"},
                        {"priority", 0},
                        {"header", strings().Get("str_notificationgame_not_valid_message_header")},
                        {"description", strings().Get("str_notificationgame_not_valid_message_description")},
                        {"instant", false}};
  for (const auto& [key, value] : defaults.Fields()) {
    if (!message.Has(key)) message.Set(key, value);
  }
  return message;
}

std::optional<std::size_t> NotificationModel::GetMessageNumber(const Value& message) const {
  for (std::size_t position = 0; position < messages_.size(); ++position) {
    if (IsSameNotification(messages_[position], message)) return position;
  }
  return std::nullopt;
}

void NotificationModel::AddMessage(Value message) {
  messages_.push_back(std::move(message));
  ChangeCountMessages();
}

void NotificationModel::DeleteMessage(std::optional<std::size_t> position) {
  // No match means no change, so nothing is announced.
  if (!position) return;
  messages_.erase(messages_.begin() + static_cast<std::ptrdiff_t>(*position));
  ChangeCountMessages();
}

// Sorts upwards by the pair (from the server, priority), which leaves the top at the back. A
// server one with priority 1 beats another with priority 5, since true ranks above false before
// priorities are compared. The sort is stable, so among equals the one added last stays nearest
// the top.
void NotificationModel::SortingMessages() {
  std::ranges::stable_sort(messages_, {}, [](const Value& message) {
    return std::pair(message["from"].TextView() == "server", message["priority"].Number());
  });
}

// DeleteMessage calls this method again, and that call shows the next instant one, if there is
// one. The recursion ends when none is left. The size is read last, so the count covers what was
// removed on the way.
void NotificationModel::ChangeCountMessages() {
  SortingMessages();
  const auto instant = std::ranges::find_if(messages_, [](const Value& message) { return message["instant"].Flag(); });
  if (instant != messages_.end()) {
    // Looked up again afterwards, since a listener may change the list.
    const Value shown = *instant;
    Show(shown);
    DeleteMessage(GetMessageNumber(shown));
  }
  bus().CallInstantEventHandler("notificationgame:change_count_messages", Record{{"messages_count", messages_.size()}});
}

void NotificationModel::Show(Value message) {
  bus().CallInstantEventHandler("notificationgame:event_show_message", message);
}

}  // namespace curio
