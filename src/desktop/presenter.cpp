/*
 * Puts finished frames into an SDL window, either with a renderer on the graphics card or by
 * filling the window's own surface on the processor. `Presenter::For` takes the card if it can
 * blend as the bitmaps need and is no imitation, or was named; otherwise the processor draws. A
 * second run of the same program may be asked first, whose exit status, from `AnswerCardProbe`,
 * comes back to `ProbedCardIsReal`. The card draws a frame whole, while the processor goes through
 * `DrawOnSurface` and touches only what differs from the frame shown before.
 */
#include "desktop/presenter.h"

#include <SDL_opengl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "desktop/draw/rasterizer.h"

namespace curio::desktop {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

constexpr std::array kTwoTriangles = {0, 1, 2, 0, 2, 3};

// Our bitmaps' colours are multiplied by their alpha, for which SDL has no ready-made mode.
SDL_BlendMode BlendMode(bool additive) {
  // The source is added as it is, since its alpha is already in it. White at alpha 128 is stored
  // as 128: over a grey of 200 it gives 128 + 200 * 127 / 255, about 228, and when additive 328,
  // which ends at 255.
  const SDL_BlendFactor kept = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Without a graphics card Mesa imitates one, and is several times slower at it than our own rasterizer.
bool IsImitation() {
  // With no OpenGL context, as under a renderer of another kind, there is no name to read and the
  // card passes as real.
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  const auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
  return name != nullptr && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

class ProcessorPresenter final : public Presenter {
 public:
  explicit ProcessorPresenter(SDL_Window& window) : window_(window) {
    // SDL reads this hint when it first makes the window's surface, so it has to be set before
    // that call.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_GetCurrentVideoDriver() == std::string_view("x11") ? "0" : "1");
    if (SDL_GetWindowSurface(&window_) == nullptr) throw SdlError("cannot draw in the window");
  }

  PixelSize Size() const override {
    const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
  }

  // Only what changed is drawn, converted and sent to the display. A new surface, as after a resize, is drawn whole.
  void Present(const Frame& frame, const Frame& shown) override {
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (surface == nullptr || frame.size != Size()) return;
    const bool whole = surface != surface_;
    surface_ = surface;
    const std::vector<SDL_Rect> rects = DrawOnSurface(frame, whole ? nullptr : &shown, *surface, canvas_, backdrop_);
    if (rects.empty()) return;
    SDL_UpdateWindowSurfaceRects(&window_, rects.data(), static_cast<int>(rects.size()));
  }

 private:
  SDL_Window& window_;
  const SDL_Surface* surface_ = nullptr;
  Bitmap canvas_;
  Backdrop backdrop_;
};

class CardPresenter final : public Presenter {
 public:
  explicit CardPresenter(Renderer renderer) : renderer_(std::move(renderer)) {}

  PixelSize Size() const override {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
  }

  // A card draws the whole frame each time, at little cost.
  void Present(const Frame& frame, const Frame& /*shown*/) override {
    // The keys do not keep bitmaps alive, so the textures of those given up since the last frame
    // are freed here.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const Patch& patch : frame.patches) Draw(patch);
    SDL_RenderPresent(renderer_.get());
  }

  // Where the driver cannot, SDL waits in its stead.
  bool WaitsForRefresh() const override { return true; }

 private:
  void Draw(const Patch& patch) {
    SDL_Texture* texture = TextureOf(patch.bitmap);
    if (texture == nullptr || patch.clip.empty()) return;
    // A tint is laid out as ARGB and the cast keeps the low byte: 0x80FF4020 gives red 255, green
    // 64, blue 32 and alpha 128.
    const auto channel = [&](int shift) { return static_cast<Uint8>(patch.tint >> shift); };
    const auto point = [](double x, double y) { return SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}; };
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Corner& corner = patch.corners[i];
      vertices[i] = {point(corner.x, corner.y),
                     {channel(16), channel(8), channel(0), channel(24)},
                     point(corner.u / patch.bitmap->width(), corner.v / patch.bitmap->height())};
    }
    const SDL_Rect clip{patch.clip.left, patch.clip.top, patch.clip.size().width, patch.clip.size().height};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_SetTextureBlendMode(texture, BlendMode(patch.additive));
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), vertices.size(), kTwoTriangles.data(),
                       kTwoTriangles.size());
  }

  SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    // This adds an empty entry for a new bitmap. If the texture cannot be made, the entry stays
    // empty, the patch is skipped and the next one tries again.
    Texture& texture = textures_[bitmap];
    if (texture) return texture.get();
    texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    bitmap->width(), bitmap->height()));
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap->Row(0), bitmap->width() * static_cast<int>(sizeof(Pixel)));
    return texture.get();
  }

  // Declared before the textures so that it is destroyed after them, as they belong to it.
  Renderer renderer_;
  // A texture lasts as long as its bitmap, so the caches' budgets bound the card's memory too.
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
};

}  // namespace

namespace {

// A renderer on a real card, or null.
Renderer CardRenderer(SDL_Window& window, bool named) {
  Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Not every SDL renderer takes a custom blend mode; one that refuses it would draw the bitmaps'
  // edges wrong.
  const bool blends = renderer && SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(false)) == 0;
  // `IsImitation` reads the context that the new renderer made current, so it comes last. A
  // renderer turned down is destroyed on return, which frees the window for the processor's
  // surface.
  return blends && (named || !IsImitation()) ? std::move(renderer) : nullptr;
}

bool ProbedCardIsReal() {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> environment{Concat(kCardProbeVariable, "=1")};
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> variables;
  for (std::string& entry : environment) variables.push_back(entry.data());
  variables.push_back(nullptr);
  std::string name = program;
  char* arguments[] = {name.data(), nullptr};
  pid_t child = 0;
  // If the program cannot be started again, the card is taken for real here, and `CardRenderer`
  // still turns down an imitation in this process.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, variables.data()) != 0) return true;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A probe ended by a signal, as when a driver crashes, counts as no real card.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<SDL_Rect> DrawOnSurface(const Frame& frame, const Frame* shown, SDL_Surface& surface, Bitmap& canvas,
                                    Backdrop& backdrop) {
  std::vector<SDL_Rect> rects;
  const auto rect = [](const PixelBox& box) {
    return SDL_Rect{box.left, box.top, box.size().width, box.size().height};
  };
  // A frame's pixels are opaque, so that they serve as they are where the surface has no alpha.
  const Uint32 format = surface.format->format;
  // Drawing straight in needs the same pixel layout, memory that needs no lock and rows of whole
  // pixels: a pitch of 2560 bytes is a step of 640 pixels of 4 bytes.
  if ((format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(&surface) &&
      surface.pitch % static_cast<int>(sizeof(Pixel)) == 0) {
    const PixelView pixels{static_cast<Pixel*>(surface.pixels), surface.pitch / static_cast<int>(sizeof(Pixel)),
                           frame.size};
    for (const PixelBox& box : Rasterize(frame, pixels, shown, &backdrop)) rects.push_back(rect(box));
    return rects;
  }
  for (const PixelBox& box : Rasterize(frame, canvas, shown, &backdrop)) {
    // The box's first byte: at left 10 and top 2, with a pitch of 1280 and 2 bytes a pixel, it is
    // 2 * 1280 + 10 * 2 = 2580.
    auto* into = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(box.top) * surface.pitch +
                 static_cast<std::ptrdiff_t>(box.left) * surface.format->BytesPerPixel;
    SDL_ConvertPixels(box.size().width, box.size().height, SDL_PIXELFORMAT_RGB888, canvas.Row(box.top) + box.left,
                      canvas.width() * static_cast<int>(sizeof(Pixel)), format, into, surface.pitch);
    rects.push_back(rect(box));
  }
  return rects;
}

int AnswerCardProbe() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
  // The renderer lives only within this expression, so it is gone before its window is destroyed.
  const bool real = window != nullptr && CardRenderer(*window, false) != nullptr;
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
  return real ? 0 : 1;
}

std::unique_ptr<Presenter> Presenter::For(SDL_Window& window, bool ask_apart) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool named = driver != nullptr;
  if (!named || driver != std::string_view("software")) {
    if (named || !ask_apart || ProbedCardIsReal()) {
      if (Renderer renderer = CardRenderer(window, named)) return std::make_unique<CardPresenter>(std::move(renderer));
    }
  }
  return std::make_unique<ProcessorPresenter>(window);
}

}  // namespace curio::desktop
