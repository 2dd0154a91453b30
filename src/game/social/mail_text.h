#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/models/mail_message.h"

namespace curio::social {

// The tournament's place tag, "#tournament_place=<digits>#": the place is counted, never shown.
struct PlaceTag {
  std::size_t begin = 0;
  std::size_t length = 0;
  std::optional<long long> place;  // none when the digits do not fit
};

// The first tag of the text.
std::optional<PlaceTag> FindPlaceTag(std::string_view text);
// The text without its first tag.
std::string CutPlaceTag(std::string_view text);

// Whether a letter was written by another player, whose words are shown as they are. The game's own friend writes
// in the game's words.
bool IsFromPlayer(const MailMessage& letter);

}  // namespace curio::social
