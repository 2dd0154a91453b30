/*
 * Subscribes to the page messages and opens the matching address on the device.
 */
#include "core/server/web_pages.h"

#include <utility>

#include "engine/device.h"

namespace curio::core {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPagesByMessage[] = {
    {"Event_IOS_RateGame", "store"},
    {"Event_IOS_Support", "support"},
    {"Event_IOS_PrivacyPolicy", "privacy"},
    {"Event_IOS_TermsOfService", "terms"},
};

}  // namespace

void WebPages::Connect() {
  // Capturing the entry by reference is sound because the table has static storage and outlives
  // Connect.
  for (const auto& entry : kPagesByMessage) messages().Subscribe(entry.first, [this, &entry] { Open(entry.second); });
  messages().Subscribe("Event_IOS_OpenUrl", [this](const Value& params) { device().OpenUrl(params["url"].Text()); });
}

void WebPages::Open(std::string_view page) {
  // A failed opening falls through to the offline message, sent later.
  if (device().OpenUrl(device().ConfigurationValue(Concat(page, ".url")))) return;
  SendLater("Event_Application_OfflinePage", Record{{"page", page}});
}

}  // namespace curio::core
