#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace curio {

class Messages;

struct Packet {
  std::string name;
  std::int64_t size = 0;  // In bytes.
  bool bundled = true;    // Came with the game, and so needs no download.
};

enum class DownloadStatus { kProgress, kUnpacking, kSuccess, kFailed, kSaveError };

struct DownloadReport {
  std::string packet;
  DownloadStatus status = DownloadStatus::kProgress;
  std::int64_t full_size = 0;
  std::int64_t present_size = 0;
};

using FeatureList = std::map<std::string, bool, std::less<>>;

// The content service: packets, component versions and the feature list. The game core supplies what it offers. Its
// downloads move no bytes, but take time, report on later ticks and can be made to fail.
class Packets {
 public:
  using ReportHandler = std::function<void(const DownloadReport&)>;

  explicit Packets(Messages& messages) : messages_(messages) {}

  const std::vector<Packet>& list() const { return list_; }
  bool IsReady(std::string_view name) const;
  bool HasFreeSpace(std::int64_t bytes) const { return bytes <= free_space_; }

  // Replaces the running download. The last report is success, failure or a save error; after either of the last two,
  // a new download of that packet goes on from where it was.
  void Download(std::string_view name, ReportHandler on_report);
  void StopDownload() { download_.reset(); }

  // Answered on a later tick by "Event_Content_ManifestUpdated" {changed}.
  void CheckForUpdates() { update_check_pending_ = true; }

  // Of "game", "server" or "content"; empty for another.
  std::string Version(std::string_view component) const;
  bool IsNewClientAvailable() const { return new_client_available_; }
  const FeatureList& features() const { return features_; }

  // What the service offers.
  void SetList(std::vector<Packet> list) { list_ = std::move(list); }
  void SetVersion(std::string component, std::string version) { versions_[std::move(component)] = std::move(version); }
  void SetFeature(std::string name, bool on) { features_[std::move(name)] = on; }
  void SetFreeSpace(std::int64_t bytes) { free_space_ = bytes; }
  void SetNewClientAvailable(bool available) { new_client_available_ = available; }
  void SetManifestChanged(bool changed) { manifest_changed_ = changed; }
  // The next download of the packet breaks off half way, with `kFailed` or `kSaveError`.
  void FailOnce(std::string name, DownloadStatus failure) { failures_.emplace(std::move(name), failure); }

  void Tick(double seconds);

  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  struct RunningDownload {
    std::string packet;
    ReportHandler on_report;
    double until_report = 0;
    bool unpacking = false;
  };

  const Packet* Find(std::string_view name) const;
  DownloadReport AdvanceDownload();

  Messages& messages_;
  std::vector<Packet> list_;
  std::set<std::string, std::less<>> downloaded_;
  std::map<std::string, std::int64_t, std::less<>> present_sizes_;
  std::multimap<std::string, DownloadStatus, std::less<>> failures_;
  std::optional<RunningDownload> download_;
  std::int64_t free_space_ = std::numeric_limits<std::int64_t>::max();
  bool update_check_pending_ = false;
  bool manifest_changed_ = false;
  bool new_client_available_ = false;
  std::map<std::string, std::string, std::less<>> versions_;
  FeatureList features_;
};

}  // namespace curio
