#pragma once

#include <optional>
#include <string>

#include "game/boxes/common/box_services.h"
#include "game/boxes/common/box_window.h"
#include "game/ports/boxes.h"
#include "game/ui/access.h"

namespace curio::boxes {

struct CommonDialogSubtype;

// The message box that the whole game shares, in the menu as on the map: a window for each of four kinds, filled by one
// of the kind's subtypes (see subtype.h). A request for a kind whose box is open is ignored, unless it is queued.
//
// It fires "interface:dialog_common_show" when a box has been filled and "interface:dialog_common_hide" at every
// request to close one. The back key does what the box's exit button does; over a box without one it only closes it.
class CommonDialog : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void InitGlobal();
  void DialogCommonShow(BoxKind kind, const std::string& name, const CommonDialogParams& params,
                        std::optional<Vec2> pos_end, std::optional<Vec2> pos_beg, bool queue);
  void DialogCommonHide(BoxKind kind, Action end_action = {});
  void Back(BoxKind kind);
  void Show(const CommonDialogSubtype& subtype, const CommonDialogParams& params, const Action& hide);
  BoxWindow& WindowOf(BoxKind kind) { return box_windows_[static_cast<int>(kind)]; }

  BoxServices services_{context()};
  BoxWindow box_windows_[4] = {{context(), BoxKind::kConfirmation},
                               {context(), BoxKind::kImpossible},
                               {context(), BoxKind::kInformation},
                               {context(), BoxKind::kChoose}};
  // What the back key does over the box of each kind: what its exit button does.
  Action back_[4];
  int shows_[4] = {};
};

}  // namespace curio::boxes
