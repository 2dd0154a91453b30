#pragma once

#include <string_view>

#include "game/scenes/play/access.h"

namespace curio::scenes {

// The six places of the task panel, counted from 1, and their two looks: names and silhouettes. Phones with a notch
// arrange both in their own way.
class TaskSlots : public PlayComponent {
 public:
  static constexpr int kCount = 6;

  using PlayComponent::PlayComponent;

  // `kind` is "obj" for the holder, "txt" or "spr" for what it shows and "pfx" for its effect.
  Object NamePart(std::string_view kind, int slot) const;
  Object SilhouettePart(std::string_view kind, int slot) const;

  void ShowNames();
  // The items of the first slots, in their order.
  void ShowSilhouettes(const std::vector<std::string>& items);
  void GiveSilhouette(int slot, const Object& item) const;

 private:
  void ShowGroup(bool silhouettes) const;
  double LayOutNamesInOneLine() const;
  void StretchBackground(double factor) const;
  void LayOutSilhouettesAroundNotch();
  void Pulse();

  int last_pulsed_ = 0;
};

}  // namespace curio::scenes
