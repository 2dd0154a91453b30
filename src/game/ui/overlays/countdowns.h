#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/ports/overlays.h"
#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The control "int_timer": builds countdowns of rolling digits under other modules' objects. A countdown has no clock;
// its owner hands it the remaining time each second.
class Countdowns : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  enum class Shape { kHours, kMinutes };

  // Outlives the objects: a countdown that is built again under the same parent goes on from it.
  struct TimerWidget {
    struct Home {
      double x;
      double scale;
    };

    TimerPlacement::Align align = TimerPlacement::Align::kCenter;
    std::optional<Home> home;
    std::optional<Shape> state;
    std::optional<Seconds> last_value;

    double RestX(Shape shape) const;
  };

  // False when the parent has one already.
  bool Build(const std::string& parent, const TimerPlacement& placement);
  void BuildButton(const std::string& parent, const std::string& currency, Action on_buy);
  void TimerSet(const std::string& parent, Seconds seconds, bool instant);
  void TimerHide(const std::string& parent, bool with_anim);
  void SetPrice(const std::string& parent, const Value& price);

  void Rest(const std::string& parent, Shape shape);
  void ChangeShape(const std::string& parent, Shape shape);
  void Roll(const std::string& parent, Seconds seconds, bool instant);
  Object LoadSequence(const std::string& parent, Shape ending_in);
  void SpaceGlyphs(const Object& column) const;

  Object Part(std::string_view prefix, const std::string& parent, std::string_view suffix = {}) const;
  TimerWidget& WidgetOf(const std::string& parent);

  std::map<std::string, TimerWidget> widgets_;
};

}  // namespace curio
