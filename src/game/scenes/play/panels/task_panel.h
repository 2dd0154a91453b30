#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/scenes/play/access.h"
#include "game/scenes/play/flights.h"
#include "game/scenes/play/panels/task_slots.h"

namespace curio::scenes {

// "int_taskpanel": lists what is to be found, by name or as silhouettes. A found item flies to its slot, which the
// next task then takes. Items are given by their objects' names.
class TaskPanel : public PlayModule {
 public:
  static constexpr int kSlots = TaskSlots::kCount;

  using PlayModule::PlayModule;

  void Init() override;
  void Show(const std::vector<std::string>& items);
  void Hide();

  void UpdateCounter(int completed, int total) const;
  void TaskComplete(const std::string& item);
  // Into the slot that has been free the longest.
  void TaskActivate(const std::string& item);
  // Back to names: at once, or while the panel dips out of sight.
  void HideSilhouette(bool instant);

 private:
  // Where and how an item lay in the scene.
  struct Placement {
    Vec2 position;
    Vec2 scale;
    double angle;
  };

  Object panel() const { return Find("obj_int_taskpanel"); }
  Object CarrierOf(const std::string& item) const;
  Object TrailOf(const std::string& item) const;
  double DefaultX() const;
  void SlideTo(bool shown, Ease ease, Action end = {}) const;
  void Shift(bool shifted);

  void Assign(int slot, const std::string& item);
  Vec2 LiftOff(const Object& item);
  void Arrive(const std::string& item, int slot, bool silhouette);
  void PutBack(const std::string& item) const;

  TaskSlots slots_{context()};
  Flights flights_{context()};
  std::map<std::string, int> slot_of_;
  std::deque<int> free_slots_;
  std::map<std::string, Placement> in_flight_;
  bool hidden_ = false;
  bool silhouette_ = false;
  bool shifted_ = false;
};

}  // namespace curio::scenes
