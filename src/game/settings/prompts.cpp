/*
 * Hands message boxes to the published box operations, with both optional arguments left out and
 * queueing off. Ask and Tell only prepare the parameters, and both end in Show.
 */
#include "game/settings/prompts.h"

#include <utility>

namespace curio::settings {

void Prompts::Show(BoxKind kind, const std::string& subtype, const CommonDialogParams& params) const {
  Int<BoxOperations>().DialogCommonShow(kind, subtype, params, std::nullopt, std::nullopt, /*queue=*/false);
}

void Prompts::Ask(BoxKind kind, const std::string& subtype, Action yes, Action no, CommonDialogParams params) const {
  // `subtype` is held by reference only while Ask runs. The inner lambda copies it, since an
  // answer can come after the caller's string is gone.
  const auto closing_first = [this, kind, &subtype](Action answer) -> Action {
    return [this, kind, subtype, answer] {
      Int<BoxOperations>().DialogCommonHide(kind, subtype, Action());
      answer();
    };
  };
  params.trg_accept = closing_first(std::move(yes));
  params.trg_reject = closing_first(std::move(no));
  Show(kind, subtype, params);
}

void Prompts::Tell(std::string header, std::string description, Action acknowledged) const {
  CommonDialogParams box;
  box.id_header = std::move(header);
  box.id_description = std::move(description);
  box.trigger = std::move(acknowledged);
  Show(BoxKind::kInformation, "empty", box);
}

}  // namespace curio::settings
