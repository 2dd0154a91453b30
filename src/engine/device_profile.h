#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace curio {

enum class Platform { kPc, kMac, kIos, kAndroid };

// The insets that a notch and a home bar take from each edge of the screen.
struct SafeAreas {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The machine that the game takes itself to be running on.
struct DeviceProfile {
  Platform platform = Platform::kPc;
  bool iphone = false;    // On iOS: a phone, not a tablet.
  bool iphone_x = false;  // An iPhone with a notch.
  std::optional<SafeAreas> safe_areas;
  // What the game lays out on: 1024 by 768 on a computer, whatever its window.
  double screen_width = 1024;
  double screen_height = 768;
  bool editor = false;
  bool developer = false;
  // "server.host", "content.contentHost", "store.url".
  std::map<std::string, std::string, std::less<>> configuration;

  // The usual profile of "pc", "mac", "ios" (a tablet), "iphone", "iphonex" or "android".
  static std::optional<DeviceProfile> Named(std::string_view name);
};

}  // namespace curio
