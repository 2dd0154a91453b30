/*
 * Turns the progress of a download into log events and sends each once per phase. `sent_`
 * remembers what has gone out, and the first Begin after the whole phase has completed clears it.
 */
#include "game/settings/download/download_analytics.h"

#include <utility>

#include "game/ports/qm.h"

namespace curio::settings {
namespace {

constexpr int kThresholds[] = {25, 50, 75};

}  // namespace

void DownloadAnalytics::Begin(DownloadPhase phase) {
  if (sent_[DownloadPhase::kWhole].complete) Reset();
  for (const DownloadPhase begun : {DownloadPhase::kWhole, phase}) {
    if (!std::exchange(sent_[begun].begin, true)) Send(begun, "begin");
  }
}

void DownloadAnalytics::Progress(DownloadPhase phase, int percent) {
  int& reached = sent_[phase].threshold;
  // A jump sends each threshold that it passes, which needs the array in rising order: from 0 to
  // 80 percent gives 25, 50 and 75, and a repeat gives nothing.
  for (const int threshold : kThresholds) {
    if (threshold <= reached || threshold > percent) continue;
    reached = threshold;
    Send(phase, Concat(threshold, "_complete"));
  }
}

void DownloadAnalytics::Complete(DownloadPhase phase) {
  Sent& sent = sent_[phase];
  if (sent.begin && !std::exchange(sent.complete, true)) Send(phase, "complete");
}

void DownloadAnalytics::Send(DownloadPhase phase, std::string_view milestone) const {
  Qm<QmLog>().Send(Concat("technical.download_", static_cast<int>(phase), '.', milestone, '.'), Record{{"v", 0}});
}

}  // namespace curio::settings
