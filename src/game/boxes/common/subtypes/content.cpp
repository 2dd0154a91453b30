// The boxes about downloaded content, and the two questions before an account is deleted.

#include "game/boxes/common/subtype.h"

namespace curio::boxes {
namespace {

using enum BoxKind;
using enum Buttons;

constexpr std::int64_t kMegabyte = 1'000'000;

// Also the base of ContentSaveError, so a change here reaches both boxes.
void UpdateContent(Box& box) {
  UseOwnCloseText(box);
  box.closed_top = true;
}

void ContentSaveError(Box& box) {
  box.params.trg_show();
  UpdateContent(box);
  // Rounds up to whole megabytes, so that a small packet never reads as 0: 1 byte gives 1,
  // 1,000,000 bytes give 1 and 1,000,001 give 2. An empty packet still gives 0.
  box.param0 = (box.params.packet_size + kMegabyte - 1) / kMegabyte;
}

void ContentUpdate(Box& box) {
  // Without a state the header and description keep their general ids.
  if (!box.params.state.IsSet()) return;
  const std::string state = box.params.state.Text();
  box.header += "_" + state;
  box.description += "_" + state;
  // Of the states, "all" alone is given the size as a parameter.
  if (state == "all") box.param0 = box.params.size;
}

void DownloadError(Box& box) {
  // The id is turned into text at this point, because the state is joined to the words and not to
  // the id. The raw flag below marks the result as finished text.
  box.description = Concat(box.game.Text(box.description), "   ", box.params.state.Text());
  box.raw_description = true;
  if (box.game.IsMobile()) LockIn(box);
}

void RejectDownload(Box& box) {
  UseFreeTexts(box, kInformation);
  LockIn(box);
}

void ContentDownload(Box& box) { box.param0 = box.params.size.Text("0"); }

// Serves both questions, so each of them is marked as destructive.
void DeleteAccount(Box& box) { box.destroys = true; }

constexpr CommonDialogSubtype kSubtypes[] = {
    {kConfirmation, "updatefeature", kAcceptReject, UseOwnCloseText},
    {kConfirmation, "updatecontent", kAcceptReject, UpdateContent},
    {kConfirmation, "contentsaveerror", kAcceptReject, ContentSaveError},
    {kConfirmation, "content_update", kAcceptReject, ContentUpdate},
    {kInformation, "downloaderror", kAccept, DownloadError},
    {kInformation, "rejectdownload", kTrigger, RejectDownload},
    {kChoose, "content_download", kAcceptReject, ContentDownload},
    {kChoose, "delete_account1", kAcceptReject, DeleteAccount},
    {kChoose, "delete_account2", kAcceptReject, DeleteAccount},
};

}  // namespace

Subtypes ContentSubtypes() { return kSubtypes; }

}  // namespace curio::boxes
