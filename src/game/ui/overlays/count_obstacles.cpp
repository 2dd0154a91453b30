/*
 * Walks the scene below a root and lists the visible buttons, texts and icons with their screen
 * boxes, cut down by the crops around them. SourcesAt then searches such a list for the buttons
 * and pictures under a point, and IsWithin tells whether an object belongs to a given group.
 */
#include "game/ui/overlays/count_obstacles.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace curio {
namespace {

// The box that an object's crop leaves of what it holds, such as the slit of a countdown's rolling digits.
std::optional<Rect> CropOf(const Object& object) {
  const std::optional<Rect> crop = object.crop();
  if (!crop) return std::nullopt;
  const Vec2 a = object.ToScreen({crop->x, crop->y});
  const Vec2 b = object.ToScreen({crop->Right(), crop->Bottom()});
  // A mirrored object swaps the corners on screen, which would otherwise give a negative size.
  return Rect{a.x, a.y, b.x - a.x, b.y - a.y}.Normalized();
}

void CollectParts(const Object& root, const Object& group, std::optional<Rect> seen,
                  std::vector<CountObstacle>& parts) {
  for (const Object& child : group.Children()) {
    if (!child.visible()) continue;
    std::optional<Rect> within = seen;
    if (const std::optional<Rect> crop = CropOf(child)) within = within ? within->Intersection(*crop) : *crop;
    // Nothing below an empty crop can be seen, so the whole branch is skipped.
    if (within && within->IsEmpty()) continue;
    const std::string_view name = child.name();
    const bool part =
        name.starts_with("btn_") || name.starts_with("txt_") || (name.starts_with("spr_") && name.ends_with("_icon"));
    if (std::optional<Rect> box = child.ScreenBounds(); part && box) {
      if (within) box = box->Intersection(*within);
      if (!box->IsEmpty()) parts.push_back({child, *box, root});
    }
    // Parts are searched too, so an icon inside a button gets an entry of its own.
    CollectParts(root, child, within, parts);
  }
}

bool HoldsAButton(const Object& group) {
  return std::ranges::any_of(
      group.Children(), [](const Object& child) { return child.name().starts_with("btn_") || HoldsAButton(child); });
}

}  // namespace

void CollectParts(const Object& root, std::vector<CountObstacle>& parts) {
  CollectParts(root, root, std::nullopt, parts);
}

bool IsWithin(Object object, const Object& group, const Object& root) {
  // The root is tested before the group, so a group that is the root itself gives false.
  for (; object.Exists() && !(object == root); object = object.Parent()) {
    if (object == group) return true;
  }
  return false;
}

std::vector<Object> SourcesAt(Vec2 point, const std::vector<CountObstacle>& parts) {
  std::vector<Object> sources;
  for (const auto& [part, box, root] : parts) {
    if (part.name().starts_with("txt_") || !box.Contains(point)) continue;
    const Object group = part.Parent();
    // Only the direct parent is considered, and buttons at any depth in it count even when hidden.
    const bool grouped = part.name().starts_with("spr_") && group.Exists() && !(group == root) &&
                         group.name().starts_with("obj_") && !HoldsAButton(group);
    sources.push_back(grouped ? group : part);
  }
  return sources;
}

}  // namespace curio
