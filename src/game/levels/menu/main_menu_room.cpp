#include "game/levels/menu/main_menu_room.h"

#include <algorithm>
#include <utility>

#include "engine/device.h"
#include "engine/documents/documents.h"
#include "engine/sound.h"
#include "engine/trace.h"
#include "game/ports/devtools.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/taps.h"

namespace curio::levels {
namespace {

constexpr Seconds kFadeTime = 0.5;
constexpr Seconds kMessageTime = 2;
constexpr Seconds kContinueTime = 0.03;
constexpr Seconds kNoticeCheckTime = 0.1;
constexpr int kMessageCount = 3;
constexpr Color kBlack = Color::Grey(0);
constexpr Color kWhite = Color::Grey(1);

constexpr std::string_view kFolder = "assets/content/levels/menu/rm_menu/";

struct Look {
  std::string_view event;
  std::string_view background;
  std::string_view animation;
  std::string_view clip;
  std::string_view logo;  // empty for none
  bool particles;
};

constexpr Look kEverydayLook = {"noevent", "back", "", "", "logo", true};
constexpr Look kSeasonalLooks[] = {
    {"christmas", "back1", "anims/rm_menu_static1", "butterfly", "logo", true},
    {"spring", "back2", "anims/rm_menu_static2", "butterfly", "", false},
    {"halloween", "back3", "anims/rm_menu_halloween", "func_0597", "logo_halloween", false},
    {"birthday", "back5", "anims/rm_menu_20years_tw", "static", "logo", false},
};

// Reads the player's events directly: the named queries know of none until the content is ready.
const Look& ActiveLook(Documents& documents) {
  const Value events = documents.Run(DbQuery::FindAll("player/events")).result;
  for (const Value& event : events.Items()) {
    if (!event["isActive"].Flag()) continue;
    const Look* look = std::ranges::find(kSeasonalLooks, event["name"].TextView(), &Look::event);
    return look == std::end(kSeasonalLooks) ? kEverydayLook : *look;
  }
  return kEverydayLook;
}

}  // namespace

void MainMenuRoom::Init() {
  Find("rm_menu").SetHandler(Trigger::kBeforeOpen, [this] { PreOpen(); });
  Find("rm_menu").SetHandler(Trigger::kOpened, [this] { Open(); });
  taps().SetTapTrigger("obj_menu_tap", [this] { Hide(); });
  Find("txt_menu_tap").Loop(Channel::kScale, {{0, 1.0}, {1, 1.1}, {2, 1.0}});
  Find("txt_menu_user_id").SetText("");
  shown_ = false;
  texts_.reset();
}

void MainMenuRoom::GetUserId() {
  const std::string id = cmn().info().GetUserId();
  if (id.empty() || !Find("rm_menu").Exists() || std::exchange(id_shown_, true)) return;
  Find("txt_menu_user_id").SetText("ID " + cmn().info().FormatIdByOS(id));
  UpdateInfoGame();
}

void MainMenuRoom::HideTxtObjects() {
  if (!texts_) return;
  // The game level has no such texts.
  texts_->shown.IfPresent().SetVisible(false);
  texts_->next.IfPresent().SetVisible(false);
}

void MainMenuRoom::PreOpen() {
  shown_ = true;
  ApplySeasonalLook();
  Find("rm_menu").SetColor(kBlack);
  Find("obj_menu_taptocontinue").SetColor(kBlack).SetVisible(false);
}

void MainMenuRoom::Open() {
  Find("rm_menu").Animate(Channel::kColor, {{0, kBlack}, {kFadeTime, kWhite}}, [this] { OnFadedIn(); });
  UpdateInfoGame();
  GetUserId();
}

void MainMenuRoom::OnFadedIn() {
  continue_ = false;
  message_number_ = 0;
  texts_ = {Find("txt_menu_loading_1"), Find("txt_menu_loading_2")};
  SubscribeDirectly("Event_Application_CloudStateCorrupted", &MainMenuRoom::CloudStateCorrupted);
  SubscribeDirectly("Event_Application_StateCorrupted", &MainMenuRoom::StateCorrupted);
  error_ = modules().Find<MenuLevelPort>("menu")->GetStateInternet();
  if (!sound().HasOutput()) boxes_.Show(BoxKind::kInformation, "noaudio");

  MessageSend("Event_Menu_LoadingComplete");
  cmn().waiting().SetWaitingCloseState(true);
  Wait([this] {
    cmn().waiting().SetWaitingCloseState(false);
    ShowNextLoadingMsg();
  });
}

// An animation in the room rather than a timer outside it, so that the waiting screen holds the menu up.
void MainMenuRoom::Wait(Action then) {
  Find("obj_menu_loading").AnimateTo(Channel::kColor, kWhite, kMessageTime, Ease::kLinear, std::move(then));
}

void MainMenuRoom::ShowNextLoadingMsg() {
  auto& [shown, next] = *texts_;
  if (continue_) {
    shown.Stop(Channel::kAlpha).SetAlpha(0);
    next.Stop(Channel::kAlpha).SetAlpha(0);
    ShowTapToContinue();
    return;
  }

  Wait([this] { ShowNextLoadingMsg(); });
  if (!error_) message_number_ = message_number_ % kMessageCount + 1;
  const std::string message = error_ ? "str_loading_error" : Concat("str_loading_", message_number_);
  if (shown.text() == message) return;

  shown.Animate(Channel::kAlpha, {{0, 1.0}, {kFadeTime, 0.0}});
  next.SetText(message).Animate(Channel::kAlpha, {{0, 0.0}, {kFadeTime, 1.0}});
  std::swap(shown, next);
}

void MainMenuRoom::ShowTapToContinue() {
  const Object group = Find("obj_menu_taptocontinue").SetVisible(true);
  Find("obj_menu_loading").Animate(Channel::kAlpha, {{0, 1.0}, {kContinueTime, 0.0}});
  // Inside the editor the menu waits for a tap, so that its way into the self-test can be taken.
  if (device().IsEditor()) {
    group.AnimateTo(Channel::kColor, kWhite, kContinueTime);
    Find("obj_menu_tap").SetInput(true);
    return;
  }
  group.AnimateTo(Channel::kColor, kWhite, kContinueTime, Ease::kLinear, [this] { HideOnceRead(); });
}

// The level switch would sweep away a notice that still stands, such as the one about a missing sound device, and the
// click meant for its button would then fall on whatever the game shows next: once the story card takes taps, on the
// card, which would lead on with the story unread. So the menu goes on only once no notice stands over it.
void MainMenuRoom::HideOnceRead() {
  if (!boxes_.IsOnTop(BoxKind::kInformation)) return Hide();
  Find("obj_menu_taptocontinue").AnimateTo(Channel::kColor, kWhite, kNoticeCheckTime, Ease::kLinear, [this] {
    HideOnceRead();
  });
}

void MainMenuRoom::Hide() {
  shown_ = false;
  Find("rm_menu").SetInput(false).Animate(Channel::kColor, {{0, kWhite}, {kFadeTime, Ease::kIn, kBlack}}, [this] {
    cmn().SetCursorType(CursorType::kDefault);
    if (auto* review = modules().Find<ReviewPort>("review")) review->UnsubscribeCheatKeyPressed();
    cmn().levels().LevelSwitch("level1");
  });
}

void MainMenuRoom::ApplySeasonalLook() {
  const Look& look = ActiveLook(documents());
  Find("rm_menu").SetResource(Concat(kFolder, look.background));
  Find("pfx_menu_logo").SetVisible(look.particles);
  const Object logo = Find("spr_menu_logo").SetVisible(!look.logo.empty());
  if (!look.logo.empty()) logo.SetResource(Concat(kFolder, look.logo));
  if (!look.animation.empty()) Find("anm_menu_static").SetResource(Concat(kFolder, look.animation)).LoopClip(look.clip);
}

void MainMenuRoom::UpdateInfoGame() {
  const BuildInfo& info = cmn().info();
  Find("txt_menu_version_server").SetText(info.ServerLine());
  Find("txt_menu_version_game_client").SetText("client:  " + info.GetVersionGame());
  Find("txt_menu_version_game_content").SetText("content:  " + info.GetVersionContent());
  if (!std::exchange(info_traced_, true)) {
    trace().Write(Concat("[Info] client: ", info.GetVersionGame(), " | content: ", info.GetVersionContent(),
                         " | host_content: ", info.GetUrlContent(), " | server: ", info.GetVersionServer(),
                         " | host_server: ", info.GetUrlServer(), " | "));
  }
  // The player's events may have arrived since the room opened.
  ApplySeasonalLook();
}

void MainMenuRoom::CloudStateCorrupted() {
  UnsubscribeFromMessage("Event_Application_CloudStateCorrupted", &MainMenuRoom::CloudStateCorrupted);
  modules().Find<MenuLevelPort>("menu")->UnsubscribeInternetError();
  ReportDamage("cloudstatecorrupt", [this] { boxes_.DismissAndQuit(BoxKind::kInformation); });
}

void MainMenuRoom::StateCorrupted(const Value& params) {
  UnsubscribeFromMessage("Event_Application_StateCorrupted", &MainMenuRoom::StateCorrupted);
  // A save of which nothing could be recovered begins anew: the notice says so, and where the damaged files are.
  const std::string kept_in = params["kept_in"].Text();
  ReportDamage(
      kept_in.empty() ? "savecorrupt" : "savelost", [this] { boxes_.Dismiss(BoxKind::kInformation); }, kept_in);
}

void MainMenuRoom::ReportDamage(const std::string& subtype, Action accept, const std::string& where) {
  GetUserId();
  // An open notice, such as the one about sound, would swallow this box and leave the waiting screen up for good.
  boxes_.HideIfOpen(BoxKind::kInformation);
  cmn().WaitingShow();
  CommonDialogParams box;
  if (!where.empty()) box.param0 = where;
  box.trg_accept = std::move(accept);
  boxes_.Queue(BoxKind::kInformation, subtype, box);
}

}  // namespace curio::levels
