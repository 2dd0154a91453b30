/*
 * Turns typed text into a clock offset or an item grant. CheatEntry handles one field's open and
 * closed look and its keyboard, and knows nothing of what the text means; CheatEntries hands each
 * entry its action in Init, and that action parses the text when it is applied. Flip is the one
 * way between the two states, so Close on a closed entry does nothing.
 */
#include "game/devtools/cheat_entries.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/clock.h"
#include "game/ports/overlays.h"
#include "game/runtime/names.h"

namespace curio::devtools {
namespace {

constexpr double kLargestOffset = 2147483647;  // the smallest is its negative, not one below that
constexpr double kSecondsPerMinute = 60;
constexpr double kDimmed = 0.3;
constexpr Color kOpenField{0.8, 0.9, 0.8};
constexpr Color kOpenApply{1, 0.9, 0.6};
constexpr Color kClosed{0.8, 0.8, 0.8};

bool IsNameCharacter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsCountCharacter(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '-'; }

// A whole number with one leading minus at most.
std::optional<int> ParseCount(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  // Nine digits at most keep the number below 1000000000, so it fits a 32-bit int and atoi cannot
  // overflow.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  for (const char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  const int value = std::atoi(std::string(digits).c_str());
  return text.starts_with('-') ? -value : value;
}

}  // namespace

std::optional<ItemGrant> ParseItemGrant(std::string_view text) {
  // The name is read from the front and the count from the back; what lies between is not looked
  // at. In "coin 500" the name ends at 4 and the count starts at 5. In "coin 5-3" the count would
  // be "5-3", which ParseCount refuses for its inner minus.
  std::size_t name_end = 0;
  while (name_end < text.size() && IsNameCharacter(text[name_end])) ++name_end;
  std::size_t count_start = text.size();
  while (count_start > 0 && IsCountCharacter(text[count_start - 1])) --count_start;
  if (name_end == 0 || count_start == text.size()) return std::nullopt;
  const std::optional<int> count = ParseCount(text.substr(count_start));
  if (!count) return std::nullopt;
  return ItemGrant{std::string(text.substr(0, name_end)), *count};
}

std::optional<double> ParseMinutes(std::string_view text) {
  const std::string held(text);
  const char* start = held.c_str();
  char* end = nullptr;
  // The conversion skips leading blanks itself, so only the trailing ones need the loop below. A
  // number too large, such as "1e999", comes back infinite and is refused with "inf".
  const double value = std::strtod(start, &end);
  if (end == start) return std::nullopt;
  while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

void CheatEntry::Init(Action apply) {
  apply_ = std::move(apply);
  open_ = false;
  ShowClosed();
  Find(names_.label).SetHandler(Trigger::kPress, [this] { Flip(); });
  Find(names_.apply).SetHandler(Trigger::kPress, [this] { apply_(); });
}

void CheatEntry::Flip() {
  open_ = !open_;
  if (!open_) {
    ShowClosed();
    return;
  }
  Find(names_.apply).SetInput(true).SetAlpha(1);
  // The keyboard starts from the field's present text and closes the entry through Flip, so open_
  // and the colours follow.
  Int<OverlayOperations>().KeyboardShow(names_.field, Text(), apply_, [this] { Flip(); });
  Find(names_.field_back).SetColor(kOpenField);
  Find(names_.apply_back).SetColor(kOpenApply);
}

void CheatEntry::Close() {
  if (open_) Flip();
}

void CheatEntry::ShowClosed() {
  Int<OverlayOperations>().KeyboardHide(true, false);
  // Only an open entry takes typing.
  Find(names_.field).SetActive(true).SetVisible(true).SetInput(false);
  Find(names_.apply).SetInput(false).SetAlpha(kDimmed);
  Find(names_.field_back).SetColor(kClosed);
  Find(names_.apply_back).SetColor(kClosed);
}

std::string CheatEntry::Text() const { return Find(names_.field).text(); }

void CheatEntries::Init() {
  time_.Init([this] { SetDebugTime(); });
  items_.Init([this] { GetItems(); });
}

void CheatEntries::CloseBoth() {
  time_.Close();
  items_.Close();
}

void CheatEntries::ShowOffset() {
  // Rounds towards the larger number: 90 seconds show as 2 minutes, and -90 seconds as -1.
  const double minutes = std::ceil(static_cast<double>(clock().debug_offset()) / kSecondsPerMinute);
  Find("ted_cheater_timer").SetRawText(std::to_string(static_cast<long long>(minutes)));
}

void CheatEntries::SetDebugTime() {
  std::string text = time_.Text();
  // A blank field means 0, which takes the offset away.
  if (StringTrim(text).empty()) text = "0";
  const std::optional<double> minutes = ParseMinutes(text);
  // Text that is no number changes nothing: the field goes back to the present offset and the
  // entry stays open.
  if (!minutes) return ShowOffset();
  // Clamped while still a double, before the cast: 1000000000 minutes would be 60000000000
  // seconds, and become 2147483647.
  const double seconds = std::clamp(*minutes * kSecondsPerMinute, -kLargestOffset, kLargestOffset);
  time_.Close();
  clock().SetDebugOffset(static_cast<Timestamp>(seconds));
  ShowOffset();
}

void CheatEntries::GetItems() {
  if (const std::optional<ItemGrant> grant = ParseItemGrant(items_.Text()))
    MessageSend("Request_Logic_CheatGetItem", Record{{"item", grant->item}, {"count", grant->count}});
  // Closes even when the text could not be read, in which case no request was sent.
  items_.Close();
}

}  // namespace curio::devtools
