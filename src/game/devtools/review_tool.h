#pragma once

#include <optional>

#include "engine/scene/properties.h"
#include "game/ports/devtools.h"
#include "game/ui/access.h"

namespace curio::devtools {

// "review": freezes the game at Pause or F12, takes numbered marks with typed notes at each click, lets them be dragged
// and resized with plus and minus, and at the second Pause or F12 has the core save a screenshot of it all, after
// which the field goes and the game runs on.
//
// Its Init runs at every start of a level, before the common runtime is complete, so it uses nothing of that.
class ReviewTool : public UiModule, public ReviewPort {
 public:
  using UiModule::UiModule;

  void Init() override;
  bool IsReviewTextEditing() override { return text_editing_; }
  void UnsubscribeCheatKeyPressed() override;

 private:
  void SubscribeCheatKeyPressed();
  void CheatKeyPressed(const Value& params);
  void Switch();
  void Release();
  void MarkAdd();
  void BackgroundUpdate();
  void TextEditingDone();
  void MarkDragStart(int mark);
  void MarkDrag(int mark);
  void MarkDrop();
  void BackgroundDragStart();
  void BackgroundDrag(int mark);
  void BackgroundDrop();
  void MarkUp();
  void MarkDown();
  void MarkResize(double step);
  void LinkUpdatePos(int mark);
  // The pointer in game-field units, which the field's children use.
  Vec2 CursorPosition() const;
  void SetCursor(bool dragging);

  bool enabled_ = false;
  int mark_count_ = 0;
  std::optional<int> dragged_mark_;
  // Outlives Init, as a note may be in hand at a level switch.
  bool text_editing_ = false;
  ObjectProperties field_;
  ObjectProperties mark_;
  ObjectProperties number_;  // the mark's number, which the screenshot shows beside its note
  ObjectProperties note_;
  ObjectProperties plate_;
  ObjectProperties link_;
};

}  // namespace curio::devtools
