/*
 * Picks a modification for a room of the map, stores the choice and puts it into effect.
 * ChooseAndApply takes the stored mode or draws one, Apply switches it on and waits for the tools
 * panel before announcing it, and ModificationReset undoes all of it. The present mode and room
 * are held from the choice to the reset.
 */
#include "game/scenes/play/modes/modifications.h"

#include <algorithm>

#include "base/random.h"
#include "game/database/database.h"
#include "game/database/scene_queries.h"
#include "game/database/settings_queries.h"
#include "game/models/feature_model.h"
#include "game/ports/overlays.h"
#include "game/ports/tutorials.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/scenes/play/ho_play.h"
#include "game/scenes/play/panels/task_panel.h"

namespace curio::scenes {
namespace {
constexpr Seconds kFrameFadeTime = 0.5;
constexpr Vec2 kPopupFromTopCentre{20, 40};
}  // namespace

void Modifications::Init() {
  mirror_.Init();
  flashlight_.Init();
  current_.reset();
  room_.clear();
  for (Mode& mode : modes_) {
    mode.unlock_level = database().settings().GetLogicSettings(Concat("ho_modifications_", mode.name, "_level")).Int();
  }
}

void Modifications::ChooseAndApply(int scene_level) {
  current_.reset();
  room_ = play().room();
  const std::string mode = ChooseMode(scene_level);
  // Stored even when nothing is applied, so leaving and returning does not draw again.
  SetModificationHoMode(room_, mode);
  if (mode != "default" && mode != "empty") Apply(mode);
}

std::string Modifications::ChooseMode(int scene_level) {
  const std::optional<HoModification> stored = database().scenes().GetModificationHoMode(room_);
  // No record gives "default", while a record without a mode counts as "empty" and leads to a
  // draw.
  const std::string mode = stored ? stored->mode.value_or("empty") : "default";
  if (mode == "empty") {
    // Before that quest is completed "empty" is handed back and stored as it was, so the draw is
    // put off and not lost.
    return play().IsQuestCompleted("get_level_1") ? std::string(random().Pick(Candidates(scene_level))) : mode;
  }
  const auto known = std::ranges::find(modes_, mode, &Mode::name);
  // A stored mode that has since been switched off falls back to "default", as does "default"
  // itself, which is not in modes_.
  return known != modes_.end() && IsEnabled(*known) ? mode : "default";
}

std::vector<std::string_view> Modifications::Candidates(int scene_level) const {
  const bool check_level = IsFeatureOn(modules(), "ho_modifications_check_holevel");
  // Being in the list from the start, "default" keeps it from ever being empty for Pick and leaves
  // a chance of a plain play.
  std::vector<std::string_view> candidates = {"default"};
  for (const Mode& mode : modes_) {
    // With the check on, a scene level of 0 unlocks nothing, even a mode whose own level is 0. A
    // mode of level 5 is open to a scene of level 5 but not 4.
    const bool unlocked = !check_level || (scene_level > 0 && scene_level >= mode.unlock_level);
    if (unlocked && IsEnabled(mode)) candidates.push_back(mode.name);
  }
  return candidates;
}

bool Modifications::IsEnabled(const Mode& mode) const {
  const bool switched_off = !mode.off_switch.empty() && database().settings().GetLocalOther(mode.off_switch).IsSet();
  return !switched_off && IsFeatureOn(modules(), Concat("ho_modifications_", mode.name));
}

void Modifications::Apply(const std::string& mode) {
  if (mode == "silhouette") bus().CallInstantEventHandler("int_ho:silhouette", true);
  if (mode == "mirror") mirror_.Apply();
  if (mode == "flashlight") flashlight_.Apply();
  // Set before the event goes out, so that a handler asking for the current modification gets the
  // new one.
  current_ = mode;
  bus().CallInstantEventHandler("int_ho:modifications", true);
  ShowFrame();
  popup_token_ = bus().AddSubscriber(
      "int_toolspanel:show_tool_3", [this, mode] { Announce(mode); }, Once::kYes);
}

void Modifications::Announce(const std::string& mode) {
  OverlayOperations& overlays = Int<OverlayOperations>();
  const Vec2 position = Vec2{cmn().GetScreenSize().w / 2, 0} + kPopupFromTopCentre;
  overlays.PopupShow(Concat("str_pop_homodification_", mode), {.params = {}, .pos = position});
  // A lesson's tip that has come with the tool takes the next press, as a tip does, and the note goes with the tip: a
  // catcher of the note's own over it would take that press, and the tip the next.
  const auto* tip = modules().Find<TutorialOverlayPort>("int_tutorial");
  if (tip && tip->IsShown()) {
    tip_token_ = bus().AddSubscriber(
        "tutorial:hide", [this] { Int<OverlayOperations>().PopupHide(); }, Once::kYes);
    return;
  }
  overlays.PopupTransparent([this] { Int<OverlayOperations>().PopupHide(); });
}

void Modifications::ModificationReset(bool use_tool) {
  // Both are called whatever the mode is; the one that is not in use returns without changing the
  // scene.
  mirror_.Reset(use_tool);
  flashlight_.Reset(use_tool);
  if (current_ == "silhouette") {
    bus().CallInstantEventHandler("int_ho:silhouette", false);
    task_panel().HideSilhouette(!use_tool);
  }
  // Needs room_, so it comes before the clearing below. Outside a play of the map room_ is empty
  // and nothing is stored.
  if (use_tool) SetModificationHoMode(room_, "default");
  // Emptying current_ here keeps a second reset from sending the event or fading the frame again.
  if (std::exchange(current_, std::nullopt)) {
    bus().CallInstantEventHandler("int_ho:modifications", false);
    HideFrame();
  }
  room_.clear();
  // The tool may never have been shown, or the tip never closed; these drop the waiting
  // subscribers so that no note of this play turns up in the next.
  bus().RemoveSubscriber("int_toolspanel:show_tool_3", std::exchange(popup_token_, {}));
  bus().RemoveSubscriber("tutorial:hide", std::exchange(tip_token_, {}));
}

void Modifications::ShowFrame() {
  Find("obj_int_ho_modification_frame").AttachTo(room_).Animate(Channel::kAlpha, {{0, 0.0}, {kFrameFadeTime, 1.0}});
  Find("grd_int_ho_modification_frame")
      .Loop(Channel::kAlpha, {{0, 1.0}, {0.5, Ease::kInOut, 0.4}, {1.0, Ease::kInOut, 1.0}});
}

void Modifications::HideFrame() {
  const Object frame = Find("obj_int_ho_modification_frame");
  const Object glow = Find("grd_int_ho_modification_frame");
  // The frame stays in the room until it has faded, and only then goes back to "int_ho".
  frame.AnimateTo(Channel::kAlpha, 0.0, kFrameFadeTime, Ease::kLinear, [frame, glow] {
    frame.AttachTo("int_ho");
    glow.Stop(Channel::kAlpha).SetAlpha(0);
  });
}

std::optional<std::string> Modifications::GetModificationModeFromLevel(int level) const {
  // Matches the exact level, not the levels above it: a mode unlocked at 5 is found for 5 and not
  // for 6. Of two modes with the same level, the earlier in modes_ is returned.
  const auto mode = std::ranges::find(modes_, level, &Mode::unlock_level);
  if (mode == modes_.end()) return std::nullopt;
  return std::string(mode->name);
}

void Modifications::SetModificationHoMode(const std::string& room, const std::string& mode) {
  const std::string& target = room.empty() ? room_ : room;
  if (!target.empty()) database().scenes().SetModificationHoMode(target, mode);
}

}  // namespace curio::scenes
