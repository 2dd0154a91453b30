// The refusals, and the notices that only inform.

#include "game/boxes/common/subtype.h"

namespace curio::boxes {
namespace {

using enum BoxKind;
using enum Buttons;

// Only a lack of essence gets this far: coins and diamonds have a dialog of their own.
void NoEssence(Box& box) {
  box.header = "str_int_dialog_common_impossible_top_header_noessence";
  box.description = "str_int_dialog_common_impossible_mid_description_noessence";
  box.close_text = "str_int_dialog_common_impossible_noessence_bot_close";
  LeadOn(box, [&game = box.game] { game.OpenInventoryForEssence(); });
}

void NoEnergy(Box& box) {
  LeadOn(box, [&game = box.game] { game.OpenLaboratoryForEnergy(); });
}

void NoItem(Box& box) {
  box.param0 = box.game.Text("str_item_" + box.params.item);
  box.close_text = "str_int_dialog_common_impossible_noitem_bot_close";
  LeadOn(box, [&game = box.game, item = box.params.item] { game.LeadToItem(item); });
  if (box.game.CanLeadToItem(box.params.item)) return;
  // While nothing gives the item, a Find would close the box and lead nowhere: the box says that the item is yet to
  // come, and its top exit alone closes it. A giver who comes while it shows, as the keymaster does at the room
  // button's lesson, brings the Find.
  const BoxContent found = static_cast<const BoxContent&>(box);
  box.description += "_later";
  box.has_close_button = false;
  box.game.WatchForItem(box.params.item, [&window = box.window, found] {
    if (window.IsShown()) window.Refill(found);
  });
}

void Blank(Box& box) { UseFreeTexts(box, kInformation); }

void NoQuests(Box& box) { box.description = box.game.NoQuestsText(box.params.character); }

void NoLevel(Box& box) {
  if (!box.params.from.empty()) box.description += "_" + box.params.from;
  box.param0 = box.params.level + 1;
}

void Purchase(Box& box) {
  if (!box.params.state.Flag()) box.description += "_failed";
}

void ExitPersonalTable(Box& box) {
  if (!box.params.trg_reject) box.reject = box.accept;
}

constexpr CommonDialogSubtype kSubtypes[] = {
    {kImpossible, "nomoney", kAcceptReject, NoEssence},
    {kImpossible, "noenergy", kAcceptReject, NoEnergy},
    {kImpossible, "noitem", kAcceptReject, NoItem},
    {kInformation, "empty", kTrigger, Blank},
    {kInformation, "temporary", kAcceptReject},
    {kInformation, "noquests", kAcceptReject, NoQuests},
    {kInformation, "nolevel", kAcceptReject, NoLevel},
    {kInformation, "nocomps", kAcceptReject},
    {kInformation, "locked", kAcceptReject},
    {kInformation, "purchase", kAccept, Purchase},
    {kInformation, "comingsoon", kOwnClose},
    {kInformation, "comeback", kAccept},
    {kInformation, "exitpersonaltable", kAcceptReject, ExitPersonalTable},
    {kChoose, "amexist", kAcceptReject},
};

}  // namespace

Subtypes NoticeSubtypes() { return kSubtypes; }

}  // namespace curio::boxes
