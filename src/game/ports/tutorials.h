#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "base/value.h"
#include "game/ports/operation.h"
#include "game/ports/overlay_arrow.h"

namespace curio {

// One overlay of a tutorial. Positions are on the screen.
struct TutorialOverlay {
  struct Text {
    std::string text;
    Vec2 pos;  // of the box's centre
    // What the text names, which the box leaves in sight, each part by itself.
    std::vector<std::string> in_sight;
    // What fills the text's parameter, where it has one.
    std::optional<std::string> argument;
  };
  struct Hole {
    Vec2 pos;
    Vec2 scale{1, 1};
  };

  std::optional<Text> text;
  std::vector<OverlayArrow> arrows;
  std::optional<Hole> hole;  // dims all but a spotlight, which alone takes presses
  bool dim = false;          // dims the whole screen when there is no hole
  Action button;             // an OK button under the text
  Action transparent;        // runs at a press anywhere
  Action func_open;          // after every fade-in
  Action func_close;         // after every fade-out
};

struct TutorialOperations : OperationGroup {
  Operation<void(const std::string& key, const TutorialOverlay& overlay)> TutorialShow{this, "int_tutorial",
                                                                                       "TutorialShow"};
  Operation<void(const std::string& key, Action done)> TutorialHide{this, "int_tutorial", "TutorialHide"};

  // The older, single overlay, which has no key and no stack.
  Operation<void(const TutorialOverlay& overlay)> UnkeyedTutorialShow{this, "int_tutorial", "__TutorialShow"};
  Operation<void()> UnkeyedTutorialHide{this, "int_tutorial", "__TutorialHide"};
};

// The module "int_tutorial".
class TutorialOverlayPort {
 public:
  virtual ~TutorialOverlayPort() = default;
  virtual bool IsShown() const = 0;
};

// The module "tutorial".
class TutorialPort {
 public:
  virtual ~TutorialPort() = default;
  // Runs one part of a tutorial; an id or a part that is not registered is ignored.
  virtual void Execute(const std::string& id, const std::string& part, const Value& param) = 0;
};

}  // namespace curio
