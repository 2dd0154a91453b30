/*
 * Enters the five dialogs of the settings area in the module catalog, each under its own name.
 * Lookups depend on these strings: the settings dialog finds the credits dialog by
 * "int_dialog_credits", so both places must agree.
 */
#include "game/settings/register_modules.h"

#include "game/runtime/catalog.h"
#include "game/settings/additional_settings_dialog.h"
#include "game/settings/credits_dialog.h"
#include "game/settings/download/content_download_dialog.h"
#include "game/settings/help/help_dialog.h"
#include "game/settings/settings_dialog.h"

namespace curio::settings {

void RegisterModules(Catalog& catalog) {
  catalog.AddInterface<AdditionalSettingsDialog>("int_dialog_additional_settings");
  catalog.AddInterface<ContentDownloadDialog>("int_dialog_content_download");
  catalog.AddInterface<CreditsDialog>("int_dialog_credits");
  catalog.AddInterface<HelpDialog>("int_dialog_help");
  catalog.AddInterface<SettingsDialog>("int_dialog_settings");
}

}  // namespace curio::settings
