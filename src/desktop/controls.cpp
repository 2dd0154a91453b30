/*
 * Empties SDL's event queue and turns it into calls on the scene's input and a set of requests for
 * the caller. Mouse events carry the pointer, including the first finger's, while finger events
 * serve only to pinch. A key goes first to the text field where it may want it, and what is left
 * becomes a request. The fingers' places are kept between polls, as a pinch may span many of them.
 */
#include "desktop/controls.h"

#include <optional>

#include "desktop/window.h"
#include "engine/scene/input.h"

namespace curio::desktop {
namespace {

// Keys that follow one another in both numberings.
struct KeyRange {
  SDL_Keycode first;
  SDL_Keycode last;
  int first_code;
};

// The keypad's 0 has its own row because SDL numbers it after the 9, while the virtual-key codes
// put it before the 1.
constexpr KeyRange kVirtualKeys[] = {
    {SDLK_a, SDLK_z, 65},
    {SDLK_0, SDLK_9, 48},
    {SDLK_F1, SDLK_F12, 112},
    {SDLK_KP_1, SDLK_KP_9, 97},
    {SDLK_KP_0, SDLK_KP_0, 96},
    {SDLK_BACKSPACE, SDLK_TAB, 8},
    {SDLK_RETURN, SDLK_RETURN, 13},
    {SDLK_PAUSE, SDLK_PAUSE, 19},
    {SDLK_ESCAPE, SDLK_ESCAPE, 27},
    {SDLK_SPACE, SDLK_SPACE, 32},
    {SDLK_LEFT, SDLK_LEFT, 37},
    {SDLK_UP, SDLK_UP, 38},
    {SDLK_RIGHT, SDLK_RIGHT, 39},
    {SDLK_DOWN, SDLK_DOWN, 40},
    {SDLK_DELETE, SDLK_DELETE, 46},
    {SDLK_KP_PLUS, SDLK_KP_PLUS, 107},
    {SDLK_EQUALS, SDLK_EQUALS, 187},
    {SDLK_KP_MINUS, SDLK_KP_MINUS, 109},
    {SDLK_MINUS, SDLK_MINUS, 189},
    {SDLK_BACKQUOTE, SDLK_BACKQUOTE, 192},
};

std::optional<int> VirtualKey(SDL_Keycode key) {
  for (const KeyRange& range : kVirtualKeys) {
    // The offset within the range carries over: SDLK_c is two after SDLK_a, so it gives 65 + 2 =
    // 67.
    if (key >= range.first && key <= range.last) return range.first_code + (key - range.first);
  }
  return std::nullopt;
}

void OnKey(const SDL_KeyboardEvent& event, Input& input, Requests& requests) {
  const SDL_Keycode key = event.keysym.sym;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  // Tested before repeats are dropped, so that holding the key goes on deleting.
  if (key == SDLK_BACKSPACE && input.PressKey(EditKey::kBackspace)) return;
  if (event.repeat) return;
  // Tested before the text field is offered Enter, or a field being edited could take Alt+Enter.
  if (key == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT))) {
    requests.toggle_full_screen = true;
    return;
  }
  if (enter && input.PressKey(EditKey::kEnter)) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) requests.back = true;
  // SDL sets this bit in keys that stand for no character, such as the arrows, and these are
  // reported even during editing. Escape lacks it, so while a text is edited it asks to go back
  // but is not listed among the keys.
  const bool is_typing = !(key & SDLK_SCANCODE_MASK) && input.editing().Exists();
  if (const std::optional<int> code = VirtualKey(key); code && !is_typing) requests.keys.push_back(*code);
}

}  // namespace

Requests Controls::Poll(Input& input) {
  Requests requests;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        requests.quit = true;
        break;
      case SDL_WINDOWEVENT:
        OnWindow(event.window, input);
        break;
      case SDL_MOUSEMOTION:
        if (hovers_ || input.pressed()) input.PointerMove(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnButton(event.button, input);
        break;
      case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0) input.Wheel(event.wheel.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event.tfinger, input);
        break;
      case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
      case SDL_KEYDOWN:
        OnKey(event.key, input, requests);
        break;
    }
  }
  return requests;
}

void Controls::OnWindow(const SDL_WindowEvent& event, Input& input) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED) window_.Invalidate();
  // A drag that leaves the window keeps its pointer until the button is released.
  if (event.event == SDL_WINDOWEVENT_LEAVE && !input.pressed()) input.PointerGone();
}

// SDL reports the first finger as a mouse too.
void Controls::OnButton(const SDL_MouseButtonEvent& event, Input& input) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = ToScreen(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    input.PointerDown(point);
    return;
  }
  input.PointerUp(point);
  // A lifted finger, unlike a mouse, no longer points anywhere.
  if (!hovers_ || event.which == SDL_TOUCH_MOUSEID) input.PointerGone();
}

void Controls::OnFinger(const SDL_TouchFingerEvent& event, Input& input) {
  if (event.type == SDL_FINGERUP) {
    fingers_.erase(event.fingerId);
    return;
  }
  // SDL gives a finger's place as a fraction of the window, from 0 to 1.
  const Size size = window_.size();
  const Vec2 point = window_.ToScreen({event.x * size.w, event.y * size.h});
  // A finger that has just come down is not in the map yet, so it is stored without a pinch. With
  // three down there is no pinch either.
  if (fingers_.size() == 2 && fingers_.contains(event.fingerId)) {
    const Vec2 other = (fingers_.begin()->first == event.fingerId ? *fingers_.rbegin() : *fingers_.begin()).second;
    const double spread = Distance(fingers_[event.fingerId], other);
    // Each event scales by its own step alone, as the new place is stored below: from 100 apart to
    // 110 is 1.1. Fingers at one spot would divide by zero.
    if (spread > 0) input.Pinch((point + other) / 2, Distance(point, other) / spread);
  }
  fingers_[event.fingerId] = point;
}

// Half a pixel is added to point at the middle of the pixel, not its corner.
Vec2 Controls::ToScreen(int x, int y) const { return window_.ToScreen({x + 0.5, y + 0.5}); }

}  // namespace curio::desktop
