#pragma once

#include "engine/scene/stage/stage.h"

namespace curio::stage {

// What a held pointer moves: an object, a scroll container's cells, or the view of a zoomed object.
class Drag {
 public:
  explicit Drag(const Appearance& appearance) : appearance_(appearance) {}

  // After a press on `hit`: a drag may begin once the pointer has moved far enough.
  void Arm(Object hit, Vec2 point);
  // Begins the armed drag if the pointer has now moved far enough, without calling a handler yet.
  bool Trips(Vec2 point);
  // Begins at once, without calling a handler yet.
  void Begin(Object object, Vec2 point);
  void Move(Vec2 point);
  void Drop();
  void Cancel();

  Object subject() const { return subject_; }
  bool active() const { return mode_ != Mode::kNone; }
  // Whether it moves a whole view, so that the press was no tap on what lies under the pointer.
  bool moves_view() const { return mode_ == Mode::kScroll || mode_ == Mode::kPan; }

 private:
  enum class Mode { kNone, kByHandlers, kFollow, kScroll, kPan };

  Vec2 Travel(const Node* space, Vec2 point) const;
  bool RunsAlong(const Node& list, Vec2 point) const;
  void Follow(Node& node, Vec2 point) const;
  Mode Finish();

  const Appearance& appearance_;
  Mode mode_ = Mode::kNone;
  Object armed_;
  Object subject_;
  Vec2 press_point_;
  Vec2 home_;
  Vec2 grip_;  // from the pointer to the subject, on the screen
  double start_cell_ = 0;
};

// The nearest of `node` and its ancestors whose view the player can move: a draggable list or a zoomable object.
Node* ViewAround(Node* node);
// Moves a list by whole cells as a finished drag would.
void StepList(Node& list, int cells);
// Scales a zoomable object about a point in its parent's space, keeping the field covered.
void Zoom(Node& node, Vec2 centre, double factor);

}  // namespace curio::stage
