#pragma once

#include <string>
#include <string_view>

#include "game/runtime/module.h"
#include "game/ui/access.h"

namespace curio {

// The control "int_dialog_video": shows a cut-scene over the whole screen, between black bars, and the subtitles that
// the core asks for, with or without one.
class VideoOverlay : public UiModule {
 public:
  struct Request {
    std::string obj;       // carries the video, laid out around the middle of the game field
    bool input = false;    // blocks all input beneath
    Action trg_skip = {};  // without it there is no skip button
    Seconds tme_skip = 0;
  };

  using UiModule::UiModule;

  void Init() override;

  // Ignored until the last video has faded out.
  void Show(const Request& request);
  void Hide();

  void SubtitleShow(std::string_view text_id);
  void SubtitleHide();
  // `bar` is "top" or "bot".
  void SetVideoFrame(std::string_view bar, const Callback<void(const Object&)>& change);

 private:
  void LayOut() const;
  void OfferSkip(Seconds delay) const;
  void FadeSubtitle(double alpha) const;
  void OnShowSubtitles(const Value& params);

  std::string video_;
};

}  // namespace curio
