#pragma once

#include <optional>
#include <string>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The module "int_popup_info": texts that drift up from a point for two seconds. No level loads it by itself.
class InfoTexts : public UiModule {
 public:
  struct Request {
    std::string text;
    std::string target = {};  // the object at whose position it shows; the middle of the field without one
    Action end = {};
    std::optional<Vec2> start = {};  // wins over the target
  };

  using UiModule::UiModule;

  void Init() override;

  void Show() { Find("int_popup_info").SetActive(true).SetVisible(true); }
  void Hide() { Find("int_popup_info").SetShown(false); }
  void ShowText(const Request& request);

 private:
  int count_ = 0;
};

}  // namespace curio
