#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game_test.h"

namespace curio::test {

// A game test on the real fonts that can take pictures. Pages stand beside the tests, in files named *_gallery.cpp.
class Gallery : public GameTest {
 protected:
  Gallery();

  // Paints the screen as it is now to build/gallery/NAME.png. A display string's id shown on it fails the test.
  void Snap(std::string_view name);
  // The lines drawn now that a width has cut short, in the real fonts.
  std::vector<std::string> CutLines() const;
  // The colour of the screen at that point, as painted now.
  Color PixelAt(Vec2 point) const;
};

}  // namespace curio::test
