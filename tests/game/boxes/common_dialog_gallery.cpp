/*
 * Pictures each case of AllBoxCases on a computer, and once more on a phone where a case lists
 * phone outcomes of its own. A picture opens its box, waits for the window, snaps it and closes
 * all windows, so the next box starts from an empty screen; free play must be running first.
 */
#include "game/boxes/box_cases.h"
#include "support/gallery.h"

namespace curio::test {
namespace {

class BoxGallery : public Gallery {
 protected:
  void SnapBox(const BoxCase& box, std::string_view suffix = {}) { SnapBox(box, SampleBoxParams(box.subtype), suffix); }
  void SnapBox(const BoxCase& box, const CommonDialogParams& params, std::string_view suffix) {
    Int<BoxOperations>().DialogCommonShow(box.kind, box.subtype, params);
    ASSERT_TRUE(WaitForWindow("wnd_" + DialogOf(box.kind)));
    // The information box with subtype locked gives the page box_information_locked.
    Snap(Concat(ReplaceAll(DialogOf(box.kind), "int_dialog_common", "box"), '_', box.subtype, suffix));
    CloseAllWindows();
  }
};

TEST_F(BoxGallery, EverySubtype) {
  StartFreePlay();
  for (const BoxCase& box : AllBoxCases()) SnapBox(box);
}

// Free play leaves no errand that gives room keys: the box offers no Find.
TEST_F(BoxGallery, AMissingItemThatNothingGivesNow) {
  StartFreePlay();
  SnapBox({BoxKind::kImpossible, "noitem", ""}, {.item = "room_key"}, "_nowhere");
}

TEST_F(BoxGallery, ThoseThatDifferOnAPhone) {
  UseDevice("android");
  StartFreePlay();
  for (const BoxCase& box : AllBoxCases()) {
    if (box.phone_outcomes) SnapBox(box, "_phone");
  }
}

}  // namespace
}  // namespace curio::test
