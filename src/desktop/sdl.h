#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace curio::desktop {

template <auto Release>
struct Releaser {
  template <typename T>
  void operator()(T* handle) const {
    Release(handle);
  }
};

// Owns a handle of a C library, which `Release` gives back.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// What to throw when a call to SDL has failed: `what` we could not do, and SDL's reason.
inline std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace curio::desktop
