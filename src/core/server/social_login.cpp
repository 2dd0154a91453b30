/*
 * Plays the part of the account: login, logout and the choice between two saves. The state lies in
 * two records, the flags in the player's info and the account's copy of the save. OnLogin either
 * binds at once or offers the copy, and OnUseSave settles an offer by TakeOver or Bind. Once
 * bound, a logout refreshes the copy.
 */
#include "core/server/social_login.h"

#include "engine/documents/documents.h"
#include "game/ports/qm.h"

namespace curio::core {
namespace {

constexpr std::string_view kInfo = "player/info";

// The player's collections, without the account's copy.
Value PlayerCollections(const Value& snapshot) {
  // Leaving out the account's record keeps a copy from containing the previous copy, which would
  // grow with each Bind.
  Record collections;
  for (const auto& [name, records] : snapshot.Fields()) {
    if (name != SocialLogin::kAccountSave) collections.Set(name, records);
  }
  return collections;
}

}  // namespace

void SocialLogin::Connect() {
  Answer("Request_Social_LoginFacebook", &SocialLogin::OnLogin);
  Answer("Request_Social_LogoutFacebook", &SocialLogin::OnLogout);
  Listen("Event_Social_FacebookUseSave", &SocialLogin::OnUseSave);
  // What the core sends of its own accord, and every request that it answers.
  Qm<QmMessages>().IsDefined = [this](const std::string& event) {
    return event == "Event_Social_FacebookLogin" || messages().HasResponder(event);
  };
}

Value SocialLogin::OnLogin() {
  SetConnected(true);
  const Value account = records().Single(kAccountSave);
  // Worked out before Bind, which sets both the flag and the copy and would make this false.
  const bool offered = !IsBound() && account.IsSet();
  if (!offered) Bind();
  SendLater("Event_Social_FacebookSynchronized", Accepted());
  SendLater("Event_Social_FacebookLogin",
            Record{{"isPossibleUseSaveFromFacebook", offered}, {"name", account["name"]}, {"level", account["level"]}});
  return Accepted();
}

Value SocialLogin::OnLogout() {
  // An unbound save must not overwrite the account's copy, since the player has not chosen yet.
  if (IsBound()) Bind();
  SetConnected(false);
  SendLater("Event_Social_FacebookDisconnected", Record{});
  return Accepted();
}

void SocialLogin::OnUseSave(const Value& params) {
  // An answer counts just while an offer can stand: the save is unbound and a copy exists.
  if (IsBound() || !records().Single(kAccountSave).IsSet()) return;
  if (params["needUseFacebookSave"].Flag()) {
    TakeOver();
  } else {
    Bind();
  }
}

void SocialLogin::SetConnected(bool connected) {
  records().PutSingle(kInfo, Record{{"facebook", connected}});
  core().SaveSoon();
}

bool SocialLogin::IsBound() const { return records().Single(kInfo)["facebook_bound"].Flag(); }

void SocialLogin::Bind() {
  // Set before the snapshot, so that the copy itself carries the flag.
  records().PutSingle(kInfo, Record{{"facebook_bound", true}});
  const Value collections = PlayerCollections(documents().Snapshot());
  const Value info = records().Single(kInfo);
  records().PutSingle(kAccountSave,
                      Record{{"name", info["name"]}, {"level", info["level"]}, {"collections", collections}});
  core().SaveSoon();
}

// The game starts again on the account's save, which keeps its copy.
void SocialLogin::TakeOver() {
  const Value account = records().Single(kAccountSave);
  Value collections = PlayerCollections(account["collections"]);
  // PlayerCollections has filtered the account's record out, so it is put back from the current
  // documents before the restore.
  collections.Set(kAccountSave, documents().Snapshot()[kAccountSave]);
  documents().Restore(collections);
  // Written after Restore, which brings the copy's own info with it.
  records().PutSingle(kInfo, Record{{"facebook", true}, {"facebook_bound", true}});
  core().SaveNow();
  core().RequestRestart();
}

}  // namespace curio::core
