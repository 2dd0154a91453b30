#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ports/tutorials.h"
#include "game/tutorials/overlay/overlay_cover.h"
#include "game/tutorials/overlay/overlay_pieces.h"
#include "game/tutorials/overlay/unkeyed_overlay.h"
#include "game/ui/access.h"

namespace curio::tutorials {

// "int_tutorial": draws what a tutorial's step shows over the game.
//
// Overlays are kept in a stack by key. A new one suppresses the one on top, which comes back when the new one is
// hidden. "tutorial:hide" fires at the end of every fade-out. A fade that is cut short by the next still runs what
// was due at its end, at once, since a blocker or the next step may hang on it.
//
// The top overlay's box keeps clear of what it must leave in sight, and looks again a few times a second, as a
// window slides in or a list scrolls under it.
//
// While the raven speaks, or a window or another room hides what the top overlay points at, the overlay stands aside,
// out of sight and out of the way of presses and of the back key, and comes back when its target is in view again.
class OverlayControl : public UiModule, public TutorialOverlayPort {
 public:
  using UiModule::UiModule;

  void Init() override;
  bool IsShown() const override { return shown_; }

  void ArrowAnimExternal(Object arrow) const { pieces_.ArrowAnim(arrow, -arrow.angle()); }
  UnkeyedOverlay& unkeyed() { return unkeyed_; }
  // Why the overlay's box and arrows stand off where its lesson put them, as they stand now, one line each ("box:
  // over ...", "arrow 1: ..."); none where they stand there, or where no overlay of that key is on the stack.
  std::vector<std::string> OffTheirPlaces(std::string_view key) const;

 private:
  struct Entry {
    std::string key;
    TutorialOverlay overlay;
    Object main;
    std::vector<Object> arrows;
    Action due;  // at the end of the running fade
    OverlayCover::Place shown;
    bool aside = false;
    std::optional<OverlayPieces::TextBox> box;
    std::vector<std::string> box_moved;  // why the box stands off its place
    int frames = 0;                      // on top
  };
  using EntryPtr = std::shared_ptr<Entry>;

  void TutorialShow(const std::string& key, const TutorialOverlay& overlay);
  void TutorialHide(const std::string& key, Action done);

  EntryPtr Build(const std::string& key, const TutorialOverlay& overlay);
  void FadeIn(const EntryPtr& entry);
  void FadeOut(const EntryPtr& entry, Action done);
  void Fade(const EntryPtr& entry, double alpha, Action due);
  void EndFade(const EntryPtr& entry);
  // Deletes the objects of an overlay that has left the stack.
  void Discard(const EntryPtr& entry);
  void RunOverdue();
  // Puts the top overlay aside or back as its target is hidden or not, and keeps watching while there is one.
  void WatchCover();
  void SetAside(const EntryPtr& entry, bool aside);
  void SetShown(bool shown);
  void Trace(std::string_view step, std::string_view key) const;

  OverlayPieces pieces_{context()};
  OverlayCover cover_{context()};
  UnkeyedOverlay unkeyed_{context()};
  std::vector<EntryPtr> stack_;
  std::vector<EntryPtr> leaving_;
  std::vector<Action> overdue_;  // held back until the stack is in order, since they may show and hide
  bool shown_ = false;
};

}  // namespace curio::tutorials
