#pragma once

#include <string>

#include "game/ui/access.h"
#include "game/ui/widgets/scroll_list.h"

namespace curio {

// A dialog's description that shows whole up to a height, and beyond it in a window of that height, moved line by
// line with two arrows or a drag. The layout of the dialog D holds under "obj_D_mid_description" the text
// "txt_D_mid_description", its background "grd_D_mid_description_bg" (four rows of four vertices) and the arrow group
// "obj_D_mid_description_arrows" with "obj_D_mid_description_up_arrow" and "_down_arrow", and the list's pattern
// "scc_D_description_default".
class DescriptionLines : public UiComponent {
 public:
  enum class BackArrow { kUp, kDown };

  DescriptionLines(Context& context, std::string dialog, BackArrow back = BackArrow::kUp);

  // Lays the text out and answers the height in view.
  double Form();
  // Brings the text home and deletes the list, for the close.
  void Restore();

 private:
  std::string Part(std::string_view prefix, std::string_view part) const;
  void MakeList();

  std::string dialog_;
  BackArrow back_;
  ScrollList lines_;
};

}  // namespace curio
