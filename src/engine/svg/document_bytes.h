// A picture's document as a compact run of bytes, as the program hands it to a copy of itself that draws it, so that
// the copy reads no file and parses no text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/svg/document.h"

namespace curio::svg {

std::string ToBytes(const Document& document);

// The document that `ToBytes` made of these bytes; none where they are not such a document whole, with every count
// and length within the bytes, every kind one that there is and every index one of the document's own.
std::optional<Document> FromBytes(std::string_view bytes);

}  // namespace curio::svg
