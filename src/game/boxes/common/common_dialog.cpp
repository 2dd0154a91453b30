/*
 * Publishes the show and hide operations of the shared message boxes and takes each box from
 * request to close. A request finds its subtype and hands the window, or the queue, two triggers:
 * Show, which builds the standard content, lets the subtype's rule change it and fills the window,
 * and Back for the back key. `back_` and `shows_` hold for each kind the back key's action and the
 * number of boxes filled so far. Show writes both, and Back reads them.
 */
#include "game/boxes/common/common_dialog.h"

#include <functional>
#include <utility>

#include "engine/misses.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/boxes/common/subtype.h"
#include "game/ports/overlays.h"
#include "game/runtime/event_bus.h"
#include "game/ui/window_queue.h"

namespace curio::boxes {
namespace {

// The caller's actions for the bottom button and for the top exit.
std::pair<Action, Action> CallersActions(Buttons buttons, const CommonDialogParams& params) {
  switch (buttons) {
    case Buttons::kAcceptReject:
      return {params.trg_accept, params.trg_reject};
    case Buttons::kAccept:
      return {params.trg_accept, params.trg_accept};
    case Buttons::kTrigger:
      return {params.trigger, params.trigger};
    case Buttons::kOwnClose:
      break;
  }
  // Two empty actions, which StandardContent replaces with the plain close.
  return {};
}

BoxContent StandardContent(const CommonDialogSubtype& subtype, const CommonDialogParams& params, const Action& hide) {
  const std::string_view kind = NameOf(subtype.kind);
  const auto [accept, reject] = CallersActions(subtype.buttons, params);
  BoxContent content;
  // For a confirmation named "quit" this is "str_int_dialog_common_confirmation_top_header_quit".
  // A rule may still replace it.
  content.header = Concat("str_int_dialog_common_", kind, "_top_header_", subtype.name);
  content.description = Concat("str_int_dialog_common_", kind, "_mid_description_", subtype.name);
  content.accept = accept ? accept : hide;
  content.reject = reject ? reject : hide;
  if (subtype.kind == BoxKind::kImpossible) content.close_text = "str_int_dialog_common_impossible_bot_close";
  return content;
}

}  // namespace

void CommonDialog::Init() {
  InitGlobal();
  const auto& dress = Int<OverlayOperations>().EventChangeDialog;
  // Dressing the windows is optional: when nobody has published the operation, they stay as they
  // are.
  if (!dress.IsPublished()) return;
  for (const BoxKind kind : {BoxKind::kImpossible, BoxKind::kConfirmation, BoxKind::kInformation}) {
    dress(WindowOf(kind).dialog());
  }
}

void CommonDialog::InitGlobal() {
  BoxOperations& operations = Int<BoxOperations>();
  operations.DialogCommonShow = std::bind_front(&CommonDialog::DialogCommonShow, this);
  // The subtype is ignored, so this closes whichever box of the kind is open. Both operations hold
  // a pointer to this object, which must outlive their use.
  operations.DialogCommonHide = [this](BoxKind kind, const std::string& /*subtype*/, Action end_action) {
    DialogCommonHide(kind, std::move(end_action));
  };
}

void CommonDialog::DialogCommonShow(BoxKind kind, const std::string& name, const CommonDialogParams& params,
                                    std::optional<Vec2> pos_end, std::optional<Vec2> pos_beg, bool queue) {
  // A lack of coins or diamonds is told by the no-money dialog, which listens to the core itself.
  if (kind == BoxKind::kImpossible && name == "nomoney" && params.currency != "essence") return;
  const CommonDialogSubtype* subtype = FindSubtype(kind, name);
  if (!subtype) return misses().Record(MissKind::kObject, Concat("the ", NameOf(kind), " box ", name));

  const Action hide = [this, kind] { DialogCommonHide(kind); };
  // The trigger may run long after this call has returned, when a queued box gets its turn, so it
  // holds copies of `params` and `hide`. The subtype is held as a pointer into its table, whose
  // entries must therefore stay in place.
  const WindowTriggers triggers{[=, this] { Show(*subtype, params, hide); }, [this, kind] { Back(kind); }};
  const std::string& window = WindowOf(kind).window();
  // A queued box is passed on without `pos_beg` and `pos_end`.
  if (queue) {
    window_queue().AddWindowToQueue("int_dialog_common", triggers, window);
  } else {
    windows().WindowShow(window, triggers, pos_beg.value_or(scene().input().pointer()), pos_end);
  }
}

void CommonDialog::DialogCommonHide(BoxKind kind, Action end_action) {
  // A watch belongs to the box that started it. Left running, it would carry out its action after
  // that box has closed.
  if (kind == BoxKind::kImpossible) services_.StopWatchingForItem();
  bus().CallInstantEventHandler("interface:dialog_common_hide");
  windows().WindowHide(WindowOf(kind).window(), std::move(end_action));
}

void CommonDialog::Back(BoxKind kind) {
  const int index = static_cast<int>(kind);
  // Kept aside: the action may open the next box of this kind.
  const Action back = back_[index];
  // Show raises the count, which tells a box left open from a new one: if it is 3 before and after
  // the action, a window still shown is closed, but at 4 the action has opened the next box, and
  // that one stays.
  const int shows = shows_[index];
  if (back) back();
  // A caller's action that leaves its box open is no reason for the key to leave it so.
  if (shows_[index] == shows && windows().IsWindowShown(WindowOf(kind).window())) DialogCommonHide(kind);
}

void CommonDialog::Show(const CommonDialogSubtype& subtype, const CommonDialogParams& params, const Action& hide) {
  // Has to come before the rule, which may start a watch of its own for the new box.
  if (subtype.kind == BoxKind::kImpossible) services_.StopWatchingForItem();
  Box box{StandardContent(subtype, params, hide), subtype.name, params, services_, WindowOf(subtype.kind), hide};
  if (subtype.rule) subtype.rule(box);
  // Read after the rule, which may have changed `reject` or closed the top. After AskForFeedback,
  // for instance, there is no exit, so the key gets the plain close and not the caller's refusal.
  back_[static_cast<int>(subtype.kind)] = box.window.ShowsExit(box) ? box.reject : hide;
  ++shows_[static_cast<int>(subtype.kind)];
  box.window.Fill(box);
  bus().CallInstantEventHandler("interface:dialog_common_show");
}

}  // namespace curio::boxes
