/*
 * Keeps the display and cursor settings and passes changes to the host when there is one. Settings
 * are stored first, so they hold without a window too. Addresses and note names are checked here
 * before they go further.
 */
#include "engine/device.h"

#include <algorithm>

#include "base/text.h"
#include "engine/notes.h"

namespace curio {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:"};

// Addresses come from letters and the server too. Any other scheme could start a program or open a local file.
bool IsOpenable(std::string_view url) {
  // The unsigned parameter matters: as signed chars, the bytes of UTF-8 text beyond ASCII would be
  // negative and count as control characters.
  if (std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == '\x7f'; })) return false;
  const std::string lower = ToLower(url);
  return std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

}  // namespace

std::string Device::ConfigurationValue(std::string_view key) const {
  const auto found = profile_.configuration.find(key);
  return found == profile_.configuration.end() ? std::string() : found->second;
}

void Device::SetFullScreen(bool full_screen) {
  full_screen_ = full_screen;
  if (host_) host_->SetFullScreen(full_screen);
}

// Loading shows nothing by itself; the picture appears at the next call that sets the cursor or
// the system preference.
int Device::LoadCursor(std::string file, int system_index) {
  cursors_.push_back({std::move(file), system_index});
  return static_cast<int>(cursors_.size()) - 1;
}

void Device::SetCursor(int number) {
  cursor_ = number;
  ShowCursor();
}

void Device::SetSystemCursor(bool on) {
  system_cursor_ = on;
  ShowCursor();
}

// True means that the address was acceptable, even when no host is there to open it.
bool Device::OpenUrl(std::string_view url) {
  if (!IsOpenable(url)) return false;
  if (host_) host_->OpenUrl(std::string(url));
  return true;
}

bool Device::OpenStore() { return OpenUrl(ConfigurationValue("store.url")); }

Value Device::Snapshot() const { return Record{{"full_screen", full_screen_}, {"system_cursor", system_cursor_}}; }

// Goes through the setters so that the host follows the restored values.
void Device::Restore(const Value& snapshot) {
  SetFullScreen(snapshot["full_screen"].Flag());
  SetSystemCursor(snapshot["system_cursor"].Flag());
}

// The chosen number may have no loaded cursor, as after clearing; the host then keeps what it last
// showed.
void Device::ShowCursor() {
  if (host_ && cursor_ >= 0 && cursor_ < std::ssize(cursors_)) host_->ShowCursor(cursors_[cursor_], system_cursor_);
}

bool Device::WriteNote(std::string_view name, std::string_view text) const {
  const std::string file_name = PlainFileName(name);
  return notes_ && !file_name.empty() && notes_->Write(file_name, text);
}

}  // namespace curio
