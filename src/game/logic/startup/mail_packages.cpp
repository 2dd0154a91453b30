/*
 * Decides whether a player is owed one of two gift letters and hands the letter to the mail model.
 * The Init methods hook both checks to the end of loading, and the new player's check is also
 * tried on level-ups until it passes once. A check that passes leads to a Send method, which reads
 * the gift list from the logic settings, and both of these end in SendLetter. Owned gifts are what
 * hold a letter back, so item counts are asked before sending.
 */
#include "game/logic/startup/mail_packages.h"

#include "base/text.h"
#include "engine/clock.h"
#include "engine/trace.h"
#include "game/database/event_queries.h"
#include "game/database/item_queries.h"
#include "game/database/player_queries.h"
#include "game/database/settings_queries.h"
#include "game/models/find_model.h"
#include "game/models/mail_model.h"
#include "game/runtime/event_bus.h"

namespace curio {

// Subscribes twice because the needed level may already be reached when loading ends, or come
// later in play.
void MailPackages::InitPackageNewPlayer() {
  newplayer_was_added_ = false;
  bus().AddSubscriber(
      "loading:complete", [this] { ChekPackageNewPlayer(); }, Once::kYes);
  SubscribeToMessage("Event_Logic_PlayerLevelUp", &MailPackages::ChekPackageNewPlayer);
}

void MailPackages::InitPackageBirthday10() {
  bus().AddSubscriber(
      "loading:complete", [this] { ChekPackageBirthday10(); }, Once::kYes);
}

void MailPackages::GivePackageNewPlayer() {
  const int man = database().items().GetItemCount("man");
  const int woman = database().items().GetItemCount("woman");
  trace().Write(Concat("[GivePackageNewPlayer] item_count_man: ", man, " item_count_woman: ", woman));
  // One missing avatar is enough: with man 1 and woman 0 the letter still goes out.
  if (man < 1 || woman < 1) SendMailPackageNewPlayer();
}

void MailPackages::ChekPackageNewPlayer() {
  // Without the setting there is no level to compare with, so nothing is sent and the level-up
  // subscription stays.
  const std::optional<int> need_level = database().settings().GetLogicSettings("package_newplayer_needlevel").AsInt();
  if (newplayer_was_added_ || !need_level || database().player().GetPlayerLevel() < *need_level) return;
  // Closes the check before the gift is decided, so later level-ups do not repeat it, even if both
  // avatars turn out to be owned.
  newplayer_was_added_ = true;
  UnsubscribeFromMessage("Event_Logic_PlayerLevelUp", &MailPackages::ChekPackageNewPlayer);
  GivePackageNewPlayer();
}

void MailPackages::ChekPackageBirthday10() {
  const SettingsQueries& settings = database().settings();
  const Value time_range = settings.GetLogicSettings("package_birthday10_time_range");
  const Timestamp now = clock().Now();
  // Both ends are exclusive: in a range from 100 to 200, the moment 150 passes, while 100 and 200
  // do not.
  if (now <= time_range.At(0).Int64() || now >= time_range.At(1).Int64()) return;
  const std::string event = database().events().GetActiveEvent().value_or("noevent");
  if (event != settings.GetLogicSettings("package_birthday10_needevent").Text()) return;

  const Value items = settings.GetLogicSettings("package_birthday10_items");
  for (const Value& entry : items.Items()) {
    const std::string item = entry["item"].Text();
    // Coins and diamonds prove nothing about this gift, so they are passed over. One other item
    // that is already owned stops the whole letter.
    if (item != "coin" && item != "diamond" && database().items().GetItemCount(item) > 0) return;
  }
  SendMailPackageBirthday10();
}

void MailPackages::SendMailPackageNewPlayer() {
  trace().Write("[SendPackageNewPlayer]");
  const Value avatars = List{Record{{"item", "man"}, {"count", 1}}, Record{{"item", "woman"}, {"count", 1}}};
  SendLetter("package_newplayer", database().settings().GetLogicSettings("package_newplayer_items", avatars));
}

void MailPackages::SendMailPackageBirthday10() {
  trace().Write("[SendPackageBirthday10]");
  SendLetter("package_birthday10", database().settings().GetLogicSettings("package_birthday10_items"));
}

// The package name is both the creator key, by which older letters are deleted, and the stem of
// the text keys: "package_newplayer" gives "#mail_package_newplayer_header#".
void MailPackages::SendLetter(const std::string& package, const Value& items) {
  MailModel* mail = FindModel<MailModel>(modules());
  if (!mail) return;
  std::vector<MailAttachment> attachments;
  for (const Value& entry : items.Items()) attachments.push_back({entry["item"].Text(), entry["count"].Int()});
  mail->DeleteAllMessagesByCreator(package);
  mail->CreateLocalMessage(mail->GetInfoGameSenderMail(), Concat("#mail_", package, "_header#"),
                           Concat("#mail_", package, "_message_text#"), attachments, package);
}

}  // namespace curio
