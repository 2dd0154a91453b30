#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "desktop/cursors.h"
#include "desktop/draw/font_metrics.h"
#include "desktop/draw/painter.h"
#include "desktop/presenter.h"
#include "engine/device.h"

namespace curio::desktop {

// The game's resizable window. While it exists, SIGINT, SIGTERM and SIGHUP count as a request to close it.
class Window final : public Host {
 public:
  struct Setup {
    std::string assets;
    Size screen;                    // What the game lays out on.
    std::optional<Size> size;       // Without one, the window is fitted to the desktop.
    std::string screenshots;        // The folder of screenshots; none are taken without it.
    bool probe_card_apart = false;  // Only for the program, which answers the probe: see `Presenter::For`.
    SvgReader read_svg;             // Reads the cursors' pictures; without it the cursors are the standard ones.
  };

  // Throws if there is no display. `pictures` must outlive it.
  Window(const Setup& setup, const PictureSource& pictures);

  Metrics& metrics() { return metrics_; }

  // Draws, unless the window already shows just that, or the screen's backdrop is still being drawn (see
  // `Painter::holds_back`). True if it has waited for the display's next refresh.
  bool Show(const DrawList& list);
  // Has the next frame drawn even if it is like the last.
  void Invalidate() { shown_ = {}; }
  // From a point of the window, as mouse events give it, to the game's screen.
  Vec2 ToScreen(Vec2 point) const;
  // In the units of mouse events.
  Size size() const;
  double RefreshRate() const;
  // The pieces drawn for the frame shown last: what the game calls its draw calls.
  int draw_calls() const { return static_cast<int>(shown_.patches.size()); }
  // Whether a switch to or from full screen has failed since this was last asked.
  bool TakeFullScreenFailure() { return std::exchange(full_screen_failed_, false); }

  void SetFullScreen(bool full_screen) override;
  void ShowCursor(const Cursor& cursor, bool use_system) override { cursors_.Show(cursor, use_system); }
  void OpenUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }
  // A PNG file at the window's size, named by the local time. Its path is printed.
  std::optional<std::string> SaveScreenshot(const DrawList& frame) override;

 private:
  // SDL's video, for as long as this lives.
  struct Display {
    Display();
    ~Display() { SDL_Quit(); }
  };

  Display display_;
  Size screen_;
  std::string screenshots_;
  int screenshots_taken_ = 0;
  Fonts fonts_;
  FontMetrics metrics_;
  Painter painter_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<Presenter> presenter_;
  Cursors cursors_;
  Frame shown_;
  bool full_screen_failed_ = false;
};

}  // namespace curio::desktop
