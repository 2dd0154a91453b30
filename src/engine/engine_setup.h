#pragma once

#include <cstdint>

#include "engine/calendar.h"
#include "engine/device_profile.h"
#include "engine/trace.h"

namespace curio {

class ContentSource;
class Host;
class Metrics;
class NoteFolder;
class SoundOutput;

// All that the engine takes from the outside world. What is pointed to must outlive it.
struct EngineSetup {
  ContentSource* content = nullptr;     // Required.
  Metrics* metrics = nullptr;           // Required.
  SoundOutput* sound_output = nullptr;  // Null without a sound device.
  Host* host = nullptr;                 // Null without a window.
  NoteFolder* notes = nullptr;          // Null where no file may be written.
  DeviceProfile device = {};
  std::uint64_t seed = 0;
  Timestamp start_time = 0;
  int utc_offset = 0;  // Seconds by which local time is ahead of GMT.
  Trace::Sink trace_sink = {};
  // Lines for the player's log, in every run: what the game did of its own accord, such as mending a save.
  Trace::Sink log_sink = {};
};

}  // namespace curio
