/*
 * Hosts one cut-scene at a time and fades subtitles independently of it. The name in video_
 * doubles as the busy flag: Show refuses while it is set, and Hide clears it only when the
 * fade-out has ended. The skip button comes in stages, first the fade-in of the root, then the
 * requested delay, then its own fade. Requests arrive through OverlayOperations, and subtitles
 * through the message that Init subscribes to.
 */
#include "game/ui/overlays/video_overlay.h"

#include <cmath>
#include <utility>

#include "engine/scene/scene.h"
#include "game/ports/overlays.h"
#include "game/runtime/cmn.h"
#include "game/ui/taps.h"

namespace curio {
namespace {

constexpr Seconds kShowAnimTime = 0.6;
constexpr Seconds kSubtitleShowAnimTime = 0.3;
constexpr Seconds kSkipShowAnimTime = 0.3;
constexpr double kBarHeight = 96;
constexpr double kBarTile = 64;
constexpr double kSkipMargin = 10;

}  // namespace

void VideoOverlay::Init() {
  video_.clear();
  LayOut();
  SubscribeToMessage("Command_ShowSubtitles", &VideoOverlay::OnShowSubtitles);
  OverlayOperations& operations = Int<OverlayOperations>();
  operations.DialogVideoShow = [this](const std::string& object, bool block_input, Action skip, Seconds skip_time) {
    Show({object, block_input, std::move(skip), skip_time});
  };
  operations.DialogVideoHide = [this] { Hide(); };
}

void VideoOverlay::LayOut() const {
  const Size screen = cmn().GetScreenSize();
  const double scale = cmn().GetInterfaceScale();
  Find("obj_int_dialog_video").SetPosition(screen.Center());
  Find("obj_int_dialog_video_hub").SetScale(cmn().screen().Factors());
  // Dividing by the tile turns lengths into scale factors. At 1280 by 720 and interface scale 1
  // they are 20 and 1.5, and bar_y is 312, measured from the middle of the screen, so each bar
  // ends flush with its edge.
  const Vec2 bar_scale{screen.w / kBarTile, kBarHeight / kBarTile * scale};
  const double bar_y = (screen.h - kBarHeight * scale) / 2;
  Find("spr_int_dialog_video_top").SetPosition(0, -bar_y).SetScale(bar_scale);
  Find("spr_int_dialog_video_bot").SetPosition(0, bar_y).SetScale(bar_scale);
  Find("obj_int_dialog_video_input").SetInputRect({0, 0, screen.w, screen.h});
  Find("obj_int_dialog_video_skip").SetPosition(screen.w, 0).SetScale(scale);
  // Beside the root, which is hidden between videos. The control registry takes the hub as it finds it.
  const Object hub = scene().Create(Kind::kPlain, "hub_int_dialog_video");
  Find("obj_int_dialog_video_subtitle").AttachTo(hub).SetPosition(screen.w / 2, screen.h).SetScale(scale);
}

void VideoOverlay::Show(const Request& request) {
  if (!video_.empty()) return;
  video_ = Find(request.obj).AttachTo("obj_int_dialog_video_hub").name();
  Find("obj_int_dialog_video_input").SetInput(request.input);

  const bool skippable = !request.trg_skip.IsEmpty();
  const Size label = Find("txt_int_dialog_video_skip").DrawnSize();
  const Size area{label.w + kSkipMargin, label.h + kSkipMargin};
  // No taps are taken until the fade-in is over. Alpha goes back to 1 because Hide may have
  // stopped the button's last fade part of the way.
  const Object skip = Find("obj_int_dialog_video_skip").SetInput(false).SetAlpha(1);
  // The button is anchored at the right edge, so its area reaches left from there. A label of 90
  // by 30 gives a rectangle from -100 to 10 across and from -20 to 20 down.
  skip.SetVisible(skippable && request.tme_skip == 0)
      .SetInputRect({-area.w, -area.h / 2, area.w + kSkipMargin, area.h});
  taps().SetTapTrigger(skip, request.trg_skip);

  Find("int_dialog_video")
      .SetShown(true)
      .Animate(Channel::kAlpha, {{0, 0.0}, {kShowAnimTime, Ease::kInOut, 1.0}},
               [this, skippable, delay = request.tme_skip] {
                 if (skippable) OfferSkip(delay);
               });
}

// Runs when the fade-in ends, so the delay counts from there: with 2 seconds the button starts to
// appear 2.6 seconds after Show and takes taps at 2.9. Without a delay it is visible from the
// start and only needs its input turned on.
void VideoOverlay::OfferSkip(Seconds delay) const {
  const Object skip = Find("obj_int_dialog_video_skip");
  const Action enable = [skip] { skip.SetInput(true); };
  if (delay == 0) return enable();
  Find("tmr_int_dialog_video_skip").StartTimer(delay, [skip, enable] {
    skip.SetVisible(true).Animate(Channel::kAlpha, {{0, 0.0}, {kSkipShowAnimTime, Ease::kInOut, 1.0}}, enable);
  });
}

void VideoOverlay::Hide() {
  if (video_.empty()) return;
  // A pending offer is stopped in both its stages, the delay and the fade, or the button could
  // come to life while the video fades out.
  Find("tmr_int_dialog_video_skip").StopTimer();
  Find("obj_int_dialog_video_skip").Stop(Channel::kAlpha).SetInput(false);
  const Object root = Find("int_dialog_video");
  root.Animate(Channel::kAlpha, {{0, 1.0}, {kShowAnimTime, Ease::kInOut, 0.0}}, [this, root] {
    // The object is detached, not deleted. Emptying video_ here is what lets the next Show
    // through.
    Find(std::exchange(video_, {})).Detach();
    root.SetShown(false);
  });
}

void VideoOverlay::SubtitleShow(std::string_view text_id) {
  Find("txt_int_dialog_video_subtitle").SetText(text_id);
  FadeSubtitle(1);
}

void VideoOverlay::SubtitleHide() { FadeSubtitle(0); }

void VideoOverlay::FadeSubtitle(double alpha) const {
  const Object text = Find("txt_int_dialog_video_subtitle");
  // The time shrinks with the distance left: from 0.4 to 1 it takes 0.6 * 0.3 = 0.18 seconds, so a
  // fade that is turned round midway does not slow down.
  text.AnimateTo(Channel::kAlpha, alpha, std::fabs(alpha - text.alpha()) * kSubtitleShowAnimTime, Ease::kInOut);
}

void VideoOverlay::SetVideoFrame(std::string_view bar, const Callback<void(const Object&)>& change) {
  if (bar == "top" || bar == "bot") change(Find(Concat("spr_int_dialog_video_", bar)));
}

void VideoOverlay::OnShowSubtitles(const Value& params) {
  // An empty optional equals neither 1 nor 0, so a message that gives no number here changes
  // nothing.
  const std::optional<double> show = params["show"].AsNumber();
  if (show == 1) SubtitleShow(params["text_id"].Text());
  if (show == 0) SubtitleHide();
}

}  // namespace curio
