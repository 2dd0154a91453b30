/*
 * Works out which packets are missing, offers their download in a dialog and fetches them one at a
 * time. A check fills pending_ through CollectPending, OfferRun asks the player, and DownloadNext
 * and OnReport then take turns until the list is empty and EndRun closes the run. A main run ends
 * by loading the database and starting the application; a usual run ends by telling the menu that
 * everything has arrived. Both kinds share pending_ and downloading_. Main packets are checked
 * once the service and the menu have both reported.
 */
#include "game/models/content_model.h"

#include <utility>

#include "engine/device.h"
#include "engine/packets.h"
#include "game/ports/level_modules.h"
#include "game/ports/qm.h"
#include "game/ports/settings.h"
#include "game/runtime/cmn.h"
#include "game/runtime/common.h"

namespace curio {
namespace {

// An entry of the packet list that stands for all the others.
constexpr std::string_view kPseudoPacket = "__all__";
// A double, so that the division keeps fractions: 1572864 bytes give 1.5.
constexpr double kBytesPerMegabyte = 1024 * 1024;

}  // namespace

// Resets the state of downloads and requests but leaves content_ready_ as it is, so ContentReady
// does not load the database and start the application a second time.
void ContentModel::Init() {
  pending_.clear();
  pending_size_ = 0;
  downloading_ = service_ready_ = menu_ready_ = download_requested_ = need_all_ = further_check_due_ = false;
  kept_manifest_answer_.reset();
  SubscribeDirectly("Event_Parts_Ready", &ContentModel::OnServiceReady);
  SubscribeDirectly("Event_Menu_LoadingComplete", &ContentModel::OnMenuReady);
  SubscribeDirectly("Event_Content_ManifestUpdated", &ContentModel::OnManifestUpdated);
}

void ContentModel::TryDownloadPackets(bool need_all) {
  Qm<QmDevice>().SleepLock(true);
  need_all_ = need_all;
  // Before the service and the menu are ready, OnManifestUpdated ignores answers, so waiting for
  // one would lead nowhere. The packets are checked directly instead.
  if (!IsReadyToAsk()) return CheckFurtherPackets();
  download_requested_ = true;
  cmn().WaitingShow();
  packets().CheckForUpdates();
}

bool ContentModel::HasContentToDownload() {
  CollectFurtherPending();
  return !pending_.empty();
}

// Refills pending_ for this key, so NeedResume afterwards answers for the same key. A key that no
// stage bears gives 0.
double ContentModel::GetContentSize(std::string_view key) {
  CollectPending(needs_.DependenciesOf(key));
  return static_cast<double>(pending_size_) / kBytesPerMegabyte;
}

void ContentModel::OnServiceReady() {
  UnsubscribeFromMessage("Event_Parts_Ready", &ContentModel::OnServiceReady);
  service_ready_ = true;
  CheckMainPackets();
}

// The two ready events may come in either order. Each handler calls CheckMainPackets, and the one
// that comes second gets past its guard.
void ContentModel::OnMenuReady() {
  UnsubscribeFromMessage("Event_Menu_LoadingComplete", &ContentModel::OnMenuReady);
  menu_ready_ = true;
  CheckMainPackets();
}

// Handles the answer to an update check. Changed content is announced whether or not it was asked
// for; an unchanged manifest matters only to a request, which then goes on to the further packets.
void ContentModel::OnManifestUpdated(const Value& params) {
  if (!IsReadyToAsk()) return;
  if (downloading_) {
    // The waiting screen stands until a requested answer is handled, and nothing would ask again.
    if (download_requested_) kept_manifest_answer_ = params;
    return;
  }
  const bool requested = std::exchange(download_requested_, false);
  if (params["changed"].Flag()) {
    MessageSend("Event_Content_Changes", Record{{"update", true}});
  } else if (requested) {
    cmn().WaitingHide();
    CheckFurtherPackets();
  }
}

void ContentModel::CheckMainPackets() {
  if (!IsReadyToAsk()) return;
  CollectPending(ContentNeeds::MainPackets());
  OfferRun(RunType::kMain, [this] { CheckMainPackets(); });
}

void ContentModel::CheckFurtherPackets() {
  // What the player needs next is written in collections that come with the main packets.
  further_check_due_ = !content_ready_;
  if (further_check_due_) return;
  CollectFurtherPending();
  OfferRun(RunType::kUsual, [this] { CheckFurtherPackets(); });
}

// Rebuilds the list and its size together, in the order of the packet list. Wanted names that the
// packet list lacks are left out.
void ContentModel::CollectPending(const PacketNames& wanted) {
  pending_.clear();
  pending_size_ = 0;
  for (const Packet& packet : packets().list()) {
    if (packet.name == kPseudoPacket || !wanted.contains(packet.name) || packets().IsReady(packet.name)) continue;
    pending_.push_back(packet.name);
    pending_size_ += packet.size;
  }
}

void ContentModel::CollectFurtherPending() {
  CollectPending(needs_.DependenciesOf(need_all_ ? std::string(kAllContent) : needs_.NextCollectionSet()));
}

// With nothing pending the run ends at once, which is how a device that already has its packets
// gets past this step. If space is short, the message carries the whole check as its resume
// action, so the list is worked out anew.
void ContentModel::OfferRun(RunType type, Action check_again) {
  if (pending_.empty()) return EndRun(type);
  if (!device().IsAndroid() && !packets().HasFreeSpace(pending_size_)) {
    MessageSend("Event_Content_SaveError", Record{{"func_resume", std::move(check_again)}});
    return;
  }
  const auto& show_dialog = Int<SettingsOperations>().DialogContentDownloadShow;
  if (!show_dialog.IsPublished()) {
    modules().LoadAndInit("assets/content/interface/mod_int_dialog_content_download", "int_dialog_content_download");
  }
  show_dialog([this, type] { DownloadNext(type); }, pending_size_);
}

// Starts the first pending packet or ends the run. It also serves as the retry: if downloading_ is
// still set, the earlier download is stopped first.
void ContentModel::DownloadNext(RunType type) {
  if (std::exchange(downloading_, false)) packets().StopDownload();
  if (pending_.empty()) return EndRun(type);
  downloading_ = true;
  // A copy, because OnReport erases the name from pending_ and a reference into the vector would
  // not survive that.
  const std::string packet = pending_.front();
  MessageSend("Event_Content_StartDownload", RunState(type));
  packets().Download(packet, [this, type](const DownloadReport& report) { OnReport(type, report); });
}

void ContentModel::OnReport(RunType type, const DownloadReport& report) {
  MessageSend("Event_Content_UpdatePacketInfo", Record{{"name", report.packet}});
  switch (report.status) {
    case DownloadStatus::kProgress:
      MessageSend("Event_Content_UpdateProgress", Record{{"count_need", report.full_size},
                                                         {"count_current", report.present_size},
                                                         {"packet_name", report.packet}});
      break;
    case DownloadStatus::kUnpacking:
      MessageSend("Event_Content_StateUnpacking", Record());
      Qm<QmDevice>().LoadingWhell(true);
      break;
    case DownloadStatus::kSuccess:
      // Sent before the packet is erased, so it still counts. With three pending, the start and
      // the success both report 3, and the next start reports 2.
      MessageSend("Event_Content_StateSuccess", RunState(type).Set("packet_name", report.packet));
      Qm<QmDevice>().LoadingWhell(false);
      std::erase(pending_, report.packet);
      // Cleared so that DownloadNext does not stop a download that has already finished.
      downloading_ = false;
      DownloadNext(type);
      break;
    case DownloadStatus::kFailed:
      // The packet is still at the front and downloading_ still set, so the old download is
      // stopped and the same packet is started again.
      DownloadNext(type);
      break;
    case DownloadStatus::kSaveError:
      // The run pauses here until the resume action is called. It continues with the present list,
      // unlike the one in OfferRun, which collects again.
      MessageSend("Event_Content_SaveError", Record{{"packet_name", report.packet},
                                                    {"func_resume", Action([this, type] { DownloadNext(type); })},
                                                    {"packet_size", pending_size_}});
      break;
  }
}

void ContentModel::EndRun(RunType type) {
  if (type == RunType::kMain) {
    ContentReady();
  } else {
    AllDownloaded();
  }
  // The kept answer is taken out before it is handled, because handling it can lead through
  // CheckFurtherPackets back to this method, which would otherwise handle it again.
  if (const std::optional<Value> answer = std::exchange(kept_manifest_answer_, std::nullopt)) {
    // The request that it answers took the lock, which the end of this run may have released.
    Qm<QmDevice>().SleepLock(true);
    OnManifestUpdated(*answer);
  }
}

void ContentModel::ContentReady() {
  if (content_ready_) return;
  Common& common = context().RunService<Common>();
  // The database module is loaded and its collections registered before the completion message and
  // the application start, so that these find the content in place.
  modules().LoadAndInit("assets/content/scripts/mod_database", "database");
  database().RegisterReadonlyCollections(common.IsFirstInstall());
  MessageSend("Event_Content_LoadingComplete", Record());
  common.ApplicationInit();
  // Must be set before the postponed check, which would otherwise only mark itself as due again.
  content_ready_ = true;
  if (further_check_due_) CheckFurtherPackets();
}

void ContentModel::AllDownloaded() {
  Qm<QmDevice>().SleepLock(false);
  MessageSend("Event_Content_AllDownloadingComplete", Record());
  if (auto* menu = modules().Find<MainMenuPort>("rm_menu")) menu->CompleteLoading();
}

Value ContentModel::RunState(RunType type) const {
  return Record{{"count_need", pending_.size()}, {"packet_type", type == RunType::kMain ? "main" : "usual"}};
}

}  // namespace curio
