/*
 * Runs the help panel of a play: it slides the hint and the tools in and out, passes each use to
 * the part that carries it out, and blocks the screen meanwhile. Init places both groups out of
 * sight and ties their taps to UseHint and UseTool, and Show slides them in. Each use puts up a
 * numbered block, which comes down when pointing sparks have landed, or else after kBlockTime.
 */
#include "game/scenes/play/tools/tools_panel.h"

#include <utility>

#include "base/random.h"
#include "engine/sound.h"
#include "game/logic/services/popups.h"
#include "game/ports/overlays.h"
#include "game/ports/qm.h"
#include "game/runtime/cmn.h"
#include "game/scenes/play/ho_play.h"
#include "game/ui/dialogs.h"

namespace curio::scenes {
namespace {
constexpr double kHintHiddenBeyond = 184;
constexpr double kToolsHiddenX = -190;
constexpr Seconds kBlockTime = 5;
}  // namespace

void ToolsPanel::Init() {
  hidden_ = paused_ = false;
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  hint_.object().SetPosition(screen.w + kHintHiddenBeyond, screen.h).SetScale(scale).SetInput(false);
  tools_group().SetPosition(kToolsHiddenX, screen.h).SetScale(scale).SetInput(false);

  hint_.Init([this] { UseHint(); });
  slots_.Init([this](const std::string& tool, int slot) { UseTool(tool, slot); });
  pointing_.Init();
  reminder_.Init();
  Int<OverlayOperations>().EventChangePanel("int_toolspanel");
}

void ToolsPanel::Show(const std::vector<HoTool>& tools) {
  hidden_ = false;
  Find("int_toolspanel").SetShown(true);
  hint_.Show();
  slots_.Show(tools);
  SlideTo(true, [this] {
    hint_.object().SetInput(true);
    tools_group().SetInput(true);
    slots_.ShowModifierTool();
  });
  reminder_.Enable();
}

void ToolsPanel::Hide() {
  // A repeated call stops here, so the parts are not unsubscribed twice and the slide does not
  // start over.
  if (std::exchange(hidden_, true)) return;
  hint_.Hide();
  slots_.Hide();
  tools_group().SetInput(false);
  SlideTo(false, [this] { Find("int_toolspanel").SetShown(false); });
  reminder_.StopReminder();
}

void ToolsPanel::SlideTo(bool shown, Action end) const {
  // On a screen 1000 wide the hint stands at 1000 when shown and at 1184 when hidden.
  const double hint_x = cmn().GetScreenSize().w + (shown ? 0 : kHintHiddenBeyond);
  // Only the hint's slide carries the end action. The tools move for the same time, so they have
  // arrived as well when it runs.
  hint_.object().AnimateTo(Channel::kX, hint_x, kSlideTime, Ease::kInOut, std::move(end));
  tools_group().AnimateTo(Channel::kX, shown ? 0 : kToolsHiddenX, kSlideTime, Ease::kInOut);
}

void ToolsPanel::SetPauseHintReload(std::optional<bool> state) {
  paused_ = state.value_or(!paused_);
  hint_.SetPaused(paused_);
  // A pause also drops the wrong clicks, and a resume starts the idle time from the beginning.
  paused_ ? reminder_.StopReminder() : reminder_.StartReminder();
}

void ToolsPanel::EventItemCollect() {
  reminder_.StartReminder();
  // StartReminder keeps the wrong clicks, so a find has to clear them itself.
  reminder_.ReminderWrongClickReset();
}

void ToolsPanel::ItemFound(const std::string& item) { pointing_.Unmark(item); }

void ToolsPanel::UseHint() {
  BlockInputForAWhile();
  play().zoom().ResetZoom();
  const std::vector<std::string> listed = play().GetAvailableItemsList();
  // With nothing listed no sparks fly, and the block stands for its whole time.
  if (!listed.empty()) pointing_.PointWithHint(random().Pick(listed), [this] { UnblockInput(block_); });
}

void ToolsPanel::UseTool(const std::string& tool, int slot) {
  logic().popups().SavePopupPosition(cmn().CorrectCoords({kGameField.w / 2, kGameField.h / 2}));
  // A refused use ends here, before the log, the effect and the block.
  if (!MessageSend("Request_Logic_TryUseHoTool", Record{{"name", tool}})["result"].Flag()) return;
  Qm<QmLog>().Send(Concat("ho.", play().GetModificationCurrent(), ".use_tool.", tool), Record{{"v", 1}});
  RunTool(tool, slot);
  BlockInputForAWhile();
}

void ToolsPanel::RunTool(const std::string& tool, int slot) {
  play().zoom().ResetZoom();
  const std::vector<std::string> listed = play().GetAvailableItemsList();
  if (tool == "crystalball") {
    // The block's number is read when the sparks land and not now, as UseTool puts up the block
    // only after this method returns.
    pointing_.PointAt(listed, slots_.Slot(slot), Concat("tool_", slot), [this] { UnblockInput(block_); });
    sound().PlayEffect("assets/content/audio/aud_hint2");
  } else if (tool == "wand") {
    for (const std::string& item : listed) play().items().ItemCollect(item, false);
    sound().PlayEffect("assets/content/audio/aud_hint3");
  } else if (tool == "homodifier") {
    slots_.UseModifierTool();
    sound().PlayEffect("assets/content/audio/aud_hint1");
  }
}

void ToolsPanel::BlockInputForAWhile() {
  blocking_ = true;
  dialogs().UniversalBlockerActivate(true);
  // If the timer of block 1 fires after block 2 went up, the numbers differ and block 2 stays.
  logic().Timer_Sleep(kBlockTime, [this, block = ++block_] { UnblockInput(block); });
}

// What the hint or the crystal ball marks is to be tapped while the mark stands, which is shorter than the block.
void ToolsPanel::UnblockInput(int block) {
  // The number is compared first, so a stale call leaves before the exchange and cannot clear
  // blocking_ for a block that still stands.
  if (block != block_ || !std::exchange(blocking_, false)) return;
  dialogs().UniversalBlockerActivate(false);
}

}  // namespace curio::scenes
