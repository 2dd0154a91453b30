/*
 * Unrolls and rolls up the reward list of a zone as a chain of animations, each step started by
 * the callback of the one before. Reset puts everything into the rolled-up state, and from then on
 * Open and Close take turns on the same button by rewiring its tap. The dialog's body takes no
 * input from the start of a movement until its last callback.
 */
#include "game/scenes/zones/reward_panel.h"

#include "game/scenes/zones/zone_info.h"
#include "game/ui/taps.h"

namespace curio::scenes {
namespace {

constexpr char kInfoButton[] = "btn_int_dialog_zz_top_info";
// Each picture is named for where its animation leads.
constexpr char kOpeningHeader[] = "assets/content/interface/int_common_new/grd_dialog_zz_opened";
constexpr char kClosingHeader[] = "assets/content/interface/int_common_new/grd_dialog_zz_closed";
constexpr char kHeaderClip[] = "roll";

constexpr double kClosedHeight = 1;
constexpr double kOpenHeight = 420;
constexpr Seconds kUnrollTime = 0.3;

}  // namespace

void RewardPanel::Reset(const std::string& zone) {
  zone_ = zone;
  taps().SetTapTrigger(kInfoButton, [this] { Open(); });
  // The dialog can close in mid-movement, so animations are stopped before the values are set; an
  // old one would otherwise carry on over them.
  title().StopAnimations().SetAlpha(0);
  crop().StopAnimations().SetCropHeight(kClosedHeight).SetVisible(false).SetInput(false);
  header().StopAnimations().SetPlaying(false).SetAlpha(0).SetResource(kOpeningHeader).SetFrame(0);
}

void RewardPanel::Open() {
  // The rewards are read at each opening, so the list follows what is unlocked at that moment.
  list_.Show(ReadZzMapInfo(documents(), database(), zone_).reward_items);
  taps().SetTapTrigger(kInfoButton, [this] { Close(); });
  body().SetInput(false);

  title().Animate(Channel::kAlpha, {{0, 0.0}, {0.1, 0.0}, {0.3, 1.0}});
  header().Animate(Channel::kAlpha, {{0, 0.0}, {0.2, 1.0}}).PlayClip(kHeaderClip, [this] {
    // The closing picture is put in place now, at its first frame, so that Close can play the same
    // clip name at once and get the opposite movement.
    header().SetResource(kClosingHeader).SetFrame(0);
    crop().SetVisible(true).Animate(Channel::kCropHeight, {{0, kClosedHeight}, {kUnrollTime, kOpenHeight}}, [this] {
      crop().SetInput(true);
      body().SetInput(true);
    });
  });
}

void RewardPanel::Close() {
  taps().SetTapTrigger(kInfoButton, [this] { Open(); });
  body().SetInput(false);
  DeleteList();

  // Closing runs the steps in reverse: the crop shrinks from 420 to 1 first, and only then do the
  // title and the header fade.
  crop().SetInput(false).Animate(Channel::kCropHeight, {{0, kOpenHeight}, {kUnrollTime, kClosedHeight}}, [this] {
    crop().SetVisible(false);
    title().Animate(Channel::kAlpha, {{0, 1.0}, {0.1, 0.0}});
    header().Animate(Channel::kAlpha, {{0, 1.0}, {0.1, 1.0}, {0.3, 0.0}}).PlayClip(kHeaderClip, [this] {
      body().SetInput(true);
      header().SetResource(kOpeningHeader).SetFrame(0);
    });
  });
}

}  // namespace curio::scenes
