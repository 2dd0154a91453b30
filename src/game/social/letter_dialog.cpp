#include "game/social/letter_dialog.h"

#include "engine/strings.h"
#include "game/database/avatar_queries.h"
#include "game/database/player_queries.h"
#include "game/database/social_queries.h"
#include "game/models/mail_model.h"
#include "game/ports/social.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio::social {
namespace {

constexpr char kText[] = "ted_dialog_letter_text";
constexpr char kSubject[] = "Letter from friend";

}  // namespace

void LetterDialog::Init() {
  shown_ = start_empty_ = false;
  recipient_.reset();
  window_.Init([this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_letter_exit", [this] { Hide(); });
  taps().SetTapTrigger("btn_int_dialog_letter_send", [this] { Send(); });
  taps().SetTapTrigger("btn_int_dialog_letter_clear", [this] { ClearMessage(); });

  SocialOperations& social = Int<SocialOperations>();
  social.DialogLetterShow = [this](const Value& data) {
    if (!window_.IsOpen()) window_.Show([this, data] { Show(data); });
  };
  social.DialogLetterHide = [this] { Hide(); };
  social.IsDialogLetterShowed = [this] { return shown_; };
}

void LetterDialog::Show(const Value& data) {
  if (!data["to_userId"].AsText() || !data["to_userName"].AsText()) return Hide();
  // An id that is no whole number leaves the recipient unset, and nothing can be sent.
  const std::optional<double> number = data["to_userId"].AsNumber();
  const std::optional<std::int64_t> id = number && *number == static_cast<double>(static_cast<std::int64_t>(*number))
                                             ? std::optional(static_cast<std::int64_t>(*number))
                                             : std::nullopt;
  if (id != recipient_ || start_empty_) ClearMessage();
  start_empty_ = false;
  shown_ = true;
  recipient_ = id;
  const std::optional<PlayerInfo> player = database().player().GetPlayerInfo();
  Find("tad_int_dialog_letter_from_name").SetRawText(player ? player->name : "");
  if (!FriendInfo_Show(data["to_userId"])) {
    // Without a record the block shows whom the letter goes to, and nothing of anyone before.
    Find("tad_int_dialog_letter_to_user_player_name").SetRawText(data["to_userName"].Text());
    Find("txt_int_dialog_letter_to_user_player_id").SetRawText(cmn().info().FormatIdByOS(data["to_userId"].Text()));
  }
}

bool LetterDialog::FriendInfo_Show(const Value& user_id) {
  const Value info = user_id.AsNumber() ? database().social().GetFriendInfo(user_id.Int64()) : Value();
  const bool known = info.IsRecord();
  Find("obj_int_dialog_letter_to_user_avatar").SetVisible(known);
  if (!known) return false;
  Find("tad_int_dialog_letter_to_user_player_name").SetRawText(info["name"].Text());
  const Object id_line = Find("txt_int_dialog_letter_to_user_player_id");
  if (user_id.Int64() == kBotFriendId) {
    // Its name is filled in as it is, neither looked up nor read as markup.
    id_line.SetRawText(strings().Get("str_int_social_friends_john_tip", {info["name"].Text()}));
  } else {
    // As players see ids everywhere else: with the platform's letter before the digits.
    id_line.SetRawText(cmn().info().FormatIdByOS(std::to_string(user_id.Int64())));
  }
  // Levels are kept from 0 and shown from 1, as the social screen, the friend search and the letters show them.
  Find("txt_int_dialog_letter_to_user_avatar_level_count").SetNumber(info["level"].Int() + 1);

  const std::string photo = info["photo"].Text();
  const bool still = database().avatars().GetAvatarTypeRes(photo) == "spr";
  const Object picture = Find("spr_int_dialog_letter_to_user_avatar_icon");
  const Object animated = Find("anm_int_dialog_letter_to_user_avatar_icon");
  picture.SetVisible(still);
  animated.SetVisible(!still);
  if (still) {
    picture.SetResource(database().avatars().GetAvatarResIcon(photo).value_or(""));
  } else {
    animated.SetResource(database().avatars().GetAvatarResIcon(photo, "anim").value_or(""))
        .SetClip("DoAnim")
        .SetPlaying(true);
  }
  return true;
}

void LetterDialog::Send() {
  window_.root().SetInput(false);
  const std::string text = Find(kText).text();
  if (text.empty() || !recipient_) {
    window_.root().SetInput(true);
    return;
  }
  if (auto* mail = FindModel<MailModel>(modules())) mail->CreateServerMessage(*recipient_, kSubject, text);
  Hide(/*clear=*/true);
}

void LetterDialog::Hide(bool clear) {
  shown_ = false;
  start_empty_ = clear;
  window_.Hide([this, clear] {
    if (clear) ClearMessage();
  });
}

void LetterDialog::ClearMessage() { Find(kText).SetText("  ").SetText(""); }

}  // namespace curio::social
