#pragma once

#include <string>

#include "game/collections/amulet_catalog.h"
#include "game/ui/access.h"
#include "game/ui/scrolls.h"

namespace curio::collections {

// The amulets dialog's strip of effect types, scrolled up and down; the type at its centre line is chosen. An empty
// cell stands before the first type and after the last, so that either can come to the centre.
//
// While the strip moves, and for 0.3 s after the last release, its cells are restyled every 0.01 s: they shrink,
// dim and move in as they leave the centre. Then `settled` gets the centred type, or the empty text before any type
// has been centred. At rest nothing ticks.
class AmuletWheel : public UiComponent {
 public:
  AmuletWheel(Context& context, const AmuletCatalog& catalog, Callback<void(const std::string& type)> settled);

  // From the dialog's Init: the strip outlives its window, but not the level.
  void Init();
  // Builds the strip the first time, and later brings it up to date.
  void TypeList_Show();

 private:
  void TypeList_Create();
  void AddCell(ObjectName original, int number, ObjectName container) const;
  void OnUpdate(const ScrollState& state);
  void TypeList_ContainerUpdate(bool end);
  void TypeList_ContainerUpdateCell(const Object& cell, const std::string& type);
  void TypeList_ContainerDrag();
  void TypeList_ContainerDrop();
  void Settle();

  const AmuletCatalog& catalog_;
  Callback<void(const std::string& type)> settled_;
  ObjectProperties container_settings_;
  bool created_ = false;
  std::string current_type_;
  bool container_drag_ = false;
  bool container_draging_ = false;
};

}  // namespace curio::collections
