#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/logic/access.h"
#include "game/ports/location.h"
#include "game/quests/dialog/quest_sheet.h"

namespace curio::quests {

struct LessonPlace;

// The task rows of the quest dialog: what each task looks like, and where its find button leads.
class TaskRows : public GameComponent {
 public:
  static constexpr std::size_t kRowCount = 3;

  using GameComponent::GameComponent;

  // A tap on a find button hands `on_find` the way there, to be run once the dialog has gone.
  void Show(const QuestSheet& quest, const Callback<void(Action navigate)>& on_find);
  // Rewrites texts, counters and marks. Icons and find actions stay.
  void Refresh(const QuestSheet& quest);

  // Whether the task counts something that the player can gain while the dialog is open.
  static bool IsCounted(const QuestTaskInfo& task);

 private:
  struct Look {
    std::string icon = {};
    bool plate = false;
    Action navigate = {};
  };

  Look LookOf(const QuestTaskInfo& task);
  Look ItemLook(const QuestTaskInfo& task);
  Look QuestListLook(const std::string& quests);
  Look RandomZoneLook();
  Look RoomLook(const std::string& room);
  Look RoomChestLook(const std::string& room);
  Look SlotLook(std::string icon, const std::string& slot);
  std::optional<LessonPlace> PlaceOf(const QuestTaskInfo& task);
  Look PlaceLook(const LessonPlace& place);
  void OpenPortraits();
  Action GoTo(LocationInfo location);
  std::string MapIcon(const std::string& object);
  std::string WithSkin(const std::string& slot);

  void RefreshRow(const QuestSheet& quest, std::size_t index);
  std::string TextOf(const QuestSheet& quest, std::size_t index);
  bool OffersFind(const std::string& quest, const QuestTaskInfo& task, int count);
  Object Part(std::string_view prefix, std::size_t index, std::string_view part = {}) const;
};

}  // namespace curio::quests
