#include "core/launch.h"

#include <utility>

#include "base/random.h"
#include "engine/documents/documents.h"
#include "engine/network.h"
#include "engine/packets.h"

namespace curio::core {
namespace {

constexpr char kGameVersion[] = "1.0.0";
constexpr char kContentVersion[] = "1.0";
constexpr char kServerVersion[] = "offline";

constexpr char kAccount[] = "local/account";
constexpr int kLowestUserId = 1'000'000;
constexpr int kHighestUserId = 9'999'999;

}  // namespace

void Launch::Connect() {
  Listen("Event_Menu_LoadingComplete", &Launch::OnMenuLoaded);
  Listen("Event_Content_LoadingComplete", &Launch::OnContentLoaded);
  Listen("Event_Content_ManifestUpdated", &Launch::ReportDamagedSave);
  packets().SetVersion("game", kGameVersion);
  packets().SetVersion("content", kContentVersion);
  packets().SetVersion("server", kServerVersion);
}

void Launch::Start() {
  SignIn();
  // The game layer starts after the core, so it is listening by the first tick.
  if (core().IsNewPlayer()) SendLater("Event_FirstInstall");
  SendLater("Event_Parts_Ready");
}

void Launch::SignIn() {
  Value user_id = documents().Run(DbQuery::Find(kAccount).Select("user_id")).result;
  if (user_id.IsNothing()) {
    user_id = random().Int(kLowestUserId, kHighestUserId);
    documents().Run(DbQuery::Insert(kAccount, Record{{"user_id", user_id}}));
  }
  network().SetUserId(user_id.Int64());
}

void Launch::OnMenuLoaded() {
  menu_waiting_ = true;
  CompleteIfReady();
}

void Launch::OnContentLoaded() {
  content_loaded_ = true;
  CompleteIfReady();
}

void Launch::CompleteIfReady() {
  if (content_loaded_ && std::exchange(menu_waiting_, false)) SendLater("Event_Application_LoadingComplete");
}

// After the menu's update check: its answer takes the waiting screen down, and the menu would go on under the notice.
void Launch::ReportDamagedSave() {
  if (!core().WasSaveDamaged() || std::exchange(damage_reported_, true)) return;
  // With nothing recovered the player starts anew, and is told where the damaged files are.
  const std::string& kept_in = core().LostSaveKeptIn();
  SendLater("Event_Application_StateCorrupted", kept_in.empty() ? Value() : Value(Record{{"kept_in", kept_in}}));
}

}  // namespace curio::core
