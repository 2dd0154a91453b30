#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "game/ports/boxes.h"

namespace curio::test {

// One subtype of the message box, and what each of its buttons does when the caller has given every action.
//
// An outcome names the button and then what follows a tap on it: the caller's actions that run, and "closes" if the box
// closes itself. A button that is not named cannot be tapped.
struct BoxCase {
  BoxKind kind;
  std::string subtype;
  std::string outcomes;
  std::optional<std::string> phone_outcomes = {};  // where they differ
};

inline std::string DialogOf(BoxKind kind) {
  constexpr const char* kKinds[] = {"confirmation", "impossible", "information", "choose"};
  return Concat("int_dialog_common_", kKinds[static_cast<int>(kind)]);
}

inline std::vector<BoxCase> AllBoxCases() {
  using enum BoxKind;
  std::vector<BoxCase> cases;
  const auto add = [&cases](BoxKind kind, std::string_view subtypes, const std::string& outcomes,
                            const std::optional<std::string>& phone_outcomes = {}) {
    for (const std::string& subtype : Split(subtypes, ' ')) cases.push_back({kind, subtype, outcomes, phone_outcomes});
  };
  const std::string pair = "bot_close: accept; top_exit: reject; ";
  const std::string single = "bot_close: accept; top_exit: accept; ";
  const std::string own_close = "bot_close: closes; top_exit: closes; ";

  add(kConfirmation,
      "updateavailable exitgame newgameclientavaliable updatefeature content_update buy buyall buyhotool craft "
      "hohintreload cooldown exitho empty delfriend addfollowing shipsend giftsend delete_friend",
      pair);
  add(kConfirmation, "netexit dublestart anotheruser", "bot_close: reject; bot_tryagain: accept; ",
      "bot_tryagain: accept; ");
  add(kConfirmation, "gameversionerror", single, "bot_close: accept; ");
  add(kConfirmation, "updatecontent contentsaveerror", "bot_close: accept; ");
  add(kConfirmation, "puzzle", "bot_close: accept closes; top_exit: reject closes; bot_cancel: reject closes; ");
  add(kConfirmation, "feedback invitefriend", "bot_close: reject; bot_yes: accept; ");
  add(kImpossible, "nomoney noenergy noitem alreadycontact", pair);
  add(kInformation, "temporary noquests nolevel nocomps locked exitpersonaltable", pair);
  add(kInformation,
      "noconnect savecorrupt purchase comeback nofacebookconnect giftsent noaddfriend nofindfriend change_name "
      "selectmaximumfriends",
      single);
  add(kInformation, "noaudio comingsoon nogiftsend nogifttoday nogiftsent notremovefriend", own_close);
  add(kInformation, "nowindowed", "bot_close: accept closes; top_exit: accept closes; ");
  add(kInformation, "cloudstatecorrupt downloaderror", single, "");
  add(kInformation, "newserverversion", single, "bot_close: accept; ");
  add(kInformation, "eventsupdated", "bot_close: accept; ");
  add(kInformation, "rejectdownload", "");
  add(kInformation, "empty", "bot_close: trigger; top_exit: trigger; ");
  add(kInformation, "nodelfriend", own_close + "bot_withdraw: withdraw; ");
  add(kInformation, "nodelfriendship", own_close + "bot_sendrequest: sendrequest; ");
  add(kInformation, "nodelinvited", own_close + "bot_remove: remove; ");
  add(kInformation, "facebookconnect", "top_exit: accept; ");
  add(kInformation, "giftsenderror", own_close);
  add(kChoose, "content_download delete_account1 delete_account2 amexist", "bot_yes: accept; bot_no: reject; ");
  return cases;
}

// Something for every text that any subtype fills in.
inline CommonDialogParams SampleBoxParams(std::string_view subtype) {
  CommonDialogParams params;
  params.id_header = "One more try?";
  params.id_description = "The last piece was so close. Have another go at the puzzle?";
  if (subtype == "rejectdownload") {
    params.id_header = "str_int_dialog_common_information_top_header_rejectdownload";
    params.id_description = "str_int_dialog_common_information_mid_description_rejectdownload";
  }
  params.id_btn = "Play";
  params.btn_cancel = true;
  params.price = params.price_total = params.comp_price = 12;
  params.currency = "essence";
  // A curio that a place gives: while nothing gives an item, its box offers no Find.
  params.item = "old_letter";
  params.item_name = params.tool_name = params.comp_name = "Magic wand";
  params.name = "Rosalind";
  params.character = "vampire";
  params.level = 9;
  params.ho_name = "ho_carriage";
  params.state = subtype == "downloaderror" ? "(Error: timeout)" : "all";
  params.state_version = "old";
  params.size = 48;
  params.packet_size = 47'000'001;
  params.error_type = "timeout";
  return params;
}

}  // namespace curio::test
