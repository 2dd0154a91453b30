#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/device.h"
#include "engine/scene/scene.h"
#include "engine/sound.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "support/game_test.h"

namespace curio::test {

// Notes what is played and stopped, effects aside.
class TrackRecorder final : public SoundOutput {
 public:
  void Play(SoundChannel channel, std::string_view path, bool loop) override {
    if (channel != SoundChannel::kEffects) notes_.push_back(Concat(loop ? "loop " : "play ", path));
  }
  void Stop(SoundChannel /*channel*/, std::string_view path, double fade) override {
    notes_.push_back(Concat("stop ", path, " in ", fade));
  }
  void SetVolume(SoundChannel /*channel*/, double /*volume*/) override {}
  void SetPaused(bool /*paused*/) override {}

  std::vector<std::string> Take() { return std::exchange(notes_, {}); }

 private:
  std::vector<std::string> notes_;
};

// What must outlive the game, which the fixture's other base owns.
struct Machine {
  TrackRecorder tracks;
  std::vector<std::string> trace;
};

// A game on a machine with sound and a trace.
class ApplicationTest : protected Machine, public GameTest {
 protected:
  static constexpr char kConfirmation[] = "wnd_int_dialog_common_confirmation";
  static constexpr char kInformation[] = "wnd_int_dialog_common_information";

  ApplicationTest() {
    setup.engine.sound_output = &tracks;
    setup.engine.trace_sink = [this](std::string_view line) { trace.emplace_back(line); };
  }

  // Past the logos, to the moment that the main menu opens.
  void LaunchIntoMenu() {
    setup.engine.device.configuration["start_screens"] = "off";
    Launch();
    player.Wait(kFrame);
  }

  Cmn& cmn() const { return Service<Cmn>(); }
  bool IsWaiting() const { return IsShown("obj_common_waiting"); }
};

}  // namespace curio::test
