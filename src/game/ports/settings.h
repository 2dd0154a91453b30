#pragma once

#include <cstdint>

#include "base/callback.h"
#include "game/ports/operation.h"

namespace curio {

struct SettingsOperations : OperationGroup {
  Operation<void()> DialogSettingsShow{this, "int_dialog_settings", "DialogSettingsShow"};
  Operation<bool()> GetSysCursor{this, "int_dialog_settings", "GetSysCursor"};
  Operation<void(bool on)> SetSysCursor{this, "int_dialog_settings", "SetSysCursor"};
  Operation<void()> DialogAdditionalSettingsShow{this, "int_dialog_additional_settings",
                                                 "DialogAdditionalSettingsShow"};
  Operation<void()> DialogHelpShow{this, "int_dialog_help", "DialogHelpShow"};

  // `start` runs once the dialog shows, and never if the player declines the download.
  Operation<void(Action start, std::int64_t size_bytes)> DialogContentDownloadShow{this, "int_dialog_content_download",
                                                                                   "DialogContentDownloadShow"};
  Operation<void()> DialogContentDownloadHide{this, "int_dialog_content_download", "DialogContentDownloadHide"};
  // True only for a download in the menu.
  Operation<bool()> IsDialogContentDownloadShow{this, "int_dialog_content_download", "IsDialogContentDownloadShow"};
};

}  // namespace curio
