#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/access.h"
#include "game/models/content_needs.h"
#include "game/models/find_model.h"

namespace curio {

struct DownloadReport;

// Sees to it that content is on the device before it is used: the main packets before the game level may start, and
// later those that the player's next collection set needs. It reports through the "Event_Content_" messages.
class ContentModel : public DataModule {
 public:
  static constexpr std::string_view kName = "model_content";

  using DataModule::DataModule;

  void Init() override;

  // Fetches what the next collection set needs, or everything. Ends with "Event_Content_AllDownloadingComplete".
  void TryDownloadPackets(bool need_all = false);
  // These two work out anew what is pending.
  bool HasContentToDownload();
  // The megabytes still missing for a collection set.
  double GetContentSize(std::string_view key = kAllContent);
  bool NeedResume() const { return !pending_.empty(); }

 private:
  enum class RunType { kMain, kUsual };

  void OnServiceReady();
  void OnMenuReady();
  void OnManifestUpdated(const Value& params);
  bool IsReadyToAsk() const { return service_ready_ && menu_ready_; }

  void CheckMainPackets();
  void CheckFurtherPackets();
  void CollectPending(const PacketNames& wanted);
  void CollectFurtherPending();
  void OfferRun(RunType type, Action check_again);

  void DownloadNext(RunType type);
  void OnReport(RunType type, const DownloadReport& report);
  void EndRun(RunType type);
  void ContentReady();
  void AllDownloaded();
  Value RunState(RunType type) const;

  ContentNeeds needs_{context()};
  std::vector<std::string> pending_;
  std::int64_t pending_size_ = 0;
  bool downloading_ = false;
  bool service_ready_ = false;
  bool menu_ready_ = false;
  bool content_ready_ = false;
  bool download_requested_ = false;
  bool need_all_ = false;
  bool further_check_due_ = false;
  std::optional<Value> kept_manifest_answer_;
};

}  // namespace curio
