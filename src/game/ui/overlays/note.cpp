/*
 * Fades a sheet with one text in and out over a full-screen layer whose press closes it. open_
 * changes at the start of a fade, so IsNoteShow answers for where the note is heading, and
 * repeated calls do nothing.
 */
#include "game/ui/overlays/note.h"

#include <utility>

#include "engine/sound.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"

namespace curio {
namespace {
constexpr Seconds kFadeTime = 0.5;
}  // namespace

void NoteOverlay::Init() {
  open_ = false;
  const Size screen = cmn().GetScreenSize();
  const Rect everywhere{0, 0, screen.w, screen.h};
  Find("int_note").SetInputRect(everywhere);
  Find("obj_int_note_transparent").SetInputRect(everywhere).SetHandler(Trigger::kPress, [this] { NoteHide(); });
  Find("obj_int_note").SetPosition(screen.Center()).SetScale(cmn().GetInterfaceScale());

  OverlayOperations& operations = Int<OverlayOperations>();
  operations.NoteShow = [this](const std::string& key) { NoteShow(key); };
  operations.NoteHide = [this] { NoteHide(); };
  operations.IsNoteShow = [this] { return open_; };
}

void NoteOverlay::NoteShow(const std::string& key) {
  // While a note is open, another show is ignored and the first text stays.
  if (std::exchange(open_, true)) return;
  Find("int_note").SetInput(true);
  Find("obj_int_note_transparent").SetInput(true);
  Find("txt_int_note_description").SetText(Concat("str_", key, "_note"));
  const Object sheet = Find("obj_int_note").SetActive(true).SetVisible(true);
  // The sheet takes input only when fully visible.
  sheet.Animate(Channel::kAlpha, {{0, 0.0}, {kFadeTime, Ease::kOut, 1.0}}, [sheet] { sheet.SetInput(true); });
  sound().PlayEffect("assets/content/audio/aud_note");
  cmn().back_key().EnableAndroidBackButton(false);
}

void NoteOverlay::NoteHide() {
  if (!std::exchange(open_, false)) return;
  // Off at once, so further presses don't reach the layer during the fade.
  Find("obj_int_note_transparent").SetInput(false);
  const Object sheet = Find("obj_int_note").SetInput(false);
  sheet.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, Ease::kOut, 0.0}}, [this, sheet] {
    sheet.SetShown(false);
    // The overlay's root keeps its input, and the Android back button stays disabled, until the
    // sheet has faded out.
    Find("int_note").SetInput(false);
    cmn().back_key().EnableAndroidBackButton(true);
  });
}

}  // namespace curio
