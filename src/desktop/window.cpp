#include "desktop/window.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string_view>

#include "base/text.h"
#include "desktop/draw/picture_file.h"
#include "desktop/draw/rasterizer.h"
#include "desktop/draw/viewport.h"

namespace curio::desktop {
namespace {

constexpr char kTitle[] = "Curio";
constexpr char kIconGlyph[] = "🧭";
constexpr PixelSize kLeastSize{160, 120};
// A window whose size was not given takes this share of the desktop, but grows no more than this.
constexpr double kDesktopShare = 0.9;
constexpr double kMostZoom = 2;
constexpr double kUsualRefreshRate = 60;

Size FittedToDesktop(Size screen) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
  const double zoom = std::min({desktop.w * kDesktopShare / screen.w, desktop.h * kDesktopShare / screen.h, kMostZoom});
  return {screen.w * zoom, screen.h * zoom};
}

SDL_Window* OpenWindow(Size size) {
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WholePixels(size.w), WholePixels(size.h),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window == nullptr) throw SdlError("cannot open a window");
  return window;
}

// Closing the terminal that the game was started from is one more request to close: it goes the way of SIGTERM.
void OnHangUp(int /*signal*/) { std::raise(SIGTERM); }

// With no display SDL falls back on drivers that show nothing. They are accepted only when asked for by name.
bool CanBeSeen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}  // namespace

Window::Display::Display() {
  // SDL turns these signals into a quit event, but not if the shell has left them ignored, as it does for a job in the
  // background.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, OnHangUp);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !CanBeSeen()) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on; start the game from a graphical desktop");
  }
}

Window::Window(const Setup& setup, const PictureSource& pictures)
    : screen_(setup.screen),
      screenshots_(setup.screenshots),
      metrics_(pictures, fonts_),
      painter_(pictures, fonts_, Prints::kLongestWait),
      window_(OpenWindow(setup.size.value_or(FittedToDesktop(setup.screen)))),
      presenter_(Presenter::For(*window_, setup.probe_card_apart)),
      cursors_(setup.assets, setup.read_svg) {
  SDL_SetWindowMinimumSize(window_.get(), kLeastSize.width, kLeastSize.height);
  SDL_SetWindowIcon(window_.get(), fonts_.Emoji(kIconGlyph).ToSurface().get());
  SDL_ShowWindow(window_.get());
}

bool Window::Show(const DrawList& list) {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return false;
  Frame frame = painter_.Paint(list, presenter_->Size());
  // The screen is shown once its backdrop is drawn; meanwhile the game goes on, and takes taps, under the frame shown.
  if (painter_.holds_back() || frame == shown_) return false;
  presenter_->Present(frame, shown_);
  shown_ = std::move(frame);
  return presenter_->WaitsForRefresh();
}

std::optional<std::string> Window::SaveScreenshot(const DrawList& frame) {
  if (screenshots_.empty()) return std::nullopt;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string file = Concat(screenshots_, "/screenshot-", stamp, "-", ++screenshots_taken_, ".png");
  try {
    Bitmap canvas;
    Rasterize(painter_.Paint(frame, presenter_->Size()), canvas);
    SavePng(canvas, file);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "curio: %s\n", error.what());
    return std::nullopt;
  }
  std::printf("Screenshot saved: %s\n", file.c_str());
  std::fflush(stdout);
  return file;
}

Vec2 Window::ToScreen(Vec2 point) const {
  const Size window = size();
  return Viewport(screen_, {WholePixels(window.w), WholePixels(window.h)}).ToScreen(point);
}

Size Window::size() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

double Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
  return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::SetFullScreen(bool full_screen) {
  full_screen_failed_ = SDL_SetWindowFullscreen(window_.get(), full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0;
}

}  // namespace curio::desktop
