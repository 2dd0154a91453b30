#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"
#include "engine/scene/object.h"

namespace curio::test {

// A device that the lessons' tips are checked on, with the screen it is given when not its own.
struct TipDevice {
  const char* name;
  std::optional<Size> screen;

  // As test names carry it: "pc0", "android2340".
  std::string Label() const { return Concat(name, screen ? screen->w : 0); }
  friend void PrintTo(const TipDevice& device, std::ostream* out) {
    *out << device.name;
    if (device.screen) *out << " " << device.screen->w << "x" << device.screen->h;
  }
};

// A computer, a tablet, a wide phone and a tall one.
inline const TipDevice kTipDevices[] = {
    {"pc", {}}, {"ios", Size{2048, 1536}}, {"android", Size{2340, 1080}}, {"iphonex", {}}};

// Every item on every device, as cases {device, &item}.
template <class Case, class Items>
std::vector<Case> OnEveryTipDevice(const Items& items) {
  std::vector<Case> cases;
  for (const TipDevice& device : kTipDevices) {
    for (const auto& item : items) cases.push_back({device, &item});
  }
  return cases;
}

// The box of the object on the screen, or of the first of its parts that has one.
inline std::optional<Rect> BoxOf(Object object) {
  if (const std::optional<Rect> box = object.ScreenBounds()) return box;
  for (const Object part : object.Children()) {
    if (const std::optional<Rect> box = BoxOf(part)) return box;
  }
  return std::nullopt;
}

}  // namespace curio::test
