#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ui/widgets/corner_close_button.h"

namespace curio::events {

// "int_dialog_avatars": a strip of the monthly programmes' avatars that the player may take in place of the reward
// of task 30. Dragged or stepped with the arrows, it brings one avatar to its middle; the set button hands that one
// to the monthly tasks dialog, which stores it. The chooser itself writes nothing.
class AvatarChooser : public GameModule {
 public:
  using GameModule::GameModule;

  void Init() override;

  // `name` is the reward that task 30 holds now.
  void Show(const std::string& name);
  void Hide();

 private:
  struct Candidate {
    std::string name;
    std::string res;
    std::string res_fx;
    std::string type_avatar;
    bool locked = true;
    bool built = false;
  };

  void Fill();
  void AvatarMonthlyQuest();
  void AvatarHubFill();
  void AvatarCarousel();
  void AvatarManage(int around);
  void AvatarCreate(int position);
  void AvatarCellUpdate();
  void AvatarDragStart();
  void AvatarDragDrop();
  void AvatarShiftScroll(int step);
  void AvatarArrowsSet();
  void AvatarChangeAvatar();
  void AvatarBBTShow();
  void AvatarShow();
  void AvatarHide();
  void Close();

  std::string Cell(int position) const;
  const Candidate* At(int position) const;
  void SetArrow(bool left, bool enabled);

  CornerCloseButton close_button_{context(), "obj_int_dialog_avatars_close", "int_dialog_avatars"};
  std::string opening_;
  std::vector<Candidate> avatars_;
  std::set<std::string> old_;
  std::set<std::string> current_;
  std::set<std::string> future_;
  int fillers_ = 1;
  // Where the layout stands the arrows and their tap zones, read once, since each level start runs Init again.
  std::vector<double> layout_arrow_x_;
  double draw_range_ = 0;
  double shift_divisor_ = 0;
  int focus_ = 1;
  int in_focus_ = 0;
  int choice_ = 1;
  bool dragging_ = false;
  bool set_shown_ = true;
  bool left_enabled_ = true;
  bool right_enabled_ = true;
  bool shown_ = false;
};

}  // namespace curio::events
