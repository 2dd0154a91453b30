#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/settings/download/download_analytics.h"
#include "game/settings/prompts.h"
#include "game/ui/access.h"
#include "game/ui/dialog_window.h"

namespace curio::settings {

// Covers the screen while the content model downloads packets, in the menu or in the game. It starts the download,
// follows the model's messages and closes at their end; the player cannot close it.
class ContentDownloadDialog : public UiModule {
 public:
  using UiModule::UiModule;

  void Init() override;

 private:
  void DialogContentDownloadShow(const Action& start, std::int64_t size_bytes);
  void Accept(const Action& start);
  void Refuse();

  void Show();
  void ShowPanel(bool preparing) const;
  void StartLoading();
  void Hide();
  void Close();

  void ListenToDownload(bool on);
  void OnStartDownload(const Value& params);
  void OnUpdateProgress(const Value& params);
  void OnStateSuccess(const Value& params);
  void OnUpdatePacketInfo(const Value& params);
  void OnLoadingComplete();
  void OnAllDownloadingComplete();
  void InternetError();

  void UpdateProgressBar(DownloadPhase phase, bool animated);
  void ShowPacketName(const std::string& packet) const;
  void CheckInitPacket(const std::string& packet) const;
  // `previous` is the record {packet, type} of the phrase before, or nothing.
  void UpdatePhrase(const Value& previous);

  DialogWindow window_{context(), "int_dialog_content_download"};
  Prompts prompts_{context()};
  DownloadAnalytics analytics_{context()};
  Action start_;
  bool shown_in_menu_ = false;
  int packets_done_ = 0;
  int packets_needed_ = 0;
  // These two last for the run.
  bool connection_lost_ = false;
  std::optional<std::int64_t> last_packet_size_;
};

}  // namespace curio::settings
