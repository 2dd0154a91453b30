#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/geometry.h"
#include "base/value.h"
#include "game/runtime/cmn/back_key.h"
#include "game/runtime/cmn/build_info.h"
#include "game/runtime/cmn/cursors.h"
#include "game/runtime/cmn/level_control.h"
#include "game/runtime/cmn/level_log.h"
#include "game/runtime/cmn/object_tools.h"
#include "game/runtime/cmn/room_tracker.h"
#include "game/runtime/cmn/screen_geometry.h"
#include "game/runtime/cmn/waiting_screen.h"
#include "game/runtime/component.h"
#include "game/runtime/names.h"
#include "game/runtime/time_parts.h"

namespace curio {

// `cmn`, the common runtime: what every module needs of the level it runs in. It is built anew for each level, so ask
// for it at each use and keep no reference.
class Cmn : public Component {
 public:
  explicit Cmn(Context& context);

  const ScreenGeometry& screen() const { return screen_; }
  RoomTracker& rooms() { return rooms_; }
  WaitingScreen& waiting() { return waiting_; }
  BackKey& back_key() { return back_key_; }
  LevelControl& levels() { return levels_; }
  BuildInfo& info() { return info_; }
  LevelLog& log() { return log_; }
  Cursors& cursors() { return cursors_; }
  ObjectTools& objects() { return objects_; }

  // Short cuts to what nearly every module calls.
  Size GetScreenSize() const { return screen_.GetScreenSize(); }
  double GetInterfaceScale() const { return screen_.GetInterfaceScale(); }
  Vec2 CorrectCoords(Vec2 position) const { return screen_.CorrectCoords(position); }
  void WaitingShow(std::optional<int> depth = {}) { waiting_.WaitingShow(depth); }
  void WaitingHide() { waiting_.WaitingHide(); }
  void SetCursorType(CursorType cursor) { cursors_.SetCursorType(cursor); }

  // Loads the module at `path` unless it is loaded. True when a module is registered as `name` afterwards.
  bool LoadMod(std::string_view path, std::string_view name);
  // LoadMod and the module's Init, after which the object of the module's name hangs under the rooms hub.
  bool LoadRoom(std::string_view path, std::string_view name);

  // Layouts can only name what is to happen. A command is such a name, given an action for this level.
  void AddCommand(std::string_view command, Action action);
  // Runs a command, ignoring one leading "*".
  void CodeExecute(std::string_view command);

  // The server's time as "2026-03-09 07:05:00" in the device's time zone. Such texts sort by time.
  std::string TimeServerNowTimestamp() const;
  // The core's calendar conversions. Nothing in, nothing out.
  std::optional<double> StringToTimestamp(const std::optional<std::string>& date);
  Value TimestampToTable(std::optional<double> timestamp);

 private:
  ScreenGeometry screen_;
  RoomTracker rooms_;
  WaitingScreen waiting_;
  BackKey back_key_;
  LevelControl levels_;
  BuildInfo info_;
  LevelLog log_;
  Cursors cursors_;
  ObjectTools objects_;
  std::map<std::string, Action, std::less<>> commands_;
};

}  // namespace curio
