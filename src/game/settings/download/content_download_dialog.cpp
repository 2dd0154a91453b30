/*
 * Runs a content download behind a full-screen window. A request, after a size prompt where one is
 * needed, goes to the window queue; Show then resets the counters, subscribes to the model's
 * messages and calls the stored start action, in a level only once the game is saved. The messages
 * move the packet counters, which feed the bar, the percentage and the analytics. Beside them a
 * chain of phrases renews itself on a timer until Hide, and Close drops the subscriptions when the
 * window has gone.
 */
#include "game/settings/download/content_download_dialog.h"

#include <algorithm>

#include "base/random.h"
#include "engine/device.h"
#include "engine/time_events.h"
#include "game/loaders/content_loaders.h"
#include "game/ports/level_modules.h"
#include "game/ports/qm.h"
#include "game/ports/settings.h"
#include "game/runtime/cmn.h"
#include "game/runtime/modules.h"
#include "game/ui/window_queue.h"

namespace curio::settings {
namespace {

constexpr std::string_view kProgressPanel = "obj_dialog_content_download_progress";
constexpr std::string_view kPercentText = "txt_dialog_content_download_progress_bar_overal";
constexpr std::string_view kPhraseText = "txt_int_dialog_content_download_phrases";
constexpr std::string_view kPhraseToken = "content_download_timer";

constexpr std::int64_t kMegabyte = 1024 * 1024;
constexpr double kBackTile = 64;
constexpr double kPanelYInMenu = -100;
constexpr double kBarWidth = 544;
constexpr Seconds kFillTime = 0.1;
constexpr Seconds kPhraseFadeOut = 0.3;
constexpr Seconds kPhraseFadeIn = 0.2;

// `type` and a number from 1 make the string key, as in
// "str_int_dialog_content_download_phrases_4"; `hold` is the wait after the fade-in.
struct PhraseKind {
  std::string_view type;
  int count;
  Seconds hold;
};
constexpr PhraseKind kWaitPhrases{"phrases", 7, 3};
// For when no packet has arrived since the last phrase.
constexpr PhraseKind kExpectationPhrases{"expectation", 2, 7};

DownloadPhase PhaseOf(const Value& params) {
  return params["packet_type"].TextView() == "usual" ? DownloadPhase::kUsual : DownloadPhase::kMain;
}

}  // namespace

void ContentDownloadDialog::Init() {
  const double scale = cmn().GetInterfaceScale();
  const Vec2 tiles = cmn().screen().CoverScale(kBackTile);
  const Size screen = cmn().GetScreenSize();
  Find("spr_int_dialog_content_download_blackback").SetScale(tiles.x / scale, tiles.y / scale);
  window_.root().SetInputRect(Rect::Centered({screen.w / scale, screen.h / scale}));

  // A level switch can cut the last download's zoom-out short, and its Close with it.
  ListenToDownload(false);
  packets_done_ = packets_needed_ = 0;
  start_ = {};
  shown_in_menu_ = false;
  analytics_.Reset();
  SubscribeDirectly("Command_ContentDownload_UpdatePhrase", &ContentDownloadDialog::UpdatePhrase);
  SubscribeDirectly("Event_Application_InternetError", &ContentDownloadDialog::InternetError);

  SettingsOperations& operations = Int<SettingsOperations>();
  operations.DialogContentDownloadShow = [this](Action start, std::int64_t size_bytes) {
    DialogContentDownloadShow(start, size_bytes);
  };
  operations.DialogContentDownloadHide = [this] { Hide(); };
  operations.IsDialogContentDownloadShow = [this] { return shown_in_menu_; };
}

void ContentDownloadDialog::DialogContentDownloadShow(const Action& start, std::int64_t size_bytes) {
  // Only iOS asks first, and only about a size above zero; otherwise the download is accepted at
  // once.
  if (!device().IsIos() || size_bytes <= 0) return Accept(start);
  CommonDialogParams box;
  // Rounded up to whole megabytes: 1 byte gives 1, and 5 MB plus 1 byte gives 6.
  box.size = (size_bytes + kMegabyte - 1) / kMegabyte;
  prompts_.Ask(
      BoxKind::kChoose, "content_download", [this, start] { Accept(start); }, [this] { Refuse(); }, box);
}

void ContentDownloadDialog::Accept(const Action& start) {
  // The start action is stored when the queue runs `show`, not now, so a request that still waits
  // does not replace the action of the one on screen. An empty action keeps the stored one.
  const Action show = [this, start] {
    if (start) start_ = start;
    Show();
  };
  window_queue().AddWindowToQueue(name(), {show, [this] { Hide(); }});
  const auto* menu = modules().Find<MainMenuPort>("rm_menu");
  Find(kProgressPanel).SetY(menu && menu->IsShown() ? kPanelYInMenu : 0);
}

void ContentDownloadDialog::Refuse() {
  CommonDialogParams box;
  box.id_header = "str_int_dialog_common_information_top_header_rejectdownload";
  box.id_description = "str_int_dialog_common_information_mid_description_rejectdownload";
  box.trigger = [] {};
  prompts_.Show(BoxKind::kInformation, "rejectdownload", box);
}

void ContentDownloadDialog::Show() {
  packets_done_ = packets_needed_ = 0;
  UpdateProgressBar(DownloadPhase::kMain, /*animated=*/false);
  // Subscribed before the start action runs, so that messages sent from within it are heard.
  ListenToDownload(true);

  // With "rooms" loaded the player is in a level. The preparing panel stands during the save, and
  // loading begins from the save's callback.
  if (modules().IsLoaded("rooms")) {
    ShowPanel(/*preparing=*/true);
    cmn().levels().SaveGame([this] { StartLoading(); });
    return;
  }
  // Set on the menu path alone, so IsDialogContentDownloadShow answers false for a download in a
  // level.
  shown_in_menu_ = true;
  StartLoading();
  if (auto* menu = modules().Find<MainMenuPort>("rm_menu")) menu->HideTxtObjects();
}

void ContentDownloadDialog::ShowPanel(bool preparing) const {
  Find("obj_dialog_content_download_prepare").SetActive(preparing).SetVisible(preparing);
  Find(kProgressPanel).SetActive(!preparing).SetVisible(!preparing);
}

void ContentDownloadDialog::StartLoading() {
  ShowPanel(/*preparing=*/false);
  UpdatePhrase({});
  start_();
}

// The phrase chain is either waiting on its timer or fading, so both are stopped; a fade left
// running would schedule the next phrase. Subscriptions and counters stay until Close, which runs
// when the window has finished hiding.
void ContentDownloadDialog::Hide() {
  shown_in_menu_ = false;
  window_.Hide([this] { Close(); });
  time_events().Cancel(kPhraseToken);
  Find(kPhraseText).Stop(Channel::kAlpha);
}

void ContentDownloadDialog::Close() {
  Find("spr_int_window_blackback").SetAlpha(0).SetVisible(true);
  ListenToDownload(false);
  packets_done_ = packets_needed_ = 0;
}

void ContentDownloadDialog::ListenToDownload(bool on) {
  const auto listen = [this, on](std::string_view message, auto method) {
    if (on) {
      SubscribeToMessage(message, method);
    } else {
      UnsubscribeFromMessage(message, method);
    }
  };
  listen("Event_Content_StartDownload", &ContentDownloadDialog::OnStartDownload);
  listen("Event_Content_UpdateProgress", &ContentDownloadDialog::OnUpdateProgress);
  listen("Event_Content_StateSuccess", &ContentDownloadDialog::OnStateSuccess);
  listen("Event_Content_UpdatePacketInfo", &ContentDownloadDialog::OnUpdatePacketInfo);
  listen("Event_Content_LoadingComplete", &ContentDownloadDialog::OnLoadingComplete);
  listen("Event_Content_AllDownloadingComplete", &ContentDownloadDialog::OnAllDownloadingComplete);
}

void ContentDownloadDialog::OnStartDownload(const Value& params) {
  Qm<QmDevice>().LoadingWhell(true);
  // Later messages count only the packets that are left.
  if (packets_needed_ == 0) packets_needed_ = params["count_need"].Int();
  analytics_.Begin(PhaseOf(params));
  UpdateProgressBar(PhaseOf(params), /*animated=*/true);
}

// Bytes of another packet are the sign that the connection is back.
void ContentDownloadDialog::OnUpdateProgress(const Value& params) {
  const std::int64_t packet_size = params["count_need"].Int64();
  // An unset last size differs from any number, so the first message of the run clears the flag
  // too.
  if (last_packet_size_ != packet_size) connection_lost_ = false;
  last_packet_size_ = packet_size;
  ShowPacketName(params["packet_name"].Text());
}

void ContentDownloadDialog::OnStateSuccess(const Value& params) {
  // Sets the total if no start message has done so. Once it is 5, a later count of 4 leaves it at
  // 5.
  if (packets_needed_ == 0) packets_needed_ = params["count_need"].Int();
  ++packets_done_;
  UpdateProgressBar(PhaseOf(params), /*animated=*/true);
  CheckInitPacket(params["packet_name"].Text());
}

void ContentDownloadDialog::OnUpdatePacketInfo(const Value& params) { ShowPacketName(params["name"].Text()); }

void ContentDownloadDialog::OnLoadingComplete() {
  analytics_.Complete(DownloadPhase::kMain);
  ShowPacketName("");
  Hide();
}

void ContentDownloadDialog::OnAllDownloadingComplete() {
  // Complete ignores a phase that has not begun, so without usual packets only the whole is
  // reported here. That report makes the next Begin start a new set of milestones.
  analytics_.Complete(DownloadPhase::kUsual);
  analytics_.Complete(DownloadPhase::kWhole);
  Hide();
  Qm<QmDevice>().LoadingWhell(false);
}

void ContentDownloadDialog::InternetError() {
  connection_lost_ = true;
  // The news can come in a level that has not built this dialog.
  Find(kPercentText).IfPresent().SetText("str_int_dialog_content_download_reconnect").SetVisible(true);
}

void ContentDownloadDialog::UpdateProgressBar(DownloadPhase phase, bool animated) {
  // The cap keeps extra successes from pushing the bar past its end, and the minimum of 1 avoids a
  // division by zero while the total is unknown. With 3 of 8 packets, percent is 37.
  const int done = std::min(packets_done_, packets_needed_);
  const int needed = std::max(packets_needed_, 1);
  const int percent = 100 * done / needed;
  // The phase only picks the analytics key; the percentage covers the packets of both phases.
  analytics_.Progress(phase, percent);

  Find("txt_dialog_content_download_progress_bar_desc_overal").SetParam(0, packets_done_).SetParam(1, packets_needed_);
  if (connection_lost_) {
    InternetError();
  } else {
    Find(kPercentText).SetText("str_int_dialog_content_download_progress").SetParam(0, percent).SetVisible(true);
  }

  const Object fill = Find("grd_dialog_content_download_progress_bar_fill_overal");
  // The fill stands a full bar width to the left when empty and at 0 when full: 3 of 8 packets
  // give 204 - 544 = -340.
  const double x = kBarWidth * done / needed - kBarWidth;
  if (animated) {
    fill.AnimateTo(Channel::kX, x, kFillTime);
  } else {
    // A slide still running would overwrite the position set here.
    fill.Stop(Channel::kX).SetX(x);
  }
}

void ContentDownloadDialog::ShowPacketName(const std::string& packet) const {
  if (device().IsEditor())
    Find("txt_dialog_content_download_progress_bar_partial").SetParam(0, packet).SetVisible(true);
}

// In the game a room can be entered as soon as it has arrived.
void ContentDownloadDialog::CheckInitPacket(const std::string& packet) const {
  auto* rooms = modules().Find<RoomLoader>("rooms");
  if (rooms && GetObjectPrefix(packet) == "rm") rooms->LoadModRoom(packet);
}

void ContentDownloadDialog::UpdatePhrase(const Value& previous) {
  // Stalled means that no packet has arrived since the previous phrase had faded in. While that
  // lasts the two kinds alternate: with the count still at 3, a wait phrase held for 3 s is
  // followed by an expectation phrase held for 7 s, then by a wait phrase again.
  const bool stalled = previous["packet"].Int() == packets_done_;
  const PhraseKind kind =
      stalled && previous["type"].TextView() != kExpectationPhrases.type ? kExpectationPhrases : kWaitPhrases;
  const std::string phrase =
      Concat("str_int_dialog_content_download_", kind.type, '_', decoration().Int(1, kind.count));

  // Runs after the fade-in and records the packet count of that moment, not of the moment the
  // phrase was chosen. The scheduled message calls UpdatePhrase again, which keeps the chain
  // going.
  const Action hold = [this, kind] {
    time_events().Schedule(kPhraseToken, TimeBase::kSession, kind.hold, "Command_ContentDownload_UpdatePhrase",
                           Record{{"packet", packets_done_}, {"type", kind.type}});
  };
  const Object text = Find(kPhraseText).IfPresent();
  text.Animate(Channel::kAlpha, {{0, 1.0}, {kPhraseFadeOut, 0.0}}, [text, phrase, hold] {
    text.SetText(phrase).AnimateTo(Channel::kAlpha, 1.0, kPhraseFadeIn, Ease::kLinear, hold);
  });
}

}  // namespace curio::settings
