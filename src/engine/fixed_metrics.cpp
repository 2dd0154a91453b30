/*
 * Answers measuring questions with plain arithmetic for text and with lookups in the picture
 * source for pictures and clips. A resource, clip or point that is not found yields nullopt, and
 * nothing is recorded or cached here.
 */
#include "engine/fixed_metrics.h"

#include "base/text.h"

namespace curio {
namespace {

// In ems.
constexpr double kCharacterWidth = 0.48;
constexpr double kLineHeight = 1.25;

}  // namespace

// Ten characters at size 20 measure 10 * 0.48 * 20 = 96, whichever characters they are.
double FixedMetrics::TextWidth(std::string_view text, const Font& font) const {
  return static_cast<double>(CharacterCount(text)) * kCharacterWidth * font.size;
}

double FixedMetrics::LineHeight(const Font& font) const { return kLineHeight * font.size; }

std::optional<Size> FixedMetrics::PictureSize(std::string_view resource) const {
  const Picture* picture = pictures_.FindPicture(resource);
  if (picture == nullptr) return std::nullopt;
  return picture->size;
}

std::optional<ClipInfo> FixedMetrics::Clip(std::string_view resource, std::string_view clip) const {
  const PictureClip* found = FindClip(resource, clip);
  if (found == nullptr) return std::nullopt;
  return ClipInfo{.length = found->length, .frames = found->frames, .loops = found->loops};
}

// The frame is ignored because a clip stores one position for each point, so a point does not move
// while the clip plays.
std::optional<Vec2> FixedMetrics::ClipPoint(std::string_view resource, std::string_view clip, int /*frame*/,
                                            std::string_view point) const {
  const PictureClip* found = FindClip(resource, clip);
  if (found == nullptr) return std::nullopt;
  const auto position = found->points.find(point);
  if (position == found->points.end()) return std::nullopt;
  return position->second;
}

// Null for an unknown picture and for an unknown clip alike. The pointer leads into the source's
// own picture, so it is good for as long as the source is.
const PictureClip* FixedMetrics::FindClip(std::string_view resource, std::string_view clip) const {
  const Picture* picture = pictures_.FindPicture(resource);
  if (picture == nullptr) return nullptr;
  const auto found = picture->clips.find(clip);
  return found == picture->clips.end() ? nullptr : &found->second;
}

}  // namespace curio
