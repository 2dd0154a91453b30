#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/logic/access.h"
#include "game/ports/updatable.h"
#include "game/settings/help/help_rows.h"
#include "game/ui/dialog_window.h"

namespace curio::settings {

// The topics of the collection "ingamehelp" as an accordion: at most one is open, and every tap builds the list anew.
class HelpDialog : public GameModule, public Updatable {
 public:
  using GameModule::GameModule;

  void Init() override;
  // Reads the topics again. A dialog that is open keeps those that it has.
  void Update() override { content_ = GetHelp(); }

 private:
  std::vector<HelpCategory> GetHelp() const;
  void Show();
  void Hide();

  void Toggle(int place);
  // `changed` is the place of the category that has just opened or closed.
  void ListTipsCreate(std::optional<int> changed);
  // The category with all that hangs under it. Answers the number of rows.
  int AddCategory(const Object& list, int place, std::optional<int> changed);

  void OpenTip(const std::string& link) const;
  void Support(const std::string& link) const;

  DialogWindow window_{context(), "int_dialog_help"};
  HelpRows rows_{context()};
  std::vector<HelpCategory> content_;
  std::vector<HelpCategory> listed_;  // the content as it was at the opening
  std::optional<int> open_;
  double current_tip_ = 0;  // the row at the top
};

}  // namespace curio::settings
