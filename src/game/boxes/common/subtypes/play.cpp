// The confirmations of a purchase or a step of play.

#include "game/boxes/common/subtype.h"

namespace curio::boxes {
namespace {

using enum BoxKind;
using enum Buttons;

constexpr double kPuzzleCaptionSize = 20;

void Buy(Box& box) {
  box.param0 = box.params.comp_name;
  box.param1 = box.params.comp_price;
}

void BuyAll(Box& box) {
  box.param0 = box.params.item_name;
  box.param1 = box.params.price_total;
}

void BuyHoTool(Box& box) {
  box.param0 = box.params.tool_name;
  box.param1 = box.params.price_total;
}

void Craft(Box& box) { box.param0 = box.params.item_name; }

// Shared by HintReload and Cooldown. It wraps the actions the box already has, so a function that
// replaces box.accept or box.reject after calling it would lose the changes of subscription.
void AskForDiamonds(Box& box) {
  BalanceRow& balance = box.game.balance();
  balance.ShowCurrent();
  box.price_row = true;
  // A request without a price shows 0.
  box.price = box.params.price.value_or(0);
  box.close_text = "str_int_dialog_item_bot_close_buy";
  // The subscription changes before the earlier action runs. The lambdas hold the balance row,
  // which belongs to the game, and not the box.
  box.accept = Then([&balance] { balance.SubscribeUpdateStats(); }, box.accept);
  box.reject = Then([&balance] { balance.UnsubscribeUpdateStats(); }, box.reject);
}

void HintReload(Box& box) {
  AskForDiamonds(box);
  // Needs the price that AskForDiamonds has just set.
  box.param0 = box.price;
  // Here the balance is followed from the start, whereas Cooldown leaves that to the accept
  // action.
  box.game.balance().SubscribeUpdateStats();
}

void Cooldown(Box& box) {
  AskForDiamonds(box);
  box.price_icon_plays = false;
}

void ExitScene(Box& box) {
  // A tourney has one fixed text; any other scene's text depends on its name.
  box.description = box.params.ho_tourney ? "str_int_dialog_ho_tourney_exit_confirmation"
                                          : box.game.LeaveSceneText(box.params.ho_name);
}

void Blank(Box& box) {
  UseFreeTexts(box, kConfirmation);
  // The caller may name the button's caption; without one it is the usual OK.
  box.close_text = box.params.id_btn.value_or(kOkText);
}

// Unlike the others it closes itself, so that the caller's action may open the next box.
void Puzzle(Box& box) {
  // Goes first, as it fills in the texts that the lines below build on.
  Blank(box);
  // Runs after this function has returned, so it keeps its own copy of hide. It also undoes what
  // this box changes on the window, the second button and the caption size, so that the next box
  // does not inherit them.
  const Action close = [&window = box.window, hide = box.hide] {
    window.RemoveSecondButton();
    hide();
    window.SetCaptionSize(kCaptionSize);
  };
  // Closing comes before the caller's action; the other way round, it would hide the box which
  // that action has just opened.
  box.accept = Then(close, box.params.trg_accept);
  box.reject = Then(close, box.params.trg_reject);
  box.caption_size = kPuzzleCaptionSize;
  box.price = box.params.price;
  // Copies box.reject, so it must follow the assignment above: the cancel button then closes the
  // box and rejects just as the reject action does.
  if (box.params.btn_cancel) box.second = {"cancel", "str_int_dialog_puzzle_end_cancel_btn", box.reject};
}

// The kind is part of a row's identity: "empty" stands here as a confirmation and in another table
// as information.
constexpr CommonDialogSubtype kSubtypes[] = {
    {kConfirmation, "buy", kAcceptReject, Buy},
    {kConfirmation, "buyall", kAcceptReject, BuyAll},
    {kConfirmation, "buyhotool", kAcceptReject, BuyHoTool},
    {kConfirmation, "craft", kAcceptReject, Craft},
    {kConfirmation, "hohintreload", kAcceptReject, HintReload},
    {kConfirmation, "cooldown", kAcceptReject, Cooldown},
    {kConfirmation, "exitho", kAcceptReject, ExitScene},
    {kConfirmation, "puzzle", kOwnClose, Puzzle},
    {kConfirmation, "empty", kAcceptReject, Blank},
    {kConfirmation, "feedback", kAcceptReject, AskForFeedback},
};

}  // namespace

Subtypes PlaySubtypes() { return kSubtypes; }

}  // namespace curio::boxes
