#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curio {
class ItemQueries;
}

namespace curio::shop {

// The picture of an item in a dialog: currencies as the interface draws them everywhere, other items as their record
// gives them. Nothing for an unknown item.
std::optional<std::string> ItemPicture(const ItemQueries& items, std::string_view item);

// The item that a prize of the wheel is shown as: an egg as one that has not hatched, so as not to give away what
// hatches.
std::string ShownPrize(std::string_view item);

}  // namespace curio::shop
