/*
 * Hands the table of cursor pictures to the device and later picks one by its number. The
 * CursorType is cast straight to that number, so the enum and the table must keep the same order,
 * and the cursors must be loaded before one is chosen.
 */
#include "game/runtime/cmn/cursors.h"

#include "engine/device.h"

namespace curio {
namespace {

// The system cursors that can stand in for ours.
constexpr int kNone = 0;
constexpr int kArrow = 2;
constexpr int kHand = 4;
constexpr int kFourWayArrow = 10;

struct StandardCursor {
  const char* file;
  int system_index;
};

// In the order of CursorType.
constexpr StandardCursor kStandardCursors[] = {
    {"", kNone},
    {"assets/cursors/cursor", kArrow},
    {"assets/cursors/cursor_loupe", kFourWayArrow},
    {"assets/cursors/cursor_get", kHand},
    {"assets/cursors/cursor_hand", kHand},
    {"assets/cursors/cursor_use", kHand},
    {"assets/cursors/cursor_down", kFourWayArrow},
    {"assets/cursors/cursor_up", kFourWayArrow},
    {"assets/cursors/cursor_left", kFourWayArrow},
    {"assets/cursors/cursor_right", kFourWayArrow},
    {"assets/cursors/cursor_finger", kFourWayArrow},
};

}  // namespace

void Cursors::LoadStandardCursors() {
  // Clears first, so that a repeated load numbers from the start again and kLoupe, the third row,
  // is still 2.
  device().ClearCursors();
  for (const StandardCursor& cursor : kStandardCursors) device().LoadCursor(cursor.file, cursor.system_index);
}

void Cursors::SetCursorType(CursorType cursor) {
  // kNull passes unchanged on iOS too, while kHand, number 4, becomes kDefault, number 1.
  if (device().IsIos() && cursor != CursorType::kNull) cursor = CursorType::kDefault;
  device().SetCursor(static_cast<int>(cursor));
}

}  // namespace curio
