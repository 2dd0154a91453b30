/*
 * Holds what the dialogs for a won play share: the festive opening, the play time and the way out
 * of the scene. Celebrate has to come first, since it stores the room that LeaveScene looks up and
 * moves the block of figures into the dialog. While the dialog is not in use, that block is parked
 * on a hub. Parts and texts are found under the dialog's own name, which lets the derived dialogs
 * use the same code.
 */
#include "game/scenes/results/win_dialog.h"

#include "base/text.h"
#include "engine/sound.h"
#include "game/logic/services/motivation_effect.h"
#include "game/ports/content_modules.h"
#include "game/ports/overlays.h"
#include "game/runtime/modules.h"
#include "game/runtime/time_parts.h"
#include "game/scenes/play/tools/tools_panel.h"

namespace curio::scenes {
namespace {

constexpr int kFireworks = 4;

}  // namespace

WinDialog::WinDialog(Context& context, std::string dialog) : PlayModule(context), window_(context, std::move(dialog)) {}

void WinDialog::Celebrate(const std::string& room) {
  room_ = room;
  window_.Part("txt", "top_header").SetText("str_" + room);
  window_.Part("obj", "mid_stats_wininfo").AttachTo(window_.Part("obj", "mid_stats"));
  window_.Part("obj", "lft_image").SetColor({1, 1, 1});

  const Object close = window_.Part("btn", "bot_close").AttachTo(window_.Part("obj", "bot"));
  window_.Part("btn", "bot_cooldown").Detach();
  window_.Part("txt", "bot_close").SetX(0).SetText(Concat("str_", name(), "_bot_close_win"));
  window_.FitCloseButton();
  Int<OverlayOperations>().EventDialogAnimTube(name());

  // Ends a glow that may still be running, before the close button gets its own below.
  logic().motivation_effect().MotivationPfxEnd();
  for (int i = 1; i <= kFireworks; ++i) {
    window_.Part("pfx", Concat("fx_", i)).SetActive(true).SetVisible(true).StartParticles();
  }
  logic().motivation_effect().MotivationPfxStart(close.name(), kCloseGlowOffset);
  sound().PlayEffect("assets/content/audio/aud_ho_win");
}

void WinDialog::EndCelebration() {
  logic().motivation_effect().MotivationPfxEnd();
  for (int i = 1; i <= kFireworks; ++i) window_.Part("pfx", Concat("fx_", i)).SetActive(false).SetVisible(false);
}

void WinDialog::LeaveScene(const Action& way_back) {
  // The scene learns of the win before the way back opens another screen. If no module is found
  // for the room, only this step is left out.
  if (auto* scene = modules().Find<HoSceneModule>(room_)) scene->Win();
  way_back();
  ParkFigures();
  tools_panel().RemoveEffects();
}

void WinDialog::ParkFigures() { window_.Part("obj", "mid_stats_wininfo").AttachTo(window_.Part("hub", "default")); }

Object WinDialog::Figure(std::string_view part) const {
  return window_.Part("txt", Concat("mid_stats_wininfo_", part));
}

void WinDialog::ShowPlayTime(double milliseconds) const {
  const TimeParts time = GetTimeFromMiliSec(milliseconds);
  const Object text = Figure("spenttime_value");
  text.SetText(Concat("str_", name(), "_mid_stats_wininfo_spenttime", time.h > 0 ? "_hour" : "", "_value"));
  int param = 0;
  // With hours the text takes four parameters, otherwise three, so the later ones shift by one.
  // 3725042 milliseconds give 01, 02, 05 and 042, while 65007 give 01, 05 and 007.
  if (time.h > 0) text.SetParam(param++, ZeroPadded(time.h, 2));
  text.SetParam(param, ZeroPadded(time.m, 2));
  text.SetParam(param + 1, ZeroPadded(time.s, 2));
  text.SetParam(param + 2, ZeroPadded(time.ms, 3));
}

}  // namespace curio::scenes
