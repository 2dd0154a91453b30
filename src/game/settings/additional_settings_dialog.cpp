/*
 * Shows a window with a tick box for each key of a fixed list and writes each change straight to
 * the local settings. Show sizes the window and builds the list from templates, with each box
 * starting from its stored value; Hide deletes the list again. The sizes follow from the number of
 * keys, so a new key makes the list grow by itself.
 */
#include "game/settings/additional_settings_dialog.h"

#include <algorithm>
#include <iterator>

#include "engine/sound.h"
#include "engine/strings.h"
#include "game/database/settings_queries.h"
#include "game/ports/qm.h"
#include "game/ports/settings.h"
#include "game/settings/tick_box.h"
#include "game/ui/scrolls.h"
#include "game/ui/taps.h"
#include "game/ui/templates.h"

namespace curio::settings {
namespace {

constexpr std::string_view kFlashlightKey = "disable_flashlight_ho";
constexpr std::string_view kKeys[] = {kFlashlightKey, "disable_tourney_notification"};
constexpr int kKeyCount = std::size(kKeys);

constexpr std::string_view kList = "int_dialog_additional_settings_checkbox";
constexpr int kMostVisibleRows = 6;
constexpr double kCellSize = 64;
constexpr double kMargin = 30;
// Two keys give 2 * 64 = 128. From six keys on the height stays at 384, and with more than six the
// list can be dragged.
constexpr double kListHeight = std::min(kKeyCount, kMostVisibleRows) * kCellSize;

}  // namespace

void AdditionalSettingsDialog::Init() {
  window_.Init([this] { Hide(); });
  Int<SettingsOperations>().DialogAdditionalSettingsShow = [this] { window_.Show([this] { Show(); }); };
}

// For two keys the section is 2 * (64 - 30) = 68 high and the offset is 2 * 64 / 2 + 30 = 94.
void AdditionalSettingsDialog::Show() {
  // The list is centred on its section, so half of it lies in the offset.
  window_.FormTop({{"checkboxs", kKeyCount * (kCellSize - kMargin)}},
                  {.offset_top = kKeyCount * kCellSize / 2 + kMargin});
  sound().PlayEffect("assets/content/audio/aud_window_2");
  SetSccCheckBox();
}

void AdditionalSettingsDialog::Hide() {
  window_.Hide();
  DelSccCheckBox();
}

void AdditionalSettingsDialog::SetSccCheckBox() {
  // Removes a list left from an earlier showing, so that its rows are not created twice under the
  // same names.
  DelSccCheckBox();
  const Object list =
      scrolls().ContainerCreate(kList, Find("scc_int_dialog_additional_settings_default_checkbox").properties());
  list.SetInput(true).SetDraggable(kKeyCount > kMostVisibleRows).SetCellSize(kCellSize);
  // The crop and the input area must cover the same span, here -64 to 64 for two rows, or rows
  // could be tapped where they are not drawn.
  list.SetCropY(-kListHeight / 2).SetCropHeight(kListHeight).SetInputY(-kListHeight / 2).SetInputHeight(kListHeight);
  for (const std::string_view key : kKeys) CreateCheckBox(key, list);
  scrolls().ContainerSet(kList, kKeyCount);
}

void AdditionalSettingsDialog::DelSccCheckBox() { scrolls().ContainerDelete(kList); }

void AdditionalSettingsDialog::CreateCheckBox(std::string_view key, const Object& list) {
  const std::string row = Concat(kList, '_', key);
  templates().CreateObjClone("obj_int_dialog_additional_settings_def_checkbox", row, list);

  const std::string label = Concat("str_int_dialog_additional_settings_", key);
  // A key without a text of its own is shown as the bare key, so the row never stays blank.
  Find("txt_" + row).SetText(strings().Find(label) ? label : key);
  const Object tick = Find(Concat("spr_", row, "_icon"));
  SetTick(tick, database().settings().GetLocalOther(key).IsSet());
  // The tap comes long after this call, yet the captured view stays valid because the keys are
  // literals in kKeys. A key built at run time would need a string captured instead.
  taps().SetTapTrigger("spr_" + row, [this, key, tick] { SetCheckBox(key, CheckBoxClick(tick)); });
}

void AdditionalSettingsDialog::SetCheckBox(std::string_view key, bool ticked) {
  database().settings().SetLocalOther(key, ticked);
  // Only the flashlight key is logged, as 1 or 0; the other is just stored.
  if (key == kFlashlightKey) Qm<QmLog>().Send("setting.ho.disableflashlightmode", Record{{"v", ticked ? 1 : 0}});
}

}  // namespace curio::settings
