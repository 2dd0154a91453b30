#pragma once

#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/logic/services/bundles.h"
#include "game/shop/cell_pattern.h"

namespace curio::shop {

// The cards of the bundle sales dialog in a horizontal list, the card in the middle in focus and its neighbours
// smaller and fainter. Scroll position p puts bundle p + 1 in the middle: an empty card stands before the first bundle
// and after the last, so that either can come to the middle.
//
// After a drag, an arrow tap or a build, the cards are scaled as they move for a tenth of a second, and then `settled`
// runs. Only then, and never while the list rests, does anything tick.
class BundleCarousel : public GameComponent {
 public:
  BundleCarousel(Context& context, Action settled);

  void Create();
  // Cards for these bundles, which must stay in place until the next Build or Clear.
  void Build(const std::vector<BundleInfo>& bundles);
  // Deletes every card and goes back to the first bundle.
  void Clear();
  // Clear, and the list and its timers go too.
  void Delete();

  // Counted from 0; nothing for an id that has no card.
  std::optional<int> IndexOf(const Value& id) const;
  int position() const;
  void SetPosition(int index) const;
  // From 1.
  int focus() const { return focus_; }
  void RunDragCycle();
  // Moves by one bundle, -1 or +1, if there is one that way. Answers whether it moved.
  bool Step(int direction);

  // The countdowns on the cards, which tick once a second while any is left.
  void StopCountdowns();

 private:
  struct Countdown {
    std::string card;
    Seconds left = 0;
    double since = 0;  // by the game's clock
  };

  void AddCard(const BundleInfo& bundle);
  void DragStart();
  void Drop();
  void DropEnd();
  void CardUpdate();
  void SetArrow(std::string_view arrow, bool usable) const;

  void RegisterCountdown(const std::string& card, Seconds left);
  void RefreshCountdowns();
  void WriteTime(const std::string& card, Seconds left) const;

  Object Container() const;
  Object Card(const std::string& card, std::string_view prefix, std::string_view part) const;

  Action settled_;
  CellPattern card_{context(),
                    "int_dialog_bundle_sales_default_bundle",
                    {{"obj", "hub", ""},
                     {"grd", "back", "obj_hub"},
                     {"spr", "icon_frame", "obj_hub"},
                     {"spr", "icon", "obj_hub"},
                     {"spr", "chest", "obj_hub"},
                     {"grd", "header", "obj_hub"},
                     {"txt", "header", "obj_hub"},
                     {"spr", "arrow", "obj_hub"},
                     {"txt", "time", "obj_hub"}}};
  std::vector<std::string> cards_;  // of the listed bundles, in order
  int focus_ = 1;
  bool dragging_ = false;
  std::vector<Countdown> countdowns_;
};

}  // namespace curio::shop
