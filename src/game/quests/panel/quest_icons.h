#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "game/quests/panel/quest_listing.h"
#include "game/ui/access.h"

namespace curio::quests {

// The icons of the quests panel, each known by its quest's name, and the dummy cells that fill the list up.
class QuestIcons : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // "obj_int_panel_quests_quest_<quest>": it takes the tap, and tutorials point at it.
  Object Hub(const std::string& quest) const { return Part("obj", quest, ""); }

  // Takes the place of an icon of that quest that is still fading out.
  void QuestCreate(const ListedQuest& quest, bool is_main);
  void QuestDelete(const std::string& quest);
  void MarkUpdate(const ListedQuest& quest, bool is_main);
  void DummyCheck();

 private:
  void DressAsMain(const std::string& quest);
  void IconAnim(const std::string& quest);
  void IconAnimStop(const std::string& quest);
  Object Part(std::string_view prefix, const std::string& quest, std::string_view part) const;
};

}  // namespace curio::quests
