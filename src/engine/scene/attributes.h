#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/properties.h"

namespace curio {

// Properties written as text, the way layouts hold them. Numbers in a list are parted by blanks or commas, flags are
// "true" or "false" ("1" or "0"), and a colour is "#rrggbb" or three fractions.
//
//   any      active visible input shown(all three)  x y z pos="x y"  scale="s"|"sx sy" scale_x scale_y  angle alpha
//   color picture  res url  pivot="fx fy" offset="x y"  size="w h"  border="all"|"sides ends"|"left top right bottom"
//   clip     clip frame playing loop anim_tag          timer  time playing
//   input    input_rect="x y w h" crop="x y w h"  drag zoom
//   text     text param0..param4 raw  font font_size bold line_spacing text_color
//            align="left|center|right" valign="top|middle|bottom"  outline outline_color  shadow="x y" shadow_color
//            max_width max_height shorten max_chars
//   scroll   cell_size axis="horizontal|vertical" scroll_position (with crop, and drag to let the player move it)
//   grid     grid="columns / rows"
//
// A grid lists the x of its columns and the y of its rows, each with its place in the picture after a colon; where
// that is left out, the picture is spread evenly. A plate whose ends keep their shape:
//   grid="-100:0 -80:0.25 80:0.75 100:1 / -27 27"
// Further frames follow after ";", and one that begins with "9=" is frame 9.
enum class AttributeResult { kSet, kUnknownName, kBadValue };

// Leaves `properties` alone unless it answers kSet.
AttributeResult SetAttribute(ObjectProperties& properties, std::string_view name, std::string_view text);

// The kind that a layout's element names: object, transparent, sprite, dynamic_sprite, animation, text, adaptive_text,
// editable_text, grid, timer, particles or scroll.
std::optional<Kind> KindFromName(std::string_view name);

}  // namespace curio
