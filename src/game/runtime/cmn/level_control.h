#pragma once

#include <initializer_list>
#include <string_view>

#include "base/callback.h"
#include "base/value.h"
#include "game/runtime/component.h"

namespace curio {

// Leaving a level, saving and restarting. A switch or a restart happens once the running callback has returned.
class LevelControl : public Component {
 public:
  using Component::Component;

  // Fires "unsubscribe" and starts "menu", "level1" or "test". The parameter arrives there as a text.
  void LevelSwitch(std::string_view level, const Value& param = {});
  // Loads the rooms that belong to a level rather than to the content, passing over those that are absent.
  void LoadLevelModules(std::string_view level, std::initializer_list<std::string_view> rooms);

  // `saved` runs once, with the parameters of the next "Event_Application_Saved".
  void SaveGame(Callback<void(const Value&)> saved = {});
  void RestartApplication();
  // Back to the menu level without firing "unsubscribe"; with "menu", past the logos.
  void RestartGame(std::string_view param = {});
};

}  // namespace curio
