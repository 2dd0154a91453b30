#pragma once

#include <span>
#include <string_view>

#include "game/boxes/common/box_content.h"
#include "game/boxes/common/box_services.h"
#include "game/boxes/common/box_window.h"
#include "game/ports/boxes.h"

namespace curio::boxes {

// A box about to be shown. It starts with its subtype's standard texts and its buttons' pattern, and the subtype's rule
// changes what is its own. It is gone when a button is tapped; `game` and `window` are not.
struct Box : BoxContent {
  std::string_view subtype;
  const CommonDialogParams& params;
  BoxServices& game;
  BoxWindow& window;
  Action hide;  // the plain close
};

// Which of the caller's actions the two buttons run. One that is missing is the plain close.
enum class Buttons {
  kAcceptReject,  // `trg_accept` at the bottom, `trg_reject` at the top
  kAccept,        // `trg_accept` on both
  kTrigger,       // `trigger` on both
  kOwnClose,      // none
};

struct CommonDialogSubtype {
  BoxKind kind;
  std::string_view name;
  Buttons buttons;
  void (*rule)(Box& box) = nullptr;
};

// The table, a family a file under subtypes/.
using Subtypes = std::span<const CommonDialogSubtype>;
Subtypes ApplicationSubtypes();
Subtypes ContentSubtypes();
Subtypes PlaySubtypes();
Subtypes NoticeSubtypes();
Subtypes SocialSubtypes();

// Null when there is no such box.
const CommonDialogSubtype* FindSubtype(BoxKind kind, std::string_view name);

// What rules are made of.

Action Then(Action first, Action second);
// Unless the caller has an action for the bottom button, that closes the box and then runs `follow_up`.
void LeadOn(Box& box, Action follow_up);
// Gives the box the caller's header and description.
void UseFreeTexts(Box& box, BoxKind kind);
// Gives a confirmation's bottom button the caption named after the subtype.
void UseOwnCloseText(Box& box);
// Leaves the box without any button.
void LockIn(Box& box);
// "Yes" on the left and a refusal on the right, with no other way out.
void AskForFeedback(Box& box);

}  // namespace curio::boxes
