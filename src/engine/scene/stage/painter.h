#pragma once

#include "engine/scene/draw_list.h"
#include "engine/scene/stage/stage.h"

namespace curio::stage {

// Fills `list` with all that can be seen. `caret_owner` is the text that shows a caret, or null.
void Paint(const Stage& stage, const Node* caret_owner, DrawList& list);

}  // namespace curio::stage
