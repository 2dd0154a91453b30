/*
 * Simulates a download service driven by Tick: one download at a time advances by a step per
 * report period, and an update check is answered by a message. Progress is kept per packet name,
 * apart from the running download, so stopping or replacing a download loses none of it.
 */
#include "engine/packets.h"

#include <algorithm>
#include <utility>

#include "engine/messages.h"

namespace curio {
namespace {

constexpr double kReportPeriod = 0.1;
constexpr int kProgressReportsPerPacket = 8;

}  // namespace

bool Packets::IsReady(std::string_view name) const {
  const Packet* packet = Find(name);
  return packet && (packet->bundled || downloaded_.contains(name));
}

void Packets::Download(std::string_view name, ReportHandler on_report) {
  download_ = {std::string(name), std::move(on_report), kReportPeriod};
}

std::string Packets::Version(std::string_view component) const {
  const auto found = versions_.find(component);
  return found == versions_.end() ? std::string() : found->second;
}

void Packets::Tick(double seconds) {
  // At most one report comes of a tick, however long: the countdown restarts from the full period
  // and the excess is dropped.
  if (download_ && (download_->until_report -= seconds) <= 0) {
    download_->until_report = kReportPeriod;
    // A copy, since the last report ends the download and any report may start another.
    const ReportHandler on_report = download_->on_report;
    const DownloadReport report = AdvanceDownload();
    // Cleared before the handler is called, since clearing afterwards would wipe out a download
    // that the handler starts. The report holds its own copy of the name.
    if (report.status != DownloadStatus::kProgress && report.status != DownloadStatus::kUnpacking) download_.reset();
    on_report(report);
  }
  // The flag falls before the message goes out, so a check requested by one of its handlers waits
  // for the next tick.
  if (std::exchange(update_check_pending_, false)) {
    messages_.Send("Event_Content_ManifestUpdated", Record{{"changed", manifest_changed_}});
  }
}

Value Packets::Snapshot() const { return std::vector<std::string>(downloaded_.begin(), downloaded_.end()); }

void Packets::Restore(const Value& snapshot) {
  const std::vector<std::string> names = snapshot.Texts();
  downloaded_ = {names.begin(), names.end()};
}

const Packet* Packets::Find(std::string_view name) const {
  const auto found = std::ranges::find(list_, name, &Packet::name);
  return found == list_.end() ? nullptr : &*found;
}

DownloadReport Packets::AdvanceDownload() {
  const std::string& name = download_->packet;
  const Packet* packet = Find(name);
  if (!packet) return {name, DownloadStatus::kFailed};

  std::int64_t& present = present_sizes_[name];
  const auto report = [&](DownloadStatus status) { return DownloadReport{name, status, packet->size, present}; };
  const auto failure = failures_.lower_bound(name);
  // With a size of 800 the steps reach 404 after four reports, and 404 * 2 >= 800 makes the fifth
  // the failure. Extracting the entry uses it up, so the next attempt goes on from 404.
  if (failure != failures_.end() && failure->first == name && present * 2 >= packet->size) {
    return report(failures_.extract(failure).mapped());
  }
  if (present < packet->size) {
    // The added 1 keeps packets smaller than 8 bytes moving, where the division gives 0. For 800
    // bytes a step is 101, and the eighth is cut from 808 to 800.
    present = std::min(packet->size, present + packet->size / kProgressReportsPerPacket + 1);
    return report(DownloadStatus::kProgress);
  }
  // The first pass with everything present reports unpacking and sets the flag; the next one
  // reports success.
  if (!std::exchange(download_->unpacking, true)) return report(DownloadStatus::kUnpacking);
  downloaded_.insert(name);
  return report(DownloadStatus::kSuccess);
}

}  // namespace curio
