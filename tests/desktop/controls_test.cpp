/*
 * Feeds made-up SDL events into the queue and checks what Controls makes of them: clicks and
 * typing that reach the scene's objects, and key codes or window requests that are handed back to
 * the caller. Push fills the queue and nothing happens until Poll empties it. The last test covers
 * the window's screenshots instead.
 */
#include "desktop/controls.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/random.h"
#include "desktop/window.h"
#include "engine/content_source.h"
#include "engine/misses.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"

namespace curio::desktop {
namespace {

using testing::ElementsAre;

struct EmptyPack : PictureSource, ContentSource {
  const Picture* FindPicture(std::string_view) const override { return nullptr; }
  std::optional<Value> ReadCollection(std::string_view) override { return std::nullopt; }
  std::optional<StringTable> ReadStringTable(std::string_view) override { return std::nullopt; }
};

// The window is half the screen's size, with a bar 100 wide on either side.
class ControlsTest : public testing::Test {
 protected:
  // SDL reads the variable when its video starts, so it has to be set before the fixture's Window
  // is built. The dummy driver needs no display.
  static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // SDL copies the event into its queue, so the address of a parameter is enough.
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Key(SDL_Keycode key) { Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }
  static void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
  }
  static void Type(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // SDL's text field is a small fixed array, so only short texts fit, counting the closing zero.
    std::strcpy(event.text.text, text);
    Push(event);
  }

  // Controls is built anew for every poll, so nothing that it holds itself lasts from one poll to
  // the next. With `hovers` false the pointer acts as a finger.
  Requests Poll(bool hovers = true) { return Controls(window, hovers).Poll(scene.input()); }

  EmptyPack pack;
  // The picture is 512 wide between the bars, so a window point (x, y) is ((x - 100) * 2, y * 2)
  // on the screen. The members' order matters: pack, misses, strings, window and random have to
  // exist before the scene that is given them.
  Window window{{.screen = kFieldSize, .size = Size{712, 384}}, pack};
  Misses misses;
  Strings strings{pack, misses};
  Random random{1};
  Scene scene{misses, strings, window.metrics(), random};
};

TEST_F(ControlsTest, ClicksLandThroughTheBarsAndOnlyAFingerLeavesOnLifting) {
  std::vector<std::string> heard;
  scene.Create(Kind::kPlain, "button", scene.interface_layer())
      .SetInputRect({200, 100, 10, 10})
      .SetHandler(Trigger::kRelease, [&] { heard.push_back("release"); })
      .SetHandler(Trigger::kLeave, [&] { heard.push_back("leave"); });
  // These are the button's coordinates on the screen, not in the window: (205, 105) becomes (210,
  // 210) and misses it, while (202, 52) becomes (204, 104) and hits. The right button's click on
  // the same spot does nothing.
  Click(205, 105);
  Click(202, 52, SDL_BUTTON_RIGHT);
  Click(202, 52);
  Poll();
  EXPECT_THAT(heard, ElementsAre("release"));
  Click(202, 52);
  Poll(false);
  // A lifted finger is no longer over anything, so the button hears a leave after the release; a
  // mouse stays where it is.
  EXPECT_THAT(heard, ElementsAre("release", "release", "leave"));
}

TEST_F(ControlsTest, ATextFieldKeepsItsKeysFromTheHotKeys) {
  const Object field = scene.Create(Kind::kEditableText, "field", scene.interface_layer());
  Key(SDLK_z);
  Type("Zoë");
  Key(SDLK_BACKSPACE);
  Key(SDLK_F2);
  // The field keeps Z and Backspace to itself, but F2 still gets through as 113.
  EXPECT_THAT(Poll().keys, ElementsAre(113));
  // One Backspace removes the whole "ë", although it takes two bytes in UTF-8.
  EXPECT_EQ(field.DisplayedText(), "Zo");

  // A hidden field no longer takes the keys, so Z is a hot key again. F11 turns into a request and
  // is not among the keys, while Escape is both a key and a request to go back.
  field.SetVisible(false);
  for (const SDL_Keycode key : {SDLK_z, SDLK_F11, SDLK_ESCAPE}) Key(key);
  const Requests requests = Poll();
  EXPECT_THAT(requests.keys, ElementsAre('Z', 27));
  EXPECT_TRUE(requests.toggle_full_screen);
  EXPECT_TRUE(requests.back);
}

TEST_F(ControlsTest, TheDevelopersKeysArriveAsWindowsKeyCodes) {
  // Letters arrive as their capitals' codes, so SDLK_c, which is 99, becomes 67. The plus and
  // minus of the number pad have codes of their own.
  const std::pair<SDL_Keycode, int> keys[] = {
      {SDLK_TAB, 9},       {SDLK_PAUSE, 19},     {SDLK_c, 67},       {SDLK_d, 68},      {SDLK_l, 76},   {SDLK_m, 77},
      {SDLK_p, 80},        {SDLK_u, 85},         {SDLK_w, 87},       {SDLK_F1, 112},    {SDLK_F2, 113}, {SDLK_F12, 123},
      {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109}, {SDLK_EQUALS, 187}, {SDLK_MINUS, 189},
  };
  for (const auto& [key, code] : keys) {
    Key(key);
    EXPECT_THAT(Poll().keys, ElementsAre(code)) << SDL_GetKeyName(key);
  }
}

TEST_F(ControlsTest, AScreenshotIsAPngFileInItsFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "curio_screenshots_test";
  // Clears away what an interrupted earlier run may have left.
  std::filesystem::remove_all(folder);
  Window shooter{{.screen = kFieldSize, .size = Size{320, 240}, .screenshots = folder.string()}, pack};
  DrawList frame;
  frame.screen = kFieldSize;
  const std::optional<std::string> file = shooter.SaveScreenshot(frame);
  ASSERT_TRUE(file);
  EXPECT_EQ(std::filesystem::path(*file).parent_path(), folder);
  // Binary mode keeps the line ends in the signature as they are on any platform.
  std::ifstream png(*file, std::ios::binary);
  std::string magic(8, '\0');
  png.read(magic.data(), 8);
  EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(window.SaveScreenshot(frame));  // a window without a folder takes none
}

}  // namespace
}  // namespace curio::desktop
