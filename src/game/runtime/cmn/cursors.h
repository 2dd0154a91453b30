#pragma once

#include "game/runtime/component.h"

namespace curio {

// In the order of loading, which is how the device numbers them.
enum class CursorType { kNull, kDefault, kLoupe, kGet, kHand, kUse, kDown, kUp, kLeft, kRight, kFinger };

class Cursors : public Component {
 public:
  using Component::Component;

  void LoadStandardCursors();
  // iOS shows the default cursor in place of every special one.
  void SetCursorType(CursorType cursor);
};

}  // namespace curio
