/*
 * Makes particle trails and sends objects flying to a target. Both kinds of flight go through
 * Move, which does not animate anything itself but sends a command with the kind of flight, the
 * two objects and the action for its end.
 */
#include "game/scenes/play/flights.h"

#include "engine/scene/scene.h"

namespace curio::scenes {
namespace {
constexpr double kFlightZ = 100;
}  // namespace

Object Flights::MakeTrail(std::string_view name, Vec2 position) const {
  // An earlier trail of that name goes first, so that two do not share it.
  Find(name).Delete();
  return scene()
      .Create(Kind::kParticles, name, scene().interface_layer())
      .SetResource("assets/content/interface/int_common/anims/pfx_ho_taileff")
      .SetPosition(position)
      .StartParticles();
}

void Flights::ToTaskPanel(const Object& flier, const Object& slot, Action arrived) const {
  Move("Trans_SceneToTaskPanel", flier, slot, 0, std::move(arrived));
}

void Flights::ToItem(const Object& flier, const Object& item, Seconds time_saved, Action arrived) const {
  // Hands on the caller's `time_saved`, where the flight to the task panel passes 0.
  Move("Trans_HintFly", flier, item, time_saved, std::move(arrived));
}

void Flights::Move(std::string_view type, const Object& flier, const Object& target, Seconds time_saved,
                   Action arrived) const {
  // Above the controls, to which and from which it flies.
  flier.SetZ(kFlightZ);
  // The record carries the names of both objects, not the objects themselves, and takes over
  // `arrived`.
  MessageSend("Command_Transporter_MoveObject", Record{{"type", type},
                                                       {"obj_name", flier.name()},
                                                       {"toobj_name", target.name()},
                                                       {"end_trig", std::move(arrived)},
                                                       {"red_time", time_saved}});
}

}  // namespace curio::scenes
