/*
 * Finds and cuts the place tag that a letter's text may carry, and tells the letters of other
 * players from the rest by the sender's id.
 */
#include "game/social/mail_text.h"

#include <charconv>
#include <cstdint>

#include "base/text.h"
#include "game/ports/social.h"

namespace curio::social {
namespace {

constexpr std::string_view kPlaceTag = "#tournament_place=";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<PlaceTag> FindPlaceTag(std::string_view text) {
  for (std::size_t at = text.find(kPlaceTag); at != std::string_view::npos; at = text.find(kPlaceTag, at + 1)) {
    const std::size_t digits = at + kPlaceTag.size();
    std::size_t end = digits;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // "#tournament_place=#" has no digits and "#tournament_place=12" no closing mark, so neither
    // counts and the search goes on behind it.
    if (end == digits || end >= text.size() || text[end] != '#') continue;
    PlaceTag tag{.begin = at, .length = end + 1 - at};
    long long place = 0;
    const auto [rest, error] = std::from_chars(text.data() + digits, text.data() + end, place);
    // Digits too many for a long long leave the place empty, but the tag is still returned, so
    // CutPlaceTag removes it all the same.
    if (error == std::errc()) tag.place = place;
    return tag;
  }
  return std::nullopt;
}

std::string CutPlaceTag(std::string_view text) {
  const std::optional<PlaceTag> tag = FindPlaceTag(text);
  if (!tag) return std::string(text);
  return Concat(text.substr(0, tag->begin), text.substr(tag->begin + tag->length));
}

bool IsFromPlayer(const MailMessage& letter) { return letter.from.user_id && *letter.from.user_id != kBotFriendId; }

}  // namespace curio::social
