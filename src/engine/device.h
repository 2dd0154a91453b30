#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "engine/device_profile.h"

namespace curio {

class NoteFolder;
struct DrawList;

struct Cursor {
  std::string file;      // A picture's path; empty for no cursor.
  int system_index = 2;  // The standard cursor to stand in for it: 0 none, 2 arrow, 4 hand, 10 four-way arrow.
};

// What the game asks of the window and the desktop around it.
class Host {
 public:
  virtual ~Host() = default;

  virtual void SetFullScreen(bool full_screen) = 0;
  // With `use_system`, the player prefers the standard cursor to the picture.
  virtual void ShowCursor(const Cursor& cursor, bool use_system) = 0;
  // The address has been checked.
  virtual void OpenUrl(const std::string& url) = 0;
  // Writes a picture of the frame as the window shows it. Answers where, or nothing where it could not.
  virtual std::optional<std::string> SaveScreenshot(const DrawList& /*frame*/) { return std::nullopt; }
};

// Answers questions about the machine, passes requests on to it, and keeps the player's display settings.
class Device {
 public:
  // `host` is null in a run without a window.
  // `notes` is null where no file may be written.
  Device(DeviceProfile profile, Host* host, NoteFolder* notes = nullptr)
      : profile_(std::move(profile)), host_(host), notes_(notes) {}

  Platform platform() const { return profile_.platform; }
  bool IsPc() const { return platform() == Platform::kPc; }
  bool IsIos() const { return platform() == Platform::kIos; }
  bool IsAndroid() const { return platform() == Platform::kAndroid; }
  bool IsMobile() const { return IsIos() || IsAndroid(); }
  bool IsIphone() const { return profile_.iphone; }
  bool IsIphoneX() const { return profile_.iphone_x; }
  bool IsEditor() const { return profile_.editor; }
  bool IsDeveloper() const { return profile_.developer; }
  const std::optional<SafeAreas>& safe_areas() const { return profile_.safe_areas; }
  double screen_width() const { return profile_.screen_width; }
  double screen_height() const { return profile_.screen_height; }
  // Empty for a key that is not set.
  std::string ConfigurationValue(std::string_view key) const;

  bool full_screen() const { return full_screen_; }
  void SetFullScreen(bool full_screen);

  bool multitouch() const { return multitouch_; }
  void SetMultitouch(bool on) { multitouch_ = on; }

  // Cursors are numbered from 0 in the order of loading; each level start clears them and loads its own.
  void ClearCursors() { cursors_.clear(); }
  int LoadCursor(std::string file, int system_index);
  int cursor() const { return cursor_; }
  void SetCursor(int number);
  bool system_cursor() const { return system_cursor_; }
  void SetSystemCursor(bool on);

  // Opens only http, https and mailto addresses; false for anything else.
  bool OpenUrl(std::string_view url);
  // The game's page in the store, which is also where an update is had. False where none is configured.
  bool OpenStore();

  // A text file beside the save, under the plain form of `name`. False where none can be written.
  bool WriteNote(std::string_view name, std::string_view text) const;

  // Nothing without a window.
  std::optional<std::string> SaveScreenshot(const DrawList& frame) const {
    return host_ ? host_->SaveScreenshot(frame) : std::nullopt;
  }

  // The draw calls of the frame shown last, which the window reports; nothing without a window.
  std::optional<int> draw_calls() const { return draw_calls_; }
  void ReportDrawCalls(int count) { draw_calls_ = count; }

  // Whoever runs the game looks at the request between ticks, saves, and ends.
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  void ShowCursor();

  std::optional<int> draw_calls_;
  DeviceProfile profile_;
  Host* host_;
  NoteFolder* notes_;
  std::vector<Cursor> cursors_;
  int cursor_ = 0;
  bool full_screen_ = false;
  bool system_cursor_ = false;
  bool multitouch_ = false;
  bool quit_requested_ = false;
};

}  // namespace curio
