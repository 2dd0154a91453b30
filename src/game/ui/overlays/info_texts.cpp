/*
 * Shows short texts that rise and fade on their own, several at once if need be, each deleting
 * itself when its two seconds are over.
 */
#include "game/ui/overlays/info_texts.h"

#include "game/runtime/cmn/screen_geometry.h"
#include "game/ui/templates.h"

namespace curio {
namespace {
constexpr Seconds kLife = 2;
constexpr double kDrift = 20;
}  // namespace

void InfoTexts::Init() {
  count_ = 0;
  Show();
}

void InfoTexts::ShowText(const Request& request) {
  const Object target = Find(request.target);
  const Vec2 point = request.start.value_or(target.Exists() ? target.position() : kGameField.Center());
  // The count gives the text a name of its own and a z above the earlier ones.
  ++count_;
  const Object text =
      templates().CreateFrom("txt_int_popup_info_default", Concat("txt_int_popup_info_", count_), "int_popup_info");
  // The text is already moving while invisible for the first 0.4 seconds. From a point at y 300 it
  // goes from 320 to 280.
  text.SetZ(count_)
      .SetX(point.x)
      .SetText(request.text)
      .Animate(Channel::kAlpha,
               {{0, 0.0}, {0.4, 0.0}, {0.6, Ease::kInOut, 1.0}, {1.2, 1.0}, {kLife, Ease::kInOut, 0.0}})
      .Animate(Channel::kY, {{0, point.y + kDrift}, {kLife, Ease::kInOut, point.y - kDrift}},
               [text, end = request.end] {
                 text.Delete();
                 end();
               });
}

}  // namespace curio
