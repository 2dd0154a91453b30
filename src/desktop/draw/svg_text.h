#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/picture_source.h"

// What is written into an SVG file's text before the picture library reads it, and where its shapes then stand.
namespace curio::desktop {

// The value of the opening tag's attribute `name`, or an empty text where it has none.
std::string Attribute(const std::string& tag, const std::string& name);

// Text to be put into a file's text, before what stands `at` there.
struct Insertion {
  std::size_t at;
  std::string text;
};

// A gradient's y2="1" means the bottom of the shape, but SDL_image reads it as one pixel; "100%" it understands. What
// is to be written into the gradients' opening tags, in the order of the text, found in one pass over it.
std::vector<Insertion> GradientsInPercent(const std::string& text);

// The text with the insertions made, in one pass.
std::string WithInsertions(const std::string& text, const std::vector<Insertion>& insertions);

// The shapes of a file, each as the bytes of `text`, which is the file from `offset` on, and then as those of the
// same text with the insertions made. None if any of them is not an opening tag of that text, in the order of the
// text, as of a file changed since it was measured: its bands then lay every shape.
std::vector<ShapeRows> ShapesIn(const std::string& text, std::size_t offset, const std::vector<ShapeRows>& shapes,
                                const std::vector<Insertion>& insertions);

// The library ends a closed subpath with a line back to its start, and where the subpath is back there already, as a
// leaf of two curves is, it halves that line of no length eleven times over before it gives it up, laying nothing: a
// tenth of a second for each reading of the carriage's backdrop, with its 6,000 leaves, and so for each of its bands.
// A fill is closed all the same, to its subpath's start; so in a path known to have no stroke, a "z" that is followed
// by a new subpath's "M", or by nothing, is blanked where it stands, which leaves every pixel as it was.
void LeaveOutClosings(std::string& text, const std::vector<ShapeRows>& shapes);

}  // namespace curio::desktop
