/*
 * Finds a box's entry in the families of subtypes and supplies the steps from which their rules
 * are put together. The steps change the Box they are given, between its standard content and the
 * filling of the window.
 */
#include "game/boxes/common/subtype.h"

namespace curio::boxes {
namespace {

constexpr double kYesX = -100;

}  // namespace

const CommonDialogSubtype* FindSubtype(BoxKind kind, std::string_view name) {
  for (const Subtypes family :
       {ApplicationSubtypes(), ContentSubtypes(), PlaySubtypes(), NoticeSubtypes(), SocialSubtypes()}) {
    for (const CommonDialogSubtype& subtype : family) {
      // One name may serve several kinds. Of two equal entries the earlier family's wins.
      if (subtype.kind == kind && subtype.name == name) return &subtype;
    }
  }
  return nullptr;
}

Action Then(Action first, Action second) {
  return [first, second] {
    first();
    second();
  };
}

void LeadOn(Box& box, Action follow_up) {
  // Then keeps copies of both actions, so the result does not depend on the box, which is gone by
  // the time of the tap.
  if (!box.params.trg_accept) box.accept = Then(box.hide, follow_up);
}

void UseFreeTexts(Box& box, BoxKind kind) {
  const bool confirms = kind == BoxKind::kConfirmation;
  box.header = box.params.id_header.value_or(confirms ? "-empty-" : "str_int_dialog_common_information_top_header");
  box.description = box.params.id_description.value_or(confirms ? "_empty_" : "empty");
  box.param0 = box.params.param0;
  box.param1 = box.params.param1;
}

void UseOwnCloseText(Box& box) { box.close_text = Concat(kOkText, '_', box.subtype); }

void LockIn(Box& box) {
  box.closed_top = true;
  box.has_close_button = false;
}

void AskForFeedback(Box& box) {
  // The caller's acceptance moves to the second button before `accept` is overwritten below; in
  // the other order both buttons would refuse.
  box.second = {"yes", "str_int_dialog_common_confirmation_bot_yes_feedback", box.accept, kYesX};
  box.close_text = "str_int_dialog_common_confirmation_bot_quit_feedback";
  box.accept = box.reject;
  box.closed_top = true;
}

}  // namespace curio::boxes
