#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/access.h"
#include "game/ui/dialog_window.h"

namespace curio::collections {

// "int_dialog_amreplace": up to five amulets in a row, of which the player picks one to be replaced. It reports the
// pick by an event and leaves the rest to its caller. It has no close action for the back key.
class AmuletReplaceDialog : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void Show(const std::vector<std::string>& amulets);
  void Fill(const std::vector<std::string>& amulets);
  void AddCell(const std::string& amulet, int number);
  void Pick(int number);
  void Hide();
  void PlainClose();
  void DeleteCells();

  DialogWindow window_{context(), "int_dialog_amreplace"};
  std::optional<ObjectProperties> hub_;
  std::optional<ObjectProperties> back_;
  std::optional<ObjectProperties> icon_;
};

}  // namespace curio::collections
