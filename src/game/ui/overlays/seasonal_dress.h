#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// What both seasonal modules do. A decoration is an optional object of its owner's layout, whose clip
// "<event>_<part>" chooses its picture.
class SeasonalModule : public UiModule {
 public:
  using UiModule::UiModule;

 protected:
  // Nothing, too, until the game logic is loaded.
  std::optional<std::string> CurrentEvent() const;
  Object Start(std::string_view object, std::string_view event, std::string_view part) const;
  // The objects "anm_<owner>_corner_<corner>_events", put at the screen's corners.
  void StartCorners(std::string_view owner, std::string_view event, std::optional<Vec2> scale = {}) const;
};

// The module "int_events": dresses dialogs, panels and screens for the running event, when they ask.
class SeasonalDress : public SeasonalModule {
 public:
  using SeasonalModule::SeasonalModule;

  void Init() override;

 private:
  void EventChangeDialog(const std::string& dialog) const;
  void EventDialogAnimTube(const std::string& dialog) const;
  void EventChangePanel(const std::string& panel) const;
  void EventChangeScreen(const std::string& screen) const;
};

// The control "int_events_decor": the corners of the map view, which fade with the heads-up display.
class SeasonalCorners : public SeasonalModule {
 public:
  using SeasonalModule::SeasonalModule;

  void Init() override;

 private:
  void FadeTo(double alpha) const;

  std::optional<std::string> event_;
};

}  // namespace curio
