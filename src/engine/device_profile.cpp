/*
 * Builds a machine profile from a short name, with the platform and screen size filled in and the
 * remaining fields left at their defaults.
 */
#include "engine/device_profile.h"

namespace curio {
namespace {

constexpr SafeAreas kNotchInsets{.left = 132, .top = 0, .right = 132, .bottom = 63};

DeviceProfile Profile(Platform platform, double width, double height) {
  DeviceProfile profile;
  profile.platform = platform;
  profile.screen_width = width;
  profile.screen_height = height;
  return profile;
}

// The notch alone decides two fields: with insets the phone also counts as an iPhone X, without
// them its safe areas stay unset.
DeviceProfile Iphone(double width, double height, std::optional<SafeAreas> notch) {
  DeviceProfile profile = Profile(Platform::kIos, width, height);
  profile.iphone = true;
  profile.iphone_x = notch.has_value();
  profile.safe_areas = notch;
  return profile;
}

}  // namespace

// Names must match exactly, case included; any other gives no value.
std::optional<DeviceProfile> DeviceProfile::Named(std::string_view name) {
  if (name == "pc") return Profile(Platform::kPc, 1024, 768);
  if (name == "mac") return Profile(Platform::kMac, 1024, 768);
  if (name == "ios") return Profile(Platform::kIos, 1024, 768);
  if (name == "android") return Profile(Platform::kAndroid, 1280, 800);
  if (name == "iphone") return Iphone(1334, 750, std::nullopt);
  if (name == "iphonex") return Iphone(2436, 1125, kNotchInsets);
  return std::nullopt;
}

}  // namespace curio
